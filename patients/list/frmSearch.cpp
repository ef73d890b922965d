#include "patients/list/frmSearch.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "patients/list/PatientListColumns.h"
#include "patients/list/PatientListCommands.h"
#include "patients/list/PatientListData.h"
#include "patients/list/PatientListModel.h"
#include "patients/list/PatientMenus.h"
#include "patients/list/PatientPick.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/modMouseWheel.h"
#include "session/lookups/PatientLookups.h"
#include "session/mainwindow/mdiERMenu.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"

using patients::ListOptions;
namespace col = patients::col;

ER_PICK_OPENER(PatientList)

namespace {

session::PickKey Key()
{
    return session::openers::PatientList::Key();
}

session::PatientValues& Patient()
{
    return session::App().patient;
}

}  // namespace

frmSearch::frmSearch()
{
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Patient List"));
    setAttribute(Qt::WA_DeleteOnClose);
    CreateControls();
    ConnectControls();
    resize(1000, 600);
    Form_Load();
}

frmSearch::~frmSearch() = default;

frmSearch& frmSearch::Instance(session::PickKey)
{
    return session::FormInstance<frmSearch>::Get();
}

bool frmSearch::Loaded()
{
    return session::FormInstance<frmSearch>::Loaded();
}

void frmSearch::Reload()
{
    Instance(Key()).cmdSearch_Click();
}

void frmSearch::TakeBackFromChart(bool chartWasMaximized)
{
    if (!Loaded())
        return;
    frmSearch& list = Instance(Key());
    // The maximized chart took the main window from the list; the list fills it again.
    if (auto* listFrame = qobject_cast<QMdiSubWindow*>(list.parentWidget())) {
        if (chartWasMaximized)
            listFrame->showMaximized();
        if (listFrame->mdiArea())
            listFrame->mdiArea()->setActiveSubWindow(listFrame);
    }
    for (QLabel* link : list.lblProcedures)
        link->setEnabled(false);
    list.mshflexList->setFocus();
}

void frmSearch::ConnectControls()
{
    for (int i = 0; i < 2; ++i)
        connect(optPatientType[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optPatientType_Click(i);
        });
    for (int i = 0; i < 3; ++i) {
        txtSearch[i]->installEventFilter(this);
        connect(txtSearch[i], &QLineEdit::returnPressed, this, &frmSearch::cmdSearch_Click);
        // The last name takes no digit and is typed in capitals, its apostrophe as registration stores it
        // (a backquote); the numbers take no apostrophe.
        modGlobals::OnKeyPress(*txtSearch[i], [i](int& key) {
            if (key == '\'')
                key = i == 0 ? modGlobals::ApostropheAsBackquote(key) : 0;
            else if (i == 0 && key >= '0' && key <= '9')
                key = 0;
            else if (i == 0)
                key = QString(QChar(key)).toUpper().at(0).unicode();
        });
    }
    connect(cmdSearch, &QPushButton::clicked, this, &frmSearch::cmdSearch_Click);
    connect(cmdDates, &QPushButton::clicked, this, &frmSearch::cmdDates_Click);
    for (int i = 0; i < 2; ++i)
        connect(cmdOKClose[i], &QPushButton::clicked, this, [this, i] { cmdOKClose_Click(i); });
    for (int i = 0; i < 3; ++i)
        lblProcedures[i]->installEventFilter(this);

    mshflexList->installEventFilter(this);
    mshflexList->viewport()->installEventFilter(this);
    connect(mshflexList->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (loading_)
            return;
        rowChangedByPress_ = true;
        mshflexList_EnterCell();
    });
    connect(mshflexList, &QTableView::clicked, this, [this] {
        // A press that moved to another row has picked it already.
        if (!rowChangedByPress_)
            mshflexList_Click();
    });
    connect(mshflexList, &QTableView::doubleClicked, this, &frmSearch::mshflexList_DblClick);
    connect(mshflexList, &QTableView::customContextMenuRequested, this, &frmSearch::mshflexList_RightClick);
}

