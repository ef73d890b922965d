// The item entry grid engine on a small policy of its own: where each key takes the cursor, how lines
// are added, deleted and numbered, the key filter, and the department column.
#include <stdexcept>

#include "tests/session/itemgrid/ItemGridFixture.h"
#include "tests/session/itemgrid/TypeOver.h"

using itemgrid::Entry;
using itemgrid::ItemEntryGrid;
using itemgrid::ItemGridModel;
using itemgrid::Policy;

namespace {

enum Col { Number, Dept, Code, Description, Qty, Note };

// A department, a code resolved from a small catalogue, its description, a numeric quantity and a note.
// A line is complete with department, code and quantity; it ends at the note.
Policy TestPolicy()
{
    Policy p;
    p.formatString = QStringLiteral("<#|<Dept|<Code|<Description|<Qty|<Note");
    p.columnCount = 6;
    p.columns = {{300}, {600, 3}, {600, 5}, {2000}, {600, 0, true}, {1500, 10}};
    p.prompts = {{Dept, QStringLiteral("Department?")}, {Code, QStringLiteral("Code?")}};
    p.skipColumns = {Description};
    p.needs = {{Dept, Dept}, {Description, Description}};
    p.lineEndColumn = [](const ItemGridModel&, int) { return int(Note); };
    p.lastEntryColumn = Note;
    p.verticalMoveNeedsCell = true;
    p.completeRow = [](const ItemGridModel& g, int row) {
        return !g.TextMatrix(row, Dept).isEmpty() && !g.TextMatrix(row, Code).isEmpty() && !g.TextMatrix(row, Qty).isEmpty();
    };
    p.codeColumn = Code;
    p.codeSharesColumns = {Dept};
    p.departmentColumn = Dept;
    p.descriptionColumn = Description;
    p.enterWork[Code] = [](ItemEntryGrid& g) {
        static const QHash<QString, QString> catalogue = {{"G1", "GAUZE"}, {"S2", "SUTURE"}, {"B3", "BANDAGE"}};
        const QString code = g.txtEntry->text().trimmed();
        if (!catalogue.contains(code))
            return Entry::Stop;
        const int row = g.Row();
        g.Grid().SetTextMatrix(row, Code, code);
        g.Grid().SetTextMatrix(row, Description, catalogue.value(code));
        g.Grid().SetTextMatrix(row, Qty, QStringLiteral("1"));
        return Entry::MoveOn;
    };
    for (int typed : {int(Qty), int(Note)})
        p.enterWork[typed] = [typed](ItemEntryGrid& g) {
            g.Grid().SetTextMatrix(g.Row(), typed, g.txtEntry->text());
            return Entry::MoveOn;
        };
    return p;
}

class EngineTest : public ItemGridTest {
protected:
    void Open(Policy policy = TestPolicy()) { ItemGridTest::Open(std::move(policy), {"CS", "PH", "MD"}); }
    // Types a whole line: department, code, then Enter through quantity and note.
    void TypeLine(const QString& dept, const QString& code)
    {
        Enter(dept);
        Enter(code);
        Key(Qt::Key_Return);
        Key(Qt::Key_Return);
    }
};

TEST_F(EngineTest, KeysMoveTheCursorByPositionAndSkippedColumns)
{
    using Cell = std::pair<int, int>;
    // Two complete lines and the blank line the grid keeps after them.
    const QList<QStringList> twoLines = {{"CS", "G1", "GAUZE", "1", ""}, {"PH", "S2", "SUTURE", "2", ""}, {}};
    const QList<QStringList> resolvedThenBare = {{"CS", "G1", "GAUZE", "1", ""}, {"PH", "", "", "", ""}};
    const QList<QStringList> incomplete = {{"CS", "G1", "GAUZE", "", ""}};
    struct Case {
        const char* what;
        QList<QStringList> lines;
        QList<int> skip;
        bool homeEnd;
        Cell from;
        Qt::Key key;
        Cell to;
    } cases[] = {
        {"Enter on the department goes to the code", twoLines, {Description}, false, {1, Dept}, Qt::Key_Return, {1, Code}},
        {"Enter on the code jumps the skipped description", twoLines, {Description}, false, {1, Code}, Qt::Key_Return, {1, Qty}},
        {"a window's wider skip list is jumped too", twoLines, {Description, Qty}, false, {1, Code}, Qt::Key_Return, {1, Note}},
        {"the line's end goes to the next line's first column", twoLines, {Description}, false, {1, Note}, Qt::Key_Return, {2, Dept}},
        {"the end of the last complete line goes to the blank line", twoLines, {Description}, false, {2, Note}, Qt::Key_Return, {3, Dept}},
        {"the end of an incomplete last line stays on it", incomplete, {Description}, false, {1, Note}, Qt::Key_Return, {1, Dept}},
        {"Up on the first line does nothing", twoLines, {Description}, false, {1, Qty}, Qt::Key_Up, {1, Qty}},
        {"Down on the last line does nothing", twoLines, {Description}, false, {3, Dept}, Qt::Key_Down, {3, Dept}},
        {"Down keeps the column", twoLines, {Description}, false, {1, Qty}, Qt::Key_Down, {2, Qty}},
        {"Up keeps the column", twoLines, {Description}, false, {2, Code}, Qt::Key_Up, {1, Code}},
        {"Down into a line not resolved that far is refused", resolvedThenBare, {Description}, false, {1, Qty}, Qt::Key_Down, {1, Qty}},
        {"Down to the department of a bare line is allowed", resolvedThenBare, {Description}, false, {1, Dept}, Qt::Key_Down, {2, Dept}},
        {"Home without the window's leave moves nothing", twoLines, {Description}, false, {1, Note}, Qt::Key_Home, {1, Note}},
        {"Home jumps to the nearest open column on the left", twoLines, {Description}, true, {1, Qty}, Qt::Key_Home, {1, Code}},
        {"End jumps over skipped columns to the right", twoLines, {Description, Qty}, true, {1, Code}, Qt::Key_End, {1, Note}},
        {"End on the last open column stays", twoLines, {Description}, true, {1, Note}, Qt::Key_End, {1, Note}},
        {"Home never reaches column 0", twoLines, {Description}, true, {1, Dept}, Qt::Key_Home, {1, Dept}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Policy policy = TestPolicy();
        policy.skipColumns = c.skip;
        policy.homeEndJump = c.homeEnd;
        Open(policy);
        Fill(c.lines);
        Click(c.from.first, c.from.second);
        ASSERT_EQ(CurrentCell(), c.from);
        Key(c.key);
        EXPECT_EQ(CurrentCell(), c.to);
        EXPECT_TRUE(BoxShown());
        EXPECT_EQ(Box().text(), grid->Grid().TextMatrix(c.to.first, c.to.second));
    }
}

// Wherever the engine lays the edit box on a cell, the cell's text is in it selected, so that what is typed
// replaces it; the selection outlasts the focus coming back to the box afterwards, as it does when a pick
// list or a question closes.
TEST_F(EngineTest, TheBoxLaidOnACellHoldsItsTextSelectedForTypingOver)
{
    using Cell = std::pair<int, int>;
    const QList<QStringList> lines = {{"CS", "G1", "GAUZE", "1", "FRAGILE"}, {"PH", "S2", "SUTURE", "2", "KEEP DRY"}, {}};
    const struct {
        const char* what;
        std::function<void()> move;
        Cell cell;
        const char* text;
    } cases[] = {
        {"Enter after a code resolved", [this] { Click(3, Dept); Enter("MD"); Enter("B3"); }, {3, Qty}, "1"},
        {"Enter moving on along the line", [this] { Click(1, Qty); Key(Qt::Key_Return); }, {1, Note}, "FRAGILE"},
        {"a click", [this] { Click(2, Note); }, {2, Note}, "KEEP DRY"},
        {"Down", [this] { Click(1, Qty); Key(Qt::Key_Down); }, {2, Qty}, "2"},
        {"Up", [this] { Click(2, Note); Key(Qt::Key_Up); }, {1, Note}, "FRAGILE"},
        {"Home jumping back over a skipped column", [this] { Click(2, Qty); Key(Qt::Key_Home); }, {2, Code}, "S2"},
        {"F3 leaving the box on the last line", [this] { Click(3, Dept); grid->Form_KeyDown(Qt::Key_F3); }, {2, Dept}, "PH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Policy policy = TestPolicy();
        policy.homeEndJump = true;
        policy.leftRightLeftToBox = true;
        Open(policy);
        Fill(lines);
        c.move();
        FocusComesBack(Box());
        ASSERT_EQ(CurrentCell(), c.cell);
        EXPECT_EQ(Box().selectedText(), QLatin1String(c.text));
        Type(Box(), "7");
        EXPECT_EQ(Box().text(), "7");
    }
}

// A department picked from the window's list is put in the box on the department column only, and is not
// entered until Enter; the grid tells whether any line holds something typed.
TEST_F(EngineTest, ADepartmentPickedFromTheListWaitsInTheBoxOnTheDepartmentColumn)
{
    Open();
    EXPECT_FALSE(grid->HasTypedLines());
    grid->TakeDepartment("PH");
    EXPECT_EQ(Box().text(), "PH");
    EXPECT_EQ(grid->Grid().TextMatrix(1, Dept), "");
    Key(Qt::Key_Return);
    EXPECT_EQ(grid->Grid().TextMatrix(1, Dept), "PH");
    EXPECT_TRUE(grid->HasTypedLines());
    ASSERT_EQ(CurrentCell(), std::make_pair(1, int(Code)));
    grid->TakeDepartment("CS");
    EXPECT_EQ(Box().text(), "");
}

TEST_F(EngineTest, CursorStaysWhereTheColumnWorkRefusesOrNoColumnIsOpen)
{
    Open();
    Enter("CS");
    Enter("ZZ");  // not in the catalogue: the work stops the key
    EXPECT_EQ(CurrentCell(), std::make_pair(1, int(Code)));
    EXPECT_EQ(Box().text(), "ZZ");
    EXPECT_EQ(grid->Grid().Rows(), 2);

    // A skipped column takes no edit box, and neither does the quantity of a line without a description.
    Click(1, Description);
    EXPECT_FALSE(BoxShown());
    Click(1, Qty);
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(grid->lblMessage->text(), "Code?");  // the prompt of the last cell that took input
}

TEST_F(EngineTest, LinesAreAddedWhenTheLastOneIsCompleteAndNumbered)
{
    Open();
    EXPECT_EQ(Lines({Number, Dept}), QStringList{"1|"});
    EXPECT_EQ(grid->lblMessage->text(), "Department?");
    Enter("CS");
    EXPECT_EQ(grid->Grid().Rows(), 2);  // incomplete: nothing added
    Enter("G1");
    EXPECT_EQ(Lines({Number, Dept, Code, Description, Qty}), (QStringList{"1|CS|G1|GAUZE|1", "2||||"}));
    EXPECT_EQ(CurrentCell(), std::make_pair(1, int(Qty)));

    Enter("3");
    Enter("FRAGILE");
    TypeLine("PH", "S2");
    EXPECT_EQ(Lines({Number, Code, Qty, Note}), (QStringList{"1|G1|3|FRAGILE", "2|S2|1|", "3|||"}));
    EXPECT_EQ(CurrentCell(), std::make_pair(3, int(Dept)));

    // Editing an earlier line while the blank one waits adds nothing.
    Click(1, Qty);
    Enter("4");
    EXPECT_EQ(grid->Grid().Rows(), 4);
    EXPECT_EQ(grid->RowCounter(), 3);

    // Leaving a cell of the last line once it is complete adds the next one too.
    Click(3, Dept);
    for (auto [column, text] : {std::pair{int(Dept), "CS"}, {int(Code), "B3"}, {int(Qty), "2"}})
        grid->Grid().SetTextMatrix(3, column, text);
    Click(1, Dept);
    EXPECT_EQ(Lines({Number}), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(EngineTest, DeletingLinesKeepsOneAndNumbersTheRestInOrder)
{
    const QList<QStringList> three = {{"CS", "G1", "GAUZE", "1", ""}, {"PH", "S2", "SUTURE", "1", ""}, {"MD", "B3", "BANDAGE", "1", ""}};
    struct Case {
        const char* what;
        itemgrid::KeptLine kept;
        int lines;  // filled before the blank last line
        int deleted;
        QStringList after;  // number|code
        int counter;
    } cases[] = {
        {"a middle line is removed, the rest numbered again", itemgrid::KeptLine::First, 3, 2, {"1|G1", "2|B3", "3|"}, 3},
        {"the first line is emptied, not removed", itemgrid::KeptLine::First, 3, 1, {"1|", "2|S2", "3|B3", "4|"}, 4},
        {"the blank last line is removed", itemgrid::KeptLine::First, 3, 4, {"1|G1", "2|S2", "3|B3"}, 3},
        {"the only line is emptied", itemgrid::KeptLine::First, 0, 1, {"1|"}, 1},
        {"keeping the last: the first line is removed", itemgrid::KeptLine::Last, 3, 1, {"1|S2", "2|B3", "3|"}, 3},
        {"keeping the last: the last line is emptied", itemgrid::KeptLine::Last, 3, 4, {"1|G1", "2|S2", "3|B3", "4|"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Policy policy = TestPolicy();
        policy.keptLine = c.kept;
        Open(policy);
        for (int line = 0; line < c.lines; ++line) {
            const QStringList& cells = three[line];
            TypeLine(cells[0], cells[1]);
        }
        Click(c.deleted, Qty);
        grid->Form_KeyDown(Qt::Key_F3);
        EXPECT_EQ(Lines({Number, Code}), c.after);
        EXPECT_EQ(grid->RowCounter(), c.counter);
        // The cursor waits on the first column of the last line.
        const int last = grid->Grid().Rows() - 1;
        EXPECT_EQ(CurrentCell(), std::make_pair(last, int(Dept)));
        EXPECT_EQ(Box().text(), grid->Grid().TextMatrix(last, Dept));
        EXPECT_EQ(Box().maxLength(), 3);  // the department's, not the quantity's
    }

    // The next line added after a deletion takes the next number, not one already shown.
    Open();
    for (const QStringList& cells : three)
        TypeLine(cells[0], cells[1]);
    Click(2, Qty);
    grid->Form_KeyDown(Qt::Key_F3);
    Click(3, Dept);
    TypeLine("PH", "S2");
    EXPECT_EQ(Lines({Number}), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(EngineTest, F3FromAnywhereInTheWindowDeletesTheCurrentLine)
{
    Open();
    TypeLine("CS", "G1");
    TypeLine("PH", "S2");
    Click(2, Qty);
    QLineEdit elsewhere(window.get());
    Press(elsewhere, Qt::Key_F3);
    EXPECT_EQ(Lines({Code}), (QStringList{"G1", ""}));
    // Shift held or not; the cursor now waits on the blank last line, which goes too.
    QKeyEvent shifted(QEvent::KeyPress, Qt::Key_F3, Qt::ShiftModifier);
    QCoreApplication::sendEvent(grid->txtEntry, &shifted);
    EXPECT_EQ(Lines({Code}), QStringList{"G1"});
}

TEST_F(EngineTest, KeyFilterByColumn)
{
    struct Case {
        const char* what;
        int column;
        QString typed;
        QString shown;
    } cases[] = {
        {"numeric column keeps digits, point and slash", Qty, "a1.5/x-2", "1.5/2"},
        {"numeric column drops the apostrophe", Qty, "1'2", "12"},
        {"other columns upper-case", Note, "fragile ñ", "FRAGILE Ñ"},
        {"other columns drop the apostrophe", Note, "o'neil", "ONEIL"},
        {"the column's maximum length holds", Dept, "csxy", "CSX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        Fill({{"CS", "G1", "GAUZE", "1", ""}});
        Click(1, c.column);
        Box().clear();
        Type(Box(), c.typed);
        EXPECT_EQ(Box().text(), c.shown);
    }
    // Backspace still erases in a numeric column.
    Box().clear();
    Click(1, Qty);
    Box().clear();
    Type(Box(), "12");
    Press(Box(), Qt::Key_Backspace, "\b");
    EXPECT_EQ(Box().text(), "1");
}

TEST_F(EngineTest, DepartmentColumnTakesOnlyListedCodesAndAsksBeforeDroppingAResolvedLine)
{
    struct Case {
        const char* what;
        QStringList line;  // department, code, description, quantity before the key
        QString typed;
        QList<ui::Button> answers;
        QStringList boxes;
        QString after;  // dept|code|description|qty
        std::pair<int, int> cell;
        bool boxShown;
    } cases[] = {
        {"a listed code, typed in lower case", {"", "", "", ""}, "md", {}, {}, "MD|||", {1, Code}, true},
        {"an unlisted code is refused", {"CS", "", "", ""}, "XR", {ui::Button::Ok},
         {"Department code does not exist. Please refer to the list of department codes."}, "CS|||", {1, Dept}, true},
        {"an empty code is refused", {"", "", "", ""}, "", {ui::Button::Ok},
         {"Department code does not exist. Please refer to the list of department codes."}, "|||", {1, Dept}, true},
        {"a code of blanks is refused", {"", "", "", ""}, "  ", {ui::Button::Ok},
         {"Department code does not exist. Please refer to the list of department codes."}, "|||", {1, Dept}, true},
        {"another department on a resolved line, Yes", {"CS", "G1", "GAUZE", "2"}, "PH", {ui::Button::Yes},
         {"This will remove GAUZE.\r\n\r\nAre you sure you want to continue?"}, "PH|||", {1, Code}, true},
        {"another department on a resolved line, No", {"CS", "G1", "GAUZE", "2"}, "PH", {ui::Button::No},
         {"This will remove GAUZE.\r\n\r\nAre you sure you want to continue?"}, "CS|G1|GAUZE|2", {1, Dept}, false},
        {"the same department again asks nothing", {"CS", "G1", "GAUZE", "2"}, "CS", {}, {}, "CS|G1|GAUZE|2", {1, Code}, true},
        {"a line not resolved yet changes without a question", {"CS", "G1", "", ""}, "PH", {}, {}, "PH|G1||", {1, Code}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        Fill({c.line});
        Click(1, Dept);
        const int before = int(Ui().Boxes().size());
        for (ui::Button answer : c.answers)
            Ui().Answer(answer);
        Enter(c.typed);
        QStringList shown;
        for (int i = before; i < Ui().Boxes().size(); ++i)
            shown << Ui().Boxes()[i].text;
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(Lines({Dept, Code, Description, Qty}).first(), c.after);
        EXPECT_EQ(CurrentCell(), c.cell);
        EXPECT_EQ(BoxShown(), c.boxShown);
    }
    // A refused code stays in the box for the user to mend.
    Open();
    Ui().Answer(ui::Button::Ok);
    Enter("XR");
    EXPECT_EQ(Box().text(), "XR");
    EXPECT_EQ(Ui().Boxes().last().title, "Notification");
}

TEST_F(EngineTest, RowProceduresFindTheSameCodeAndLinesWithEntries)
{
    Open();
    Fill({{"CS", "G1", "GAUZE", "1", ""}, {"PH", "G1", "GAUZE", "1", ""}, {"CS", "S2", "SUTURE", "1", ""}, {"CS", "G1", "", "", ""}});
    Click(4, Code);
    EXPECT_TRUE(grid->Check_Code("G1"));    // line 1: same department and code
    EXPECT_TRUE(grid->Check_Code(" G1 "));  // trimmed
    EXPECT_FALSE(grid->Check_Code("B3"));
    Click(2, Code);
    EXPECT_FALSE(grid->Check_Code("G1"));  // only line 1 has it, under another department
    Click(1, Code);
    EXPECT_FALSE(grid->Check_Code("G1"));  // the last line is not looked at

    EXPECT_TRUE(grid->QualifiedRow(1));
    grid->Grid().BlankLine(1, 1);
    grid->Grid().SetTextMatrix(1, Note, "  ");
    EXPECT_FALSE(grid->QualifiedRow(1));

    EXPECT_FALSE(grid->IsDepartmentCode("cs"));  // the list's case only
    EXPECT_FALSE(grid->IsDepartmentCode(" CS"));
    EXPECT_TRUE(grid->IsDepartmentCode("CS"));
}

TEST_F(EngineTest, AFailingColumnWorkShowsTheErrorBoxAndKeepsTheLines)
{
    Policy policy = TestPolicy();
    policy.enterWork[Qty] = [](ItemEntryGrid&) -> Entry { throw std::runtime_error("catalogue unreachable"); };
    Open(policy);
    Enter("CS");
    Enter("G1");
    Ui().Answer(ui::Button::Ok);
    Enter("5");
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes().last().text.startsWith("catalogue unreachable"));
    EXPECT_EQ(Lines({Dept, Code, Qty}), (QStringList{"CS|G1|1", "||"}));
    EXPECT_EQ(CurrentCell(), std::make_pair(1, int(Qty)));
    EXPECT_TRUE(BoxShown());
}

}  // namespace
