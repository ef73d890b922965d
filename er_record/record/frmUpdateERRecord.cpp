#include "er_record/record/frmUpdateERRecord.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>

#include "components/personfinder/PersonFinder.h"
#include "er_record/record/DispositionLetters.h"
#include "er_record/record/ERRecordData.h"
#include "er_record/ERRecordCommands.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/OptionButtons.h"
#include "session/checks/CatalogueLookups.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/lookups/OwnRecords.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/AgeRule.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "platform/ui/FormConstants.h"

using frmUpdateERRecordForm = session::FormInstance<frmUpdateERRecord>;
using modGlobals::Trap;
using session::App;
using session::Switches;

namespace {

QString RecordSite()
{
    return App().site.SiteCode;
}

using ui::kTwipsPerPixel;

}  // namespace

frmUpdateERRecord::frmUpdateERRecord()
{
    CreateControls();
    ConnectControls();
}

frmUpdateERRecord::~frmUpdateERRecord() = default;

frmUpdateERRecord& frmUpdateERRecord::Instance()
{
    return frmUpdateERRecordForm::Get();
}

bool frmUpdateERRecord::Loaded()
{
    return frmUpdateERRecordForm::Loaded();
}

void frmUpdateERRecord::Unload()
{
    frmUpdateERRecordForm::Unload();
}

void frmUpdateERRecord::ShowFor(const session::StayValues& stay)
{
    frmUpdateERRecordForm::ShowModal([&stay](frmUpdateERRecord& form) {
        form.Form_Load(stay);
        form.Form_Initialize();
    });
}

PersonFinder::clsPatientSearch& frmUpdateERRecord::Search()
{
    if (!search_)
        search_ = session::NewPatientSearch();
    return *search_;
}

void frmUpdateERRecord::Form_Load(const session::StayValues& stay)
{
    stay_ = stay;
    const session::clsParameters& sw = Switches();
    const session::HospitalSettings& settings = session::SiteSettings();
    layout_ = er_record::LayoutFor(RecordSite(), {.ShowReferredACC = sw.ShowReferredACC(),
                                            .ShowQ4VNNewERClass = sw.ShowQ4VNNewERClass(),
                                            .ERAdmDcrDisposition = sw.ERAdmDcrDisposition(),
                                            .SearchReferred = sw.SearchReferred(),
                                            .NewPrecaution = sw.NewPrecaution(),
                                            .UnlockDietRemarks = sw.UnlockDietRemarks(),
                                            .ERMustDiagnosis = settings.ERMustDiagnosis,
                                            .ERMustComplaints = settings.ERMustComplaints});
    ApplyLayout();
    if (layout_.precautionTab)
        Trap([this] { LoadPrecautionOptions(); });
    setWindowTitle(layout_.caption + QStringLiteral(" - ") + stay_.PatientName);
}

void frmUpdateERRecord::ApplyLayout()
{
    // The groups the save requires have red captions; the others keep the dark blue of their design.
    for (QGroupBox* frame : {fraPatientType, fraERClassification, fraCondition, fraReason, fraReferredTo})
        ui::SetCaptionColour(*frame, ui::CaptionColour::Red);
    ui::SetCaptionColour(*tabERRecord->widget(kDeathTab)->findChild<QGroupBox*>(QStringLiteral("fraDeathType")),
                         ui::CaptionColour::Red);
    if (layout_.findingsRequired)
        ui::SetCaptionColour(*fraDiagnosis, ui::CaptionColour::Red);
    if (layout_.complaintsRequired)
        ui::SetCaptionColour(*fraChief, ui::CaptionColour::Red);

    fraReferredTo->setTitle(layout_.referredToFrame);
    SetDeathTab(false);
    fraPatientType->setTitle(layout_.categoryFrame);
    fraPatientType->setVisible(layout_.categoryFrameVisible);
    fraERClassification->setTitle(layout_.classFrame);
    fraERClass->setVisible(layout_.procedureFrameVisible);
    const auto apply = [](QAbstractButton* control, const er_record::OptionLook& look) {
        control->setText(look.caption);
        control->setVisible(look.visible);
        control->setEnabled(look.enabled);
        if (look.width > 0)
            control->setMinimumWidth(look.width / kTwipsPerPixel);
    };
    for (int i = 0; i < er_record::kCategories; ++i)
        apply(optPatient[i], layout_.category[i]);
    auto* classGrid = static_cast<QGridLayout*>(fraERClassification->layout());
    for (int i = 0; i < er_record::kERClasses; ++i) {
        const er_record::OptionLook& look = layout_.erClass[i];
        apply(optERClass[i], look);
        if (look.top && look.left) {
            // Rows are about 232 twips apart from the frame's first at 40; columns 1245 twips wide.
            classGrid->removeWidget(optERClass[i]);
            classGrid->addWidget(optERClass[i], (*look.top - 40 + 116) / 232, *look.left / 1245);
        }
    }
    for (int i = 0; i < er_record::kProcedures; ++i)
        apply(chkERClass[i], layout_.procedure[i]);

    cmdSearchReferral->setVisible(layout_.referralSearch);
    tabERRecord->setTabVisible(kPrecautionTab, layout_.precautionTab);
    txtDietRemarks->setReadOnly(layout_.dietRemarksLocked);
    Form_Resize();
}