// ---- load, layout and the list ----

void frmSearch::Form_Load()
{
    ResetAndReload();
    MouseWheelSetup();
    frmDateEntry->hide();
    dateMode_ = false;
    ShowLegends();
}

void frmSearch::ResetAndReload()
{
    SetPatientListLayout();
    cmdSearch_Click();
}

void frmSearch::ShowLegends()
{
    const ListOptions options = ListOptions::Current(InPatientSelected());
    for (int i = 0; i < legendRows_.size(); ++i)
        legendRows_[i]->setVisible(patients::Legends()[i].shown(options));
    if (options.disableCash)
        lblLegend[1]->hide();
    cmdDates->setVisible(session::Switches().EREnablePxSearchbyAdmDate());
}

void frmSearch::SetPatientListLayout()
{
    lblLegend[1]->clear();
    lblLegend[1]->hide();
    fraPxType->setVisible(!session::SiteSettings().HideERPatientType);
    EnableLinks(false);
    loading_ = true;
    model_->Clear(patients::LayoutHeadings(col::LayoutCount));
    loading_ = false;
    SetColumnWidths(ListOptions::Current(InPatientSelected()), false);
    mshflexList->setEnabled(false);
}

void frmSearch::SetColumnWidths(const ListOptions& options, bool loaded)
{
    const int digitWidth = mshflexList->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    for (int c = 0; c < model_->columnCount(); ++c) {
        const int twips = !loaded && c == col::Marker ? 1 : patients::ColumnTwips(c, options);
        mshflexList->setColumnHidden(c, twips == 0);
        if (twips != 0)
            mshflexList->setColumnWidth(c, twips < 0 ? mshflexList->horizontalHeader()->defaultSectionSize()
                                                     : patients::TwipsToPixels(twips, digitWidth));
    }
}

void frmSearch::cmdSearch_Click()
{
    LoadPatientList();
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (frame && !frame->isMaximized())
        frame->showMaximized();
}

void frmSearch::LoadPatientList()
{
    // An earlier pick does not outlive the list it was made from; its menus go at the end, unless the
    // list picks its first row again. Until a row is picked, the pick holds the type the list shows.
    const ListOptions options = ListOptions::Current(InPatientSelected());
    patients::ClearPick(options.inPatients ? QStringLiteral("I") : QStringLiteral("O"));
    lblRecNum->clear();

    // Nothing of the grid is painted before the event loop runs again, so the rows are laid out,
    // bound and coloured before any of them is drawn.
    mshflexList->setEnabled(true);
    loading_ = true;
    model_->Clear(patients::LayoutHeadings(col::Count));

    patients::ListCriteria criteria;
    criteria.inPatients = options.inPatients;
    criteria.lastName = txtSearch[0]->text();
    criteria.hospNum = txtSearch[1]->text();
    criteria.idNum = txtSearch[2]->text();
    criteria.byAdmissionDate = dateMode_;
    criteria.startDate = dtpStartDate->date();
    criteria.endDate = dtpEndDate->date();
    db::Recordset rows;
    // A list that cannot be read says so: it never passes for a list without patients.
    const bool read = modGlobals::Trap([&] { rows = patients::GetPatientList(criteria); });

    bool enterFirstRow = false;
    if (!read || rows.IsEmpty()) {
        lblRecNumCaption->hide();
        lblRecNum->hide();
        EnableLinks(false);
        mshflexList->setEnabled(read);
    } else {
        lblRecNumCaption->show();
        lblRecNum->show();
        model_->Bind(rows);
        if (model_->DataRows() > 1 || !model_->TextMatrix(1, col::HospNum).isEmpty()) {
            ColourPatientList();
            SetCurrentRow(1);
            enterFirstRow = mshflexList->isVisible();
        } else {
            model_->Clear(patients::LayoutHeadings(col::Count));
            mshflexList->setEnabled(false);
        }
    }
    SetColumnWidths(options, true);
    loading_ = false;
    if (enterFirstRow) {
        mshflexList->setFocus();
        mshflexList_EnterCell();
    } else {
        patients::DisableMenusOfPick();
    }
    if (session::mdiERMenu* menu = session::mdiERMenu::Instance())
        menu->ProgressBarItem()->setVisible(false);
}

