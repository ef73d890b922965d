// The receivable search behind Receivable Update's "Search Patient": the search and its colours, the
// handlers of its boxes and patient type, the pick of an account as one table, and its unloading.
#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "receivables/ReceivablesGlobals.h"
#include "receivables/frmSearchRecievable.h"
#include "receivables/update/ReceivableUpdateCommands.h"
#include "receivables/update/ReceivableUpdateLinks.h"
#include "session/core/ProgramState.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/mainwindow/mdiERMenu.h"
#include "tests/support/ErTest.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/Keys.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using receivables::frmSearchRecievable;

const QDateTime kDischarged(QDate(2026, 12, 10), QTime(14, 5));
const QDateTime kBilled(QDate(2026, 12, 11), QTime(9, 0));

// Discharged accounts of persons named REY...: H1's admission A1 on a company's account, billed (blue);
// H2's A2 under cash basis with no account number of its own (red); H3's A3 billed and under cash basis
// (blue); H4's A4 invoiced by billing; H1's A5 still admitted; H1's ER visit V1B, discharged.
class ReceivableSearchTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        menu_ = std::make_unique<session::mdiERMenu>();
        session::CreateFamilyComponents();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        InsertRow("BUILD_FILE..tbCoRoomClass", {{"RoomClassID", "C"}, {"Accomodation", "PRIVATE"}, {"RoomRate", 3500}});
        InsertRow("BUILD_FILE..tbCoRoom", {{"RoomID", "305"}, {"RoomClassID", "C"}, {"RoomRate", 1500}});
        const QString company = build::AddCompany(Db(), {.AccountNum = "CO1", .Company = "PACIFIC HEALTH CARE"});
        const struct {
            const char *hosp, *last, *first;
        } people[] = {{"H1", "REYES", "ANA"}, {"H2", "REYNOSO", "BEN"}, {"H3", "REYES", "CARLO"}, {"H4", "REYES", "DINA"}};
        for (const auto& p : people)
            build::AddPatient(Db(), {.HospNum = p.hosp, .LastName = p.last, .FirstName = p.first, .MiddleName = "CRUZ",
                                     .more = {{"Town", "Marikina City"}}});
        const struct {
            const char *id, *hosp;
            bool billed;
            QVariant okeyER;
            QString account;
        } stays[] = {{"A1", "H1", true, 1, company}, {"A2", "H2", false, 0, {}}, {"A3", "H3", true, 0, {}}, {"A4", "H4", false, 1, {}}};
        for (const auto& s : stays)
            build::AddAdmission(Db(), {.IdNum = s.id, .HospNum = s.hosp, .AdmDate = kDischarged.addDays(-3), .DcrDate = kDischarged,
                                       .AccountNum = s.account, .OkeyER = s.okeyER,
                                       .patient = {{"RoomID", "305"}, {"BillingDate", s.billed ? QVariant(kBilled) : QVariant()}}});
        build::AddAdmission(Db(), {.IdNum = "A5", .HospNum = "H1"});
        Db().Execute("UPDATE PATIENT_DATA..tbPatient SET AccountNum = NULL WHERE IDNum = ?", {"A2"});
        InsertRow("BILLING..tbBillInvoice", {{"IDNum", "A4"}, {"InvoiceNum", "INV-7"}});
        build::AddErVisit(Db(), {.visit = {.IdNum = "V1B", .HospNum = "H1", .AdmDate = kDischarged.addSecs(-7200),
                                           .DcrDate = kDischarged, .AccountNum = company}});
    }
    void TearDown() override
    {
        frmSearchRecievable::Unload();
        receivables::UpdateLinks() = {};
        menu_.reset();
        ErTest::TearDown();
    }

    frmSearchRecievable& Window()
    {
        frmSearchRecievable& window = frmSearchRecievable::Instance();
        window.show();
        return window;
    }
    frmSearchRecievable& Search(const QString& lastName, bool outPatients = false)
    {
        frmSearchRecievable& w = Window();
        if (outPatients) {
            w.optPatientType[1]->setChecked(true);
            w.optPatientType_Click(1);
        }
        w.txtSearch[0]->clear();
        Type(*w.txtSearch[0], lastName);
        Press(*w.txtSearch[0], Qt::Key_Return, "\r");
        return w;
    }
    int RowOf(const QString& idNum)
    {
        frmSearchRecievable& w = Window();
        for (int row = 1; row < w.Rows(); ++row)
            if (w.TextMatrix(row, frmSearchRecievable::AdmissionNumber) == idNum)
                return row;
        return 0;
    }
    static void SetCurrentCell(frmSearchRecievable& w, int row, int column)
    {
        w.MSHFlexList->setCurrentIndex(w.MSHFlexList->model()->index(row, column));
    }
    // Whether the cell as painted shows a pixel of the colour (its text's, near it where smoothed); an
    // empty cell shows none.
    static bool CellShows(QTableView& grid, int row, int column, const QColor& colour)
    {
        const QImage cell = grid.viewport()->grab(grid.visualRect(grid.model()->index(row, column))).toImage();
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x) {
                const QColor pixel = cell.pixelColor(x, y);
                if (qAbs(pixel.red() - colour.red()) < 40 && qAbs(pixel.green() - colour.green()) < 40 &&
                    qAbs(pixel.blue() - colour.blue()) < 40)
                    return true;
            }
        return false;
    }
    bool MenuEnabled(const char* name) { return menu_->Menu(QLatin1String(name))->isEnabled(); }
    bool MenuVisible(const char* name) { return menu_->Menu(QLatin1String(name))->isVisible(); }
    session::CurrentPatientValues& Current() { return session::App().patient.CurrentPatient(PickKeyForTests()); }

    std::unique_ptr<session::mdiERMenu> menu_;
};

