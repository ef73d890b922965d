// The list of posted medicines and supplies: its totals, its rows and the reprint of a credit memo slip.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

#include "components/login/SharedConnection.h"
#include "medication/returns/PostedListData.h"
#include "medication/returns/PostedListRules.h"
#include "medication/returns/frmListPosted.h"
#include "platform/db/ServerClock.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/medication/returns/ReturnsFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingStatements.h"

using namespace medication::returns;

namespace {

TEST(PostedListRules, TotalsCountIssuedAdjustedAndEverythingElseAsReturned)
{
    struct Posting {
        const char* kind;
        const char* amount;
    };
    struct Case {
        std::vector<Posting> postings;
        const char* posted;
        const char* returned;
        const char* adjusted;
        const char* total;
    };
    const Case cases[] = {
        {{{"Issued", "1,500.00"}, {"Returned", "200"}, {"Adjusted", "100"}}, "1,500.00", "200.00", "100.00", "1,200.00"},
        {{{"issued", "1,234.50"}, {" ISSUED ", "250"}, {"Issued", ""}}, "1,484.50", "0.00", "0.00", "1,484.50"},
        // Any kind but issued or adjusted is a return, an empty one too; a cell that starts with no number is 0.
        {{{"RETURNED", "10"}, {"", "5"}, {"Lost", "2.5"}, {"returned", "n/a"}}, "0.00", "17.50", "0.00", "-17.50"},
        // The stock card keeps an adjustment, and an older return, as a negative amount: each comes off.
        {{{"Issued", "440.00"}, {"adjusted", "-440.00"}, {"Issued", "1,000"}, {"Returned", "-40.00"}}, "1,440.00", "40.00", "440.00",
         "960.00"},
        {{}, "0.00", "0.00", "0.00", "0.00"},
    };
    for (const Case& c : cases) {
        PostedTotals totals;
        for (const Posting& p : c.postings)
            totals.Add(QString::fromLatin1(p.kind), QString::fromLatin1(p.amount));
        EXPECT_EQ(QStringList({TotalText(totals.posted), TotalText(totals.returned), TotalText(totals.adjusted), TotalText(totals.Total())}),
                  QStringList({c.posted, c.returned, c.adjusted, c.total}))
            << c.postings.size() << " postings, first " << (c.postings.empty() ? "" : c.postings[0].kind);
    }
}

TEST(PostedListRules, OnlyAReturnWrittenReturnedReprintsAndTheSlipNamesItsItems)
{
    for (const char* kind : {"Returned", " Returned "})
        EXPECT_TRUE(IsReprintable(QString::fromLatin1(kind))) << kind;
    for (const char* kind : {"RETURNED", "returned", "Issued", "Adjusted", ""})
        EXPECT_FALSE(IsReprintable(QString::fromLatin1(kind))) << kind;

    struct Case {
        const char* name;
        const char* description;
        const char* generic;
        const char* classCode;
        const char* classification;
        const char* text;
    };
    const Case cases[] = {
        {" BIOGESIC ", "500 MG TABLET ", " PARACETAMOL", "AN", "ANALGESICS", "PARACETAMOL 500 MG TABLET (BIOGESIC)"},
        {"IV CANNULA", "GAUGE 22", "  ", "", "", "IV CANNULA GAUGE 22"},
        {"ROCEPHIN", "1 G VIAL", "CEFTRIAXONE", "I", " INJECTABLES ", "CEFTRIAXONE 1 G VIAL (ROCEPHIN) (INJECTABLES)"},
        {"PLAIN NSS", "1 L", "", " I ", "INJECTABLES", "PLAIN NSS 1 L (INJECTABLES)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CreditMemoItemText(c.name, c.description, c.generic, c.classCode, c.classification), QString::fromLatin1(c.text)) << c.name;
}

// The fixture's visit after a direct return of paracetamol (2 for 12) and amoxicillin (1 for 14) from slip
// C0001T under CM000001, for the reason "NOT USED", and slip C0002T's paracetamol adjusted off in full.
class PostedListTest : public ReturnsTest {
protected:
    void SetUp() override
    {
        ReturnsTest::SetUp();
        ReturnPostingInput in = Input(false, false);
        in.lines = {Line(1, "C0001T", "10001", "10", "2", "12.00"), Line(2, "C0001T", "10002", "2", "1", "14.00")};
        EXPECT_EQ(PostReturn(Db(), Drug(), in).creditMemo, "CM000001");
        Db().Execute("DELETE FROM INVENTORY..tbPharmaCMPrint");  // the first print's lines
        InsertRow("INVENTORY..tbInvStockcard", {{"HospNum", hospNum}, {"IDNum", idNum}, {"ItemId", "10001"}, {"LocationID", "20"},
                                                 {"RevenueID", "PH"}, {"RefNum", "C0002T"}, {"TransDate", FixedNow()}, {"TransType", "D"},
                                                 {"Quantity", -4}, {"Amount", -24}, {"UserID", "ERNURSE"}, {"Remarks", "ORDER CANCELLED"}});
    }
    void TearDown() override
    {
        frmListPosted::Unload();
        frmReturn::Unload();
        ReturnsTest::TearDown();
    }
    frmListPosted& OpenList(const QString& id, bool supplies = false)
    {
        frmListPosted& w = frmListPosted::Instance();
        w.isCSRMode = supplies;
        w.IdNum = id;
        w.show();
        w.Form_Load();
        return w;
    }
    static QString Cell(const frmListPosted& w, int row, int column)
    {
        const QTableWidgetItem* item = w.flexMSHList->item(row, column);
        return item ? item->text() : QString();
    }
    static int RowOf(const frmListPosted& w, const QString& kind, const QString& code)
    {
        for (int row = 0; row < w.flexMSHList->rowCount(); ++row)
            if (Cell(w, row, frmListPosted::KindColumn) == kind && Cell(w, row, 4) == code)
                return row;
        return -1;
    }
    static void Click(frmListPosted& w, int row)
    {
        w.flexMSHList->setCurrentCell(row, 2);
        w.flexMSHList_Click();
    }
    void CloseSlip()
    {
        Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.close(); });
    }
    static QString Totals(const frmListPosted& w)
    {
        return QStringList{w.lblTotalPosted->text(), w.lblTotalReturn->text(), w.lblAdjusted->text(), w.lblTotal->text()}.join(" | ");
    }
    QStringList Staged(const QString& workstation = db::WorkstationName())
    {
        QStringList lines;
        db::Recordset rs = Db().Open("SELECT UserID, RefNum, Description, Quantity, Amount, ChargeSlip, QtyIssued, IDNum "
                                     "FROM INVENTORY..tbPharmaCMPrint WHERE Workstation = ? ORDER BY Description",
                                     {workstation});
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (int field = 0; field < rs.FieldCount(); ++field)
                cells << rs.Text(field);
            lines << cells.join('|');
        }
        return lines;
    }
};

