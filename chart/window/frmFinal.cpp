#include "chart/window/frmFinal.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

#include "chart/ChartRules.h"
#include "patients/list/frmSearch.h"
#include "platform/ui/BackColour.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/modMouseWheel.h"
#include "session/alerts/AlertValues.h"
#include "session/alerts/frmMessageAlert.h"
#include "session/lookups/PatientLookups.h"
#include "session/orders/OrderBasket.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/SettingConversions.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/IdleRun.h"
#include "session/core/ProgramState.h"
#include "session/shared/access/UserRights.h"
#include "session/settings/clsParameters.h"

ER_PICK_OPENER(Chart)

namespace chart {

namespace {

session::ProgramState& ChartApp()
{
    return session::App();
}

// As the system tests a number: blanks around it allowed.
bool IdIsNumeric(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// Set while the window for the next opening is made: it is built, not loaded.
bool& BuildingAhead()
{
    static bool building = false;
    return building;
}

bool ListOpensInPatients()
{
    return frmSearch::Loaded() && frmSearch::Instance(session::openers::Chart::Key()).InPatientSelected();
}

}  // namespace

frmFinal::frmFinal()
{
    CreateControls();
    ConnectControls();
    waiting_ = BuildingAhead();
    if (!waiting_)
        LoadOpening();
}

frmFinal::~frmFinal()
{
    // A chart the nurse left: the next one is built while the program is idle again.
    if (unloading_)
        BuildAhead();
}

void frmFinal::LoadOpening()
{
    waiting_ = false;
    // The mode is the Patient List's as it opens the chart; the pages built next follow it.
    inPatientMode_ = ListOpensInPatients();
    CreateLaterTabs();
    // The stay is known before the load (its opening set ChartPatient), so no load step has to make
    // do with the list's current row.
    const session::ChartPatientValues& stay = ChartApp().patient.ChartPatient(session::openers::Chart::Key());
    SetChartPatient(stay.HospNum, stay.IdNum);
    Form_Load();
}

frmFinal& frmFinal::Instance()
{
    frmFinal& chart = session::FormInstance<frmFinal>::Get();
    if (chart.waiting_)
        chart.LoadOpening();
    return chart;
}

bool frmFinal::Loaded()
{
    return session::FormInstance<frmFinal>::Loaded() && !session::FormInstance<frmFinal>::Get().waiting_;
}

void frmFinal::BuildAhead()
{
    session::RunWhenIdle([] {
        if (session::FormInstance<frmFinal>::Loaded())
            return;
        BuildingAhead() = true;
        const auto done = qScopeGuard([] { BuildingAhead() = false; });
        frmFinal& chart = session::FormInstance<frmFinal>::Get();
        // Its style is applied and its captions measured now as well, rather than as it first shows.
        chart.ensurePolished();
        for (QWidget* control : chart.findChildren<QWidget*>()) {
            control->sizeHint();
            control->minimumSizeHint();
        }
    });
}

void frmFinal::SetChartPatient(const QString& hospNum, const QString& idNum)
{
    txtPno->setText(hospNum);
    txtID->setText(idNum);
}

QString frmFinal::ChartIdNum() const
{
    return txtID->text();
}

QString frmFinal::ChartHospNum() const
{
    return txtPno->text();
}

session::PatientHeader frmFinal::PatientHeaderValues() const
{
    return {txtPatient->text(), txtID->text(),  txtPno->text(),  txtDoctor1->text(), txtDoctor2->text(),
            txtDoctor3->text(), txtDateAdmitted->text(), txtDateDischarged->text(), txtDob->text(),
            txtRoom->text(),    txtAge->text(), txtSex->text(),  txtBloodType->text(), txtStatus->text(),
            txtAdiet->text(),   txtDiagnosis->text(), stay_};
}

std::optional<session::PatientHeader> frmFinal::HeaderToPrint() const
{
    if (headerUnread_.RefusesToPrint())
        return std::nullopt;
    return PatientHeaderValues();
}

bool frmFinal::ViewOnly() const
{
    return inPatientMode_ && session::Switches().InpatientViewOnly();
}

QWidget* frmFinal::TabPage(int tab) const
{
    return tab >= 0 && tab < kChartTabCount ? pages_[std::size_t(tab)] : nullptr;
}

bool frmFinal::RunHook(const ChartStep& step)
{
    return !step || modGlobals::Trap([&] { step(*this); });
}

void frmFinal::Form_Load()
{
    const session::ProgramState& app = ChartApp();
    Form_Initialize();
    modGlobals::Trap([] { LoadHospitalSettings(); });
    modMouseWheel::MouseWheelHook(*this);

    const bool showSOP = session::SiteSettings().IsShowSOP;
    cmdViewSOP->setVisible(showSOP);
    Timer1->start();
    ApplyModeSetUp();
    baseCaption_ = QStringLiteral("Clinical Procedures");
    modGlobals::Trap([&] {
        const QString idNum = txtID->text();
        const QString kind = IsVisitNumber(idNum) ? QStringLiteral("O") : QStringLiteral("I");
        const QString package = modGlobals::GetPatientPackageName(idNum, kind).trimmed();
        if (!package.isEmpty())
            baseCaption_ = QStringLiteral("Package Type : ") + package;
    });
    setWindowTitle(baseCaption_);
    RunHook(Hooks().ShowPastHistoryField);
    if (Hooks().ShowPhysicalExamPanel) {
        const QString& site = app.site.SiteCode;
        const bool siteHistory = site == QLatin1String("TOVE") || site == QLatin1String("VQ") || session::SiteSettings().Seafarer;
        if (siteHistory || session::Switches().EREnablePECF4Format())
            modGlobals::Trap([&] {
                Hooks().ShowPhysicalExamPanel(*this, siteHistory ? PhysicalExamPanel::SiteHistory : PhysicalExamPanel::CF4Format);
            });
    }
    ApplySiteSetUp();
}

void frmFinal::ApplyModeSetUp()
{
    ModeSettings settings;
    settings.inPatient = inPatientMode_;
    settings.inpatientViewOnly = session::Switches().InpatientViewOnly();
    settings.multiRevokePending = session::Switches().MultiRevokePending();
    settings.erEditNotes = session::Switches().EREditNotes();
    settings.disableERCash = session::SiteSettings().DisableERCash;
    settings.erHideClearanceIn = session::SiteSettings().ERHideClearanceIn;
    settings.enableDischargeOrderOPD = session::Switches().EnableDischargeOrderOPD();
    const ModeSetUp mode = ModeSetUpFor(settings);

    fraCommonExams->setEnabled(mode.commonExamsEnabled);
    for (int i = 0; i <= 11; ++i)
        if (!mode.buttonsEnabled)
            cmdNextPatient[std::size_t(i)]->setEnabled(false);
    if (!mode.changeDietEnabled)
        cmdNextPatient[3]->setEnabled(false);
    cmdRevoke->setVisible(mode.revokeVisible);
    cmdNextPatient[7]->setEnabled(mode.cashAssessmentEnabled);
    cmdNextPatient[6]->setEnabled(mode.dischargeOrderEnabled);
}

void frmFinal::ApplySiteSetUp()
{
    const session::ProgramState& app = ChartApp();
    const QString& site = app.site.SiteCode;
    for (int tab = 0; tab < kChartTabCount; ++tab) {
        tabSSTab1->setTabText(tab, TabCaption(tab, site));
        tabSSTab1->setTabVisible(tab, TabShownAtSite(tab, site, session::SiteSettings().Seafarer, session::SiteSettings().IsShowSOP));
    }
    lblFinal[14]->setText(QStringLiteral("Ht.           ") + session::Switches().ERHeightUnit());
    cmdNextPatient[8]->setVisible(session::Switches().EnableHemoNotification());
    cmdNextPatient[9]->setVisible(session::Switches().EnableCytologyButton());
    if (site == QLatin1String("BRLO")) {
        lblFinal[9]->setText(QStringLiteral("Born as/Sex"));
        cmdNextPatient[11]->show();
    }
    if (session::DischargeOrder().ERDOrderCaseRate)
        cmdNextPatient[6]->setText(QStringLiteral("ICD/RVS - Discharge Order"));
    Shape2->setVisible(session::Switches().ShowCovidPatients());
    Label2[1]->setVisible(session::Switches().ShowCovidPatients());

    // No apostrophe reaches a box of the chart; the name box types upper case.
    modGlobals::KeyPreview(*this, [this](QWidget& control, int& key) {
        if (key == '\'')
            key = 0;
        else if (&control == txtPatient)
            key = modGlobals::UpperCaseKey(key);
    });
}

void frmFinal::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmFinal::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Inside the main window the chart is a child window: showing it is its activation.
    Form_Activate();
}

void frmFinal::Form_Activate()
{
    if (session::Switches().EnableDischargeMedication() && !IdIsNumeric(txtID->text()))
        cmdDischargeMedication->show();
    RunHook(Hooks().Activated);
}

void frmFinal::Timer1_Timer()
{
    Timer1->stop();
    modGlobals::Trap([this] { LoadPatientHeader(); });
    tabSSTab1->setEnabled(true);
    RunHook(Hooks().HeaderLoaded);
    bool showPrecautions = false;
    session::settings::ReadBool(session::SiteSettings().ShowPrecautions, showPrecautions);
    if (showPrecautions && !session::Switches().NewPrecaution()) {
        cmdNextPatient[4]->show();
        tmrPrecautions->start();
        tmrPrecautions_Timer();
    }
    urgentCareSuffix_.clear();
    if (txtID->text().trimmed().endsWith(QLatin1Char('B'))) {
        modGlobals::Trap([this] {
            if (modGlobals::IsEmergencyCase(txtID->text())) {
                urgentCareSuffix_ = QStringLiteral("/ER Urgent Care Px");
                ui::SetForeColour(*lblFinal[21], QColor(0xC0, 0, 0));
            }
        });
        lblFinal[21]->setText(lblFinal[21]->text() + urgentCareSuffix_);
    }
}

void frmFinal::tmrPrecautions_Timer()
{
    const QString precautions = modGlobals::GetPatientPrecautions(txtID->text());
    if (!precautions.trimmed().isEmpty()) {
        if (!blinkFailed_ && !tmrBlinkPrecautions->isActive())
            tmrBlinkPrecautions->start();
        return;
    }
    tmrBlinkPrecautions->stop();
    cmdNextPatient[4]->setPalette(QPalette());
}

void frmFinal::tmrBlinkPrecautions_Timer()
{
    try {
        ui::SetBackColour(*cmdNextPatient[4], PrecautionBlinkColour(PrecautionBlinkPhase));
        PrecautionBlinkPhase = qint16(PrecautionBlinkPhase >= 11 ? 0 : PrecautionBlinkPhase + 1);
    } catch (const std::exception& error) {
        // Once, and the blink stops: a box every 50 ms would bury the chart.
        tmrBlinkPrecautions->stop();
        blinkFailed_ = true;
        ui::Notify(ui::Icon::Information, QStringLiteral("tmrBlinkPrecautions_Timer"), modGlobals::ErrorDescription(error));
    }
}

void frmFinal::tabSSTab1_Click(int /*previousTab*/)
{
    const int tab = tabSSTab1->currentIndex();
    const TabRight right = RightOfTab(tab);
    if (!right.right.isEmpty()) {
        bool allowed = false;
        modGlobals::Trap([&] { allowed = modGlobals::HasUserRight(right.right, QString()); });
        if (!allowed) {
            ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), right.refusal);
            tabSSTab1->setCurrentIndex(kTabSendRequests);
            return;
        }
    }
    session::ChartTabFlags& pending = ChartApp().patient.ChartTabPending;
    switch (tab) {
    case kTabResults:
        // A list that failed to load keeps its flag: the next visit fetches it again.
        if (pending.Results[0] && RunHook(Hooks().LoadXrayResults))
            pending.Results[0] = false;
        break;
    case kTabVitalSigns:
        if (pending.VitalSigns) {
            RunHook(Hooks().Get_VitalSigns);
            pending.VitalSigns = false;
        }
        break;
    case kTabNursesNotes:
        RunHook(Hooks().LoadShifts);
        RunHook(Hooks().LoadNotes);
        break;
    case kTabPatientProfile:
    case kTabClinicalSummary:
        RunHook(Hooks().LoadPatientProfile);
        break;
    default:
        break;
    }
}

