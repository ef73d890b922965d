#include "operating_room/record/frmChart.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <stdexcept>

#include "components/login/CurrentUser.h"
#include "operating_room/record/KeyRules.h"
#include "operating_room/OperatingRoomData.h"
#include "operating_room/OperatingRoomGlobals.h"
#include "operating_room/record/OperationRecordReset.h"
#include "platform/ui/CaptionColour.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/OptionButtons.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/reports/Reports.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/shared/database/StationLog.h"
#include "session/shared/access/UserRights.h"
#include "platform/ui/FormConstants.h"
#include "platform/ui/WindowHelpers.h"
#include "platform/ui/CodeFollowsName.h"

namespace operating_room {

namespace {

constexpr int kAnesthesiaRecordTab = 3;
constexpr int kCompleteIncompleteTab = 2;
using ui::kNotification;

void Inform(const QString& text) { ui::Notify(ui::Icon::Information, kNotification, text); }

}  // namespace

frmChart::frmChart()
{
    Design();
    WireEvents();
}

frmChart::~frmChart() = default;

frmChart& frmChart::Instance() { return session::FormInstance<frmChart>::Get(); }

void frmChart::Open(const session::StayValues& stay)
{
    frmChart& form = Instance();
    if (form.Form_Load(stay))
        ui::RunModal(form);
    if (session::FormInstance<frmChart>::Loaded()) {
        session::FormInstance<frmChart>::Get().Form_Unload();
        session::FormInstance<frmChart>::Unload();
    }
}

void frmChart::WireEvents()
{
    // Every typed apostrophe becomes a backquote before any box sees it; pasted text is treated alike.
    modGlobals::KeyPreview(*this, [](QWidget&, int& keyAscii) {
        if (keyAscii == '\'')
            keyAscii = '`';
    });
    BackquotePastedApostrophes(*this);

    for (QLineEdit* box : {txtSurgeon[0], txtSurgeon[1], txtSurgeon[2], txtAnesthesiologist, txtAnesth[0], txtAnesth[1], txtAnesthesia,
                           txtOPerformed})
        modGlobals::OnKeyPress(*box, [this, box](int& keyAscii) { CodeBox_KeyPress(*box, keyAscii); });
    for (QLineEdit* box : {txtSNurse[0], txtSNurse[1], txtSNurse[2], txtCNurse[0], txtCNurse[1]})
        modGlobals::OnKeyPress(*box, [this, box](int& keyAscii) { NurseBox_KeyPress(*box, keyAscii); });
    modGlobals::OnKeyPress(*txtPhicCode, [this](int& keyAscii) { txtPhicCode_KeyPress(keyAscii); });
    lblInfo[9]->setMouseTracking(true);
    lblInfo[9]->installEventFilter(this);

    for (int i = 0; i < int(cmdOption.size()); ++i)
        connect(cmdOption[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cmdAROD, &QPushButton::clicked, this, [this] { cmdAROD_Click(); });
    // A code typed over a looked-up one loses the name it stood beside: the save asks for the look-up.
    const std::pair<QLineEdit*, int> pairs[] = {{txtSurgeon[0], 0}, {txtSurgeon[1], 1}, {txtSurgeon[2], 2}, {txtAnesthesiologist, 7},
                                                {txtAnesth[0], 10}, {txtAnesth[1], 12}, {txtSNurse[0], 3}, {txtSNurse[1], 4},
                                                {txtSNurse[2], 13}, {txtCNurse[0], 5}, {txtCNurse[1], 6}, {txtOPerformed, 9},
                                                {txtAROD, 8}};
    const QString captions[] = {QStringLiteral("Surgeon"), QStringLiteral("Surgeons' 1st Asst."), QStringLiteral("Surgeons' 2nd Asst."),
                                QStringLiteral("Anesthesiologist"), QStringLiteral("Anesthesiologists' 1st Asst."),
                                QStringLiteral("Anesthesiologists' 2nd Asst."), QStringLiteral("S. Nurse 1"), QStringLiteral("S. Nurse 2"),
                                QStringLiteral("S. Nurse 3"), QStringLiteral("C. Nurse 1"), QStringLiteral("C. Nurse 2"),
                                QStringLiteral("Procedure"), QStringLiteral("AROD")};
    for (std::size_t i = 0; i < std::size(pairs); ++i)
        ui::PairCodeWithName(*this, captions[i], *pairs[i].first, *lblInfo[std::size_t(pairs[i].second)]);

    // The anesthesia's end and the anesthesia record's "Time Ended:" follow each other; "Time Started:"
    // sets the anesthesia time, never the reverse.
    connect(dtpAnesDone, &QTimeEdit::timeChanged, this, [this](QTime time) { dtpTimeEnd->setTime(time); });
    connect(dtpTimeEnd, &QTimeEdit::timeChanged, this, [this](QTime time) { dtpAnesDone->setTime(time); });
    connect(dtpTimeStart, &QTimeEdit::timeChanged, this, [this](QTime time) { dtpAnesTime->setTime(time); });
}

bool frmChart::Form_Load(const session::StayValues& stay)
{
    stay_ = stay;
    const bool loaded = modGlobals::Trap([this] {
        LoadHospitalSettings();
        ApplyLayout();
        modGlobals::RefreshServerDate();
        InitializeChartEntries();
        SSTab2->setCurrentIndex(0);
        lblInfo[9]->setText(ProcedureName);
        txtOPerformed->setText(ProcedureID);
        if (OperatingRoom().CurrentOperatingNum != QLatin1String("0"))
            loadedRow_ = data::ReadOperationRow(session::Db(), OperatingRoom().CurrentOperatingNum);
        LoadSavedOperation();
        cmdReset->setVisible(OperatingRoom().CurrentOperatingNum != QLatin1String("0"));
    });
    if (!loaded)
        session::FormInstance<frmChart>::UnloadLater();
    return loaded;
}

void frmChart::ApplyLayout()
{
    layout_ = LayoutFor(CurrentChartSetup());
    cboCategory->clear();
    cboCategory->addItems(layout_.categories);
    cboCategory->setCurrentIndex(-1);
    cboCategory->setEnabled(layout_.categoryEnabled);
    cmdOption[2]->setVisible(layout_.printShown);
    for (int tab = 0; tab < SSTab1->count(); ++tab)
        SSTab1->setTabVisible(tab, !layout_.hiddenNoteTabs.contains(tab));
    if (layout_.spongeCompleteCaptions) {
        optSponge[0]->setText(QStringLiteral("Complete"));
        optSponge[1]->setText(QStringLiteral("Incomplete"));
    }
    fraAROD->setVisible(layout_.arodShown);
    SSTab2->setTabVisible(kAnesthesiaRecordTab, layout_.anesthesiaRecordShown);
    cmdOption[3]->setVisible(layout_.anesthesiaRecordShown);
    txtOPerformed->setReadOnly(layout_.procedureLocked);
    for (QWidget* control : std::initializer_list<QWidget*>{lblAnesDoneTime, lblAnesDoneDate, dtpAnesDone, dtpAnesDoneDate})
        control->setVisible(layout_.anesDoneShown);
    lblSponge->setVisible(!layout_.completeIncShown);
    optSponge[0]->setVisible(!layout_.completeIncShown);
    optSponge[1]->setVisible(!layout_.completeIncShown);
    SSTab2->setTabVisible(kCompleteIncompleteTab, layout_.completeIncShown);
    for (auto it = layout_.captionColours.cbegin(); it != layout_.captionColours.cend(); ++it) {
        if (QWidget* widget = CaptionWidget(it.key()))
            ui::SetCaptionColour(*widget, it.value());
    }
}

void frmChart::InitializeChartEntries()
{
    LoadChartPatientHeader();
    // A long name reads from its start, as the chart's header shows it.
    modGlobals::ShowStartOfTexts(*fraPatientInfo);
    // The hidden operation date may not go before the day of admission (its time dropped).
    const QDate admitted = QDate::fromString(txtDateAdmitted->text().left(10), QStringLiteral("MM/dd/yyyy"));
    if (!admitted.isValid())
        throw std::runtime_error("Type mismatch: the admission date \"" + txtDateAdmitted->text().toStdString() + "\" is not a date.");
    dtpOperation[0]->setMinimumDate(admitted);

    const QDateTime now = session::App().session.ServerNow;
    for (QDateEdit* date : {dtpOp, dtpOut, dtpAnesDate, dtpCutDate, dtpCloseDate})
        date->setDate(now.date());
    dtpOperation[0]->setDate(now.date());
    for (QTimeEdit* time : {dtpCuttingTime, dtpClosingTime, dtpAnesTime, dtpTimeIn, dtpTimeOut})
        time->setTime(now.time());
    dtpOperation[3]->setTime(now.time());
    if (layout_.anesthesiaRecordShown) {
        dtpTimeStart->setTime(now.time());
        dtpTimeEnd->setTime(now.time());
    }
    if (session::Switches().ShowAnesthesiaDone()) {
        dtpAnesDone->setTime(now.time());
        dtpAnesDoneDate->setDate(now.date());
    }
    for (QLineEdit* box : {txtSurgeon[0], txtSurgeon[1], txtSurgeon[2], txtSNurse[0], txtSNurse[1], txtCNurse[0], txtCNurse[1],
                           txtAnesthesiologist, txtAnesthesia, txtAROD, txtRemarks})
        box->clear();
    for (int i = 0; i <= 7; ++i) {
        txtEntry[std::size_t(i)]->clear();
        lblInfo[std::size_t(i)]->clear();
    }
    txtOPerformed->clear();
    lblInfo[9]->clear();
    optSponge[0]->setChecked(true);
    ui::Unchoose(*optSponge[1]);
    LoadORRooms();
}

void frmChart::Form_Unload()
{
    RefNum.clear();
    ProcedureID.clear();
    ProcedureName.clear();
    OperatingNum = 0;
}

void frmChart::cmdOption_Click(int index)
{
    modGlobals::Trap([&] {
        switch (index) {
        case 0:
            SaveOperationChart();
            break;
        case 1:
            if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                           QStringLiteral("Are you sure to close this window?")) == ui::Button::Yes)
                done(QDialog::Rejected);
            break;
        case 2:
            PrintRecord(QStringLiteral("OperationProcedure.RPT"), QStringLiteral("Sorry, no clinical operation record."), true);
            break;
        case 3:
            PrintRecord(QStringLiteral("AnesthesiaRecord.RPT"), QStringLiteral("Sorry, no anesthesia record to print."), false);
            break;
        default:
            break;
        }
    });
}

