// The doctors window's save and its SMS notice.
#include <QLabel>
#include <QLineEdit>

#include "bedside/BedsideData.h"
#include "session/shared/database/SchemaHelpers.h"
#include "bedside/doctors/DoctorsSave.h"
#include "bedside/SaveSteps.h"
#include "bedside/doctors/frmDoctors.h"
#include "components/personfinder/PersonFinder.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"

using bedside::kDoctorSlots;

void frmDoctors::cmdOption_Click(int index)
{
    if (index == 0) {
        Save();
        return;
    }
    close();
}

void frmDoctors::Save()
{
    if (unread_.Refuses())
        return;
    if (!CodesLookedUp())
        return;
    const session::Signer signer = bedside::UserValidated();
    if (!signer)
        return;
    int paramCount = 0;
    modGlobals::Trap([&] {
        paramCount = modGlobals::ProcedureParamCount(session::Db(), QStringLiteral("STATION"), QStringLiteral("sp_Nurse_Update_Patient_Doctors"));
    });
    const session::ProgramState& app = session::App();
    bedside::DoctorsValues values;
    values.idNum = IdNum;
    values.admission = bedside::IsAdmission(IdNum);
    values.codesSent = bedside::CodesToSend(paramCount);
    for (int slot = 0; slot < kDoctorSlots; ++slot) {
        values.codes << txtDoctor[slot]->text().trimmed();
        values.loaded << loaded_[slot];
        values.loadedCodes << loadedCodes_[slot];
    }
    values.fromDoctorList = fromDoctorList_;
    values.has3rd4th = has3rd4th_;
    values.user = signer.EmployeeCode;
    values.station = app.session.StationCode;
    if (!bedside::RunSave([&] { bedside::SaveDoctors(session::Db(), values); }))
        return;
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Successfully updated patient's doctors."));
    accept();
}

void frmDoctors::cmdSend_Click(int index)
{
    const QString name = lblDoctorName[index]->text().trimmed();
    const auto tell = [](const QString& text) { ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), text); };
    if (name.isEmpty()) {
        tell(QStringLiteral("Please enter doctor name."));
        return;
    }
    const QString cellphone = txtCPNo[index]->text();
    if (cellphone.trimmed().isEmpty()) {
        tell(QStringLiteral("Please provide cellphone number of Dr. ") + name + QStringLiteral("."));
        return;
    }
    if (cellphone.size() != 11) {
        tell(QStringLiteral("Invalid cellphone number for Dr. ") + name + QStringLiteral("."));
        return;
    }
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                   QStringLiteral("You are about to notify Dr. ") + name + QStringLiteral(". Proceed? ")) != ui::Button::Yes)
        return;
    // The notice goes out under the user who signs in for it, never one validated earlier for something else.
    const session::Signer signer = bedside::UserValidated();
    if (!signer)
        return;
    const bool sent = modGlobals::Trap([&] {
        bedside::data::SendSMSNotice(session::Db(), name, lblPatient[0]->text(), IdNum, cellphone.trimmed(), signer.EmployeeCode);
    });
    if (sent)
        tell(QStringLiteral("SMS notification sent to Dr. ") + name + QStringLiteral("."));
}
