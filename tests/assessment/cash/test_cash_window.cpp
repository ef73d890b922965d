// The cash assessment window around its grid: opening for a visit, the buttons that change lines, F3,
// the key filter, the close box and the credit-memo button.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>

#include "assessment/AssessmentHeader.h"
#include "assessment/AssessmentListColumns.h"
#include "charges/window/PostedChargesModel.h"
#include "receivables/frmCashCM.h"
#include "tests/assessment/CashAssessmentFixture.h"

namespace {

class CashWindowTest : public CashAssessmentTest {
protected:
    // n complete lines: ER services E001, then the heart-station exam and the splint.
    void Lines(int n)
    {
        const char* items[][2] = {{"ER", "E001"}, {"HS", "H001"}, {"ER", "E002"}};
        for (int i = 0; i < n; ++i)
            Item(i + 1, QLatin1String(items[i][0]), QLatin1String(items[i][1]));
    }
    QString Codes()
    {
        QStringList codes;
        for (int row = 1; row < Grid().Grid().Rows(); ++row)
            codes << Cell(row, col::Number) + u':' + Cell(row, col::ItemCode);
        return codes.join(u' ');
    }
};

TEST_F(CashWindowTest, OpensWithTheDepartmentsTheHeaderAndOneBlankLine)
{
    assessment::frmCashAssessment& form = Open();
    EXPECT_EQ(form.windowTitle(), "Cash Assessment Entry");
    EXPECT_EQ(form.lvwDepartments->topLevelItemCount(), departments_.size());
    EXPECT_EQ(form.lblDeptCode->text(), "ER");
    EXPECT_EQ(form.Header().txtID, idNum);
    EXPECT_EQ(Codes(), "1:");
    EXPECT_EQ(Form().entry->lblMessage->text(), "Type the Department Code.(See Department Codes for the list)");
    // Amounts hidden by setting: the price columns take no room.
    EXPECT_TRUE(Grid().mshflexEntry->isColumnHidden(col::UnitPrice));
    EXPECT_TRUE(Grid().mshflexEntry->isColumnHidden(col::Amount));
    EXPECT_TRUE(form.txtMessage->isVisible() || !form.isVisible());
}

// Lines typed for one visit are never left under another's header without the question.
TEST_F(CashWindowTest, ReopeningForAnotherVisitAsksBeforeClearingTypedLines)
{
    Open();
    Lines(1);
    const QString other = build::AddErVisit(Db(), {.PatientClassification = "W"});
    Ui().Answer(ui::Button::No);
    Open(other);
    EXPECT_EQ(Ui().Boxes().last().text, "Entered data will be cleared. Do you want to continue?");
    EXPECT_EQ(Form().Header().txtID, idNum);
    EXPECT_EQ(Codes(), "1:E001 2:");

    const auto boxes = Ui().Boxes().size();
    Open();  // the same visit: nothing asked
    EXPECT_EQ(Ui().Boxes().size(), boxes);

    Ui().Answer(ui::Button::Yes);
    Open(other);
    EXPECT_EQ(Form().Header().txtID, other);
    EXPECT_EQ(Codes(), "1:");
}

// F3 takes away the line it was pressed on (the first is emptied instead); Ignore All starts the grid
// again; Delete asks, then removes or empties and renumbers.
TEST_F(CashWindowTest, LinesDeletedByF3IgnoreAllAndDelete)
{
    Open();
    Lines(3);
    EXPECT_EQ(Codes(), "1:E001 2:H001 3:E002 4:");
    Grid().SetCurrentCell(3, col::Department);
    Press(Form(), Qt::Key_F3);
    EXPECT_EQ(Codes(), "1:E001 2:H001 3:");
    Grid().SetCurrentCell(1, col::Department);
    Press(Form(), Qt::Key_F3);
    EXPECT_EQ(Codes(), "1: 2:H001 3:");

    Form().Command1_Click(1);  // Ignore All
    EXPECT_EQ(Codes(), "1:");

    Ui().Answer(ui::Button::Ok);
    Form().Command1_Click(4);
    EXPECT_EQ(Ui().Boxes().last().text, "Row cannot be deleted because there are no entries yet.");
    Lines(2);
    Grid().SetCurrentCell(1, col::Department);
    Ui().Answer(ui::Button::No);
    Form().Command1_Click(4);
    EXPECT_EQ(Ui().Boxes().last().text, "Are you sure to delete the request?");
    EXPECT_EQ(Codes(), "1:E001 2:H001 3:");
    Ui().Answer(ui::Button::Yes);
    Form().Command1_Click(4);
    EXPECT_EQ(Codes(), "1:H001 2:");

    // The only line is emptied and keeps its number; the next line is numbered 2.
    Form().Command1_Click(1);
    Enter(1, col::Department, "ER");
    Ui().Answer(ui::Button::Yes);
    Form().Command1_Click(4);
    EXPECT_EQ(Codes(), "1:");
    Item(1, "ER", "E001");
    EXPECT_EQ(Codes(), "1:E001 2:");
}

// Numbers only in the quantity, upper case in the codes, no apostrophe anywhere.
TEST_F(CashWindowTest, TheKeyFilter)
{
    Open();
    const struct {
        int column;
        int key;
        int passed;
    } cases[] = {{col::Department, 'e', 'E'}, {col::Department, '\'', 0}, {col::Quantity, 'a', 0}, {col::Quantity, '5', '5'},
                 {col::Quantity, '.', '.'},   {col::Quantity, 13, 0},       {col::ItemCode, '\'', 0}};
    Lines(1);
    for (const auto& c : cases) {
        Grid().SetCurrentCell(1, c.column);
        int key = c.key;
        Grid().txtEntry_KeyPress(key);
        EXPECT_EQ(key, c.passed) << c.column << " " << c.key;
    }
}

TEST_F(CashWindowTest, CloseAndTheCloseBoxAskFirst)
{
    Open();
    Ui().Answer(ui::Button::No);
    Form().close();
    EXPECT_EQ(Ui().Boxes().last().text, "Are you sure you want to leave Cash Assessment?");
    EXPECT_TRUE(assessment::frmCashAssessment::Loaded());
    Ui().Answer(ui::Button::Yes);
    Form().Command1_Click(2);
    EXPECT_FALSE(assessment::frmCashAssessment::Loaded());
}

TEST_F(CashWindowTest, BRLOShowsTheSexAsBornAs)
{
    session::App().site.SiteCode = QStringLiteral("BRLO");
    Open();
    QStringList captions;
    for (const QLabel* label : Form().frame3->findChildren<QLabel*>())
        captions << label->text();
    EXPECT_TRUE(captions.contains("Born as/Sex"));
    EXPECT_FALSE(captions.contains("Sex"));
}

// The credit-memo advice opens for the receipt of the list's current line and lists what was paid under it.
TEST_F(CashWindowTest, CashCreditMemoOpensForTheReceiptOfTheCurrentLine)
{
    InsertRow("BILLING..tbCashAssessment", {{"AssessNum", "ER7"}, {"IDNum", idNum}, {"RevenueID", "ER"}, {"ItemID", "E001"},
                                            {"Quantity", 1}, {"Amount", 800}, {"StationID", "ER"}, {"ORNumber", "OR-77"},
                                            {"TransDate", FixedNow()}});
    InsertRow("BILLING..tbCashAssessment", {{"AssessNum", "ER7"}, {"IDNum", idNum}, {"RevenueID", "HS"}, {"ItemID", "H001"},
                                            {"Quantity", 1}, {"Amount", 400}, {"StationID", "ER"}, {"ORNumber", "OR-77"},
                                            {"TransDate", FixedNow().addSecs(1)}});
    InsertRow("BILLING..tbCashAssessment", {{"AssessNum", "ER8"}, {"IDNum", idNum}, {"RevenueID", "ER"}, {"ItemID", "E002"},
                                            {"Quantity", 1}, {"Amount", 300}, {"StationID", "ER"}, {"ORNumber", "OR-78"}});
    InsertRow("BILLING..tbCashCMAdvise", {{"CMAdviseNum", "ER57"}, {"ORNumber", "OR-77"}, {"RevenueID", "HS"}, {"ItemID", "H001"},
                                          {"Status", "2"}});
    Open();
    Form().Command1_Click(3);
    const charges::PostedChargesModel& list = *Form().assessmentList;
    ASSERT_EQ(list.PostedRows(), 3);
    for (int row = 0; row < list.PostedRows(); ++row)
        if (list.Text(row, assessment::list::ItemCode) == QLatin1String("H001"))
            Form().mshflexList->setCurrentIndex(list.index(row, assessment::list::Status));
    QStringList seen;
    Ui().OnModal("frmCashCM", [&seen](QDialog& dialog) {
        auto& cm = static_cast<receivables::frmCashCM&>(dialog);
        seen << cm.IdNum << cm.lblPatient[0]->text() << cm.lblPatient[1]->text();
        for (int row = 0; row < cm.mshFlexCashCM->rowCount(); ++row) {
            QStringList cells;
            for (int column : {2, 3, 4, 5, 7, 9})
                cells << (cm.mshFlexCashCM->item(row, column) ? cm.mshFlexCashCM->item(row, column)->text() : QString());
            seen << cells.join(u'|');
        }
    });
    Form().cmdCashCM->click();
    EXPECT_EQ(seen, QStringList({idNum, " SANTOS, JUAN REYES", " OR-77", "E001|ER|SUTURING, SIMPLE|1|0|",
                                 "H001|HS|ECG, 12 LEADS|1|2|ER57"}));
}

}  // namespace