void frmChart::PrintRecord(const QString& report, const QString& nothingMessage, bool logPrint)
{
    const QString operatingNum = OperatingRoom().CurrentOperatingNum;
    if (operatingNum == QLatin1String("0")) {
        Inform(nothingMessage);
        return;
    }
    modGlobals::OpenCrystalReport(modGlobals::ReportsFolder() + QStringLiteral("/") + report, {txtId->text(), operatingNum});
    modGlobals::ShowReportViewer(false, QString(), false, true, 125);
    if (logPrint) {
        const auto& user = session::App().session.CurrentUser;
        modGlobals::WriteStationLog(txtId->text(), QStringLiteral("PRINT CLINICAL OPERATION"), user ? user->EmployeeCode() : QString(),
                                    QStringLiteral("OR"));
    }
}

void frmChart::cmdReset_Click()
{
    modGlobals::Trap([this] {
        if (ui::MsgBox(ui::Icon::Warning, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                       QStringLiteral("Are you sure want to reset saved information for this operation?")) != ui::Button::Yes)
            return;
        // The log carries this reset's reason, never one left by an earlier validation.
        const session::Signer signer = frmTransaction_UserValidation::AskToCancel();
        const QString validated = signer.EmployeeCode;
        if (validated.isEmpty())
            return;
        if (!modGlobals::HasUserRight(modGlobals::Rights::ResetClinicalOperation, validated)) {
            Inform(QStringLiteral("Sorry, you don't have access to reset clinical operations."));
            return;
        }
        // The reason goes into the log line: one the line cannot keep whole, or holding a damaged character,
        // is named before the record goes.
        if (!modGlobals::SavedBoxesFit(ResetReasonBoxes(signer.Remarks)))
            return;
        const OperationReset reset{OperatingRoom().CurrentOperatingNum, txtId->text(), validated, signer.Remarks};
        if (ResetOperationRecord(session::Db(), reset) == ResetOutcome::NotFound) {
            Inform(QStringLiteral("This operation record has already been reset at another workstation."));
            return;
        }
        Inform(QStringLiteral("Information successfully reset."));
        done(QDialog::Accepted);
    });
}

}  // namespace operating_room
