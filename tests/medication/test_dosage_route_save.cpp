// Sending the lines of the windows with a typed dosage or the route: what each request carries and where
// the typed dosage goes, the refusals before anything is written, the visit's state checked again inside
// the transaction, a fault at each step, and an approval that belongs to another window.
#include <memory>
#include <vector>

#include "medication/WardRequestOpeners.h"
#include "platform/db/DbError.h"
#include "tests/medication/DosageRouteColumns.h"
#include "tests/medication/WardRequestFixture.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/DialogKeyForTests.h"

namespace {

using namespace medication;

// Three lines: paracetamol by code, ibuprofen by its generic name, and amoxicillin marked STAT, each with
// a dosage code and, in the dosage window, the dosage as typed.
class DosageRouteSaveTest : public WardRequestTest {
protected:
    void SetUp() override
    {
        WardRequestTest::SetUp();
        SetHospital("Bygeneric", 1);
    }
    void EnterLines(WardRequestWindow& w)
    {
        const bool dosage = w.Kind().detail == ItemDetail::Dosage;
        const char* lines[][3] = {{"10001", "TID", "1 tab"}, {"901", "TID", "2 tabs"}, {"10002", "Q2", "1 cap"}};
        for (int line = 0; line < 3; ++line) {
            Click(w, line + 1, kCode);
            Enter(w, lines[line][0]);
            Enter(w, lines[line][1]);
            Enter(w, dosage ? lines[line][2] : "typed over the route");
        }
        Click(w, 3, kQty);
        Enter(w, "2");
        Click(w, 3, kStat);
        Enter(w, "Y");
    }
    // "ItemID code=ItemText stat generic frequency|log-book frequency" for each request, in the order made.
    QStringList Sent()
    {
        QStringList rows;
        for (db::Recordset rs = Db().Open(QStringLiteral("SELECT C.ItemID, C.ItemText, C.Stat, ISNULL(C.Generic, ''), ISNULL(C.Frequency, ''), "
                                                         "ISNULL(L.Frequency, ''), C.Quantity, C.Amount FROM STATION..tbNurseCommunicationFile C "
                                                         "JOIN STATION..tbNurseLogBook L ON L.RequestNum = C.RequestNum "
                                                         "WHERE C.IDNum = ? ORDER BY C.RequestNum"),
                                          {idNum});
             !rs.Eof(); rs.MoveNext())
            rows << QStringLiteral("%1 %2 %3 q%4 a%5 g%6 [%7|%8]")
                        .arg(rs.Text(0), rs.Text(1), rs.Text(2), rs.Text(6), rs.Text(7), rs.Text(3), rs.Text(4), rs.Text(5));
        return rows;
    }
    int Written()
    {
        return CountRows(QStringLiteral("STATION..tbNurseCommunicationFile")) + CountRows(QStringLiteral("STATION..tbNurseLogBook")) +
               CountRows(QStringLiteral("STATION..tbBillAdjustInfo"));
    }
};

TEST_F(DosageRouteSaveTest, EachLineIsSentWithItsOwnStatAndOnlyTheDosageWindowKeepsTheTypedDosage)
{
    struct Case {
        const char* window;
        QStringList sent;
    };
    const Case cases[] = {
        {"dosage",
         {"10001 TID N q3 a6 g [1 tab|1 tab]", "901 TID N q3 a0 g1 [2 tabs|2 tabs]", "10002 Q2 Y q2 a28 g [1 cap|1 cap]"}},
        {"route", {"10001 TID N q3 a6 g [|TID]", "901 TID N q3 a0 g1 [|TID]", "10002 Q2 Y q2 a28 g [|Q2]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseCommunicationFile"));
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseLogBook"));
        const bool dosage = QLatin1String(c.window) == QLatin1String("dosage");
        WardRequestWindow& w = dosage ? static_cast<WardRequestWindow&>(OpenVariant<frmPHEntrywithDosage>())
                                      : OpenVariant<frmPHEntrywithRouting>();
        EnterLines(w);
        AnswerSaveDialogs();
        w.cmdMedOption_Click(0);
        EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_FALSE(w.isVisible());
    }
}

// The dosage is stored as typed; an apostrophe, which the server would read as the end of the text, is
// stored as a backquote; an item name with an apostrophe goes as it reads.
TEST(WardRequestFrequency, AnApostropheInATypedDosageIsStoredAsABackquote)
{
    EXPECT_EQ(FrequencyText(QStringLiteral("1 tab at 8 o'clock")), "1 tab at 8 o`clock");
    EXPECT_EQ(FrequencyText(QStringLiteral("½ tab")), "½ tab");
}

TEST_F(DosageRouteSaveTest, AnItemNameWithAnApostropheIsSentAsItReads)
{
    item("10009", "RINGER'S LACTATE", "1 L", "20", 30, 100, 120);
    frmPHEntrywithDosage& w = OpenVariant<frmPHEntrywithDosage>();
    Enter(w, "10009");
    Enter(w, "TID");
    Enter(w, "1 bottle");
    AnswerSaveDialogs();
    w.cmdMedOption_Click(0);
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT Description FROM STATION..tbNurseCommunicationFile WHERE IDNum = ?"), {idNum}).Text(0),
              "RINGER'S LACTATE");
}