// A last name typed in capitals, without digits, its apostrophe as registration stores it (a backquote);
// billed rows blue, cash-basis ones red.
TEST_F(ReceivableSearchTest, TheSearchListsDischargedAccountsInTheirColours)
{
    frmSearchRecievable& w = Window();
    EXPECT_EQ(w.windowTitle(), "Search Patient");
    EXPECT_TRUE(w.optPatientType[0]->isChecked());
    EXPECT_FALSE(w.Command1->isEnabled());
    Type(*w.txtSearch[0], "d'5");
    EXPECT_EQ(w.txtSearch[0]->text(), "D`");
    w.txtSearch[0]->clear();
    Type(*w.txtSearch[0], "rey5");
    EXPECT_EQ(w.txtSearch[0]->text(), "REY");
    EXPECT_TRUE(w.Command1->isEnabled());
    Current().PatientType = "O";  // the Patient List's pick, an ER visit
    w.Command1_Click();

    ASSERT_EQ(w.Rows(), 5);
    const QColor blue(0, 0, 0xFF), red(0xFF, 0, 0), plain = w.palette().color(QPalette::WindowText);
    const struct {
        const char *id, *name;
        QColor colour;
    } rows[] = {{"A1", "REYES, ANA CRUZ", blue}, {"A3", "REYES, CARLO CRUZ", blue}, {"A4", "REYES, DINA CRUZ", plain},
                {"A2", "REYNOSO, BEN CRUZ", red}};
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(w.TextMatrix(row, frmSearchRecievable::AdmissionNumber), rows[row - 1].id);
        EXPECT_EQ(w.TextMatrix(row, frmSearchRecievable::PatientName), rows[row - 1].name);
        EXPECT_EQ(w.RowColour(row), rows[row - 1].colour) << row;
    }
    // The colour is the whole row's: every cell is painted in it, not only the one that holds it (the
    // first row is the current one, painted as selected).
    const struct {
        int row;
        QColor shown, notShown;
    } painted[] = {{1, blue, red}, {2, plain, blue}, {3, red, blue}};
    for (const auto& p : painted)
        for (int column = frmSearchRecievable::HospitalNumber; column <= frmSearchRecievable::DischargedDate; ++column) {
            EXPECT_TRUE(CellShows(*w.MSHFlexList, p.row, column, p.shown)) << p.row << " " << column;
            EXPECT_FALSE(CellShows(*w.MSHFlexList, p.row, column, p.notShown)) << p.row << " " << column;
        }
    EXPECT_EQ(w.TextMatrix(0, frmSearchRecievable::HospitalNumber), "Hospital #");
    EXPECT_EQ(w.TextMatrix(1, frmSearchRecievable::DischargedDate), "12/10/2026 02:05 PM");
    EXPECT_EQ(w.TextMatrix(2, frmSearchRecievable::BillingDate), "12/11/2026 09:00 AM");
    EXPECT_EQ(w.TextMatrix(3, frmSearchRecievable::BillingDate), "");
    EXPECT_EQ(w.lblRecNum->text(), "1  out of  4");
    EXPECT_EQ(w.lblMessage->text(), "");
    EXPECT_TRUE(w.MSHFlexList->isEnabled());
    EXPECT_EQ(Current().PatientType, "O") << "the Patient List's pick keeps its own";
    EXPECT_EQ(session::App().patient.PatientListPosition(PickKeyForTests()), 0) << "a search picks nothing";
    SetCurrentCell(w, 2, 1);
    EXPECT_EQ(w.lblRecNum->text(), "3  out of  4");

    // The other patient type empties the grid; the next search looks among the visits.
    w.optPatientType[1]->setChecked(true);
    w.optPatientType_Click(1);
    EXPECT_EQ(w.Rows(), 2);
    EXPECT_FALSE(w.MSHFlexList->isEnabled());
    EXPECT_EQ(w.lblRecNum->text(), "");
    w.Command1_Click();
    ASSERT_EQ(w.Rows(), 2);
    EXPECT_EQ(w.TextMatrix(1, frmSearchRecievable::AdmissionNumber), "V1B");

    // A box taking the focus empties the others; a search that finds nothing leaves a disabled, empty grid.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(w.txtSearch[2], &focus);
    EXPECT_EQ(w.txtSearch[0]->text(), "");
    EXPECT_FALSE(w.Command1->isEnabled());
    Type(*w.txtSearch[2], "A1");  // an admission number among the visits
    w.Command1_Click();
    EXPECT_EQ(w.Rows(), 2);
    EXPECT_EQ(w.TextMatrix(1, frmSearchRecievable::HospitalNumber), "");
    EXPECT_FALSE(w.MSHFlexList->isEnabled());
    EXPECT_EQ(w.lblRecNum->text(), "");
    EXPECT_TRUE(BoxTexts().isEmpty());
}

