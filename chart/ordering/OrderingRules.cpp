#include "chart/ordering/OrderingRules.h"

#include "session/orders/CatalogueLine.h"

namespace chart {

using orders::DepartmentList;
using PersonFinder::AdmissionData;

const std::array<ExamListRules, 3>& ExamLists()
{
    static const std::array<ExamListRules, 3> lists = {{
        {ExamListKind::Laboratory, "lstListLaboratory", "LB", "Laboratory", "If you have requests to make, please notify the Billing staff",
         &AdmissionData::OkeyLab, "Sorry, you don't have access right to request laboratory exams.",
         "for ( Laboratory Charges ) by the Billing Officer. ", true, "cmdLabMore",
         "Sorry, you don't have access right to request Laboratory Exams.", "for (Laboratory Charges) by the Billing Officer. ",
         "Laboratory Request Entry"},
        {ExamListKind::Ultrasound, "lstListUltra", "US", "Ultrasound", "If you have requests to make, notify the Billing staff",
         &AdmissionData::OkeyUltra, "Sorry, you don't have access right to request Ultrasound exams.",
         "for ( Ultrasound Charges ) by the Billing Officer. ", false, "cmdUltraMore",
         "Sorry, you don't have access right to Request Ultrasound Exams.", "for ( Ultrasound Charges ) by the Billing Officer. ",
         "Ultrasound Request Entry"},
        {ExamListKind::Xray, "lstListXray", "XR", "Xray", "If you have requests to make, notify the Billing staff",
         &AdmissionData::OkeyXray, "Sorry, you don't have access right to Request Xray Exams.",
         "for ( Xray Charges ) by the Billing Officer. ", false, "cmdXrayMore", "Sorry, you don't have access right to Request Xray Exams.",
         "for ( Xray Charges ) by the Billing Officer. ", "Xray Request Entry"},
    }};
    return lists;
}

const ExamListRules& ExamListOf(ExamListKind kind)
{
    return ExamLists()[std::size_t(kind)];
}

namespace {

const char* const kBillingStaff = "Please advise the patient/watcher to see the Billing staff immediately for further instructions.";
const char* const kCreditAndCollection = "Please refer to Credit & Collection Department for further instructions.";

}  // namespace

const std::array<OtherDepartmentRules, 11>& OtherDepartments()
{
    using O = DepartmentOpens;
    using L = DepartmentList;
    static const std::array<OtherDepartmentRules, 11> departments = {{
        {"PT", "Physical Therapy", O::Picker, L::PT, &AdmissionData::OkeyPT, nullptr,
         "for ( Physical Therapy Charges ) by the Billing Officer. ", kBillingStaff},
        {"CT", "CT-Scan ", O::Picker, L::CT, &AdmissionData::OkeyCT, "CT Request Entry", "for ( CT-SCAN Charges ) by the Billing Officer. ",
         kBillingStaff},
        {"NU", "Nuclear Medicine", O::Picker, L::Nuclear, &AdmissionData::OkeyNU, nullptr,
         "for ( Nuclear Charges ) by the Billing Officer. ", kBillingStaff},
        {"NE", "Neurology", O::Picker, L::Neurology, nullptr, nullptr, nullptr, nullptr},
        {"HS", "Heart Station", O::Picker, L::HeartStation, &AdmissionData::OkeyHS, nullptr,
         "for ( Heart Station Charges ) by the Billing Officer. ", kBillingStaff},
        {"AU", "Audiometry", O::Picker, L::Audiometry, &AdmissionData::OkeyAU, nullptr,
         "for ( Audiometry Charges ) by the Credit & Collection Officer. ", kCreditAndCollection},
        {"PA", "Pulmonary", O::Picker, L::Pulmonary, &AdmissionData::OkeyRTS, nullptr,
         "for ( Pulmonary Charges ) by the Billing Officer. ", kBillingStaff},
        {"MI", "MAGNETIC RESONANCE IMAGING", O::RequestWindow, L::PT, nullptr, "MRI Request Entry", nullptr, nullptr},
        {"MR", "MAGNETIC RESONANCE IMAGING", O::RequestWindow, L::PT, nullptr, "MRI Request Entry", nullptr, nullptr},
        {"WC", "CENTRE FOR WOMEN", O::RequestWindow, L::PT, nullptr, "Centre for Women Request Entry", nullptr, nullptr},
        {nullptr, nullptr, O::RequestWindow, L::PT, nullptr, nullptr, nullptr, nullptr},
    }};
    return departments;
}

const OtherDepartmentRules& OtherDepartmentOf(const QString& code)
{
    for (const OtherDepartmentRules& rules : OtherDepartments())
        if (!rules.code || code == QLatin1String(rules.code))
            return rules;
    return OtherDepartments().back();
}

QString DepartmentName(const OtherDepartmentRules& rules, const QString& line)
{
    // The line pads its name with a hundred blanks, which no message or caption wants.
    return rules.clearedName ? QLatin1String(rules.clearedName) : orders::ItemNameOfDepartmentLine(line);
}

QString RequestCaption(const OtherDepartmentRules& rules, const QString& line)
{
    return rules.requestCaption ? QLatin1String(rules.requestCaption) : orders::ItemNameOfDepartmentLine(line);
}

QString ClearedMessage(const QString& departmentName, const QString& requestSentence)
{
    return QStringLiteral("Patient is already cleared by (") + departmentName + QStringLiteral(" Department). ") + requestSentence +
           QStringLiteral(" immediately for further instructions.");
}

QString DepartmentClearedMessage(const QString& department, const QString& departmentLine)
{
    for (const ExamListRules& list : ExamLists())
        if (department == QLatin1String(list.department))
            return ClearedMessage(QLatin1String(list.clearedName), QLatin1String(list.requestSentence));
    const QString name = DepartmentName(OtherDepartmentOf(department), departmentLine);
    return ClearedMessage(name.isEmpty() ? department : name, QStringLiteral("If you have requests to make, notify the Billing staff"));
}

QString CashBasisMessage(const QString& phrase, const QString& closing)
{
    return QStringLiteral("The patient's account has been placed under cash basis ") + phrase + closing;
}

QString BillingStaffClosing()
{
    return QLatin1String(kBillingStaff);
}

QString FinalNoticeMessage(const QString& patientName)
{
    return QStringLiteral("Final discharge order was already sent for ") + patientName + QStringLiteral(".\r\n\r\n") +
           QStringLiteral("You have to revoke the discharge order to send additional requests.");
}

QString ClosedAccountMessage()
{
    return QStringLiteral("The patient's account has already been closed . ") +
           QStringLiteral("If you have charges to make, notify the Billing staff") + QStringLiteral(" immediately for further instructions.");
}

QString RemoveRowQuestion(const QString& description)
{
    return QStringLiteral("This transaction will remove ") + description.toUpper() + QStringLiteral(" from the list. ") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("Are you sure you want to continue?");
}

}  // namespace chart
