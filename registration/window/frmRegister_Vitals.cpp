// The "Vital Signs" frame: the two checks made on Enter and the sepsis criteria ticked from the values.
#include <QCheckBox>
#include <QLineEdit>

#include "platform/ui/MsgBox.h"
#include "registration/rules/VitalSignRules.h"
#include "registration/window/frmRegister.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

void frmRegister::txtBP_Enter(int index)
{
    if (!registration::BloodPressureAcceptable(txtBP[0]->text(), txtBP[1]->text())) {
        ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"),
                   QStringLiteral("Please verify blood pressure. Systolic must always be higher than diastolic."));
        txtBP[0]->clear();
        txtBP[1]->clear();
        txtBP[0]->setFocus();
        return;
    }
    MoveToNextField(*txtBP[index]);
}

void frmRegister::txtTemperature_Enter()
{
    if (registration::TemperatureNeedsConfirmation(txtTemperature->text()) &&
        ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                   QStringLiteral("Is this entry correct?")) != ui::Button::Yes)
        return;
    MoveToNextField(*txtTemperature);
}

void frmRegister::UpdateSepsisCriteria()
{
    if (!session::Switches().EnableCAPMonitoring())
        return;
    const registration::SepsisCriteria criteria = registration::CriteriaFrom(
        txtBP[0]->text(), txtBP[1]->text(), txtTemperature->text(), txtPulse->text(), txtRespiratory->text());
    chkSBP->setChecked(criteria.SBP);
    chkDBP->setChecked(criteria.DBP);
    chkTemp->setChecked(criteria.Temp);
    chkPR->setChecked(criteria.PR);
    chkRR->setChecked(criteria.RR);
}