struct CellEdit {
    int row;
    int column;
    const char* text;
};

struct LineRefusal {
    const char* what;
    std::vector<CellEdit> edits;
    const char* message;
};

// The lines are tested top to bottom, each for its dosage code, its quantity and its typed dosage in that
// order; the first fault found is the one told.
TEST_F(DosageRouteSaveTest, TheFirstIncompleteLineStopsTheSaveBeforeAnyDialog)
{
    const LineRefusal cases[] = {
        {"no dosage code", {{2, kDosage, " "}}, "Please provide dosage for IBUPROFEN(ANALGESICS)."},
        {"no quantity", {{2, kQty, ""}}, "Please enter quantity to request for IBUPROFEN(ANALGESICS)."},
        {"no typed dosage", {{3, kDetail, ""}}, "Dosage cannot be empty!"},
        {"the dosage code before the typed dosage", {{2, kDetail, ""}, {2, kDosage, ""}}, "Please provide dosage for IBUPROFEN(ANALGESICS)."},
        {"an earlier line first", {{1, kDetail, ""}, {2, kQty, ""}}, "Dosage cannot be empty!"},
    };
    for (const LineRefusal& c : cases) {
        SCOPED_TRACE(c.what);
        frmPHEntrywithDosage::Unload();
        const int before = int(Ui().Boxes().size());
        frmPHEntrywithDosage& w = OpenVariant<frmPHEntrywithDosage>();
        EnterLines(w);
        for (const CellEdit& edit : c.edits)
            w.Grid().SetTextMatrix(edit.row, edit.column, QString::fromLatin1(edit.text));
        Ok();
        w.cmdMedOption_Click(0);
        EXPECT_EQ(BoxTexts().mid(before), QStringList{c.message});
        EXPECT_TRUE(Ui().ModalsRun().isEmpty());
        EXPECT_TRUE(w.isVisible());
    }
    EXPECT_EQ(Written(), 0);
}

// While the nurse picks the doctor, another workstation sends the final discharge order or the pharmacy
// clears the visit: the save checks again inside its transaction, writes nothing and keeps the lines.
TEST_F(DosageRouteSaveTest, AFinalOrderOrAClearanceMadeElsewhereAfterTheChecksRefusesTheSave)
{
    SetStation("NoRequestingAfterFinalNotice", 1);
    struct Case {
        const char* what;
        QString table;
        QVariantMap row;
        QString message;
    };
    const Case cases[] = {
        {"final order", QStringLiteral("STATION..tbNurseDischargeNotice"),
         {{"IDNUM", idNum}, {"HOSPNUM", hospNum}, {"RECORDSTATUS", "F"}},
         "Final discharge order was already sent for DELA PAZ, ROSA.\r\n\r\nYou have to revoke the discharge order to send additional requests."},
        {"cleared", QStringLiteral("STATION..tbNurseDepartmentClearance"),
         {{"IDNum", idNum}, {"RevenueID", "PH"}, {"ClearDate", QDateTime(QDate(2026, 12, 14), QTime(9, 0))}, {"ClearedBy", "PHARM1"}},
         "Patient is already cleared by (Pharmacy Department). If you have requests to make, notify the Billing staff immediately for "
         "further instructions."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseDischargeNotice"));
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseDepartmentClearance"));
        frmPHEntrywithDosage::Unload();
        frmPHEntrywithDosage& w = OpenVariant<frmPHEntrywithDosage>();
        EnterLines(w);
        const int before = int(Ui().Boxes().size());
        DoctorPickedWhile([this, &c] { InsertRow(c.table, c.row); });
        ScriptValidation(true);
        Ok();
        w.cmdMedOption_Click(0);
        EXPECT_EQ(BoxTexts().mid(before), QStringList{c.message});
        EXPECT_EQ(Written(), 0);
        EXPECT_EQ(Db().TransactionLevel(), 0);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.Grid().TextMatrix(3, kCode), "10002");
    }
}