bool frmFinal::AgreesToLeave()
{
    if (basket_->HasUnsentRows()) {
        session::FormInstance<session::frmMessageAlert>::ShowModal([](session::frmMessageAlert&) {});
        if (session::Alerts().SendUnsentRequests) {
            tabSSTab1->setCurrentIndex(kTabSendRequests);
            cmdSave_Click();
        }
    }
    return ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), QStringLiteral("Do you want to exit?")) ==
           ui::Button::Yes;
}

bool frmFinal::cmdExit_Click()
{
    if (!AgreesToLeave())
        return false;
    Form_Unload();
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    session::FormInstance<frmFinal>::UnloadLater();
    if (frame)
        frame->deleteLater();
    frmSearch::TakeBackFromChart(frame && frame->isMaximized());
    RunHook(Hooks().ClearNotesProblemText);
    return true;
}

void frmFinal::cmdNextPatient_Click(int index)
{
    RunBarButton(index);
}

QString frmFinal::ShownVisit() const { return txtID->text(); }

void frmFinal::CloseForVisitChange()
{
    session::CloseWindowOrFrame(*this);
    session::FormInstance<frmFinal>::UnloadLater();
}

void frmFinal::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void frmFinal::Form_Unload()
{
    if (unloading_)
        return;
    unloading_ = true;
    Timer1->stop();
    tmrPrecautions->stop();
    tmrBlinkPrecautions->stop();
    if (Hooks().UnloadExamPickers)
        modGlobals::Trap([] { Hooks().UnloadExamPickers(); });
}

void frmFinal::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (session::Switches().NurseFinalFormResize())
        Form_Resize();
}

void frmFinal::Form_Resize()
{
    // The layouts already follow the window's size; what the switch adds is the basket's columns.
    SetUpOrderBasketWidths();
}

bool frmFinal::eventFilter(QObject* watched, QEvent* event)
{
    // The basket's columns are worked out from its width, known only once it is first laid out.
    if (watched == mshflexOrders && event->type() == QEvent::Show)
        SetUpOrderBasketWidths();
    // Any key in the attending doctor's box opens the stay's doctors; Tab still leaves the box.
    if (watched == txtDoctor2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab) {
            txtDoctor2_KeyDown(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmFinal::SetOrderControlsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{lstListLaboratory, lstListXray, lstListUltra, lstListOthers, cmdLabMore,
                                                            cmdXrayMore, cmdUltraMore, cmdSave, cmdDelete, mshflexOrders})
        control->setEnabled(enabled);
}

void frmFinal::Get_CanPenProc()
{
    modGlobals::Trap([this] { LoadRequestStatus(); });
    RunHook(Hooks().Get_CanPenProc);
}

}  // namespace chart