// The pick: refused for an invoiced account or a stay that cannot be opened (nothing handed on), else the
// account, the patient and the stay in the program-wide values, the patient's menus on and the window hidden.
TEST_F(ReceivableSearchTest, ThePickOfAnAccount)
{
    const QString invoiced = QStringLiteral(
        "Record indicates that the Patient's Account was already been invoiced ! \n Please contact Accounts Receivable Section.");
    const struct {
        const char* name;
        bool visits;
        const char* id;
        bool movedMeanwhile;
        const char* message;
        QStringList account;  // HospNum, IdNum, Company
        QStringList current;  // AccountNumber, Company, RoomClassID, RoomID, DischargeDate, PatientName
                              // (the picked stay's own rate class and room: the pick is all of one account)
    } cases[] = {
        {"invoiced", false, "A4", false, "invoiced", {"", "", ""}, {}},
        {"own account", false, "A2", false, "", {"H2", "A2", "PERSONAL"},
         {"H2", "", "C", "305", "12/10/2026 2:05:00 PM", "REYNOSO, BEN CRUZ"}},
        {"company's account", false, "A1", false, "", {"H1", "A1", "PACIFIC HEALTH CARE"},
         {"CO1", "", "C", "305", "12/10/2026 2:05:00 PM", "REYES, ANA CRUZ"}},
        {"visit", true, "V1B", false, "", {"H1", "V1B", "PACIFIC HEALTH CARE"},
         {"CO1", "", "A", "OPD", "12/10/2026 2:05:00 PM", "REYES, ANA CRUZ"}},
        // The visit moved to another person's record since the search: it no longer opens as H1's.
        {"moved meanwhile", true, "V1B", true, "No Records Found.", {"", "", ""}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmSearchRecievable::Unload();
        Current() = {};
        receivables::Receivables().ReceivablePatient = {"X", "X", "X", "M", "T"};
        frmSearchRecievable& w = Search("REY", c.visits);
        const int row = RowOf(QLatin1String(c.id));
        ASSERT_GT(row, 0);
        if (c.movedMeanwhile)
            Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET HospNum = ? WHERE IDNum = ?", {"H2", c.id});
        const int boxes = BoxTexts().size();
        if (*c.message)
            Ui().Answer(ui::Button::Ok);
        SetCurrentCell(w, row - 1, 1);
        Press(*w.MSHFlexList, Qt::Key_Return, "\r");

        const bool picked = !*c.message;
        const QStringList message = BoxTexts().mid(boxes);
        EXPECT_EQ(message, picked ? QStringList{} : QStringList{QString(c.message) == "invoiced" ? invoiced : c.message});
        const auto& account = receivables::Receivables().ReceivablePatient;
        EXPECT_EQ((QStringList{account.HospNum, account.IdNum, account.Company}), c.account);
        EXPECT_EQ(account.Membership, "");
        EXPECT_EQ(account.AdmType, "");
        EXPECT_EQ(Current().ListRow, 0) << "the search's rows are no rows of the Patient List";
        EXPECT_EQ(w.isVisible(), !picked);
        EXPECT_EQ(MenuEnabled("mnuLedger"), picked);
        EXPECT_EQ(MenuEnabled("mnuRS"), picked);
        EXPECT_EQ(MenuVisible("mnuReprintLab"), picked);
        if (!picked)
            continue;
        EXPECT_EQ(Current().HospNum, c.account[0]);
        EXPECT_EQ(Current().IdNum, c.account[1]);
        EXPECT_EQ((QStringList{Current().AccountNumber, "", Current().RoomClassID, Current().RoomID, Current().DischargeDate,
                               Current().PatientName}),
                  c.current);
        EXPECT_EQ(Current().Address, "Marikina City");
        EXPECT_EQ(session::App().patient.PatientListPosition(PickKeyForTests()), 0);
    }

    // Unloading turns off what acts on the picked patient.
    menu_->SetMenuEnabled("mnuInfo", true);
    frmSearchRecievable::Unload();
    EXPECT_FALSE(frmSearchRecievable::Loaded());
    for (const char* name : {"mnuInfo", "mnuLedger", "mnuRS"})
        EXPECT_FALSE(MenuEnabled(name)) << name;
    EXPECT_FALSE(MenuVisible("mnuReprintLab"));
}

// A server that cannot answer the search is reported; the window stays open with nothing "Loading..." and
// none of the rows the search before it showed.
TEST_F(ReceivableSearchTest, AFailingSearchIsReported)
{
    frmSearchRecievable& w = Search("REY");
    ASSERT_EQ(w.Rows(), 5);
    FailingStatements failing(Db(), QStringLiteral("sp_Get_Recievable_ERPatient"));
    Ui().Answer(ui::Button::Ok);
    w.Command1_Click();
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_TRUE(BoxTexts()[0].startsWith(FailingStatements::Text())) << BoxTexts()[0].toStdString();
    EXPECT_EQ(w.lblMessage->text(), "");
    EXPECT_EQ(w.lblRecNum->text(), "");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Rows(), 2);
    EXPECT_EQ(w.TextMatrix(1, frmSearchRecievable::HospitalNumber), "");
}

