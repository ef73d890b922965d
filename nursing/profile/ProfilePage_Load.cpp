// The profile's load: every box it fills is emptied first, so nothing of an earlier visit or of unsaved
// typing looks stored; then the stored rows, step by step.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>

#include "chart/window/frmFinal.h"
#include "nursing/profile/ProfileData.h"
#include "nursing/profile/ProfilePage.h"
#include "nursing/profile/VQHistoryControls.h"
#include "nursing/profile/VQPhysicalExam.h"
#include "platform/ui/TypedSinceLoad.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"

namespace nursing::profile {

using session::App;

namespace {

db::Connection& Conn()
{
    return *App().session.connection;
}

// Ticks set by the load, without the click rules: a stored tick is shown as stored.
template <std::size_t N>
void SetTicks(std::array<QCheckBox*, N>& boxes, const QVector<bool>& ticks)
{
    for (std::size_t i = 0; i < N; ++i) {
        const QSignalBlocker quiet(boxes[i]);
        boxes[i]->setChecked(int(i) < ticks.size() && ticks[int(i)]);
    }
}

QStringList Slots(const db::Recordset& row, const char* prefix, int count)
{
    QStringList slots;
    for (int i = 1; i <= count; ++i)
        slots << row.Text(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i)).trimmed();
    return slots;
}

qint16 TickValue(const SlotTicks& ticks, int item)
{
    return ticks.decoded && item < ticks.ticked.size() && ticks.ticked[item] ? 1 : 0;
}

}  // namespace

void ProfilePage::LoadPatientProfile()
{
    // One failed read leaves the rest of the profile unread and its boxes empty: the save refuses until
    // a load has read the whole of it.
    unread_.Clear();
    unread_.Read(QStringLiteral("Patient Profile"), [this] {
        tabPatientProfile->setCurrentIndex(0);
        ClearBoxes();
        loadedStore_.reset();
        loadedStore_ = data::ReadStoredProfile(*App().session.connection, HospNum(), IdNum(), Admission(), CF4Format());
        LoadAllergies();
        LoadNurseProfile();
        LoadCarriedForward();
        LoadVitals();
        LoadHistoryTexts();
        LoadPreviousAdmissions();
        if (RefreshClinicalSummary)
            RefreshClinicalSummary();
        TickFromSlots();
        if (CF4Format())
            VQPhysicalExam_->Load_CheckBoxValue();
    });
    ui::MarkLoaded(*this);
}

bool ProfilePage::TypedSinceLoad()
{
    return ui::TypedSinceLoad(*this);
}

void ProfilePage::cmdProfileRefresh_Click()
{
    if (ui::MayDropTypedWork(TypedSinceLoad(), QStringLiteral("The changes typed and not saved will be lost. Are you sure you want to refresh the "
                                                              "Patient Profile?")))
        LoadPatientProfile();
}

void ProfilePage::TabChosen()
{
    if (!TypedSinceLoad()) {
        LoadPatientProfile();
        return;
    }
    if (RefreshClinicalSummary)
        RefreshClinicalSummary();
}

void ProfilePage::ClearBoxes()
{
    SetTicks(chkAllergy, {});
    SetTicks(chkPH, {});
    SetTicks(chkFH, {});
    SetTicks(chkPSH, {});
    storedPH_ = storedFH_ = QStringList(4, QString());
    storedPSH_ = QStringList(3, QString());
    loadedPH_ = loadedFH_ = loadedPSH_ = SlotTicks{};
    unknownAllergies_.clear();
    for (QPlainTextEdit* box : {txtBriefHistory, txtSkin, txtHeadNeck, txtThorax, txtAbdomen, txtExtremeties, txtLympNodes, txtGenitalia,
                                txtRectal, txtNeurological, txtFMOthers, txtOtherPE, txtPastHistory, txtImpression, txtFeeding,
                                txtCurrentMedications, txtCourseWard, txtGrowthDevHistory, txtImmunizationStatus, txtPSH})
        box->clear();
    for (QLineEdit* box : {txtAllergyOthers, txtHeight, txtWeight, txtBP, txtTemp, txtPR, txtRR})
        box->clear();
    if (CurrentLayout() == Layout::ExamControl) {
        VQPhysicalExam_->ClearEntries();
        VQPastMedicalHistory_->SetPastHistory(0, 0, 0, 0, QString());
        VQFamilyMedicalHistory_->SetPastHistory(0, 0, 0, 0);
        VQPersonalSocialHistory_->SetPackYears(QString());
    }
}

