// The profile's save: its typed boxes checked, the user signs in, then allergies, nurse profile, the visit's vitals, the history
// row and the CF4 checklist are written in one transaction, and only after its commit is success shown.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "chart/window/frmFinal.h"
#include "nursing/profile/ProfileData.h"
#include "nursing/profile/ProfilePage.h"
#include "nursing/profile/VQHistoryControls.h"
#include "nursing/profile/VQPhysicalExam.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TypedSinceLoad.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "platform/ui/CodeFollowsName.h"
#include "session/shared/database/VisitGuard.h"

namespace nursing::profile {

using session::App;

namespace {

template <std::size_t N>
QVector<bool> Ticks(const std::array<QCheckBox*, N>& boxes)
{
    QVector<bool> ticks;
    for (QCheckBox* box : boxes)
        ticks << box->isChecked();
    return ticks;
}

// Asks for a signed-in user until one signs in or the nurse gives up.
session::Signer UserValidated()
{
    return SignedInOrGivenUp(ui::Icon::Information, QStringLiteral("Confirmation"),
                             QStringLiteral("Unable to continue this transaction. \r\nAre you sure you want to update the Patient Profile?"));
}

}  // namespace

// The record the save writes, as the page holds it, signed by that user at the session's server time.
data::ProfileSave ProfilePage::TypedProfile(const QString& signerCode)
{
    const bool examControl = CurrentLayout() == Layout::ExamControl;
    data::ProfileSave save;
    save.hospNum = HospNum();
    save.idNum = IdNum();
    save.admission = Admission();
    std::array<bool, 12> allergies{};
    for (std::size_t i = 0; i < allergies.size(); ++i)
        allergies[i] = chkAllergy[i]->isChecked();
    save.allergyCodes = EncodeAllergies(allergies, unknownAllergies_);
    save.allergyOthers = txtAllergyOthers->text();

    QVector<bool> ph;
    QVector<bool> fh;
    QStringList phSlots;
    QStringList fhSlots;
    if (examControl) {
        for (int item = 1; item <= 4; ++item) {
            ph << (VQPastMedicalHistory_->GetPastHistory(item) == QLatin1String("1"));
            fh << (VQFamilyMedicalHistory_->GetPastHistory(item) == QLatin1String("1"));
        }
        phSlots = EncodeTickSlots(ph);
        fhSlots = EncodeTickSlots(fh);
    } else {
        ph = Ticks(chkPH);
        fh = Ticks(chkFH);
        phSlots = EncodeNumberSlots(ph, 4);
        fhSlots = EncodeNumberSlots(fh, 4);
    }
    const QVector<bool> psh = Ticks(chkPSH);
    phSlots = SlotsToSave(phSlots, loadedPH_, storedPH_, ph);
    fhSlots = SlotsToSave(fhSlots, loadedFH_, storedFH_, fh);
    const QStringList pshSlots = SlotsToSave(EncodeNumberSlots(psh, 3), loadedPSH_, storedPSH_, psh);

    VQPhysicalExam& exam = *VQPhysicalExam_;
    const auto pick = [&](QPlainTextEdit* box, const QString& entry) { return examControl ? entry : box->toPlainText(); };
    QStringList& v = save.profileValues;
    v << save.hospNum << save.idNum << txtBriefHistory->toPlainText() << pick(txtSkin, exam.GetSkin()) << txtHeadNeck->toPlainText()
      << txtThorax->toPlainText() << pick(txtAbdomen, exam.GetAbdomen()) << pick(txtExtremeties, exam.GetExtremities())
      << txtLympNodes->toPlainText() << txtGenitalia->toPlainText() << pick(txtRectal, exam.GetRectal())
      << pick(txtNeurological, exam.GetNeuro());
    v << phSlots << pshSlots << fhSlots;
    v << App().session.ServerNow.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")) << signerCode
      << txtFMOthers->toPlainText() << pick(txtOtherPE, exam.GetOther())
      << (examControl ? VQPastMedicalHistory_->GetPastHistory(5) : txtPastHistory->toPlainText()) << txtPSH->toPlainText();
    if (examControl) {
        const VQPersonalSocialHistory& social = *VQPersonalSocialHistory_;
        v << txtFeeding->toPlainText() << txtCurrentMedications->toPlainText() << txtCourseWard->toPlainText()
          << txtImpression->toPlainText() << txtGrowthDevHistory->toPlainText() << txtImmunizationStatus->toPlainText()
          << txtOtherPE->toPlainText() << QString::number(social.GetSmoker()) << QString::number(social.GetAlcohol())
          << QString::number(social.GetDrug()) << social.GetPackYears() << exam.GetGeneral() << exam.GetChest() << exam.GetHeart()
          << exam.GetInternal() << exam.GetSpeculum() << exam.GetHEENT();
        if (!save.admission)
            save.visitVitals = std::array<QString, 10>{exam.GetBP(), exam.GetHR(), exam.GetRR(), exam.GetTemp(), exam.GetO2(),
                                                       exam.GetWt(), exam.GetHt(), QString::number(exam.GetPain()),
                                                       QString::number(exam.GetPainScale()), exam.GetGCS()};
    }
    save.admDiagnosis = txtADMDiagnosis->text();
    save.chiefComplaints = save.admission ? txtChiefComplaints->text() : txtChief->text();
    for (std::size_t i = 0; i < 3; ++i)
        save.chiefComplaintIds[i] = txtChiefID[i]->text();
    save.briefHistory = txtBriefHistory->toPlainText();
    save.physicalExamination = txtOtherPE->toPlainText();
    save.courseWard = txtCourseWard->toPlainText();
    save.immunizationStatus = txtImmunizationStatus->toPlainText();
    save.growthDevHistory = txtGrowthDevHistory->toPlainText();
    save.admImpression = txtImpression->toPlainText();
    if (CF4Format())
        save.cf4 = exam.CF4Rows();
    return save;
}

void ProfilePage::cmdSaveprofile_Click()
{
    // The admitting diagnosis and the complaints shown come from the chart's header: unread, they are empty.
    if (unread_.Refuses() || chart_.HeaderRefusesSave())
        return;
    if (!ui::CodesLookedUp(*this))
        return;
    // A box the server cannot keep is named before anyone is asked to sign.
    bool fits = false;
    modGlobals::Trap([&] { fits = modGlobals::SavedBoxesFit(data::ProfileBoxes(TypedProfile(QString()))); });
    if (!fits)
        return;
    const session::Signer signer = UserValidated();
    if (!signer)
        return;
    modGlobals::Trap([&] {
        modGlobals::RefreshServerDate();
        const data::ProfileSave save = TypedProfile(signer.EmployeeCode);

        try {
            loadedStore_ = data::SaveProfile(*App().session.connection, save, loadedStore_);
        } catch (const data::ProfileChangedElsewhere& refused) {
            ui::Notify(ui::Icon::Warning, QStringLiteral("Notification"), refused.Text());
            return;
        } catch (const modGlobals::VisitRefused& refused) {
            refused.Show();
            return;
        }
        // What the page holds is stored now: nothing typed is left for the header's values to spare.
        ui::MarkLoaded(*this);
        cmdSaveprofile->setEnabled(false);
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Patient Profile Successfully Updated."));
        SetViewMode();
        chart_.LoadPatientHeader();
        ShowAdmissionInfo();
    });
}

}  // namespace nursing::profile