// The status row keeps its layout while its texts and the bar change at every search, and still makes room
// for a text longer than the room it had.
TEST_F(ReceivableSearchTest, TheStatusRowMakesRoomForWhatItShows)
{
    frmSearchRecievable& w = Search("REY");
    QApplication::processEvents();
    const auto legendAt = [&w] { return w.Label1[0]->mapTo(&w, QPoint()); };
    const QPoint legend = legendAt();
    w.ProgressBar1->show();
    QApplication::processEvents();
    EXPECT_EQ(legendAt(), legend) << "the bar shown";
    EXPECT_GT(w.ProgressBar1->width(), 0);
    w.ProgressBar1->hide();
    QApplication::processEvents();
    EXPECT_EQ(legendAt(), legend) << "the bar hidden";

    const int room = w.lblRecNum->width();
    w.lblRecNum->setText(QStringLiteral("123456  out of  1234567 (of 1234567)"));
    ASSERT_GT(w.lblRecNum->sizeHint().width(), room);
    for (int i = 0; i < 3; ++i)  // the label's request, then the window's layout
        QApplication::processEvents();
    EXPECT_GE(w.lblRecNum->width(), w.lblRecNum->sizeHint().width());
}

// Receivable Update's "Search Patient" shows this window modally and keeps it, hidden, until it unloads it.
TEST_F(ReceivableSearchTest, ReceivableUpdateShowsAndUnloadsIt)
{
    receivables::WireReceivableUpdateCommands();
    Ui().OnModal("frmSearchRecievable", [](QDialog& dialog) {
        auto& w = static_cast<frmSearchRecievable&>(dialog);
        Type(*w.txtSearch[0], "REYN");
        w.Command1_Click();
        SetCurrentCell(w, 0, 1);
        w.MSHFlexList_DblClick();
    });
    receivables::UpdateLinks().ShowSearch();
    EXPECT_EQ(receivables::Receivables().ReceivablePatient.IdNum, "A2");
    EXPECT_TRUE(frmSearchRecievable::Loaded());
    Ui().OnModal("frmSearchRecievable", [](QDialog& dialog) {
        EXPECT_EQ(static_cast<frmSearchRecievable&>(dialog).txtSearch[0]->text(), "REYN");  // the search kept
    });
    receivables::UpdateLinks().ShowSearch();
    receivables::UpdateLinks().UnloadSearch();
    EXPECT_FALSE(frmSearchRecievable::Loaded());
}

}  // namespace