void ProfilePage::LoadAllergies()
{
    const db::Recordset row = data::Allergies(Conn(), HospNum());
    if (row.Eof())
        return;
    QStringList codes;
    for (int i = 1; i <= 12; ++i)
        codes << row.Text(QStringLiteral("AllergyID%1").arg(i));
    const AllergyTicks ticks = DecodeAllergies(codes);
    SetTicks(chkAllergy, QVector<bool>(ticks.ticked.begin(), ticks.ticked.end()));
    unknownAllergies_ = ticks.unknown;
    txtAllergyOthers->setText(row.Text(QStringLiteral("Others")));
}

bool ProfilePage::LoadNurseProfile()
{
    const db::Recordset row = data::NurseProfile(Conn(), HospNum(), IdNum());
    if (row.Eof())
        return false;
    storedPH_ = Slots(row, "PH", 4);
    storedFH_ = Slots(row, "FH", 4);
    storedPSH_ = Slots(row, "PSH", 3);
    const auto text = [&](const char* column) { return row.Text(QLatin1String(column)); };
    txtBriefHistory->setPlainText(text("BriefHistory"));
    txtSkin->setPlainText(text("PEskin"));
    txtHeadNeck->setPlainText(text("PEheadneck"));
    txtThorax->setPlainText(text("PEthorax"));
    txtAbdomen->setPlainText(text("PEabdomen"));
    txtExtremeties->setPlainText(text("PEextremeties"));
    txtLympNodes->setPlainText(text("PElympnodes"));
    txtGenitalia->setPlainText(text("PEgenitalia"));
    txtRectal->setPlainText(text("PErectal"));
    txtNeurological->setPlainText(text("PEneurological"));
    txtOtherPE->setPlainText(text("PEOthers"));
    txtPastHistory->setPlainText(text("PastHistory"));
    if (CurrentLayout() != Layout::ExamControl)
        return true;
    fraFeedingHistory->show();
    fraCurrentMedications->show();
    txtFeeding->setPlainText(text("Feeding"));
    txtCurrentMedications->setPlainText(text("CurrentMedication"));
    if (!Admission()) {
        txtImpression->setPlainText(text("AdmImpression"));
        txtCourseWard->setPlainText(text("CourseWard"));
        txtGrowthDevHistory->setPlainText(text("GrowthDevHistory"));
        txtImmunizationStatus->setPlainText(text("ImmunizationStatus"));
        txtOtherPE->setPlainText(text("PhysicalExamination"));
    }
    VQPersonalSocialHistory_->SetSmoker(qint16(row.Int(QStringLiteral("Smoker"))));
    VQPersonalSocialHistory_->SetAlcohol(qint16(row.Int(QStringLiteral("Alcoholic"))));
    VQPersonalSocialHistory_->SetDrug(qint16(row.Int(QStringLiteral("DrugUser"))));
    VQPersonalSocialHistory_->SetPackYears(text("SmokePackYears"));
    VQPhysicalExam& exam = *VQPhysicalExam_;
    exam.SetGeneral(text("General"));
    exam.SetHEENT(text("PEHEEnt"));
    exam.SetSkin(text("PEskin"));
    exam.SetAbdomen(text("PEabdomen"));
    exam.SetExtremities(text("PEextremeties"));
    exam.SetRectal(text("PErectal"));
    exam.SetNeuro(text("PEneurological"));
    exam.SetOther(text("PEOthers"));
    exam.SetChest(text("Chest"));
    exam.SetInternal(text("internal"));
    exam.SetSpeculum(text("Speculum"));
    exam.SetHeart(text("Heart"));
    return true;
}