void frmSearch::ColourPatientList()
{
    const ListOptions options = ListOptions::Current(InPatientSelected());
    QSet<QString> separateClaim;
    // One question for the whole list; a failure shows its box once and marks no row.
    if (options.multiDiagnosis)
        modGlobals::Trap([&] { separateClaim = patients::VisitsAllowingSeparateClaim(); });
    model_->Colour(options, separateClaim);
}

void frmSearch::SetCurrentRow(int row)
{
    const QModelIndex index = model_->index(row - 1, col::HospNum);
    mshflexList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    mshflexList->scrollTo(index);
    KeepLegendColourWhenSelected(row);
}

// ---- what other windows read ----

int frmSearch::Row() const
{
    const QModelIndex current = mshflexList->currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

int frmSearch::Rows() const
{
    return model_->GridRows();
}

QString frmSearch::TextMatrix(int row, int column) const
{
    return model_->TextMatrix(row, column);
}

bool frmSearch::InPatientSelected() const
{
    return optPatientType[0]->isChecked();
}

// ---- the pick ----

void frmSearch::mshflexList_EnterCell()
{
    const int row = Row();
    if (row < 1)
        return;
    // Moving along the list picks each row whole: the current patient never mixes two rows.
    PickRow(row);
    KeepLegendColourWhenSelected(row);
    ShowCashBasisText(row);
    lblRecNum->setText(QStringLiteral("%1  out of  %2").arg(row).arg(model_->GridRows() - 1));
}

void frmSearch::mshflexList_Click()
{
    PickRow(Row());
}

void frmSearch::PickRow(int row)
{
    if (row < 1)
        return;
    patients::PickResult result = patients::PickResult::NotFound;
    const bool read = modGlobals::Trap([&] {
        result = patients::PickPatient(row, model_->TextMatrix(row, col::HospNum), model_->TextMatrix(row, col::IdNum),
                                       InPatientSelected());
    });
    if (!read) {
        // Nothing was picked: nothing may act on the row.
        patients::EnablePatientMenus(false);
        patients::DisableMenusOfPick();
    }
    if (result == patients::PickResult::Picked)
        EnableLinks(true);
    else if (result == patients::PickResult::NotFound)
        EnableLinks(false);
}

void frmSearch::KeepLegendColourWhenSelected(int row)
{
    const QColor text = model_->Look(row).text;
    QPalette palette = mshflexList->palette();
    QColor selected;
    if (!text.isValid())
        selected = palette.color(QPalette::Text);
    else if (text == patients::colour::Billed || text == patients::colour::CashBasis || text == patients::colour::Cleared)
        selected = text;
    // Another colour (multi-diagnosis) leaves the selection's colour as it was; an unchanged palette is
    // not set again, which would repaint every part of the grid.
    if (!selected.isValid() || palette.color(QPalette::HighlightedText) == selected)
        return;
    palette.setColor(QPalette::HighlightedText, selected);
    mshflexList->setPalette(palette);
}

void frmSearch::ShowCashBasisText(int row)
{
    const bool cash = patients::IsCashBasis(model_->TextMatrix(row, col::CashBasis)) && !session::SiteSettings().DisableERCash;
    if (!cash) {
        lblLegend[1]->clear();
        lblLegend[1]->hide();
        return;
    }
    const QString text = model_->TextMatrix(row, col::CashBasisText).trimmed();
    lblLegend[1]->setText(text.left(text.size() - 1));
    lblLegend[1]->show();
}

void frmSearch::mshflexList_DblClick()
{
    Patient().ChartTabPending.SetAll(true);
    OpenChartOfRow(Patient().CurrentPatient(Key()).ListRow, int(patients::ChartTab::Orders));
}

void frmSearch::lblProcedures_Click(int index)
{
    if (!lblProcedures[index]->isEnabled())
        return;
    static const patients::ChartTab tabs[] = {patients::ChartTab::Orders, patients::ChartTab::Results,
                                              patients::ChartTab::ClinicalSummary};
    Patient().ChartTabPending.SetAll(true);
    OpenChartOfRow(Row(), int(tabs[index]));
}

void frmSearch::OpenChartOfRow(int row, int tab)
{
    if (row < 1)
        return;
    const QString hospNum = model_->TextMatrix(row, col::HospNum);
    const QString idNum = model_->TextMatrix(row, col::IdNum);
    if (hospNum.isEmpty() || idNum.isEmpty())
        return;
    patients::OpenChart(patients::ChartTab(tab), {hospNum, idNum});
}

void frmSearch::mshflexList_RightClick()
{
    if (!rowChangedByPress_)
        mshflexList_Click();
    const QString idNum = Patient().CurrentPatient(Key()).IdNum;
    session::mdiERMenu* menu = session::mdiERMenu::Instance();
    if (idNum.isEmpty() || !menu)
        return;
    QAction* tagForOR = menu->Menu(QStringLiteral("mnuTagOR"));
    if (tagForOR && tagForOR->isVisible()) {
        // A failing look-up shows the error box and answers untagged.
        const bool tagged = modGlobals::IsTaggedForOR(idNum);
        // The menu command tells tagging from untagging by exactly these captions.
        menu->SetMenuCaption(QStringLiteral("mnuTagOR"),
                             tagged ? QStringLiteral("Untag as for Operation") : QStringLiteral("Tag for Operation"));
    }
    if (QMenu* inquiry = menu->Submenu(QStringLiteral("mnuInquiry")))
        inquiry->popup(QCursor::pos());
}

// ---- searching ----

void frmSearch::optPatientType_Click(int index)
{
    ResetAndReload();
    txtSearch[0]->setFocus();
    patients::SetMenusForPatientType(index == 0);
}

void frmSearch::txtSearch_GotFocus(int index)
{
    // One criterion at a time.
    for (int i = 0; i < 3; ++i)
        if (i != index)
            txtSearch[i]->clear();
}

void frmSearch::cmdDates_Click()
{
    modGlobals::Trap([] { modGlobals::RefreshServerDate(); });
    const QDate today = session::App().session.ServerNow.date();
    dtpStartDate->setDate(today);
    dtpEndDate->setDate(today);
    frmDateEntry->show();
}

void frmSearch::cmdOKClose_Click(int index)
{
    frmDateEntry->hide();
    dateMode_ = index == 0;
    if (dateMode_)
        cmdSearch_Click();
}

void frmSearch::EnableLinks(bool enabled)
{
    for (QLabel* link : lblProcedures)
        link->setEnabled(enabled);
}

void frmSearch::lblProcedures_MouseMove(int index)
{
    for (int i = 0; i < 3; ++i) {
        QFont font = lblProcedures[i]->font();
        font.setUnderline(i == index);
        lblProcedures[i]->setFont(font);
    }
}

// ---- events ----

bool frmSearch::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 3; ++i) {
        if (watched == txtSearch[i] && event->type() == QEvent::FocusIn)
            txtSearch_GotFocus(i);
        if (watched == lblProcedures[i] && event->type() == QEvent::Enter)
            lblProcedures_MouseMove(i);
        if (watched == lblProcedures[i] && event->type() == QEvent::MouseButtonRelease)
            lblProcedures_Click(i);
    }
    if (watched == mshflexList->viewport() && event->type() == QEvent::MouseButtonPress)
        rowChangedByPress_ = false;
    if (watched == mshflexList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            mshflexList_Click();
            mshflexList_DblClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmSearch::MouseWheelSetup()
{
    modMouseWheel::MouseWheelHook(*this);
}

void frmSearch::MousewheelUnload()
{
    modMouseWheel::MouseWheelUnhook(*this);
}

void frmSearch::closeEvent(QCloseEvent* event)
{
    MousewheelUnload();
    patients::DisableMenusOfPick();
    event->accept();
}
