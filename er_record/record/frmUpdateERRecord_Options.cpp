#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>

#include "er_record/record/DispositionLetters.h"
#include "er_record/record/RecordRules.h"
#include "er_record/record/frmUpdateERRecord.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/OptionButtons.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

using session::App;
using session::Switches;

namespace {

bool AtVQ()
{
    return App().site.SiteCode == QLatin1String("VQ");
}

const QString kAdmissionQuestion = QStringLiteral(
    "Are you sure that this patient is for admission? \n\nThis will prompt the Admitting department to admit this "
    "patient.\nPlease verify correctly that the discharge date is the same as current date.");

}  // namespace

void frmUpdateERRecord::SetDeathTab(bool shown)
{
    tabERRecord->setTabVisible(kDeathTab, shown);
}

void frmUpdateERRecord::SetReferralFrames(bool enabled, bool empty)
{
    fraReason->setEnabled(enabled);
    fraReferredTo->setEnabled(enabled);
    if (empty) {
        txtReasonofReferral->clear();
        txtReferredTo->clear();
    }
}

void frmUpdateERRecord::ChooseCategory(int index)
{
    if (!optPatient[index]->isChecked())
        optPatient[index]->setChecked(true);
}

void frmUpdateERRecord::ChooseERClass(int index)
{
    if (!optERClass[index]->isChecked())
        optERClass[index]->setChecked(true);
}

void frmUpdateERRecord::ChoosePrecaution(int index)
{
    if (!optPrecaution[index]->isChecked())
        optPrecaution[index]->setChecked(true);
}

void frmUpdateERRecord::optPatient_Click(int index)
{
    const QString site = App().site.SiteCode;
    if (index == 2 && !loading_) {
        if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), kAdmissionQuestion) ==
            ui::Button::Yes) {
            for (int k : {7, 8}) {
                ui::Unchoose(*optERClass[k]);
                optERClass[k]->setEnabled(false);
            }
            ChooseERClass(0);
        } else {
            optERClass[7]->setEnabled(true);
            optERClass[8]->setEnabled(true);
            ui::Unchoose(*optPatient[2]);
        }
    } else {
        optERClass[7]->setEnabled(true);
        optERClass[8]->setEnabled(true);
        if (!er_record::IsDeathCategory(site, index)) {
            SetDeathTab(false);
            ui::Unchoose(*optERClass[2]);
        } else {
            SetDeathTab(Switches().ShowDeathInfo());
            ChooseERClass(2);
            modGlobals::Trap([this] { LoadDeathDetails(lblHospitalNo->text()); });
        }
    }
    loading_ = false;

    if (AtVQ()) {
        if (index == 5) {
            SetReferralFrames(true, false);
            fraReason->setTitle(QStringLiteral("Reason of Referral"));
            fraReferredTo->setTitle(QStringLiteral("Referred To"));
        } else {
            SetReferralFrames(false, true);
            if (index == 1) {
                SetReferralFrames(true, false);
                fraReason->setTitle(QStringLiteral("Reason of Transfer"));
                fraReferredTo->setTitle(QStringLiteral("Transferred To"));
            }
        }
    }
    if (Switches().ERAdmDcrDisposition()) {
        ChooseERClass(0);
        if (const int k = er_record::ClassForCategory(site, index); k != 0)
            ChooseERClass(k);
    }
}

void frmUpdateERRecord::optERClass_Click(int index)
{
    const bool vq = AtVQ();
    if (index == 7) {
        SetReferralFrames(true, false);
        if (vq) {
            fraReason->setTitle(QStringLiteral("Reason of Referral"));
            fraReferredTo->setTitle(QStringLiteral("Referred To"));
        }
    } else {
        SetReferralFrames(false, true);
    }
    if (index == 9 && vq) {
        SetReferralFrames(true, false);
        fraReason->setTitle(QStringLiteral("Reason of Transfer"));
        fraReferredTo->setTitle(QStringLiteral("Transferred To"));
    }
    if (er_record::DispositionOnERClass(App().site.SiteCode)) {
        if (er_record::IsBRLODeathClass(index)) {
            SetDeathTab(Switches().ShowDeathInfo());
            modGlobals::Trap([this] { LoadDeathDetails(lblHospitalNo->text()); });
        } else {
            SetDeathTab(false);
        }
    }
    if (Switches().ERNoDcrDateForAdm()) {
        if (index == 2)
            SetDischargeFieldsShown(false);
        else if (dischargeHidden_)
            SetDischargeFieldsShown(true);
    }
}

void frmUpdateERRecord::SetDischargeFieldsShown(bool shown)
{
    for (QWidget* control : std::initializer_list<QWidget*>{lblDcrDate, lblDcrTime, mskDcrDate, dtpDcrTime})
        control->setVisible(shown);
    dischargeHidden_ = !shown;
    if (!shown) {
        mskDcrDate->setText(QString());
        return;
    }
    // Only the date that choosing class 2 emptied comes back; a date typed under another class stays.
    mskDcrDate->setText(loadedDischarge_.date().toString(QStringLiteral("MM/dd/yyyy")));
    dtpDcrTime->setTime(loadedDischarge_.time());
}

void frmUpdateERRecord::optPrecaution_Click(int index)
{
    for (QRadioButton* option : optPrecaution) {
        QFont font = option->font();
        font.setBold(option == optPrecaution[index] && option->isChecked());
        option->setFont(font);
    }
}