void ProfilePage::LoadCarriedForward()
{
    const db::Recordset row = data::CarriedForwardTexts(Conn(), HospNum(), Admission());
    if (row.Eof())
        return;
    txtFMOthers->setPlainText(row.Text(QStringLiteral("Others")));
    txtPastHistory->setPlainText(row.Text(QStringLiteral("PastHistory")));
    txtPSH->setPlainText(row.Text(QStringLiteral("PshOthers")));
}

void ProfilePage::LoadVitals()
{
    if (Admission()) {
        const db::Recordset row = data::AdmissionVitals(Conn(), IdNum());
        if (row.Eof())
            return;
        txtHeight->setText(row.Text(QStringLiteral("Height")));
        txtWeight->setText(row.Text(QStringLiteral("Weight")));
        txtBP->setText(row.Text(QStringLiteral("BP")));
        txtTemp->setText(row.Text(QStringLiteral("Temperature")));
        txtPR->setText(row.Text(QStringLiteral("PulseRate")));
        txtRR->setText(row.Text(QStringLiteral("RespRate")));
        return;
    }
    const db::Recordset row = data::VisitHistory(Conn(), IdNum());
    if (row.Eof())
        return;
    const auto text = [&](const char* column) { return row.Text(QLatin1String(column)); };
    if (App().site.SiteCode != QLatin1String("VQ")) {
        txtHeight->setText(text("Height"));
        txtWeight->setText(text("Weight"));
        txtBP->setText(text("BloodPressure"));
        txtTemp->setText(text("Temperature"));
        txtPR->setText(text("PulseRate"));
        txtRR->setText(text("RespiratoryRate"));
    }
    if (CurrentLayout() != Layout::ExamControl)
        return;
    VQPhysicalExam& exam = *VQPhysicalExam_;
    exam.SetHt(text("Height"));
    exam.SetWt(text("Weight"));
    exam.SetBP(text("BloodPressure"));
    exam.SetTemp(text("Temperature"));
    exam.SetHR(text("PulseRate"));
    exam.SetRR(text("RespiratoryRate"));
    exam.SetO2(text("OxygenSaturation"));
    exam.SetGCS(text("GCS"));
    exam.SetPain(qint16(row.Int(QStringLiteral("Pain"))));
    exam.SetPainScale(qint16(row.Int(QStringLiteral("PainScale"))));
}

void ProfilePage::LoadHistoryTexts()
{
    const db::Recordset row = data::HistoryTexts(Conn(), IdNum(), Admission());
    if (row.Eof())
        return;
    txtBriefHistory->setPlainText(row.Text(QStringLiteral("BriefHistory")));
    txtOtherPE->setPlainText(row.Text(QStringLiteral("PhysicalExamination")));
    txtImpression->setPlainText(row.Text(QStringLiteral("AdmImpression")));
    txtGrowthDevHistory->setPlainText(row.Text(QStringLiteral("GrowthDevHistory")));
    txtCourseWard->setPlainText(row.Text(QStringLiteral("CourseWard")));
    txtImmunizationStatus->setPlainText(row.Text(QStringLiteral("ImmunizationStatus")));
}

void ProfilePage::TickFromSlots()
{
    loadedPSH_ = DecodeNumberSlots(storedPSH_, 3);
    SetTicks(chkPSH, loadedPSH_.ticked);
    if (CurrentLayout() == Layout::CheckList) {
        loadedPH_ = DecodeNumberSlots(storedPH_, 18);
        loadedFH_ = DecodeNumberSlots(storedFH_, 8);
        SetTicks(chkPH, loadedPH_.ticked);
        SetTicks(chkFH, loadedFH_.ticked);
        return;
    }
    loadedPH_ = DecodeTickSlots(storedPH_);
    loadedFH_ = DecodeTickSlots(storedFH_);
    VQPastMedicalHistory_->SetPastHistory(TickValue(loadedPH_, 0), TickValue(loadedPH_, 1), TickValue(loadedPH_, 2),
                                          TickValue(loadedPH_, 3), txtPastHistory->toPlainText());
    VQFamilyMedicalHistory_->SetPastHistory(TickValue(loadedFH_, 0), TickValue(loadedFH_, 1), TickValue(loadedFH_, 2),
                                            TickValue(loadedFH_, 3));
}

}  // namespace nursing::profile
