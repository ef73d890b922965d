// The commands of Receivable Update besides the save: picking the patient, packages, delete, refresh and
// close as one table; the revocation of a posted line in one transaction, with what each procedure gets;
// and the reprint of a posted line's charge slip.
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "charges/window/PostedChargesModel.h"
#include "platform/reports/Report.h"
#include "patients/list/frmSearch.h"
#include "receivables/frmSearchRecievable.h"
#include "receivables/update/ReceivableUpdateCommands.h"
#include "receivables/update/ReceivableUpdateLinks.h"
#include "session/core/FormInstance.h"
#include "session/dialogs/frmSupervisorAccessCode.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "tests/receivables/update/ReceivableUpdateFixture.h"
#include "tests/patients/PatientListFixture.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/ReasonRefusals.h"
#include "tests/support/PickKeyForTests.h"
#include "tests/support/DialogKeyForTests.h"

namespace {

class ReceivableCommandTest : public ReceivableUpdateTest {
protected:
    void SetUp() override
    {
        ReceivableUpdateTest::SetUp();
        InsertRow("PATIENT_DATA..tbHospitalInfo", {{"IsPrintChargeSlip", 1}});
        InsertRow("BILLING..tbBillARCodes", {{"RevenueID", "ER"}, {"ModuleCode", "ERM"}, {"TransType", "2"}, {"ARCode", "1120-ER"}});
        GrantRights(TestUser(), "|22");
    }
    void TearDown() override
    {
        receivables::UpdateLinks() = {};
        ReceivableUpdateTest::TearDown();
    }
    // A line posted to the stay before, as a save leaves it.
    void PostService(const QString& stay, const QString& item, double amount, const QString& slip = QStringLiteral("C100T"))
    {
        const char* table = stay.endsWith('B') ? "BILLING..tbBillOPDailyOut" : "BILLING..tbBillDailyBill";
        InsertRow(QLatin1String(table), {{"IDNum", stay}, {"RefNum", slip}, {"RevenueID", "ER"}, {"ItemID", item}, {"Quantity", 1},
                                         {"Amount", amount}, {"TransDate", "2026-12-13 02:15:00"}, {"UserID", "ERNURSE"}});
    }
    void PostStock(const QString& item, const QString& location, const QString& package = {})
    {
        InsertRow("INVENTORY..tbInvStockcard", {{"HospNum", visitHospNum}, {"IDNum", visit}, {"ItemId", item}, {"LocationID", location},
                                                {"RevenueID", location == "21" ? "CS" : "PH"}, {"RefNum", "C100T"},
                                                {"TransDate", "2026-12-13 02:15:00"}, {"Quantity", 2}, {"Amount", 40},
                                                {"PackageID", package.isEmpty() ? QVariant() : QVariant(package)}});
    }
    // The list's line of the item made current, as a click leaves it.
    void ClickLine(const QString& item)
    {
        auto& f = Form();
        for (int row = 0; row < f.postedCharges->PostedRows(); ++row)
            if (f.postedCharges->Text(row, 2) == item) {
                f.mshflexList->setCurrentIndex(f.postedCharges->index(row, 1));
                f.mshflexList_Click();
                return;
            }
        ADD_FAILURE() << "no line of " << item.toStdString();
    }
    // Yes to the question, the test user signs (with a reason where one is asked).
    void AnswerRevocation(const QString& reason = {})
    {
        Ui().Answer(ui::Button::Yes);
        Ui().OnModal(QStringLiteral("frmTransaction_UserValidation"), [reason](QDialog& dialog) {
            auto& window = static_cast<frmTransaction_UserValidation&>(dialog);
            window.txtUserID->setText(TestUser());
            window.txtAccessCode->setText(TestAccessCode());
            if (!reason.isEmpty())
                window.txtRemarks->setPlainText(reason);
            window.cmdOK_Click();
        });
    }
    void ApproveAsSupervisor()
    {
        Ui().OnModal(QStringLiteral("frmSupervisorAccessCode"), [](QDialog& dialog) {
            auto& window = static_cast<frmSupervisorAccessCode&>(dialog);
            window.txtUserID->setText("SUP01");
            window.txtAccessCode->setText("sup-code");
            window.cmdOption_Click(0);
        });
    }
};

TEST_F(ReceivableCommandTest, CommandsByPatientAndList)
{
    struct Case {
        const char* what;
        bool patient;
        std::function<void()> arrange;
        std::function<void(receivables::frmRecievable&)> click;
        std::vector<ui::Button> answers;
        QString lastBox;  // empty: no box
        std::function<void()> check;
    };
    const auto command = [](int index) { return [index](receivables::frmRecievable& f) { f.Command1_Click(index); }; };
    const auto option = [](int index) { return [index](receivables::frmRecievable& f) { f.cmdOption_Click(index); }; };
    const QString noPatient = QStringLiteral("Please select patient first.");
    const auto threeLines = [this] {
        for (int row = 1; row <= 3; ++row) {
            Resolved(row, "ER", QStringLiteral("E00%1").arg(row), "SERVICE", "100");
            Grid().AddRow(row);
        }
        Grid().SetCurrentCell(2, col::Department);
    };
    const std::vector<Case> cases = {
        {"save without a patient", false, nullptr, command(0), {ui::Button::Ok}, noPatient, nullptr},
        {"packages without a patient", false, nullptr, command(1), {ui::Button::Ok}, noPatient, nullptr},
        {"refresh without a patient", false, nullptr, command(5), {ui::Button::Ok}, noPatient, nullptr},
        {"search with the search window not plugged", false, nullptr, command(3), {ui::Button::Ok},
         "Search Patient is not available yet.", nullptr},
        {"close answered No", true, nullptr, command(2), {ui::Button::No}, "Are you sure you want to leave Receivable Entry?",
         [] { EXPECT_TRUE(receivables::frmRecievable::Loaded()); }},
        {"delete on a blank line", true, nullptr, command(4), {ui::Button::Ok},
         "Row cannot be deleted because there are no entries yet.", nullptr},
        {"delete answered No", true, threeLines, command(4), {ui::Button::No}, "Are you sure to delete the request?",
         [this] { EXPECT_EQ(Cell(2, col::ItemCode), "E002"); }},
        {"delete answered Yes", true, threeLines, command(4), {ui::Button::Yes}, "Are you sure to delete the request?",
         [this] {
             EXPECT_EQ(Cell(2, col::ItemCode), "E003");
             EXPECT_EQ(Cell(3, col::Number), " 3");
             EXPECT_EQ(Grid().Grid().Rows(), 4);
         }},
        {"refresh", true, [this] { PostService(visit, "E001", 800); }, command(5), {}, {},
         [this] { EXPECT_EQ(Form().postedCharges->PostedRows(), 1); }},
        {"reprint on an empty list", true, nullptr, option(0), {}, {}, nullptr},
        {"revoke on an empty list", true, nullptr, option(1), {}, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        receivables::frmRecievable::Unload();
        auto& f = c.patient ? Pick(visit, visitHospNum) : Form();
        if (c.arrange)
            c.arrange();
        for (ui::Button answer : c.answers)
            Ui().Answer(answer);
        const auto before = Ui().Boxes().size();
        c.click(f);
        const auto shown = Ui().Boxes().mid(before);
        ASSERT_EQ(shown.size(), c.lastBox.isEmpty() ? 0 : 1);
        if (!c.lastBox.isEmpty()) {
            EXPECT_EQ(shown.last().text, c.lastBox);
        }
        if (c.check)
            c.check();
    }
    EXPECT_TRUE(Reports().Openings().isEmpty());
    EXPECT_EQ(CountRows("BILLING..tbBillOPDailyOut"), 1);
}

// Search Patient loads the account the search picked: the header, Save, the VA flag, the list.
TEST_F(ReceivableCommandTest, SearchPatientLoadsThePick)
{
    PostService(visit, "E001", 800);
    receivables::UpdateLinks().ShowSearch = [this] {
        auto& account = receivables::Receivables().ReceivablePatient;
        account.HospNum = visitHospNum;
        account.IdNum = visit;
        account.Company = "PERSONAL";
    };
    auto& f = Form();
    f.IsVAPatient = true;
    f.Command1_Click(3);
    EXPECT_EQ(f.txtId->text(), visit);
    EXPECT_TRUE(f.Command1[0]->isEnabled());
    EXPECT_FALSE(f.IsVAPatient);
    EXPECT_EQ(f.postedCharges->PostedRows(), 1);
    EXPECT_EQ(f.ShownAccount.Company, "PERSONAL");

    // A search closed without a pick leaves the header, and the VA flag that goes with its account.
    receivables::UpdateLinks().ShowSearch = [] { receivables::Receivables().ReceivablePatient = {}; };
    f.IsVAPatient = true;
    f.Command1_Click(3);
    EXPECT_EQ(f.txtId->text(), visit);
    EXPECT_TRUE(f.IsVAPatient);
}

// Receivable Update's account is its own: a new pick takes no line typed for the account before (asking
// first), the VA mark-up stays with the account on screen, and neither the search nor the window leaves the
// program's current patient other than the Patient List's pick.
class ReceivableAccountTest : public ReceivableCommandTest {
protected:
    void SetUp() override
    {
        ReceivableCommandTest::SetUp();
        receivables::WireReceivableUpdateCommands();
    }
    // What the clerk does in the receivable search window: the stay's number typed in its box, the search
    // run and its one row picked; with no number the window is closed without a pick.
    void SearchPicks(const QString& idNum, bool visits)
    {
        Ui().OnModal(QStringLiteral("frmSearchRecievable"), [idNum, visits](QDialog& dialog) {
            auto& w = static_cast<receivables::frmSearchRecievable&>(dialog);
            w.optPatientType[visits ? 1 : 0]->click();
            if (idNum.isEmpty()) {
                w.Command2_Click();
                return;
            }
            w.txtSearch[2]->clear();
            Type(*w.txtSearch[2], idNum);
            w.Command1_Click();
            ASSERT_EQ(w.TextMatrix(1, receivables::frmSearchRecievable::AdmissionNumber), idNum);
            w.MSHFlexList->setCurrentIndex(w.MSHFlexList->model()->index(0, 1));
            w.MSHFlexList_DblClick();
        });
        Form().Command1_Click(3);
    }
};

TEST_F(ReceivableAccountTest, ANewAccountTakesNoLineTypedForTheAccountBefore)
{
    SearchPicks(visit, true);
    Enter(1, col::Department, "ER");
    Enter(1, col::ItemCode, "E001");
    ASSERT_EQ(Line(1), "ER|E001|SUTURING, SIMPLE|1|800|800");

    // Another account picked, the question answered No: the visit and its line stay as they were.
    Ui().Answer(ui::Button::No);
    SearchPicks(admission, false);
    EXPECT_EQ(BoxTexts(), QStringList{"Entered data will be cleared. Do you want to continue?"});
    EXPECT_EQ(Form().txtId->text(), visit);
    EXPECT_EQ(Line(1), "ER|E001|SUTURING, SIMPLE|1|800|800");
    EXPECT_EQ(receivables::Receivables().ReceivablePatient.IdNum, visit);

    // Yes: the admission, with an empty grid; the same item is priced for it, and saved for it.
    Ui().Answer(ui::Button::Yes);
    SearchPicks(admission, false);
    EXPECT_EQ(Form().txtId->text(), admission);
    EXPECT_EQ(Line(1), "|||||");
    Enter(1, col::Department, "ER");
    Enter(1, col::ItemCode, "E001");
    EXPECT_EQ(Line(1), "ER|E001|SUTURING, SIMPLE|1|900|900");
}

// After No to "Entered data will be cleared" the window keeps the account it shows, and so does what the
// pick turned on (the ledger, the request status): the current patient is that account again, whole,
// not the one declined.
TEST_F(ReceivableAccountTest, ADeclinedPickLeavesTheCurrentPatientOnTheAccountShown)
{
    const QString listed = build::AddErVisit(Db());
    ASSERT_GT(grid_input::PickVisit(listed), 0);
    SearchPicks(visit, true);
    const session::CurrentPatientValues shown = session::App().patient.CurrentPatient(PickKeyForTests());
    const auto values = [](const session::CurrentPatientValues& p) {
        return QStringList{p.HospNum, p.IdNum, p.PatientName, p.PatientType, p.AdmissionDate, p.DischargeDate, p.RoomClassID};
    };
    ASSERT_EQ(values(shown), (QStringList{visitHospNum, visit, "SANTOS, JUAN REYES", "O", "12/12/2026 11:40:00 PM",
                                          "12/13/2026 3:15:00 AM", "A"}));
    Enter(1, col::Department, "ER");
    Enter(1, col::ItemCode, "E001");

    Ui().Answer(ui::Button::No);
    SearchPicks(admission, false);
    ASSERT_EQ(Form().txtId->text(), visit);
    EXPECT_EQ(values(session::App().patient.CurrentPatient(PickKeyForTests())), values(shown));

    // Closed, the window gives the Patient List's pick back.
    Ui().Answer(ui::Button::Yes);
    Form().Command1_Click(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(session::App().patient.CurrentPatient(PickKeyForTests()).IdNum, listed);
    session::FormInstance<frmSearch>::Unload();
}

TEST_F(ReceivableAccountTest, TheVAMarkUpStaysWithTheAccountOnScreen)
{
    SetSwitch("VAMarkUp", "1");
    const QString veterans = build::AddCompany(Db(), {.Company = "VETERANS AFFAIRS", .Class = "V"});
    const QString va = build::AddErVisit(Db(), {.visit = {.HospNum = visitHospNum, .AdmDate = QDateTime(QDate(2026, 12, 11), QTime(8, 0)),
                                                          .DcrDate = QDateTime(QDate(2026, 12, 11), QTime(12, 0)),
                                                          .AccountNum = veterans, .outPatient = {{"LateCharges", 1}}}});
    SearchPicks(va, true);
    ASSERT_TRUE(Form().IsVAPatient);
    // A search closed without a pick, and one whose pick is refused (an account billing has invoiced).
    SearchPicks({}, true);
    EXPECT_TRUE(Form().IsVAPatient);
    InsertRow("BILLING..tbBillInvoice", {{"IDNum", admission}});
    Ui().Answer(ui::Button::Ok);
    SearchPicks(admission, false);
    EXPECT_EQ(BoxTexts().value(BoxTexts().size() - 1), "Record indicates that the Patient's Account was already been invoiced ! \n"
                                                      " Please contact Accounts Receivable Section.");
    EXPECT_EQ(Form().txtId->text(), va);
    EXPECT_TRUE(Form().IsVAPatient);
    SearchPicks(visit, true);
    EXPECT_FALSE(Form().IsVAPatient);
}

// The Patient List's pick, an ER visit, stays the program's rate class and patient type while accounts
// are picked for late charges, and is the current patient again once Receivable Update closes.
TEST_F(ReceivableAccountTest, ThePatientListsPickIsGivenBackWhenTheWindowCloses)
{
    const QString listed = build::AddErVisit(Db());
    const int row = grid_input::PickVisit(listed);
    ASSERT_GT(row, 0);
    const session::CurrentPatientValues picked = session::App().patient.CurrentPatient(PickKeyForTests());
    ASSERT_EQ(picked.IdNum, listed);
    ASSERT_EQ(picked.RoomClassID, "A");

    SearchPicks(admission, false);
    Enter(1, col::Department, "ER");
    Enter(1, col::ItemCode, "E001");
    ASSERT_EQ(Form().txtId->text(), admission);
    const session::CurrentPatientValues& current = session::App().patient.CurrentPatient(PickKeyForTests());
    // The ledger and request status print the picked account: every value of the current patient is its.
    EXPECT_EQ(current.IdNum, admission);
    EXPECT_EQ(current.RoomClassID, "C");
    EXPECT_EQ(current.PatientType, "I");
    EXPECT_EQ(current.PatientName, "REYES, LORNA ");

    Ui().Answer(ui::Button::Yes);
    Form().Command1_Click(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(receivables::frmRecievable::Loaded());
    EXPECT_EQ(current.IdNum, listed);
    EXPECT_EQ(current.HospNum, picked.HospNum);
    EXPECT_EQ(current.PatientName, picked.PatientName);
    EXPECT_EQ(current.ListRow, row);
    EXPECT_EQ(session::App().patient.PatientListPosition(PickKeyForTests()), row);
    session::FormInstance<frmSearch>::Unload();
}

// The revocation of one posted line: the values each procedure receives by kind of line, stay, supervisor
// and reason; no station-log row.
TEST_F(ReceivableCommandTest, RevocationValues)
{
    AddUser("SUP01", "CRUZ", "ELENA", "", "sup-code");
    GrantRights("SUP01", "|29");
    InsertRow("BILLING..tbBillARCodes", {{"RevenueID", "PH"}, {"ModuleCode", "ERM"}, {"TransType", "2"}, {"ARCode", "1130-PH"}});
    struct Case {
        const char* what;
        std::function<void()> post;
        bool admissionStay, supervisor;
        QString reason;
        const char* item;
        // The reversal as it lands: the stock card's department and tag, or the bill's station; the
        // adjustment's supervisor and remarks.
        const char* stockDept;
        const char* tag;
        const char* station;
        const char* supervisorId;
        const char* remarks;
    };
    const std::vector<Case> cases = {
        {"a central-supply line", [this] { PostStock("5001", "21"); }, false, false, {}, "5001", "CS", "",
         nullptr, "", ""},
        {"a pharmacy line of a package, with a reason", [this] { PostStock("1400", "20", "IPK01"); }, false,
         false, "WRONG PATIENT", "1400", "PH", "IPK01", nullptr, "", "WRONG PATIENT"},
        {"a pharmacy line, a supervisor approving", [this] { PostStock("1300", "20"); }, false, true,
         "WRONG PATIENT", "1300", "PH", "", nullptr, "SUP01", "Allowed"},
        {"a service of the ER visit", [this] { PostService(visit, "E001", 800); }, false, false, {},
         "E001", nullptr, nullptr, "OPD/ER", "", ""},
        {"a service of the admission", [this] { PostService(admission, "E002", 300); }, true, false, {},
         "E002", nullptr, nullptr, "305", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session::SiteSettings().IsAllowSupervisorCodeForCancellationOfCharges = c.supervisor;
        session::SiteSettings().IsAllowEntryOfReasonForCancellation = !c.reason.isEmpty();
        c.post();
        auto& f = c.admissionStay ? Pick(admission, admittedHospNum) : Pick(visit, visitHospNum);
        session::SiteSettings().IsAllowSupervisorCodeForCancellationOfCharges = c.supervisor;
        session::SiteSettings().IsAllowEntryOfReasonForCancellation = !c.reason.isEmpty();
        f.Get_Charges();
        ClickLine(QLatin1String(c.item));
        AnswerRevocation(c.reason);
        if (c.supervisor)
            ApproveAsSupervisor();
        Ui().Answer(ui::Button::Ok);
        f.cmdOption_Click(1);
        EXPECT_EQ(BoxTexts().last(), "Item successfully revoked.");
        if (c.stockDept) {
            db::Recordset card = Db().Open("SELECT RevenueID, ISNULL(PackageID, ''), Quantity, Amount, TransType "
                                           "FROM INVENTORY..tbInvStockcard WHERE ItemId = ? AND Quantity < 0",
                                           {c.item});
            ASSERT_EQ(card.RecordCount(), 1);
            EXPECT_EQ(card.Text(0), QLatin1String(c.stockDept));
            EXPECT_EQ(card.Text(1), QLatin1String(c.tag));
            EXPECT_EQ(card.Number(2), -2);
            EXPECT_EQ(card.Number(3), -40);
            db::Recordset adjust = Db().Open("SELECT ISNULL(SupervisorID, ''), ISNULL(Remarks, '') FROM STATION..tbBillAdjustInfo "
                                             "WHERE ItemID = ?",
                                             {c.item});
            ASSERT_EQ(adjust.RecordCount(), 1);
            EXPECT_EQ(adjust.Text(0), QLatin1String(c.supervisorId));
            EXPECT_EQ(adjust.Text(1), QLatin1String(c.remarks));
        } else {
            const char* table = c.admissionStay ? "BILLING..tbBillDailyBill" : "BILLING..tbBillOPDailyOut";
            db::Recordset bill = Db().Open(QStringLiteral("SELECT StationID, TransDate, ARCode FROM %1 WHERE ItemID = ? AND Quantity < 0")
                                               .arg(QLatin1String(table)),
                                           {c.item});
            ASSERT_EQ(bill.RecordCount(), 1);
            EXPECT_EQ(bill.Text(0), QLatin1String(c.station));
            // The charge update carries the line's own posting time.
            EXPECT_EQ(bill.Date(QStringLiteral("TransDate")), QDateTime(QDate(2026, 12, 13), QTime(2, 15)));
            EXPECT_EQ(bill.Text(2), "1120-ER");
        }
    }
    EXPECT_EQ(CountRows("STATION..tbStationLogs"), 0);
}

// The reason signed for revoking a drug goes to billing's adjustment: one it cannot keep, holding a damaged
// character (half of a pasted emoji) or longer than the adjustment's column, is named with its box, and the
// line stays posted.
TEST_F(ReceivableCommandTest, AReasonBillingCannotKeepIsNamedAndNothingIsRevoked)
{
    const int limit = Db().Open("SELECT COL_LENGTH('BILLING..tbBillAdjustInfo', 'Remarks')").Int(0);
    ASSERT_GT(limit, 0);
    const QList<reason_refusals::Case> cases = reason_refusals::Cases(limit);
    PostStock("1300", "20");
    auto& f = Pick(visit, visitHospNum);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        f.Get_Charges();
        ClickLine("1300");
        AnswerRevocation(c.reason);
        Ui().Answer(ui::Button::Ok);
        f.cmdOption[1]->click();
        ASSERT_FALSE(BoxTexts().isEmpty());
        EXPECT_EQ(BoxTexts().last().toStdString(), c.said.toStdString());
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_EQ(Ui().PendingModals(), QStringList());
        EXPECT_EQ(Db().Open("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE Quantity < 0").Int(0), 0);
        EXPECT_EQ(CountRows("STATION..tbBillAdjustInfo"), 0);
    }
}

// A revocation refused before the writes writes nothing: a line already at zero, a signer without the
// right though the logged-in user holds it, a line revoked on another workstation after the list loaded,
// and a fault at any write.
TEST_F(ReceivableCommandTest, RefusalsAndFaultsWriteNothing)
{
    AddUser("AIDE01", "REYES", "ANA", "", "aide-code");
    PostStock("1400", "20", "IPK01");
    auto& f = Pick(visit, visitHospNum);
    f.Get_Charges();
    const auto reversals = [this] {
        return Db().Open("SELECT (SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE Quantity < 0) + "
                         "(SELECT COUNT(*) FROM STATION..tbBillAdjustInfo)").Int(0);
    };

    ClickLine("1400");
    Ui().Answer(ui::Button::Yes);
    ScriptValidationAs("AIDE01", "aide-code");
    Ui().Answer(ui::Button::Ok);
    f.cmdOption_Click(1);
    EXPECT_EQ(BoxTexts().last(), "Sorry, you don't have access right to revoke charges.");

    // The billing adjustment after the stock card's reversal, the package tag after both.
    for (const char* step : {"sp_Nurse_Append_tbBillAdjustInfo", "SET PackageID"}) {
        SCOPED_TRACE(step);
        ClickLine("1400");
        AnswerRevocation();
        Ui().Answer(ui::Button::Ok);
        FailingStatements failing(Db(), QLatin1String(step), FailingStatements::Transactions::Pass);
        f.cmdOption_Click(1);
        EXPECT_GE(failing.Failures(), 1);
        EXPECT_TRUE(BoxTexts().last().endsWith("Please notify your IT department.")) << qPrintable(BoxTexts().last());
    }
    EXPECT_EQ(reversals(), 0);
    EXPECT_EQ(Db().TransactionLevel(), 0);

    // Revoked on another workstation while this one signs: refused inside the transaction, nothing written.
    auto other = OpenSecondWorkstation();
    ClickLine("1400");
    Ui().Answer(ui::Button::Yes);
    ScriptValidationWhile([&other] { other->Execute("DELETE FROM INVENTORY..tbInvStockcard WHERE ItemId = '1400'"); });
    Ui().Answer(ui::Button::Ok);
    f.cmdOption_Click(1);
    EXPECT_EQ(BoxTexts().last(), "This charge is already revoked.");
    EXPECT_EQ(reversals(), 0);
    EXPECT_FALSE(f.cmdOption[1]->isEnabled());  // the list holds no posted line any more

    // A line standing at zero is refused before the question.
    PostService(visit, "E001", 0);
    f.Get_Charges();
    ClickLine("E001");
    Ui().Answer(ui::Button::Ok);
    f.cmdOption_Click(1);
    EXPECT_EQ(BoxTexts().last(), "Can't revoke this charge. The total amount is already zero.");
}

// A line whose standing amount another workstation brings to 0 while the signer signs has nothing left to
// revoke: refused inside the revocation's transaction as a line revoked meanwhile, nothing written.
TEST_F(ReceivableCommandTest, ALineZeroedElsewhereWhileTheSignerSignsIsNotRevokedAgain)
{
    PostService(visit, "E001", 800);
    auto& f = Pick(visit, visitHospNum);
    f.Get_Charges();
    ClickLine("E001");
    auto other = OpenSecondWorkstation();
    Ui().Answer(ui::Button::Yes);
    ScriptValidationWhile([this, &other] {
        other->Execute("INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID) "
                       "VALUES (?, 'C100T', 'ER', 'E001', 0, -800, '2026-12-13 03:00:00', 'BILLING')",
                       {visit});
    });
    Ui().Answer(ui::Button::Ok);
    f.cmdOption_Click(1);
    EXPECT_EQ(BoxTexts().last(), "This charge is already revoked.");
    EXPECT_EQ(Db().Open("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE ItemID = 'E001' AND Quantity < 0").Int(0), 0);
}

// With the supervisor's approval asked, the question after a supervisor window closed unsigned is a
// notification; No ends the revocation with nothing written.
TEST_F(ReceivableCommandTest, TheSupervisorQuestionIsANotification)
{
    session::SiteSettings().IsAllowSupervisorCodeForCancellationOfCharges = true;
    PostService(visit, "E001", 800);
    auto& f = Pick(visit, visitHospNum);
    session::SiteSettings().IsAllowSupervisorCodeForCancellationOfCharges = true;
    f.Get_Charges();
    ClickLine("E001");
    AnswerRevocation();
    Ui().OnModal(QStringLiteral("frmSupervisorAccessCode"), [](QDialog& dialog) { dialog.reject(); });
    Ui().Answer(ui::Button::No);
    f.cmdOption_Click(1);
    const ui::BoxRecord& question = Ui().Boxes().last();
    EXPECT_EQ(question.text, "Selected charge was not revoked. \r\nAre you sure you want to revoke this charge?");
    EXPECT_EQ(question.title, "Notification");
    EXPECT_EQ(question.icon, ui::Icon::Information);
    EXPECT_EQ(Db().Open("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE Quantity < 0").Int(0), 0);
}

// The reprint of a posted line's slip: its number, its posting time and who posted it, the account as
// the header loaded it, "REPRINTED COPY"; without the validation the logged-in user prints and the
// program-wide validation is left as it was.
TEST_F(ReceivableCommandTest, ReprintOfAPostedSlip)
{
    Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET MedicareType = 'M' WHERE IDNum = ?", {visit});
    PostService(visit, "E001", 800, "C777T");
    auto& f = Pick(visit, visitHospNum);
    f.Get_Charges();
    f.Form_Load();  // as after a save: the program-wide account values are emptied
    ClickLine("E001");
    EXPECT_TRUE(f.cmdOption[0]->isEnabled());
    ScriptValidation(true);
    Ui().Answer(ui::Button::No);
    f.cmdOption_Click(0);
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& printed = Reports().Openings()[0];
    EXPECT_EQ(printed.name.section('/', -1), "Charge_Slip_BlankForm.RPT");
    EXPECT_EQ(printed.caption, "Reprint ChargeSlip");
    ASSERT_EQ(printed.values.size(), 19);
    EXPECT_EQ(printed.values[0], "C777T");
    EXPECT_EQ(printed.values[4], "MEMBER");
    EXPECT_EQ(printed.values[5], "PERSONAL");
    EXPECT_EQ(printed.values[8], "12/13/2026 02:15:00 AM");
    EXPECT_EQ(printed.values[10], "DE GUZMAN, ROSALINDA SY");
    EXPECT_EQ(printed.values[12], CurrentUser().EmployeeName());
    EXPECT_EQ(printed.values[13], "ERNURSE");
    EXPECT_EQ(printed.values[15], "REPRINTED COPY");

    SetSwitch("ERNoValidationReprinting", "1");
    auto& dialogs = DialogResultsForTests();
    dialogs.ValidatedEmployeeCode = "EARLIER";
    ClickLine("E001");
    Ui().Answer(ui::Button::Yes);
    f.cmdOption_Click(0);
    ASSERT_EQ(Reports().Openings().size(), 2);
    EXPECT_EQ(Reports().Openings()[1].values.size(), 16);
    EXPECT_EQ(dialogs.ValidatedEmployeeCode, "EARLIER");
    EXPECT_TRUE(Ui().PendingModals().isEmpty());
}

}  // namespace
