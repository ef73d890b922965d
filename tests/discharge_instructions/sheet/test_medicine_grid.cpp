// The medicine grid on the sheet: where Enter, Up and Down take the cursor at each site, the dosage and
// drug look-ups, and how the grid grows and numbers its lines.
#include <QApplication>
#include <QKeyEvent>

#include "components/drugs/DrugLists.h"
#include "platform/ui/MsgBox.h"
#include "tests/discharge_instructions/SheetWindowFixture.h"

namespace {

using namespace discharge_instructions;

class MedicineGridTest : public SheetWindowTest {
protected:
    frmDCRInstructionMedicationSheetNew& OpenAt(bool woq)
    {
        session::App().site.SiteCode = woq ? QStringLiteral("WOQ") : QString();
        return OpenFromChart(idNum, hospNum);
    }
    // Keys as the nurse types them, each to whatever has the focus then; "\r" is Enter, "\b" Backspace.
    static void Type(const QString& keys)
    {
        for (const QChar ch : keys) {
            const int key = ch == u'\r' ? int(Qt::Key_Return) : ch == u'\b' ? int(Qt::Key_Backspace) : int(ch.toUpper().unicode());
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : target, &release);
        }
    }
    // The sheet shown as the chart opens it, on its medicines tab.
    frmDCRInstructionMedicationSheetNew& ShowMedicinesTab()
    {
        frmDCRInstructionMedicationSheetNew& form = OpenAt(false);
        form.show();
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
        form.SSTab2->setCurrentIndex(0);
        form.SSTab2->setCurrentIndex(1);
        return form;
    }
    void Fill(int row, const MedicineRow& line)
    {
        const QString cells[] = {line.Drug, line.Dose, line.Frequency, line.Duration, line.TimeA, line.TimeB, line.TimeC, line.Remarks};
        for (int column = 1; column <= 8; ++column)
            Grid().Grid().SetTextMatrix(row, column, cells[column - 1]);
    }
};

