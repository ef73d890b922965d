// The window's opening and loading: the reset, the two openings, the chart's patient, the list and the pick,
// the stored sheet and plan, the tabs, the doctor look-ups and the spelling help's events.
#include "discharge_instructions/sheet/DischargeSheet.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

#include "components/codes/CodeFinder.h"
#include "components/personfinder/PersonFinder.h"
#include "discharge_instructions/data/SheetData.h"
#include "discharge_instructions/data/PlanData.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/SendKeys.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/lookups/OwnRecords.h"
#include "session/settings/clsParameters.h"
#include "session/shared/database/SchemaHelpers.h"
#include "session/shared/database/StayNumbers.h"
#include "session/shared/database/ServerClockHelpers.h"
#include "session/spelling/SpellChecker.h"
#include "platform/ui/FormConstants.h"
#include "platform/ui/EscapeKey.h"

namespace discharge_instructions {

namespace {

using ui::kTwipsPerPixel;
const QColor kForDischarge(0, 128, 0);
const QColor kDischarged(192, 64, 0);
const QColor kEvenRow(197, 226, 254);

// "LAST, FIRST MIDDLE" with each part's trailing blanks dropped.
QString PersonName(const PersonFinder::PersonData& person)
{
    const auto right = [](const QString& text) {
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1).isSpace())
            --end;
        return text.left(end);
    };
    return right(person.LastName) + QStringLiteral(", ") + right(person.FirstName) + u' ' + right(person.MiddleName);
}

QDateTime ListDate(const QString& text)
{
    QDateTime value = QDateTime::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!value.isValid())
        value = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    return value;
}

}  // namespace

DischargeSheet::DischargeSheet(const SheetForm& form) : form_(form)
{
    Design();
    Connect();
}

DischargeSheet::~DischargeSheet() = default;

bool DischargeSheet::FromChart() const
{
    return !chartStay_.Empty();
}

