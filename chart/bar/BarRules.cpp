#include "chart/bar/BarRules.h"

#include "session/shared/database/VisitGuard.h"

namespace chart {

const std::array<BarButton, kBarButtons>& ButtonBar()
{
    static const std::array<BarButton, kBarButtons> bar = {{
        {0, "", "", "frmHtWt", true, AfterClose::RefreshAdmission},
        {1, "1", "Sorry, you don't have access right to request medicines.", "frmPharmacyRequest", true, AfterClose::RequestStatus},
        {2, "1", "Sorry, you don't have access right to request Central Supplies.", "frmPharmacyRequest", true, AfterClose::RequestStatus},
        {3, "6", "Sorry, you don't have access right to post New Diet.", "frmPostDiet", true, AfterClose::ReadDiet},
        {4, "", "", "frmPrecautions", true, AfterClose::PrecautionsBlink},
        {5, "3", "Sorry, you don't have access right to Post Charges.", "frmCharge", false, AfterClose::Nothing},
        {6, "6", "Sorry, you don't have access right to send clearance/Discharge Order.", "frmHBPSCaseRate", true, AfterClose::RefreshPatient},
        {7, "9", "Sorry, you don't have access right for Assessment Entry.", "frmCashAssessment", false, AfterClose::Nothing},
        {8, "", "", "frmNotificationforHemodialysis", true, AfterClose::Nothing},
        {9, "", "", "HistopathRequestForm", false, AfterClose::Nothing},
        {10, "", "", "frmAssessmentClinical", true, AfterClose::Nothing},
        {11, "", "", "frmReprintLabFormBRLO", true, AfterClose::Nothing},
    }};
    return bar;
}

QString ClearanceRefusal(const QString& department)
{
    if (department == QLatin1String("PH"))
        return QStringLiteral("Patient is already cleared by (Pharmacy Department). If you have requests to make, notify the Billing staff"
                              " immediately for further instructions.");
    if (department == QLatin1String("CS"))
        return QStringLiteral("Patient is already cleared by (Central Supply Department). If you have requests to make, please notify the "
                              "Billing staff immediately for further instructions.");
    if (department == QLatin1String("OR"))
        return QStringLiteral("Patient is already cleared by (Operating Room Department). If you have requests to make, please notify the "
                              "Billing staff immediately for further instructions.");
    return QStringLiteral("Patient is already cleared by (ER Department). If you have charges to make, notify the Billing staff"
                          " immediately for further instructions.");
}

QString CashBasisRefusal(const QString& department)
{
    return modGlobals::CashBasisWords(department).text;
}

QString ChargeClassRefusal()
{
    return QStringLiteral("The patient's OPD registration is tag as OPD Charge. \r\n Please use the Post Charges Option to enter charges.");
}

QString NoCashBasisRefusal()
{
    return QStringLiteral("The patient's account has not been placed under cash basis \r\n for ( ER Charges ). Please use the Post Charges "
                          "Option to enter charges.");
}

QString FinalDischargeRefusal(const QString& patientName)
{
    return QStringLiteral("Final discharge order was already sent for ") + patientName + QStringLiteral(".\r\n\r\n") +
           QStringLiteral("You have to revoke the discharge order to send additional requests.");
}

}  // namespace chart