// Enter keeps the typed text and moves on: to the next column, at WOQ from the drug to the frequency and on
// to the remarks; from the remarks to the drug of the next line. Up and Down go to another line unless it
// lacks the drug (from beyond the drug) or the frequency (from beyond the frequency).
TEST_F(MedicineGridTest, KeysMoveTheCursorBySite)
{
    codes->picks = {{"OD", "OD"}};
    const struct Case {
        bool woq;
        int row, column, key;
        int toRow, toColumn;
    } cases[] = {
        {false, 1, 1, Qt::Key_Return, 1, 2}, {false, 1, 2, Qt::Key_Return, 1, 3}, {false, 1, 3, Qt::Key_Return, 1, 4},
        {false, 1, 7, Qt::Key_Return, 1, 8}, {false, 1, 8, Qt::Key_Return, 2, 1}, {false, 3, 8, Qt::Key_Return, 3, 1},
        {true, 1, 1, Qt::Key_Return, 1, 3},  {true, 1, 3, Qt::Key_Return, 1, 8},  {true, 1, 8, Qt::Key_Return, 2, 1},
        {false, 1, 5, Qt::Key_Up, 1, 5},     {false, 2, 5, Qt::Key_Up, 1, 5},     {false, 3, 4, Qt::Key_Up, 3, 4},
        {false, 3, 1, Qt::Key_Up, 2, 1},     {false, 1, 2, Qt::Key_Down, 2, 2},   {false, 1, 4, Qt::Key_Down, 1, 4},
        {false, 2, 3, Qt::Key_Down, 2, 3},   {false, 2, 4, Qt::Key_Down, 2, 4},   {false, 3, 1, Qt::Key_Down, 3, 1},
        {true, 2, 8, Qt::Key_Down, 2, 8},    {true, 2, 3, Qt::Key_Down, 2, 3},   {false, 2, 1, Qt::Key_Down, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 row %2 col %3 key %4").arg(c.woq).arg(c.row).arg(c.column).arg(c.key).toStdString());
        OpenAt(c.woq);
        // Line 1 complete, line 2 with a drug and no frequency, line 3 with a frequency and no drug.
        Grid().Grid().AddItem();
        Grid().Grid().AddItem();
        Fill(1, {"PARACETAMOL", "1 TAB", "OD", "3 DAYS", "8AM", "", "", ""});
        Fill(2, {"ZINC", "1 TAB", "", "10 DAYS", "8AM", "", "", ""});
        Fill(3, {"", "", "TID", "", "", "", "", ""});
        const QString typed = Cell(c.row, c.column);
        TypeAndPress(c.row, c.column, c.column == 3 && typed.isEmpty() ? QStringLiteral("OD") : typed, c.key);
        EXPECT_EQ(Grid().Row(), c.toRow);
        EXPECT_EQ(Grid().Col(), c.toColumn);
    }
}

// Enter in the frequency column takes the dosage look-up's code; a text it cannot find says so and stays.
TEST_F(MedicineGridTest, FrequencyIsADosageCode)
{
    codes->picks = {{"twice", "BID"}};
    OpenAt(false);
    Ui().Answer(ui::Button::Ok);
    TypeAndPress(1, 3, "NEVER");
    EXPECT_EQ(BoxTexts(), QStringList{"Dosage code does not exist."});
    EXPECT_EQ(Cell(1, 3), "");
    EXPECT_EQ(Grid().Col(), 3);
    TypeAndPress(1, 3, "twice");
    EXPECT_EQ(Cell(1, 3), "BID");
    EXPECT_EQ(Grid().Col(), 4);
    EXPECT_EQ(codes->searched, (QStringList{"16:NEVER", "16:twice"}));
}

// Completing the last line in the remarks adds one empty line and numbers them all, loaded ones too; a text
// typed and left by a click is dropped; no key removes a line.
TEST_F(MedicineGridTest, TheGridGrowsFromItsLastCompleteLine)
{
    OpenAt(false);
    Fill(1, {"PARACETAMOL", "1 TAB", "OD", "3 DAYS", "8AM", "", "", ""});
    TypeAndPress(1, 8, "AFTER MEALS");
    EXPECT_EQ(Grid().Grid().Rows(), 3);
    EXPECT_EQ(Cell(1, 0), "1");
    EXPECT_EQ(Cell(2, 0), "2");
    EXPECT_EQ(Cell(1, 8), "AFTER MEALS");
    // Enter again in the remarks of line 1 adds nothing: the last line is not complete.
    TypeAndPress(1, 8, "AFTER MEALS");
    EXPECT_EQ(Grid().Grid().Rows(), 3);

    TypeAndPress(2, 1, "O'BRIEN'S TONIC");
    EXPECT_EQ(Cell(2, 1), "O'BRIEN'S TONIC");
    Grid().SetCurrentCell(2, 2);
    Grid().mshflexEntry_EnterCell();
    Grid().txtEntry->setText("TYPED, NOT ENTERED");
    Grid().mshflexEntry->setCurrentIndex(Grid().Grid().index(0, 4));  // a click on line 1
    EXPECT_EQ(Cell(2, 2), "");
    Grid().Form_KeyDown(Qt::Key_F3);
    EXPECT_EQ(Grid().Grid().Rows(), 3);
}

// Leaving the remarks of a complete last line by a click adds the empty line too.
TEST_F(MedicineGridTest, LeavingTheRemarksOfACompleteLineAddsALine)
{
    OpenAt(true);
    Fill(1, {"PARACETAMOL", "", "OD", "", "", "", "", ""});
    Grid().SetCurrentCell(1, 8);
    Grid().mshflexEntry_EnterCell();
    Grid().mshflexEntry->setCurrentIndex(Grid().Grid().index(0, 1));
    EXPECT_EQ(Grid().Grid().Rows(), 3);
    // At WOQ only the number, drug, frequency and remarks show.
    for (int column : {2, 4, 5, 6, 7})
        EXPECT_TRUE(W().grdDrugs->isColumnHidden(column)) << column;
    for (int column : {0, 1, 3, 8})
        EXPECT_FALSE(W().grdDrugs->isColumnHidden(column)) << column;
}

TEST_F(MedicineGridTest, EditBoxLimitsByColumn)
{
    OpenAt(false);
    const int limits[] = {200, 200, 50, 50, 20, 20, 20};
    for (int column = 1; column <= 7; ++column) {
        Grid().SetCurrentCell(1, column);
        Grid().mshflexEntry_EnterCell();
        EXPECT_EQ(Grid().txtEntry->maxLength(), limits[column - 1]) << column;
    }
}

// The drug look-up: an item the inventory holds fills the drug and moves to the dose (at WOQ to the
// frequency); none says so under its own title and leaves the cell for a typed name.
TEST_F(MedicineGridTest, DrugLookUp)
{
    InsertRow("INVENTORY..tbInvMaster", {{"ItemID", "PH001"}, {"ItemName", "AMOXICILLIN"}, {"Description", "500MG CAP"}});
    InsertRow("INVENTORY..tbInvent", {{"ItemID", "PH001"}, {"LocationID", "20"}, {"OnHand", 10}});
    struct Picker : DrugLister::clsListDrugs {
        QString ShowList(const QString&, const QVariant& flag, const QString&) override
        {
            flags << flag.toString();
            return answer;
        }
        QString answer;
        QStringList flags;
    };
    for (const bool woq : {false, true}) {
        SCOPED_TRACE(woq);
        auto picker = std::make_shared<Picker>();
        session::App().components.DrugListPicker = picker;
        OpenAt(woq);
        Grid().SetCurrentCell(1, 1);
        Grid().mshflexEntry_EnterCell();
        Ui().Answer(ui::Button::Ok);
        W().cmdFind_Click();
        EXPECT_EQ(BoxTexts().last(), "Medicine not found in the inventory.\r\n\r\nYou may however type the name of medicine manually.");
        EXPECT_EQ(Cell(1, 1), "");
        picker->answer = "PH001";
        W().cmdFind_Click();
        EXPECT_EQ(Cell(1, 1), "AMOXICILLIN 500MG CAP");
        EXPECT_EQ(Grid().Col(), woq ? 3 : 2);
        EXPECT_EQ(picker->flags, (QStringList{"20", "20"}));
    }
}

// A line typed key by key: Enter puts each text in its own column and moves on, so the draft saves the
// line whole and the sheet shows it again. A frequency the dosage look-up does not know is refused where
// it stands, and what is typed next goes into the frequency.
TEST_F(MedicineGridTest, ALineTypedKeyByKeyIsSavedWholeAndLoadsBack)
{
    codes->picks = {{"Q6", "Q6"}};
    ShowMedicinesTab().txtDCRInstructions->setPlainText(QStringLiteral("REST AT HOME"));
    Ui().Answer(ui::Button::Ok);
    Type(QStringLiteral("PARA\r500mg\rQ6H\r"));
    EXPECT_EQ(BoxTexts(), QStringList{"Dosage code does not exist."});
    EXPECT_EQ(Grid().Col(), 3);
    Type(QStringLiteral("\b\b\bQ6\r3 days\r8AM\r\r\rAFTER MEALS\r"));
    EXPECT_EQ(Grid().Grid().Rows(), 3);  // the line complete, an empty one after it
    EXPECT_EQ(Grid().Row(), 2);
    EXPECT_EQ(Grid().Col(), 1);

    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    W().lblExit_Click(2);
    EXPECT_EQ(BoxTexts().last(), "Discharge Instructions and Medications successfully saved.");
    EXPECT_EQ(Medicines(), QStringList{"PARA|500mg|Q6|3 days|8AM|||AFTER MEALS|ERTEST"});

    // Opened again, the tab puts the box on the stored drug with its text selected: a name typed replaces it.
    ShowMedicinesTab();
    const QStringList stored{Cell(1, 1), Cell(1, 2), Cell(1, 3), Cell(1, 4), Cell(1, 5), Cell(1, 8)};
    EXPECT_EQ(stored, (QStringList{"PARA", "500mg", "Q6", "3 days", "8AM", "AFTER MEALS"}));
    Type(QStringLiteral("PARACETAMOL 500MG TAB\r1 TAB\r"));
    EXPECT_EQ(Cell(1, 1), "PARACETAMOL 500MG TAB");
    EXPECT_EQ(Cell(1, 2), "1 TAB");
}

}  // namespace