void DischargeSheet::Connect()
{
    // The header's close picture is the sheet's close box, drawn by the sheet: it asks as Alt+F4 does.
    connect(imgLegend[1], &QToolButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdRefreshList, &QPushButton::clicked, this, [this] {
        modGlobals::Trap([this] {
            if (MayDropTypedSheet())
                Form_Load(chartStay_);
        });
    });
    connect(mshFlexDcrList, &QTableWidget::currentCellChanged, this, [this] { mshFlexDcrList_EnterCell(); });
    connect(mshFlexDcrList, &QTableWidget::cellDoubleClicked, this, [this] { modGlobals::Trap([this] { mshFlexDcrList_DblClick(); }); });
    connect(tabDcr, &QTabWidget::tabBarClicked, this, [this](int tab) { modGlobals::Trap([this, tab] { tabDcr_Click(tab); }); });
    connect(SSTab2, &QTabWidget::currentChanged, this, [this](int tab) { modGlobals::Trap([this, tab] { SSTab2_Click(tab); }); });
    connect(cmdSearchDoctor, &QToolButton::clicked, this, [this] { modGlobals::Trap([this] { cmdSearchDoctor_Click(); }); });
    connect(cmdShowdoctor, &QToolButton::clicked, this, [this] { modGlobals::Trap([this] { cmdShowdoctor_Click(); }); });
    connect(cmdFind, &QPushButton::clicked, this, [this] { modGlobals::Trap([this] { cmdFind_Click(); }); });
    for (int i = 0; i < 3; ++i)
        connect(lblExit[i], &QPushButton::clicked, this, [this, i] { lblExit_Click(i); });
    for (int i = 0; i < 3; ++i)
        connect(lblHomeCare[i], &QPushButton::clicked, this, [this, i] { lblHomeCare_Click(i); });
    connect(cmdSaveMedication, &QPushButton::clicked, this, [this] { cmdSaveMedication_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // The sheet has no title bar, but Alt+F4 still reaches it: it runs Close, question and all, whichever
    // page is shown.
    ui::OnCloseBox(*this, [this] { cmdClose_Click(); });
    modGlobals::OnKeyPress(*txtSearch, [this](int& keyAscii) { txtSearch_KeyPress(keyAscii); });
    // The look-up button rides on the current drug cell.
    connect(grdDrugs->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { PlaceFindButton(); });
    txtCheckUp->installEventFilter(this);
    txtDoc->installEventFilter(this);
    for (QTextEdit* box : {txtDCRInstructions, txtDCRMedications}) {
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);
    }
}

bool DischargeSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == txtCheckUp && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            modGlobals::Trap([&] { txtCheckUp_KeyDown(key->key()); });
            return true;
        }
        if (watched == txtDoc && !key->text().isEmpty())
            modGlobals::Trap([&] { txtDoc_KeyPress(key->text().at(0).unicode()); });
        for (QTextEdit* box : {txtDCRInstructions, txtDCRMedications}) {
            if (watched != box)
                continue;
            if (key->key() == Qt::Key_Backspace)
                Spelling(*box, SpellEvent::Backspace);
            else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space)
                Spelling(*box, SpellEvent::EnterOrSpace);
        }
    }
    for (QTextEdit* box : {txtDCRInstructions, txtDCRMedications}) {
        if (watched != box->viewport())
            continue;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            Spelling(*box, box->textCursor().hasSelection() ? SpellEvent::ClickOnSelection : SpellEvent::Click);
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton) {
            // The suggestions are for the word under the pointer.
            box->setTextCursor(box->cursorForPosition(mouse->position().toPoint()));
            Spelling(*box, SpellEvent::RightPress);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DischargeSheet::Spelling(QTextEdit& box, SpellEvent event)
{
    const SpellBox which = &box == txtDCRMedications ? SpellBox::Medications : SpellBox::Instructions;
    const SpellCall call = SpellingFor(form_.spelled, session::Switches().EnableSpellChecker(), which, event);
    const std::shared_ptr<spelling::SpellService> service = spelling::SpellChecker();
    if (call == SpellCall::TypeInBlack)
        spelling::TypeInBlack(box);
    // Without a dictionary the program has no spelling service, and the boxes go without its help.
    if (!service)
        return;
    if (call == SpellCall::Check)
        service->spellcheck(box);
    else if (call == SpellCall::Suggest)
        service->GetSuggestions(box);
}

void DischargeSheet::Form_Initialize()
{
    ForgetLoadedSheet();
    for (QLineEdit* box : {txtADMDate, txtADMTime, txtDcrDate, txtDcrTime, txtDiet, txtAge, txtSex, txtCS, txtDoctors})
        box->clear();
    txtDCRInstructions->clear();
    txtDCRMedications->clear();
    for (QPlainTextEdit* box : {txtActivityLevel, txtDietInstructions, txtObserve, txtTreatments, txtConsideration})
        box->clear();
    tabDcr->setCurrentIndex(0);
    if (FromChart())
        LoadChartPatient();
    else
        ApplyLayout(LayoutFor(false, false));
    if (AllowPrintDraft(form_))
        ShowDraftPrintOptions();
}

const QString DischargeSheet::kSheetPart = QStringLiteral("Discharge Instructions");
const QString DischargeSheet::kPlanPart = QStringLiteral("Home Care Plan");
const QString DischargeSheet::kMedicationsPart = QStringLiteral("Discharge Medications");

void DischargeSheet::ForgetLoadedSheet()
{
    Unread.Clear();
    LoadedInstructions.clear();
    LoadedMedications.clear();
    LoadedCheckUpTo.clear();
    LoadedCheckUpInOn.clear();
    LoadedStored = {};
}

void DischargeSheet::ApplyLayout(const SheetLayout& layout)
{
    tabDcr->setTabEnabled(0, layout.listTabEnabled);
    for (int tab = 1; tab <= EntryTabCount(form_); ++tab)
        tabDcr->setTabEnabled(tab, layout.entryTabsEnabled);
    tabDcr->setCurrentIndex(layout.currentTab);
    imgPatient->setVisible(layout.headerNameShown);
    lblPatient->setVisible(layout.headerNameShown);
    if (!layout.headerNameShown)
        lblPatient->clear();
    lblExit[1]->setVisible(layout.saveAndPrint);
    imgOption[1]->setVisible(layout.saveAndPrint);
    lblHomeCare[1]->setVisible(layout.saveAndPrint);
    imgOption[2]->setVisible(layout.saveAndPrint);
    lblExit[2]->setVisible(layout.saveAsDraft);
    imgOption[4]->setVisible(layout.saveAsDraft);
    lblHomeCare[2]->setVisible(layout.saveAsDraft);
    imgOption[5]->setVisible(layout.saveAsDraft);
}

void DischargeSheet::ShowDraftPrintOptions()
{
    for (QWidget* shown : {static_cast<QWidget*>(lblExit[1]), static_cast<QWidget*>(imgOption[1]),
                           static_cast<QWidget*>(lblHomeCare[1]), static_cast<QWidget*>(imgOption[2])})
        shown->show();
    for (QWidget* hidden : {static_cast<QWidget*>(lblExit[2]), static_cast<QWidget*>(imgOption[4]),
                            static_cast<QWidget*>(lblHomeCare[2]), static_cast<QWidget*>(imgOption[5])})
        hidden->hide();
}

void DischargeSheet::Form_Load(const session::StayValues& chartStay)
{
    chartStay_ = chartStay;
    Form_Initialize();
    const bool allowPrintDraft = AllowPrintDraft(form_);
    if (FromChart()) {
        ApplyLayout(LayoutFor(true, allowPrintDraft));
    } else {
        LoadDischargeList();
    }
    if (allowPrintDraft)
        ShowDraftPrintOptions();
    TakeShownAsLoaded();
}

void DischargeSheet::EmptyPatientBoxes()
{
    for (QLineEdit* box : {txtIDnum, txtADMDate, txtADMTime, txtDcrDate, txtDcrTime, txtSex, txtCS, txtAge, txtDoctors, txtName,
                           txtPhysician, txtAge2, txtAdmNum, txtCheckUp, txtDiet, txtSearch, txtDescID, txtDoc, txtReceivedBy,
                           txtGuardian, txtDiscNurse, txtCheckInOn})
        box->clear();
    for (QLineEdit* box : Text)
        box->clear();
    txtFinalDiagnosis->clear();
    txtDCRInstructions->clear();
    txtDCRMedications->clear();
    for (QPlainTextEdit* box : {txtActivityLevel, txtDietInstructions, txtObserve, txtTreatments, txtConsideration})
        box->clear();
    // Emptied with the other boxes, before any read: a read that fails must not leave the last patient's
    // medicines on screen, where a save would store them under this visit.
    if (form_.layout == EntryLayout::GridTabs)
        EmptyMedicineGrid();
    hospNum_.clear();
    planStamp_.clear();
}

void DischargeSheet::SetDates(const QDateTime& now)
{
    dtpOrder->setDate(now.date());
    dtDocDate->setDate(now.date());
    dtReceivedDate->setDate(now.date());
    if (form_.layout == EntryLayout::GridTabs)
        dtpFollowUp->setDateTime(now);
}

void DischargeSheet::LoadChartPatient()
{
    EmptyPatientBoxes();
    const session::StayValues& chart = chartStay_;
    if (!search_)
        search_ = session::NewPatientSearch();
    PersonFinder::clsPatientSearch& search = *search_;
    bool found = false;
    // The forms without the grid look every visit up as an admission, an ER visit too.
    if (!form_.chartAlwaysAdmission && chart.IdNum.trimmed().endsWith(u'B', Qt::CaseInsensitive)) {
        PersonFinder::OutPatientVisit& visit = search.PatientClass.clsOutPatient;
        if (search.ValidatePatient(chart.HospNum) && visit.OpenOutPatient(chart.IdNum, chart.HospNum)) {
            const PersonFinder::PersonRecord& person = search.PatientMaster;
            txtName->setText(PersonName(person));
            txtSex->setText(person.Sex);
            txtCS->setText(person.CivilStatus.Description);
            txtAge->setText(person.Age);
            txtAge2->setText(person.Age);
            txtFinalDiagnosis->setPlainText(visit.OPDHistory.Diagnosis1.Code);
            txtIDnum->setText(visit.IdNumber);
            txtAdmNum->setText(visit.IdNumber);
            txtADMDate->setText(DateText(visit.AdmissionDate));
            txtADMTime->setText(TimeText(visit.AdmissionDate));
            txtDcrDate->setText(DateText(visit.DischargeDate));
            txtDcrTime->setText(TimeText(visit.DischargeDate));
            txtDoctors->setText(visit.Doctor2.Code.isEmpty() ? QString() : visit.Doctor2.CompleteName);
            txtPhysician->setText(txtDoctors->text());
            hospNum_ = chart.HospNum.trimmed();
            found = true;
        }
    } else {
        if (search.ValidateAdmission(chart.IdNum)) {
            const PersonFinder::AdmissionRecord& admission = search.Admission;
            txtName->setText(PersonName(admission.Patient));
            txtSex->setText(admission.Patient.Sex);
            txtCS->setText(admission.Patient.CivilStatus.Description);
            txtFinalDiagnosis->setPlainText(admission.History.AdmittingDiagnosis);
            txtAge->setText(admission.Age);
            txtAge2->setText(admission.Age);
            txtIDnum->setText(admission.IdNumber);
            txtAdmNum->setText(admission.IdNumber);
            txtADMDate->setText(DateTimeText(admission.AdmissionDate));
            txtADMTime->setText(TimeText(admission.AdmissionDate));
            txtDcrDate->setText(DateTimeText(admission.DischargeDate));
            txtDcrTime->setText(TimeText(admission.DischargeDate));
            txtDoctors->setText(admission.AttendingDoctor1.Code.isEmpty() ? QString() : admission.AttendingDoctor1.CompleteName);
            txtPhysician->setText(txtDoctors->text());
            hospNum_ = admission.HospitalNumber.trimmed();
            found = true;
        }
    }
    if (!found)
        return;
    modGlobals::RefreshServerDate();
    SetDates(session::App().session.ServerNow);
    LoadDischargeSheet();
    tabDcr->setCurrentIndex(1);
}

void DischargeSheet::LoadDischargeList()
{
    QTableWidget& grid = *mshFlexDcrList;
    grid.clear();
    grid.setUpdatesEnabled(false);
    const db::Recordset rs = data::PatientsForInstructions(session::Db(), session::App().session.StationCode);
    const int rows = qMax(1, int(rs.Rows().size()));
    grid.setRowCount(rows);
    grid.setColumnCount(9);
    QStringList headings{QString()};
    for (const QString& column : rs.Columns())
        headings << column;
    while (headings.size() < 9)
        headings << QString();
    grid.setHorizontalHeaderLabels(headings);
    const int twips[9] = {0, 1000, 1000, 3000, 2150, 2150, 0, 0, 0};
    for (int column = 0; column < 9; ++column) {
        grid.setColumnHidden(column, twips[column] == 0);
        if (twips[column] > 0)
            grid.setColumnWidth(column, twips[column] / kTwipsPerPixel);
    }
    int row = 0;
    for (db::Recordset list = rs; !list.Eof(); list.MoveNext(), ++row) {
        for (int field = 0; field < list.FieldCount() && field < 8; ++field) {
            QString text = list.Text(field);
            // The three dates and times show in the window's one form.
            if (field >= 3 && field <= 5)
                text = DateTimeText(ListDate(text));
            grid.setItem(row, field + 1, new QTableWidgetItem(text));
        }
        const QColor fore = grid.item(row, 4)->text().trimmed().isEmpty() ? kForDischarge : kDischarged;
        const QColor back = row % 2 == 0 ? QColor(Qt::white) : kEvenRow;
        for (int column = 1; column < 9; ++column) {
            if (!grid.item(row, column))
                grid.setItem(row, column, new QTableWidgetItem);
            grid.item(row, column)->setForeground(fore);
            grid.item(row, column)->setBackground(back);
        }
    }
    // A shown column is at least as wide as what it holds.
    for (int column = 1; column < 9; ++column) {
        if (grid.isColumnHidden(column))
            continue;
        const int width = grid.columnWidth(column);
        grid.resizeColumnToContents(column);
        grid.setColumnWidth(column, qMax(width, grid.columnWidth(column)));
    }
    grid.setEnabled(!rs.Eof());
    grid.setUpdatesEnabled(true);
    ApplyLayout(LayoutFor(false, false));
    modGlobals::RefreshServerDate();
    listServerNow_ = session::App().session.ServerNow;
    SetDates(listServerNow_);
}

void DischargeSheet::mshFlexDcrList_EnterCell()
{
    // A picked row keeps its legend colour as its selection's text colour.
    const QTableWidgetItem* item = mshFlexDcrList->item(mshFlexDcrList->currentRow(), 1);
    const QColor fore = item ? item->foreground().color() : QColor();
    QPalette palette = mshFlexDcrList->palette();
    if (fore == kForDischarge || fore == kDischarged)
        palette.setColor(QPalette::HighlightedText, fore);
    mshFlexDcrList->setPalette(palette);
}

void DischargeSheet::mshFlexDcrList_DblClick()
{
    const int row = mshFlexDcrList->currentRow();
    const auto cell = [&](int column) {
        const QTableWidgetItem* item = mshFlexDcrList->item(row, column);
        return item ? item->text() : QString();
    };
    if (row < 0 || cell(1).trimmed().isEmpty())
        return;
    if (!MayDropTypedSheet())
        return;
    if (form_.pickRenewsServerDate) {
        modGlobals::RefreshServerDate();
        listServerNow_ = session::App().session.ServerNow;
    }
    EmptyPatientBoxes();
    SetDates(listServerNow_);
    ForgetLoadedSheet();
    imgPatient->hide();
    lblPatient->hide();
    const QDateTime admitted = QLocale::c().toDateTime(cell(6), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    const QDateTime discharged = QLocale::c().toDateTime(cell(4), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    txtADMDate->setText(DateText(admitted));
    txtADMTime->setText(TimeText(admitted));
    txtDcrDate->setText(DateText(discharged));
    txtDcrTime->setText(TimeText(discharged));
    txtIDnum->setText(cell(1));
    txtAdmNum->setText(cell(1));
    // The list's second column is shown only: the prints take the hospital number of the visit picked.
    modGlobals::Trap([&] { hospNum_ = modGlobals::HospNumOfStay(session::Db(), cell(1)).trimmed(); });
    txtName->setText(cell(3).trimmed());
    lblPatient->setText(cell(3).trimmed());
    imgPatient->show();
    lblPatient->show();
    LoadDischargeSheet();
    Spelling(*txtDCRInstructions, SpellEvent::Loaded);
    Spelling(*txtDCRMedications, SpellEvent::Loaded);
    for (int tab = 1; tab <= EntryTabCount(form_); ++tab)
        tabDcr->setTabEnabled(tab, true);
    tabDcr->setCurrentIndex(1);
    TakeShownAsLoaded();
}

// Each part of the stored sheet is read on its own: a part whose read fails shows the error box and is
// marked unread, and the saves that would write it are refused, so that a box or a grid left empty by the
// failure is never stored over what the visit has.
void DischargeSheet::LoadDischargeSheet()
{
    db::Connection& conn = session::Db();
    // What the saves compare is read before what the window shows of it, so that no change slips in between;
    // it counts as loaded only once the window showed it: after a failed read the save finds the stored sheet
    // unlike what it loaded, and refuses.
    LoadedStored = {};
    Unread.Read(kSheetPart, [&] {
        QList<QVariantMap> stored = modGlobals::StoredRows(conn, data::SheetRow(txtIDnum->text(), true));
        LoadSheetRow(data::StoredSheet(conn, form_.readProcedure, txtIDnum->text()));
        LoadedStored.Sheet = std::move(stored);
    });
    Unread.Read(kPlanPart, [&] {
        planStamp_ = data::PlanStamp(conn, txtAdmNum->text());
        const db::Recordset plan = data::HomeCarePlan(conn, txtAdmNum->text());
        if (!plan.Eof()) {
            txtActivityLevel->setPlainText(plan.Text(QStringLiteral("Activitylevel")));
            txtDietInstructions->setPlainText(plan.Text(QStringLiteral("dietinstruction")));
            txtConsideration->setPlainText(plan.Text(QStringLiteral("consideration")));
            txtObserve->setPlainText(plan.Text(QStringLiteral("whattoobserve")));
            txtTreatments->setPlainText(plan.Text(QStringLiteral("treatment")));
            txtReceivedBy->setText(plan.Text(QStringLiteral("receivedby")));
            txtGuardian->setText(plan.Text(QStringLiteral("guardianname")));
            txtDiscNurse->setText(plan.Text(QStringLiteral("DischargeNurse")));
            // An empty stored date leaves its picker at the load's server date.
            if (const QDateTime docDate = plan.Date(QStringLiteral("docdate")); docDate.isValid())
                dtDocDate->setDate(docDate.date());
            if (const QDateTime received = plan.Date(QStringLiteral("receiveddate")); received.isValid())
                dtReceivedDate->setDate(received.date());
            txtDescID->setText(plan.Text(QStringLiteral("descriptionid")));
            txtSearch->setText(plan.Text(QStringLiteral("Description")));
            if (form_.planDoctorFromDocName)
                txtDoc->setText(plan.Text(QStringLiteral("DocName")));
        }
    });
    if (form_.layout == EntryLayout::GridTabs)
        Unread.Read(kMedicationsPart, [&] {
            QList<QVariantMap> stored = modGlobals::StoredRows(conn, data::MedicineRows(txtIDnum->text()));
            LoadDischargeMedications(txtIDnum->text());
            LoadedStored.Medicines = std::move(stored);
        });
    FillMedicationTabFacts();
}

// Every value is read as text: an age the server leaves empty (NULL) is an empty box, not a failed load.
void DischargeSheet::LoadSheetRow(const db::Recordset& sheet)
{
    if (sheet.Eof())
        return;
    const auto text = [&](const char* column) { return sheet.Text(QLatin1String(column)); };
    txtCS->setText(text("CivilStatus"));
    txtSex->setText(text("Sex"));
    txtAge->setText(text("Age"));
    txtAge2->setText(text("Age"));
    txtDoctors->setText(text("Physician"));
    txtPhysician->setText(text("Physician"));
    txtFinalDiagnosis->setPlainText(text("FinalDiagnosis"));
    txtDCRInstructions->setPlainText(text("Instructions"));
    txtCheckUp->setText(text("CheckUpTo"));
    if (!form_.planDoctorFromDocName)
        txtDoc->setText(text("CheckUpTo"));
    if (form_.layout == EntryLayout::GridTabs) {
        if (const QDateTime followUp = ParseFollowUp(text("CheckUpInOn")); followUp.isValid())
            dtpFollowUp->setDateTime(followUp);
        if (modGlobals::RecordsetHasFieldCI(sheet, QStringLiteral("Diet")))
            txtDiet->setText(text("Diet"));
    } else {
        txtDCRMedications->setPlainText(text("Medications"));
        txtCheckInOn->setText(text("CheckUpInOn"));
    }
    LoadedInstructions = text("Instructions");
    LoadedMedications = text("Medications");
    LoadedCheckUpTo = text("CheckUpTo");
    LoadedCheckUpInOn = text("CheckUpInOn");
}

// The medication tab repeats the patient's facts of tab 1 under the same labels.
void DischargeSheet::FillMedicationTabFacts()
{
    const QString facts[] = {txtFinalDiagnosis->toPlainText(), txtDoctors->text(), txtCS->text(),   txtAge->text(),
                             txtSex->text(),                   txtIDnum->text(),   txtDcrTime->text(), txtADMDate->text(),
                             txtADMTime->text(),               txtDcrDate->text()};
    for (int i = 0; i < int(Text.size()); ++i)
        Text[i]->setText(facts[i]);
}

void DischargeSheet::tabDcr_Click(int tab)
{
    if (tab != 0)
        return;
    if (!MayDropTypedSheet()) {
        // The tab bar turns to the list once this returns: the nurse stays on the tab she typed in.
        if (const int shown = tabDcr->currentIndex(); shown != 0)
            QMetaObject::invokeMethod(this, [this, shown] { tabDcr->setCurrentIndex(shown); }, Qt::QueuedConnection);
        return;
    }
    Form_Initialize();
    if (!FromChart())
        for (int entry = 1; entry <= EntryTabCount(form_); ++entry)
            tabDcr->setTabEnabled(entry, false);
    if (AllowPrintDraft(form_))
        ShowDraftPrintOptions();
    TakeShownAsLoaded();
}

void DischargeSheet::SSTab2_Click(int tab)
{
    if (tab != 1)
        return;
    drugGrid->SetCurrentCell(1, 1);
    ShowDrugEditor(1, 1);
    PlaceFindButton();
}

bool DischargeSheet::LookUpDoctor(const QString& text, QLineEdit& box)
{
    CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
    if (!search.SearchListing(text, CodeFinder::kDoctors))
        return false;
    box.setText(search.DoctorRecord.LastName.trimmed() + QStringLiteral(", ") + search.DoctorRecord.FirstName.trimmed());
    return true;
}

void DischargeSheet::txtCheckUp_KeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    if (!LookUpDoctor(txtCheckUp->text().trimmed(), *txtCheckUp))
        modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"), false);
}

void DischargeSheet::cmdSearchDoctor_Click()
{
    if (LookUpDoctor(txtCheckUp->text().trimmed(), *txtCheckUp))
        modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"), false);
}

// Only Enter starts the look-up of the plan's doctor: one on every key would open the pick list at each
// letter typed.
void DischargeSheet::txtDoc_KeyPress(int keyAscii)
{
    if (keyAscii != '\r')
        return;
    if (LookUpDoctor(txtDoc->text().trimmed(), *txtDoc))
        modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"), false);
}

void DischargeSheet::cmdShowdoctor_Click()
{
    if (LookUpDoctor(form_.showDoctorSearchesAll ? QString() : txtDoc->text().trimmed(), *txtDoc))
        modGlobals::SendKeysToActiveWindow(QStringLiteral("{TAB}"), false);
}

}  // namespace discharge_instructions
