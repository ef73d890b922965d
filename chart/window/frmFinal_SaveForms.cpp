// After the request save's commit: the laboratory request-form lines of the save, its print group, and
// the form itself.
#include <QLineEdit>
#include <QRadioButton>

#include "chart/ChartFormPatient.h"
#include "chart/ordering/RequestStatusData.h"
#include "chart/window/frmFinal.h"
#include "charges/posting/ApprovalNumbers.h"
#include "charges/dialogs/ApprovalStep.h"
#include "platform/db/Connection.h"
#include "requests/forms/LabRequestForm.h"
#include "requests/RequestGlobals.h"
#include "requests/forms/ReprintData.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/lookups/PatientLookups.h"
#include "session/settings/clsParameters.h"

namespace chart {

requests::ChartFormPatient ChartFormPatientOf(const frmFinal& chart)
{
    requests::ChartFormPatient patient;
    patient.header = chart.PatientHeaderValues();
    patient.inPatient = chart.InPatientMode();
    patient.accommodation = requests::data::StayAccommodation(patient.header.txtID);
    patient.accountNumber = chart.ChartAccountNumber;
    return patient;
}

void frmFinal::SaveLabRequestForms(db::Recordset rows, const requests::RequestingDoctor& doctor)
{
    session::ProgramState& app = session::App();
    const requests::RequestValues& requestValues = requests::Requests();
    const QString user = saveSigner_.EmployeeCode;
    modGlobals::SetTransplantDialysisLabels(requestValues.details.TransplantCode, requestValues.details.DialysisCode);
    if (rows.Eof())
        return;
    QString stat;
    QString section;
    {
        // The lines and their print group stand or fall together; the requests are already sent.
        db::Transaction transaction(session::Db());
        requests::data::CleanUpRequestForm(user);
        // The save's own group: the visit, the nurse and the second are shared by her two saves within one
        // second, whose reprints would each print both; the save's first request number is its alone.
        const QString printGroup = txtID->text() + user + app.session.ServerNow.toString(QStringLiteral("M/d/yyyy h:mm:ss AP")) +
                                   QLatin1Char('#') + rows.Text(QStringLiteral("RequestNum"));
        for (; !rows.Eof(); rows.MoveNext()) {
            stat = rows.Text(QStringLiteral("Stat"));
            section = rows.Text(QStringLiteral("SectionID"));
            const QString requestNum = rows.Text(QStringLiteral("RequestNum"));
            requests::data::SaveRequestFormLine({rows.Text(QStringLiteral("ExamID")), rows.Text(QStringLiteral("SpecimenID")), user,
                                                 section, user, stat, ChartAccountNumber.trimmed(), requestNum,
                                                 doctor.code, app.session.ServerNow});
            if (session::Switches().ShowReprintLab())
                data::SetPrintGroup(requestNum, printGroup);
        }
        transaction.Commit();
    }
    PrintLabRequestForm(stat, section, doctor.name);
}

void frmFinal::PrintLabRequestForm(const QString& stat, const QString& section, const QString& requestingDoctor)
{
    requests::LabFormValues form;
    bool read = modGlobals::Trap([&] {
        form.withLoa = session::Switches().ERCheckLOAandApproval();
        if (form.withLoa) {
            const charges::VisitLoa loa = charges::ReadVisitLoa(txtPno->text(), txtID->text());
            form.hmoApprovalNum = loa.HMOApprovalNum;
            form.loaNum = loa.LOANum;
        }
        const bool inPatient = inPatientMode_;
        form.hospNum = txtPno->text();
        form.idNum = txtID->text();
        form.patientName = txtPatient->text();
        form.age = txtAge->text();
        form.sex = txtSex->text();
        form.room = txtRoom->text();
        form.accommodation = inPatient ? requests::data::StayAccommodation(txtID->text()) : QStringLiteral("OPD/HEMODIALYSIS");
        form.referenceNum = requests::Requests().RequestReferenceNum;
        form.priority = requests::LabPriority(stat);
        // The texts of the details just sent; a code without one keeps the stay's own.
        form.transplantLabel =
            modGlobals::TransplantLabelOf(requests::Requests().details.TransplantCode).value_or(stay_.TransplantLabel);
        form.dialysisLabel = modGlobals::DialysisLabelOf(requests::Requests().details.DialysisCode).value_or(stay_.DialysisLabel);
        form.doctorName = requestingDoctor;
        form.patientKind = inPatient ? QStringLiteral("In-Patient") : QStringLiteral("Out-Patient");
        form.user = saveSigner_.EmployeeCode;
        form.section = section;
    });
    if (!read)
        return;
    requests::PrintLabForm(QStringLiteral("LabRequestForm.RPT"), requests::LabRequestFormValues(form),
                           QStringLiteral("LABORATORY REQUEST FORM"),
                           session::Switches().AutoPrintLabRequest() ? requests::LabFormOutput::DirectPrint
                                                                      : requests::LabFormOutput::Viewer);
}

}  // namespace chart