// A failure at any step, the commit included, leaves no request, log-book row or adjustment of the save,
// tells why, and keeps the lines for another try.
TEST_F(DosageRouteSaveTest, AFaultAtAnyStepWritesNothingAndKeepsTheLines)
{
    struct CommitFails : FailingStatements {
        using FailingStatements::FailingStatements;
        void CommitOutermost() override { throw db::DbError(Text()); }
    };
    struct Case {
        const char* step;
        const char* fragment;
        int passFirst;
        bool atCommit;
    };
    const Case cases[] = {
        {"the second line's request", "Nurse_AppendNurseLogBook", 1, false},
        {"a Frequency update", "SET Frequency", 3, false},
        {"the commit", "no statement names this", 0, true},
    };
    frmPHEntrywithDosage& w = OpenVariant<frmPHEntrywithDosage>();
    EnterLines(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        AnswerSaveDialogs();
        Ok();
        {
            std::unique_ptr<FailingStatements> fault =
                c.atCommit ? std::make_unique<CommitFails>(Db(), QLatin1String(c.fragment), FailingStatements::Transactions::Pass)
                           : std::make_unique<FailingStatements>(Db(), QLatin1String(c.fragment), FailingStatements::Transactions::Pass);
            fault->PassFirst(c.passFirst);
            w.cmdMedOption_Click(0);
            if (!c.atCommit) {
                EXPECT_EQ(fault->Failures(), 1);
            }
        }
        EXPECT_EQ(Ui().Boxes().last().text, "Error While Saving Pharmacy Requests  " + FailingStatements::Text());
        EXPECT_EQ(Written(), 0);
        EXPECT_EQ(Db().TransactionLevel(), 0);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.Grid().TextMatrix(2, kDetail), "2 tabs");
    }
    AnswerSaveDialogs();
    w.cmdMedOption_Click(0);
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseCommunicationFile")), 3);
}

// An approval given in another window, before this one opened or while it is open, is not this save's: the
// entry asks for none, so no bill adjustment is written.
TEST_F(DosageRouteSaveTest, AnApprovalHeldFromAnotherWindowWritesNoBillAdjustment)
{
    SetSwitch("NurseShowDosage", "1");
    LoadHospitalSettings();
    DialogResultsForTests().SupervisorEmployeeCode = QStringLiteral("SUP1");
    DialogResultsForTests().ValidationRemarks = QStringLiteral("FOR THE CHARGE WINDOW");
    Ui().OnModal(QStringLiteral("frmPHEntrywithDosage"), [this](QDialog& dialog) {
        auto& w = static_cast<frmPHEntrywithDosage&>(dialog);
        w.show();
        DialogResultsForTests().SupervisorEmployeeCode = QStringLiteral("SUP2");
        DialogResultsForTests().ValidationRemarks = QStringLiteral("FOR THE RETURNS WINDOW");
        EnterLines(w);
        AnswerSaveDialogs();
        w.cmdMedOption_Click(0);
    });
    OpenPharmacyRequestEntry(false, idNum, hospNum, {header, QStringLiteral("ACC-1")});
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseCommunicationFile")), 3);
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbBillAdjustInfo")), 0);
}

}  // namespace
