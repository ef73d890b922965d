#include "requests/forms/LabRequestForm.h"

#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/reports/Reports.h"

namespace requests {

QString LabPriority(const QString& type)
{
    return type.trimmed() == QLatin1String("Y") ? QStringLiteral("STAT") : QStringLiteral("ROUTINE");
}

namespace {

QVariantList HeaderValues(const LabFormValues& form)
{
    const session::ProgramState& app = session::App();
    return {app.site.HospitalAddress, app.site.HospitalPhone, form.hospNum, form.idNum, form.patientName, form.age, form.sex,
            form.room, form.accommodation};
}

}  // namespace

QVariantList LabRequestFormValues(const LabFormValues& form)
{
    QVariantList values = HeaderValues(form);
    values << form.referenceNum << QString() << form.priority << form.transplantLabel << form.dialysisLabel
           << form.doctorName << form.patientKind;
    if (form.withLoa)
        values << form.hmoApprovalNum << form.loaNum;
    values << form.user << form.section << form.reprintMark;
    return values;
}

QVariantList LabRequestFormReprintValues(const LabFormValues& form)
{
    QVariantList values = HeaderValues(form);
    values << form.referenceNum << QString() << form.priority << form.transplantLabel << form.dialysisLabel
           << form.doctorName << form.patientKind << form.user << form.section;
    return values;
}

bool PrintLabForm(const QString& templateName, const QVariantList& values, const QString& caption, LabFormOutput output)
{
    return modGlobals::Trap([&] {
        modGlobals::OpenCrystalReport(modGlobals::ReportsFolder() + QLatin1Char('/') + templateName, values);
        modGlobals::ShowReportViewer(false, caption, output == LabFormOutput::DirectPrint, output == LabFormOutput::ModalViewer, 125);
    });
}

}  // namespace requests
