// The returns window: its header, picking issued items, committing quantities, the buttons' states, the
// edit box's keys, and the posting from the window with its questions, slip and reload.
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTextDocument>

#include "components/personfinder/PersonRecords.h"
#include "platform/reports/Report.h"
#include "session/core/DamagedText.h"
#include "session/dialogs/frmSupervisorAccessCode.h"
#include "tests/medication/returns/ReturnsFixture.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/ReasonRefusals.h"
#include "tests/support/PickKeyForTests.h"
#include "tests/support/DialogKeyForTests.h"

using namespace medication::returns;

namespace {

const QString kNotification = QStringLiteral("Notification");

TEST_F(ReturnWindowTest, PickingAnIssuedItemFillsItsRowAndEachQuantityTotalsTheGrid)
{
    frmReturn& w = OpenReturns();
    EXPECT_EQ(w.windowTitle(), "Post Returned Medicines");
    EXPECT_EQ(w.lblPatInfo[9]->text(), " " + idNum);
    EXPECT_EQ(w.lblPatInfo[0]->text(), " " + hospNum);
    EXPECT_EQ(w.lblPatInfo[5]->text(), " CM000001");
    EXPECT_EQ(w.cmdPosted->text(), "List of Posted Medicines");
    EXPECT_EQ(w.cmdPrintSave->text(), "&Post");
    EXPECT_TRUE(w.cmdRevoke->isHidden());
    EXPECT_EQ(w.Entry->Grid().Rows(), 31);
    EXPECT_EQ(At(w), std::make_pair(1, int(Code)));
    EXPECT_FALSE(w.txtEntry->isHidden());
    EXPECT_FALSE(w.cmdEntry->isHidden()) << "the \"...\" button stands beside Code";

    ScriptPick("C0001T", "10001");
    Press(*w.txtEntry, Qt::Key_Return);
    EXPECT_TRUE(BoxTexts().isEmpty()) << "an empty Code opens the list without a message";
    EXPECT_EQ(Row(w, 1), "C0001T|10001|PARACETAMOL 500 MG TABLET|10||100|.||||6.|");
    EXPECT_EQ(At(w), std::make_pair(1, int(QtyReturned)));
    EXPECT_FALSE(w.UpDown->isHidden());
    EXPECT_FALSE(w.cmdPrintSave->isEnabled());

    EnterText(w, "2");
    EXPECT_EQ(Row(w, 1), "C0001T|10001|PARACETAMOL 500 MG TABLET|10|2|100|12.00||||6.|");
    EXPECT_EQ(w.lblPatInfo[6]->text(), " 12.00");
    EXPECT_EQ(At(w), std::make_pair(2, int(Code)));
    EXPECT_TRUE(w.cmdPrintSave->isEnabled());

    // The same item from another slip stands on a row of its own; one more than the slip issued is refused.
    Ui().Answer(ui::Button::Ok);
    PickAndReturn(w, "C0002T", "10001", "5");
    EXPECT_EQ(BoxTexts(), QStringList{"Quantity returned is greater than quantity issued."});
    EXPECT_EQ(Ui().Boxes().last().icon, ui::Icon::Warning);
    EXPECT_EQ(At(w), std::make_pair(2, int(QtyReturned)));
    EnterText(w, "4");
    EXPECT_EQ(w.lblPatInfo[6]->text(), " 36.00");
    EXPECT_EQ(w.Entry->Grid().TextMatrix(2, Amount), "24.00");

    // Enter on a picked row's Code finds the row as its own: no list, on to the quantity.
    w.GoToCell(1, Code);
    Press(*w.txtEntry, Qt::Key_Return);
    EXPECT_EQ(At(w), std::make_pair(1, int(QtyReturned)));
    EXPECT_EQ(w.Entry->Grid().TextMatrix(1, QtyReturned), "2");
}

// The window loads its patient into a record of its own: the program's one patient record keeps what
// another window loaded there, which that window reads and saves.
TEST_F(ReturnWindowTest, ThePatientIsLoadedIntoTheWindowsOwnRecord)
{
    ASSERT_TRUE(session::App().components.PatientRecord(PickKeyForTests()));
    const PersonRecords::Patient& shared = *session::App().components.PatientRecord(PickKeyForTests());
    const QString before = shared.AdmissionNumber;
    ASSERT_NE(before, idNum);
    frmReturn& w = OpenReturns();
    EXPECT_EQ(w.lblPatInfo[9]->text(), " " + idNum);
    EXPECT_EQ(shared.AdmissionNumber, before);
}

TEST_F(ReturnWindowTest, RefusedPicksSayWhyAndLeaveTheRowAsItWas)
{
    struct Case {
        const char* name;
        std::function<void(frmReturn&)> before;  // on row 2, before Enter on its Code
        const char* slip;
        const char* code;
        QStringList boxes;
        const char* code2;  // Code of row 2 afterwards
        const char* row2Description;
    };
    const Case cases[] = {
        {"already on row 1", nullptr, "C0001T", "10001", {"Drug code is already in line  1."}, "10001", ""},
        {"list closed", nullptr, "NONE", "NONE", {}, "", ""},
        {"request pending in request mode",
         [this](frmReturn&) {
             InsertRow("INVENTORY..TBPHARMACOMMUNICATION", {{"IDNum", idNum}, {"ItemID", "10002"}, {"ChargeSlip", "C0001T"}, {"RecordStatus", ""}});
         },
         "C0001T", "10002", {"Pending return request was detected for this item with the same chargeslip."}, "", ""},
        {"a posted request is no longer pending",
         [this](frmReturn&) {
             InsertRow("INVENTORY..TBPHARMACOMMUNICATION",
                       {{"IDNum", idNum}, {"ItemID", "10002"}, {"ChargeSlip", "C0001T"}, {"RecordStatus", ""}, {"isPosted", 1}});
         },
         "C0001T", "10002", {}, "10002", "AMOXICILLIN 500 MG CAPSULE"},
        {"not in the pharmacy's catalogue", [this](frmReturn&) { Charge("C0003T", "10009", "20", 1, 5); }, "C0003T", "10009", {}, "10009", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Execute("DELETE FROM INVENTORY..TBPHARMACOMMUNICATION");
        SetSwitch("NoDirectReturnSupplies", QString::fromLatin1(c.name).contains("request") ? "1" : "0");
        frmReturn& w = OpenReturns();
        PickAndReturn(w, "C0001T", "10001", "1");
        if (c.before)
            c.before(w);
        ScriptPick(c.slip, c.code);
        for (int box = 0; box < c.boxes.size(); ++box)
            Ui().Answer(ui::Button::Ok);
        Press(*w.txtEntry, Qt::Key_Return);
        const int before = int(BoxTexts().size()) - int(c.boxes.size());
        EXPECT_EQ(BoxTexts().mid(before), c.boxes);
        EXPECT_EQ(w.Entry->Grid().TextMatrix(2, Code), c.code2);
        EXPECT_EQ(w.Entry->Grid().TextMatrix(2, Description), c.row2Description);
        EXPECT_EQ(At(w).first, 2);
        frmReturn::Unload();
    }
}

TEST_F(ReturnWindowTest, AnItemNoLongerIssuedIsToldAndOffersItsSlipsList)
{
    frmReturn& w = OpenReturns();
    PickAndReturn(w, "C0001T", "10002", "1");
    // Both amoxicillin came back meanwhile: its Code now names an item the visit no longer holds.
    InsertRow("INVENTORY..tbInvStockcard", {{"IDNum", idNum}, {"ItemId", "10002"}, {"RefNum", "C0001T"}, {"TransType", "C"}, {"Quantity", 2}});
    w.GoToCell(1, Code);
    Ui().Answer(ui::Button::Ok);
    QStringList listed;
    Ui().OnModal(QStringLiteral("frmIssuedMedicines"), [&listed](QDialog& dialog) {
        auto& list = static_cast<components::frmPickList&>(dialog);
        listed << list.windowTitle();
        for (int row = 0; row < list.Rows(); ++row)
            listed << list.Text(row, 0) + " " + list.Text(row, 1) + " " + list.Text(row, 3);
        list.reject();
    });
    Press(*w.txtEntry, Qt::Key_Return);
    EXPECT_EQ(BoxTexts(), QStringList{"That medicine was not posted to the patient."});
    EXPECT_EQ(listed, (QStringList{"Charge Slip C0001T - SANTOS, JUAN REYES", "C0001T 10001 10", "C0001T 10002 0"}));
}

TEST_F(ReturnWindowTest, TheEditBoxKeysMoveTheCursorAndDropWhatWasTyped)
{
    frmReturn& w = OpenReturns();
    PickAndReturn(w, "C0001T", "10001", "3");
    PickAndReturn(w, "C0001T", "10002", "1");
    struct Case {
        std::pair<int, int> from;
        Qt::Key key;
        std::pair<int, int> to;
    };
    const Case cases[] = {
        {{1, Code}, Qt::Key_End, {1, QtyReturned}},       {{1, QtyReturned}, Qt::Key_End, {2, Code}},
        {{2, Remarks}, Qt::Key_End, {3, Code}},           {{30, QtyReturned}, Qt::Key_End, {30, Code}},
        {{1, QtyReturned}, Qt::Key_Home, {1, Code}},      {{2, Remarks}, Qt::Key_Home, {2, QtyReturned}},
        {{2, Code}, Qt::Key_Home, {2, Code}},             {{1, QtyReturned}, Qt::Key_Up, {1, QtyReturned}},
        {{2, QtyReturned}, Qt::Key_Up, {1, QtyReturned}}, {{30, Code}, Qt::Key_Down, {30, Code}},
        {{1, Remarks}, Qt::Key_Down, {2, Remarks}},       {{1, QtyReturned}, Qt::Key_PageDown, {-1, QtyReturned}},
    };
    for (const Case& c : cases) {
        w.GoToCell(c.from.first, c.from.second);
        const QString before = w.Entry->Grid().TextMatrix(c.from.first, c.from.second);
        if (c.from.second == QtyReturned)
            Type(*w.txtEntry, "9");
        Press(*w.txtEntry, c.key);
        if (c.to.first > 0) {
            EXPECT_EQ(At(w), c.to) << c.from.first << "," << c.from.second << " key " << c.key;
        } else {
            EXPECT_GT(At(w).first, c.from.first) << "a page further down";
        }
        EXPECT_EQ(w.Entry->Grid().TextMatrix(c.from.first, c.from.second), before) << "the typed quantity is dropped";
        EXPECT_FALSE(w.txtEntry->isHidden());
    }
    EXPECT_EQ(w.Entry->Grid().TextMatrix(1, QtyReturned), "3");
    EXPECT_EQ(w.Entry->Grid().TextMatrix(1, Amount), "18.00");

    // Typing: nothing over Code, digits and the point over the quantity, capitals over the reason.
    struct Typed {
        int column;
        const char* keys;
        const char* shown;
    };
    for (const Typed& t : {Typed{Code, "10a9", ""}, Typed{QtyReturned, "1a.5/", "1.5"}, Typed{Remarks, "not used", "NOT USED"}}) {
        w.GoToCell(3, t.column);
        w.txtEntry->clear();
        Type(*w.txtEntry, QString::fromLatin1(t.keys));
        EXPECT_EQ(w.txtEntry->text(), t.shown) << t.column;
    }
    w.GoToCell(1, QtyReturned);
    EXPECT_EQ(w.txtEntry->maxLength(), 5);
    w.txtEntry->setText("2.5");
    w.Entry->UpDown_Change(true);
    EXPECT_EQ(w.txtEntry->text(), "3");
    w.Entry->UpDown_Change(false);
    EXPECT_EQ(w.txtEntry->text(), "2");
    EXPECT_EQ(w.Entry->Grid().TextMatrix(1, QtyReturned), "3") << "the up-down commits nothing";

    // Scrolling hides the box and drops a quantity typed but not committed.
    w.txtEntry->setText("10");
    w.flexMSEntry->verticalScrollBar()->setValue(w.flexMSEntry->verticalScrollBar()->maximum());
    EXPECT_TRUE(w.txtEntry->isHidden());
    EXPECT_TRUE(w.UpDown->isHidden());
    EXPECT_EQ(w.Entry->Grid().TextMatrix(1, QtyReturned), "3");
    EXPECT_EQ(w.txtEntry->text(), "");

    w.GoToCell(2, Code);
    Press(*w.txtEntry, Qt::Key_Escape);
    EXPECT_TRUE(w.cmdClose->hasFocus() || QApplication::focusWidget() == nullptr || !w.isActiveWindow());
    EXPECT_TRUE(BoxTexts().isEmpty()) << "Esc in the box only goes to Close";
}

TEST_F(ReturnWindowTest, DeleteRowANewCreditMemoAndClosingFollowTheRows)
{
    frmReturn& w = OpenReturns();
    PickAndReturn(w, "C0001T", "10001", "2");
    PickAndReturn(w, "C0001T", "10002", "1");
    w.GoToCell(2, QtyReturned);
    EXPECT_TRUE(w.cmdClearRow->isEnabled());
    Ui().Answer(ui::Button::Yes);
    w.cmdClearRow_Click();
    EXPECT_EQ(BoxTexts().last(), "Are you sure to delete the item?");
    EXPECT_EQ(Row(w, 2), "|||||||||||");
    EXPECT_EQ(w.lblPatInfo[6]->text(), " 12.00");
    EXPECT_FALSE(w.cmdClearRow->isEnabled());
    EXPECT_EQ(w.mshflexReturnDrugs->TextMatrix(1, Code), "10001");
    EXPECT_EQ(w.mshflexReturnDrugs->Rows(), 2);
    const int boxes = int(BoxTexts().size());
    w.cmdClearRow_Click();
    EXPECT_EQ(BoxTexts().size(), boxes) << "an empty row asks nothing";

    // Another number blanks every row but its charge slip.
    w.SetCreditMemoCaption(" CM000005");
    EXPECT_EQ(Row(w, 1), "C0001T|||||||||||");
    EXPECT_TRUE(w.IsEmptyRow(1));
    EXPECT_FALSE(w.cmdPrintSave->isEnabled());

    // Closing: with only incomplete rows one question; with a complete one, the second.
    Ui().Answer(ui::Button::Yes);
    w.cmdClose_Click();
    EXPECT_EQ(BoxTexts().last(), "Are you sure to leave this window?");
    EXPECT_FALSE(w.isVisible());
    frmReturn& again = OpenReturns();
    PickAndReturn(again, "C0001T", "10001", "2");
    Ui().Answer(ui::Button::Yes);
    Ui().Answer(ui::Button::No);
    again.cmdClose_Click();
    EXPECT_EQ(BoxTexts().last(), "You have unsaved entry.  Do you wish to exit?");
    EXPECT_TRUE(again.isVisible());
}

TEST_F(ReturnWindowTest, PostingWritesTheReturnPrintsItsSlipAndStartsAfresh)
{
    SetHospital("IsAllowSupervisorCodeForCancellationOfCharges", 1);
    frmReturn& w = OpenReturns();
    PickAndReturn(w, "C0001T", "10001", "2");
    PickAndReturn(w, "C0001T", "10002", "1");
    DialogResultsForTests().ValidationRemarks = QStringLiteral("OLD REASON");
    SignWithReason("PATIENT WENT HOME");
    AddUser("SUP1", "CRUZ", "ELENA", "", "sup-code");
    GrantRights("SUP1", "|29");
    Ui().OnModal(QStringLiteral("frmSupervisorAccessCode"), [](QDialog& dialog) {
        auto& window = static_cast<frmSupervisorAccessCode&>(dialog);
        window.txtUserID->setText("SUP1");
        window.txtAccessCode->setText("sup-code");
        window.cmdOption_Click(0);
    });
    CloseSlip();
    w.cmdPrintSave_Click();
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join('|').toStdString();
    EXPECT_EQ(Written(), "card 2 log 2 comm 2 adjust 2 staged 2");
    EXPECT_EQ(Db().Open("SELECT COUNT(*) FROM STATION..tbBillAdjustInfo WHERE SupervisorID = 'SUP1' AND Remarks = 'PATIENT WENT HOME' "
                        "AND RefNum = 'CM000001'")
                  .Int(0),
              2)
        << "the return records its own reason, not the approval's mark";
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& slip = Reports().Openings()[0];
    EXPECT_EQ(slip.caption, "Reprint Credit Memo Slip");
    EXPECT_EQ(slip.outcome, reports::Opening::Outcome::ShownModal);
    EXPECT_EQ(slip.values.size(), 11);
    EXPECT_EQ(slip.values.mid(1, 7), (QVariantList{idNum, "", hospNum, "INITIAL", "DELA CRUZ, JUANA SANTOS", TestUser(), "CM000001"}));
    EXPECT_EQ(slip.values[10], "PATIENT WENT HOME");
    // The reloaded window shows the next number and empty rows.
    EXPECT_EQ(w.lblPatInfo[5]->text(), " CM000002");
    EXPECT_TRUE(w.IsEmptyRow(1));
    EXPECT_EQ(w.lblPatInfo[6]->text(), "");
    EXPECT_FALSE(w.cmdPrintSave->isEnabled());
}

// The sign-in takes user codes of up to 20 characters, and the credit memo's staging procedure keeps the
// first 10, as the hospital's server cuts its arguments: a return by a user of 15 posts, and its slip prints
// the lines staged under that user with the whole code.
TEST_F(ReturnWindowTest, AReturnByAUserOfFifteenCharactersPostsAndPrintsItsSlip)
{
    const QString user = QStringLiteral("NURSEJOSEFINA01");
    AddUser(user, QStringLiteral("SANTOS"), QStringLiteral("JOSEFINA"), QString(), QStringLiteral("long-code"));
    frmReturn& w = OpenReturns();
    PickAndReturn(w, "C0001T", "10001", "2");
    Ui().OnModal(QStringLiteral("frmTransaction_UserValidation"), [user](QDialog& dialog) {
        auto& window = static_cast<frmTransaction_UserValidation&>(dialog);
        window.txtUserID->setText(user);
        window.txtAccessCode->setText(QStringLiteral("long-code"));
        window.txtRemarks->setPlainText(QStringLiteral("PATIENT WENT HOME"));
        window.cmdOK_Click();
    });
    CloseSlip();
    w.cmdPrintSave_Click();
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join('|').toStdString();
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT UserID FROM INVENTORY..tbPharmaCMPrint")).Text(0), QStringLiteral("NURSEJOSEF"));
    ASSERT_EQ(Reports().Openings().size(), 1);
    const QString printed = Reports().Openings()[0].report->Document().toPlainText();
    EXPECT_TRUE(printed.contains(QStringLiteral("C0001T"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("(NURSEJOSEFINA01)"))) << printed.toStdString();
}

// The stock card's DoctorID is a code of at most 10 characters: a return keeps the attending doctor's code
// there, while the header shows his name (longer than the column, as most doctors' names are).
TEST_F(ReturnWindowTest, TheStockCardKeepsTheAttendingDoctorsCodeAndTheHeaderHisName)
{
    const QString doctor = build::AddDoctor(Db(), {.DoctorID = QStringLiteral("D0417"), .LastName = QStringLiteral("VILLANUEVA"),
                                                   .FirstName = QStringLiteral("ROSARIO")});
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DoctorID1 = ? WHERE IDNum = ?"), {doctor, idNum});
    frmReturn& w = OpenReturns();
    EXPECT_EQ(w.lblPatInfo[3]->text(), " VILLANUEVA, ROSARIO");
    PickAndReturn(w, "C0001T", "10001", "2");
    PickAndReturn(w, "C0001T", "10002", "1");
    SignWithReason("PATIENT WENT HOME");
    CloseSlip();
    w.cmdPrintSave_Click();
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join('|').toStdString();
    db::Recordset card = Db().Open(QStringLiteral("SELECT ItemId, DoctorID FROM INVENTORY..tbInvStockcard WHERE TransType = 'C' ORDER BY ItemId"));
    QStringList rows;
    for (; !card.Eof(); card.MoveNext())
        rows << card.Text(0) + QLatin1Char(' ') + card.Text(1);
    EXPECT_EQ(rows, (QStringList{"10001 D0417", "10002 D0417"}));
    EXPECT_EQ(w.lblPatInfo[3]->text(), " VILLANUEVA, ROSARIO") << "the reloaded header";
}

// An admission's attending doctor is its stay's first (AttendingDr1): his code goes to the stock card as an ER
// visit's doctor's does, his name to the header.
TEST_F(ReturnWindowTest, AnAdmissionsReturnKeepsItsAttendingDoctorsCode)
{
    const QString doctor = build::AddDoctor(Db(), {.DoctorID = QStringLiteral("D0523"), .LastName = QStringLiteral("SALCEDO"),
                                                   .FirstName = QStringLiteral("ERWIN")});
    const QString other = build::AddDoctor(Db(), {.DoctorID = QStringLiteral("D0524")});
    idNum = build::AddAdmission(Db(), {.HospNum = hospNum, .patient = {{"AttendingDr1", doctor}, {"AttendingDr2", other},
                                                                        {"AdmittingDr", other}, {"RoomID", "301"}}});
    Charge("C0003T", "10001", "20", 6, 36);
    frmReturn& w = OpenReturns();
    EXPECT_EQ(w.lblPatInfo[9]->text(), " " + idNum);
    EXPECT_EQ(w.lblPatInfo[3]->text(), " SALCEDO, ERWIN");
    PickAndReturn(w, "C0003T", "10001", "2");
    SignWithReason("NOT GIVEN");
    CloseSlip();
    w.cmdPrintSave_Click();
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join('|').toStdString();
    const db::Recordset card =
        Db().Open(QStringLiteral("SELECT IDNum, DoctorID FROM INVENTORY..tbInvStockcard WHERE TransType = 'C' AND ItemId = '10001'"));
    ASSERT_EQ(card.RecordCount(), 1);
    EXPECT_EQ(card.Text(0), idNum);
    EXPECT_EQ(card.Text(1), doctor);
}

TEST_F(ReturnWindowTest, RequestModeSendsOnlyTheRequestsAndPrintsNoSlip)
{
    SetSwitch("NoDirectReturnSupplies", "1");
    frmReturn& w = OpenReturns(true);
    EXPECT_EQ(w.windowTitle(), "Post Returned Supplies");
    EXPECT_EQ(w.cmdPrintSave->text(), "&Send");
    EXPECT_FALSE(w.cmdRevoke->isHidden());
    EXPECT_EQ(w.cmdPosted->text(), "List of Posted Supplies");
    PickAndReturn(w, "C0001T", "20001", "1");
    // Where no reason is asked for, an earlier window's reason is not this request's.
    DialogResultsForTests().ValidationRemarks = QStringLiteral("OLD REASON");
    SignWithReason("");
    w.cmdPrintSave_Click();
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join('|').toStdString();
    EXPECT_EQ(Written(), "card 0 log 0 comm 1 adjust 0 staged 0");
    EXPECT_EQ(Db().Open("SELECT ISNULL(Remarks, '') FROM INVENTORY..TBPHARMACOMMUNICATION").Text(0), "");
    EXPECT_TRUE(Reports().Openings().isEmpty());
    EXPECT_EQ(w.lblPatInfo[5]->text(), " CM000002") << "a request uses up its number too";
    // The pending list shows the request just sent, under the header of this window.
    QStringList shown;
    Ui().OnModal(QStringLiteral("frmPendingReturnedItems"), [&shown](QDialog& dialog) {
        auto& pending = static_cast<frmPendingReturnedItems&>(dialog);
        shown << pending.IdNum() << pending.lblPatInfo[0]->text().trimmed();
        for (int column = 2; column < pending.grdPending->columnCount(); ++column)
            shown << pending.grdPending->item(0, column)->text();
        dialog.close();
    });
    w.cmdRevoke_Click();
    EXPECT_EQ(shown, (QStringList{idNum, hospNum, "C0001T", "20001", "IV CANNULA GAUGE 22", "1", "95", "PENDING", "CM000001"}));
}

TEST_F(ReturnWindowTest, TheQuestionsBeforePostingAndAFailureWriteNothingAndKeepTheRows)
{
    struct Case {
        const char* name;
        std::function<void()> script;
        const char* lastBox;
        const char* written;
    };
    const char* kNothing = "card 0 log 0 comm 0 adjust 0 staged 0";
    const Case cases[] = {
        {"validation refused",
         [this] {
             ScriptValidation(false);
             Ui().Answer(ui::Button::No);
         },
         "Selected transaction(s) will not be saved. \r\nAre you sure you want to return this medicine(s)?", kNothing},
        {"a line without its quantity, Yes",
         [this] {
             SignWithReason("X");
             Ui().Answer(ui::Button::Yes);
         },
         "Row  2 can't be saved. Please enter the quantity to be returned. Do you want to enter the quantity now?", kNothing},
        {"a line without its quantity, No",
         [this] {
             SignWithReason("X");
             Ui().Answer(ui::Button::No);
             CloseSlip();
         },
         "Row  2 can't be saved. Please enter the quantity to be returned. Do you want to enter the quantity now?",
         "card 1 log 1 comm 1 adjust 1 staged 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmReturn& w = OpenReturns();
        PickAndReturn(w, "C0001T", "10001", "2");
        ScriptPick("C0001T", "10002");
        Press(*w.txtEntry, Qt::Key_Return);
        c.script();
        w.cmdPrintSave_Click();
        EXPECT_EQ(BoxTexts().last(), c.lastBox) << BoxTexts().join(" | ").toStdString();
        EXPECT_EQ(Written(), c.written);
        frmReturn::Unload();
    }

    // A server failure names the line, writes nothing, keeps the rows and the number.
    frmReturn& w = OpenReturns();
    PickAndReturn(w, "C0001T", "10002", "1");
    SignWithReason("X");
    const QString before = Written();
    {
        FailingStatements failing(Db(), QStringLiteral("sp_Nurse_Append_tbBillAdjustInfo"), FailingStatements::Transactions::Pass);
        Ui().Answer(ui::Button::Ok);
        w.cmdPrintSave_Click();
    }
    EXPECT_EQ(BoxTexts().last(), "Row  1 (10002): " + FailingStatements::Text() + "\n\nPlease notify your IT department.")
        << BoxTexts().join(" | ").toStdString();
    EXPECT_EQ(Written(), before);
    EXPECT_EQ(w.Entry->Grid().TextMatrix(1, QtyReturned), "1");
    EXPECT_EQ(w.lblPatInfo[5]->text(), " CM000002");
    EXPECT_TRUE(w.cmdPrintSave->isEnabled());
}

// The grid works its amounts out, but it holds text: an amount the server reads as no number is the standard
// error box of its row, with the server's message, and nothing is written.
TEST_F(ReturnWindowTest, AnAmountThatIsNoNumberIsItsRowsErrorBoxAndWritesNothing)
{
    frmReturn& w = OpenReturns();
    PickAndReturn(w, "C0001T", "10002", "1");
    w.Entry->Grid().SetTextMatrix(1, Amount, QStringLiteral("1e308"));
    SignWithReason("X");
    const QString before = Written();
    Ui().Answer(ui::Button::Ok);
    w.cmdPrintSave_Click();
    EXPECT_EQ(BoxTexts().last(), "Row  1 (10002): Error converting data type varchar to numeric.\n\nPlease notify your IT department.")
        << BoxTexts().join(" | ").toStdString();
    EXPECT_EQ(Written(), before);
    EXPECT_TRUE(w.cmdPrintSave->isEnabled());
}

// A reason typed with the signature that the return's stock card cannot keep (too long, or holding a
// damaged character) is named with its box, and for a long one its limit, before the supervisor is asked:
// nothing is written, and the lines stay for another try.
TEST_F(ReturnWindowTest, AReasonTheServerCannotKeepIsNamedBeforeTheSupervisorAndNothingIsWritten)
{
    SetHospital("IsAllowSupervisorCodeForCancellationOfCharges", 1);
    const int limit = Db().Open("SELECT COL_LENGTH('INVENTORY..tbInvStockcard', 'Remarks')").Int(0);
    ASSERT_GT(limit, 0);
    const QString damaged = QStringLiteral("NOT USED ") + QChar(0xD83D);
    const struct {
        const char* what;
        QString reason;
        QString said;
    } cases[] = {
        {"one character too many", QString(limit + 1, u'7'),
         reason_refusals::TooLong(limit)},
        {"a damaged character", damaged, session::DamagedTextRefusal({{QStringLiteral("the reason"), damaged}})},
    };
    frmReturn& w = OpenReturns();
    PickAndReturn(w, "C0001T", "10001", "2");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SignWithReason(c.reason);
        Ui().Answer(ui::Button::Ok);
        w.cmdPrintSave_Click();
        ASSERT_FALSE(BoxTexts().isEmpty());
        EXPECT_EQ(BoxTexts().last().toStdString(), c.said.toStdString());
        EXPECT_EQ(Written(), "card 0 log 0 comm 0 adjust 0 staged 0");
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_EQ(Ui().PendingModals(), QStringList()) << "the supervisor was asked";
        EXPECT_TRUE(w.cmdPrintSave->isEnabled());
    }
}

}  // namespace