void frmUpdateERRecord::Form_Initialize()
{
    for (QLabel* label : {lblAdmissionNo, lblBirthDate[0], lblBirthDate[1], lblERNo, lblHospitalNo, lblPatientName[0],
                          lblPatientName[1], lblPatientName[2]})
        label->clear();
    for (int i = 0; i < 5; ++i) {
        txtDoctor[i]->clear();
        txtDoctor[i]->setEnabled(true);
    }
    txtFindings->clear();
    txtMedications->clear();
    for (QRadioButton* option : optSex)
        ui::Unchoose(*option);
    for (QRadioButton* option : optType)
        ui::Unchoose(*option);
    if (!Switches().NoDefaultPatientCategory())
        ChooseCategory(0);
    for (int i = 1; i <= 4; ++i)
        ui::Unchoose(*optPatient[i]);
    LoadERRecord();
}

void frmUpdateERRecord::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmUpdateERRecord::Form_Activate()
{
    // The visit is read again when the window first shows, never after the window's own dialogs: the
    // save's user validation and the hospital pick list return to entries the user has typed.
    if (skipNextReload_) {
        skipNextReload_ = false;
        activatedOnce_ = true;
        return;
    }
    if (activatedOnce_)
        return;
    activatedOnce_ = true;
    LoadERRecord();
}

void frmUpdateERRecord::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frmUpdateERRecord::Form_Resize()
{
    if (!Switches().ShowConditionDischarge())
        return;
    fraCondition->setVisible(true);
    txtReasonofReferral->setFixedHeight(600 / kTwipsPerPixel);
    fraReason->setFixedHeight(900 / kTwipsPerPixel);
}

void frmUpdateERRecord::cmdExit_Click()
{
    er_record::ListedVisitBecomesCurrent();
    frmUpdateERRecordForm::UnloadLater();
}

bool frmUpdateERRecord::DeathTabShown() const
{
    return tabERRecord->isTabVisible(kDeathTab);
}

namespace {

template <std::size_t N>
int Chosen(const std::array<QRadioButton*, N>& options)
{
    for (std::size_t i = 0; i < N; ++i)
        if (options[i]->isChecked())
            return int(i);
    return -1;
}

}  // namespace

int frmUpdateERRecord::ChosenCategory() const
{
    return Chosen(optPatient);
}

int frmUpdateERRecord::ChosenERClass() const
{
    return Chosen(optERClass);
}

int frmUpdateERRecord::ChosenPrecaution() const
{
    return Chosen(optPrecaution);
}

void frmUpdateERRecord::LoadERRecord()
{
    if (stay_.IdNum.isEmpty() || stay_.HospNum.isEmpty())
        return;
    // Every load starts afresh; a part whose read fails below is marked, and the save refuses while one is.
    unread_.Clear();
    bool opened = false;
    unread_.Read(QStringLiteral("ER Record"), [&] {
        // The save compares this with the stored record, so that another workstation's save since is kept:
        // read before anything the window shows.
        loadedRecord_ = er_record::data::ReadRecordAsLoaded(session::Db(), stay_.HospNum, stay_.IdNum);
        // Opening reads the visit afresh; refreshing the visit the component held before would only read
        // rows that the opening then throws away.
        opened = Search().PatientClass.clsOutPatient.OpenOutPatient(stay_.IdNum, stay_.HospNum);
    });
    if (!opened)
        return;
    LoadVisit();
    LoadSideFields();
}