TEST_F(PostedListTest, TheVisitsMedicinesAreListedWithTheirTotalsAndEachRowsRemark)
{
    frmListPosted& w = OpenList(QStringLiteral(" ") + idNum + QStringLiteral(" "));
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join('|').toStdString();
    EXPECT_EQ(w.windowTitle(), "List of Posted Medicines");
    EXPECT_EQ(w.fraList->title(), "List of Posted Medicines");
    EXPECT_EQ(w.lblPatInfo[7]->text(), " " + idNum);
    EXPECT_EQ(w.lblPatInfo[0]->text(), " " + hospNum);
    ASSERT_EQ(w.flexMSHList->columnCount(), 14);
    ASSERT_EQ(w.flexMSHList->rowCount(), 6) << "three issues, two returns and the adjustment; no supplies";
    EXPECT_TRUE(w.flexMSHList->isColumnHidden(12));
    EXPECT_TRUE(w.flexMSHList->isColumnHidden(13));
    EXPECT_FALSE(w.flexMSHList->isColumnHidden(11));

    // Issued 60 + 28 + 24, returned 12 + 14, adjusted 24 (kept as -24).
    EXPECT_EQ(Totals(w), "112.00 | 26.00 | 24.00 | 62.00");
    const int returned = RowOf(w, "Returned", "10002");
    const int issued = RowOf(w, "Issued", "10002");
    const int adjusted = RowOf(w, "Adjusted", "10001");
    ASSERT_GE(returned, 0);
    ASSERT_GE(issued, 0);
    ASSERT_GE(adjusted, 0);
    EXPECT_EQ(Cell(w, returned, frmListPosted::RefColumn), "CM000001");
    EXPECT_EQ(Cell(w, issued, frmListPosted::RefColumn), "C0001T");
    EXPECT_EQ(Cell(w, adjusted, frmListPosted::AmountColumn), "-24.00");

    // Only a return's row can reprint its credit memo.
    EXPECT_FALSE(w.cmdPrint->isEnabled());
    Click(w, returned);
    EXPECT_TRUE(w.cmdPrint->isEnabled());
    Click(w, issued);
    EXPECT_FALSE(w.cmdPrint->isEnabled());

    // The current cell stands out; the one left goes back to the window's colour.
    EXPECT_EQ(w.flexMSHList->item(issued, 2)->background().color(), w.palette().color(QPalette::ToolTipBase));
    Click(w, adjusted);
    EXPECT_EQ(w.flexMSHList->item(issued, 2)->background().color(), w.palette().color(QPalette::Window));

    // The mouse over a row shows that row's remark; below the last row the tip stays.
    const auto hover = [&w](int y) {
        QMouseEvent move(QEvent::MouseMove, QPointF(20, y), w.flexMSHList->viewport()->mapToGlobal(QPointF(20, y)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w.flexMSHList->viewport(), &move);
        return w.flexMSHList->toolTip();
    };
    EXPECT_EQ(hover(w.flexMSHList->rowViewportPosition(returned) + 2), "NOT USED");
    EXPECT_EQ(hover(w.flexMSHList->rowViewportPosition(adjusted) + 2), "ORDER CANCELLED");
    EXPECT_EQ(hover(w.flexMSHList->rowViewportPosition(5) + w.flexMSHList->rowHeight(5) + 40), "ORDER CANCELLED");
}

// The columns take their widths from the grid's own width once it has one: opened as the returns window
// opens it (loaded, then shown) and again after the window is made wider, each column is its share of the
// grid, in elevenths, and a drug's name fits its column.
TEST_F(PostedListTest, ColumnsTakeTheirShareOfTheGridOnceItIsShown)
{
    frmListPosted& w = frmListPosted::Instance();
    w.IdNum = idNum;
    w.Form_Load();
    const auto check = [&w](const char* when) {
        SCOPED_TRACE(when);
        const double unit = w.flexMSHList->width() / 11.0;  // pixels
        const double shares[] = {1, 1, 3, 3, 1, 1, 1, 1, 1, 3, 3, 1};
        const double twips[] = {200, 100, -100, -100, 0, 100, 0, 0, 0, -100, -100, 0};
        for (int column = 0; column < 12; ++column)
            EXPECT_NEAR(w.flexMSHList->columnWidth(column), shares[column] * unit + twips[column] / 15.0, 2.0) << "column " << column;
        EXPECT_TRUE(w.flexMSHList->isColumnHidden(12));
        EXPECT_TRUE(w.flexMSHList->isColumnHidden(13));
        const int drug = RowOf(w, "Issued", "10002");
        ASSERT_GE(drug, 0);
        EXPECT_GT(w.flexMSHList->columnWidth(3), w.flexMSHList->fontMetrics().horizontalAdvance(Cell(w, drug, 3)));
    };
    w.show();
    QApplication::processEvents();
    ASSERT_GT(w.flexMSHList->width(), 500);
    check("shown");
    const int before = w.flexMSHList->columnWidth(3);
    w.resize(w.width() + 330, w.height());
    QApplication::processEvents();
    EXPECT_GT(w.flexMSHList->columnWidth(3), before + 60);
    check("made wider");
}

TEST_F(PostedListTest, WithoutPostingsTheListKeepsItsHeadingsAndNoTotals)
{
    struct Case {
        const char* id;
        bool supplies;
        const char* title;
        const char* item;
        const char* code;
        const char* box;
        const char* admission;
    };
    const Case cases[] = {
        {"", false, "List of Posted Medicines", "Drug Name", "Drug Code", "", ""},
        {"", true, "List of Posted Supplies", "Supply Name", "Item Code", "", ""},
        {"2699999B", false, "List of Posted Medicines", "Drug Name", "Drug Code", "Patient number not found.", ""},
    };
    int boxes = 0;
    for (const Case& c : cases) {
        if (*c.box)
            Ui().Answer(ui::Button::Ok);
        frmListPosted& w = OpenList(QString::fromLatin1(c.id), c.supplies);
        const auto heading = [&w](int column) { return w.flexMSHList->horizontalHeaderItem(column)->text(); };
        EXPECT_EQ(w.windowTitle(), c.title);
        EXPECT_EQ(QStringList({heading(0), heading(1), heading(3), heading(4), heading(7)}),
                  QStringList({"Trans. Date", "Ref. #", c.item, c.code, "Encoder"}))
            << c.id;
        EXPECT_EQ(w.flexMSHList->rowCount(), 1);
        EXPECT_EQ(Totals(w), " |  |  | ");
        EXPECT_EQ(BoxTexts().mid(boxes).join('|'), c.box);
        EXPECT_EQ(w.lblPatInfo[7]->text(), c.admission);
        frmListPosted::Unload();
        boxes = int(BoxTexts().size());
    }
    // A visit with nothing posted: the header, and still the empty grid and no totals.
    Db().Execute("DELETE FROM INVENTORY..tbInvStockcard");
    frmListPosted& w = OpenList(idNum);
    EXPECT_EQ(w.lblPatInfo[7]->text(), " " + idNum);
    EXPECT_EQ(w.flexMSHList->rowCount(), 1);
    EXPECT_EQ(w.flexMSHList->horizontalHeaderItem(0)->text(), "Trans. Date");
    EXPECT_EQ(Totals(w), " |  |  | ");
}

TEST_F(PostedListTest, SuppliesListOnlyTheCentralSupplysItems)
{
    frmReturn& returns = frmReturn::Instance();
    returns.isCSRMode = true;
    returns.PatientID = idNum;
    returns.ReturnOrAdjustment = 1;
    returns.Form_Load();
    QStringList seen;
    Ui().OnModal(QStringLiteral("frmListPosted"), [&seen](QDialog& dialog) {
        auto& list = static_cast<frmListPosted&>(dialog);
        seen << list.windowTitle() << Cell(list, 0, 4) << Cell(list, 0, frmListPosted::KindColumn) << list.lblTotal->text();
        dialog.reject();
    });
    returns.cmdPosted_Click();
    EXPECT_EQ(seen, (QStringList{"List of Posted Supplies", "20001", "Issued", "285.00"}));
    EXPECT_FALSE(frmListPosted::Loaded()) << "closed, the list is unloaded";
}

TEST_F(PostedListTest, AReprintStagesTheMemosLinesForThisUserAndPrintsTheSlipAgain)
{
    // The amoxicillin is now known by its generic name; an item no longer in the pharmacy's catalogue is left out.
    Db().Execute("UPDATE INVENTORY..tbInvMaster SET GenericID = '901' WHERE ItemID = '10002'");
    InsertRow("INVENTORY..tbInvStockcard", {{"IDNum", idNum}, {"ItemId", "GONE1"}, {"LocationID", "20"}, {"RefNum", "C0001T"},
                                             {"TransType", "C"}, {"Quantity", -1}, {"Amount", 5}, {"CreditMemoNum", "CM000001"},
                                             {"UserID", "ERNURSE"}});
    frmListPosted& w = OpenList(idNum);
    Click(w, RowOf(w, "Returned", "10001"));
    CloseSlip();
    w.cmdPrint_Click();
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join('|').toStdString();
    EXPECT_TRUE(w.cmdPrint->isEnabled());
    EXPECT_EQ(Staged(), (QStringList{"ERTEST|CM000001|IBUPROFEN 500 MG CAPSULE (AMOXICILLIN)|1|14|C0001T|0|" + idNum,
                                     "ERTEST|CM000001|PARACETAMOL 500 MG TABLET|2|12|C0001T|0|" + idNum}));
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& slip = Reports().Openings()[0];
    EXPECT_TRUE(slip.name.endsWith("CMSlip.rpt"));
    EXPECT_EQ(slip.caption, "Reprint Credit Memo Slip");
    EXPECT_EQ(slip.zoom, 125);
    EXPECT_FALSE(slip.groupTree);
    ASSERT_EQ(slip.values.size(), 11);
    // The one who took the items back in and the one who returned them: both the test user here.
    EXPECT_EQ(slip.values.mid(1, 7), (QVariantList{idNum, "", hospNum, "DELA CRUZ, JUANA SANTOS", "DELA CRUZ, JUANA SANTOS", TestUser(), "CM000001"}));
    EXPECT_EQ(slip.values[10], "NOT USED");

    // Again: the earlier lines are replaced, never doubled.
    CloseSlip();
    w.cmdPrint_Click();
    EXPECT_EQ(Staged().size(), 2);

    // A return whose credit memo has no line on the stock card prints nothing and says nothing.
    Db().Execute("UPDATE INVENTORY..tbInvStockcard SET CreditMemoNum = NULL WHERE TransType = 'C'");
    Db().Execute("DELETE FROM INVENTORY..tbPharmaCMPrint");
    w.cmdPrint_Click();
    EXPECT_EQ(Reports().Openings().size(), 2);
    EXPECT_TRUE(Staged().isEmpty());
    EXPECT_TRUE(BoxTexts().isEmpty());
}

TEST_F(PostedListTest, AReprintThatFailsHalfwayStagesNothingAndTheWindowStays)
{
    frmListPosted& w = OpenList(idNum);
    Click(w, RowOf(w, "Returned", "10002"));
    {
        FailingStatements failing(Db(), QStringLiteral("Pharma_AppendCM"), FailingStatements::Transactions::Pass);
        failing.PassFirst(1);
        Ui().Answer(ui::Button::Ok);
        w.cmdPrint_Click();
    }
    EXPECT_EQ(BoxTexts().size(), 1);
    EXPECT_TRUE(BoxTexts().value(0).contains(FailingStatements::Text())) << BoxTexts().join('|').toStdString();
    EXPECT_TRUE(Staged().isEmpty()) << "the first line's staging went back with the second's failure";
    EXPECT_TRUE(Reports().Openings().isEmpty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.cmdPrint->isEnabled());
}

// (file, workstation, visit): says "ready" and waits; stages CM000001's lines as the test user; says "ready"
// and waits until the other has staged too; then says the lines its slip would print.
int StageAtWorkstation(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false, server::IfMissing::Refuse);
    db::SetWorkstationName(args.value(1));
    session::App().session.connection = conn.get();
    DrugCatalog::clsDrug drug;
    components::OfferConnection(&drug, QStringLiteral("workstation"), conn.get());
    drug.InitConnect(QStringLiteral("workstation"));
    if (!SayReadyAndWaitForGo())
        return 2;
    StageCreditMemoCopy(drug.Drug, ErTest::TestUser(), args.value(2), QStringLiteral("CM000001"), false);
    if (!SayReadyAndWaitForGo())
        return 2;
    db::Recordset rs = conn->Open(QStringLiteral("SELECT Description, Quantity FROM INVENTORY..tbPharmaCMPrint "
                                                 "WHERE UserID = ? AND RefNum = 'CM000001' AND Workstation = Host_Name() ORDER BY Description"),
                                  {ErTest::TestUser()});
    for (; !rs.Eof(); rs.MoveNext())
        Say(rs.Text(0) + QStringLiteral(" x") + rs.Text(1));
    components::WithdrawConnection(&drug);
    return 0;
}
const ChildRoutineRegistration kStageAtWorkstation("stage-at-workstation", StageAtWorkstation);

TEST_F(PostedListTest, TwoWorkstationsReprintingAsOneUserEachPrintTheirOwnLines)
{
    auto first = StartChild("stage-at-workstation", {HospitalPath(), "STATION-A", idNum});
    auto second = StartChild("stage-at-workstation", {HospitalPath(), "STATION-B", idNum});
    ASSERT_TRUE(GoTogether({first.get(), second.get()}));
    ASSERT_TRUE(GoTogether({first.get(), second.get()})) << "both staged before either prints";
    const QStringList lines{"AMOXICILLIN 500 MG CAPSULE x1", "PARACETAMOL 500 MG TABLET x2"};
    EXPECT_EQ(FinishChild(*first), lines);
    EXPECT_EQ(FinishChild(*second), lines);
    EXPECT_EQ(Staged("STATION-A").size(), 2);
    EXPECT_EQ(Staged("STATION-B").size(), 2);
}

}  // namespace
