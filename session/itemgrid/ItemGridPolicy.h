#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

// What one window gives the item entry grid: its columns, prompts, skipped columns, row rules and the
// work Enter does in each of its columns. The engine (ItemEntryGrid) does the rest the same way for every
// window that takes lines of items. Rows and columns are counted as the grid counts them: row 0 is the
// heading row, data rows start at 1, column 0 holds the line number.
namespace itemgrid {

class ItemEntryGrid;
class ItemGridModel;

// The control that stands at the edit box's right edge in a column: a "..." button that opens the column's
// list (a click is Enter), or an up-down that steps the box's number.
enum class Attached { None, Button, UpDown };

// Edit-box rules of one column.
struct ColumnRule {
    int twips = 0;         // width; 0 hides the column, -1 leaves the grid's own width
    int maxLength = 0;     // longest text the edit box takes; 0 is no limit
    bool numeric = false;  // only digits, ".", "/" and Backspace may be typed
    bool keepsCase = false;  // typed text is not upper-cased
    Attached attached = Attached::None;
    bool dropsKeys = false;    // nothing may be typed: the cell is filled from a list only
    bool decimalOnly = false;  // only digits, "." and Backspace may be typed
};

// What a column's Enter work tells the engine.
enum class Entry {
    MoveOn,  // the cell was resolved: complete the line and move the cursor on
    Stop,    // the work refused the entry or finished the key itself: the cursor stays
};

// The edit box is not laid over a column of a line while the line lacks an earlier cell, e.g. no quantity
// before the item was resolved: when column `needed` is blank, no column beyond `after` takes input.
struct NeedsCell {
    int needed;
    int after;
};

// Which line F3 empties instead of removing, so that the grid keeps one line.
enum class KeptLine { First, Last };

struct Policy {
    // The grid's heading format text: headings between "|", a leading "<" aligns a column left.
    QString formatString;
    int columnCount = 0;
    // By column; columns past the list take input without limit and are not numeric.
    QList<ColumnRule> columns;
    // Sets widths that depend on other widths, on a heading's width or on the grid's, all in twips.
    struct WidthBasis {
        std::function<int(int column)> headingTwips;
        int gridTwips;
    };
    std::function<void(QList<int>& twips, const WidthBasis& basis)> adjustWidths;

    // The prompt line's text by column; a column not listed keeps the prompt, or empties it when
    // promptEmptiedElsewhere.
    QHash<int, QString> prompts;
    bool promptEmptiedElsewhere = false;

    // Columns the edit box never takes (column 0 always); a window may change its set while it runs.
    QList<int> skipColumns;
    // Columns skipped on some lines only, by what the line holds.
    std::function<bool(const ItemGridModel& grid, int row, int column)> skippedOnLine;
    // A skipped column still loads its cell's text into the edit box (the box stays where it is).
    bool skippedColumnLoadsBox = true;
    QList<NeedsCell> needs;

    // Lines that cannot be edited at all; the edit box is not shown on them.
    std::function<bool(const ItemGridModel& grid, int row)> lineLocked;
    // The column whose Enter ends a line: the cursor goes to column 1 of the next line.
    std::function<int(const ItemGridModel& grid, int row)> lineEndColumn;
    int lastEntryColumn = 0;  // Enter, and End, move right no further than this column
    // Past this column the edit box is never shown (the hidden columns of a line); -1: no such column.
    int lastEnterableColumn = -1;
    // A line completed by an Enter, or by leaving a cell, before these columns gets its next blank line.
    int addRowOnEnterBelow = 8;
    int addRowOnLeaveBelow = 8;
    // Leaving a cell of a column before this one adds no line (a grid whose lines grow only from their end).
    int addRowOnLeaveFrom = 0;
    // An added line numbers every line again, those loaded unnumbered too.
    bool renumberOnAdd = false;
    // The most lines the grid takes (the heading row not counted); none given or 0: no limit.
    std::function<int()> maxLines;

    // Up and Down may not go to a line whose cell in the current column is not ready to be typed in.
    bool verticalMoveNeedsCell = false;
    std::function<bool(const ItemGridModel& grid, int column, int targetRow)> verticalMoveRefused;
    // Up on the first line and Down on the last enter the cell again (dropping unconfirmed text).
    bool blockedVerticalMoveEntersAgain = false;
    // Home and End jump to the nearest column to the left or right that takes input; Left and Right
    // enter the cell again instead of moving the caret, unless they are left to the box.
    bool homeEndJump = false;
    bool leftRightLeftToBox = false;

    std::function<bool(const ItemGridModel& grid, int row)> completeRow;

    // Check_Code: the column holding a line's code, and the columns whose values the other line must
    // share with the current one (e.g. the department).
    int codeColumn = 1;
    QList<int> codeSharesColumns;
    // The last line is compared too (a window whose last line may hold an item, as a package's).
    bool codeCheckSeesLastRow = false;

    // The department column of the charge windows (-1: none). Enter there is the engine's own work.
    int departmentColumn = -1;
    int descriptionColumn = -1;  // what a change of department asks about
    QString departmentRefusal = QStringLiteral("Department code does not exist. Please refer to the list of department codes.");
    // The department is kept without the blanks typed around it, so the item look-up finds it in the list.
    bool departmentStoredTrimmed = false;

    // An apostrophe typed in a text column is entered as a backquote; otherwise it is dropped.
    bool apostropheAsBackquote = false;
    // Every key is typed as it is: no upper-casing, apostrophes kept (a grid whose texts are bound as typed).
    bool keysAsTyped = false;
    // F3 typed in the edit box reaches the window (deleting a line); otherwise only F3 typed while the
    // window itself holds the focus does.
    bool f3InEditBox = true;
    // What leaving the visible edit box (its focus lost, or another cell clicked) keeps of its text, by column.
    QHash<int, std::function<void(ItemEntryGrid& grid, int row)>> boxLeft;

    // Column 0 numbers the lines; otherwise it is a column of the window's own, never typed in.
    bool numberedLines = true;
    // A grid of that many lines, all laid out at set-up; no line is added or removed afterwards. 0: lines
    // are added as they are completed.
    int fixedLines = 0;
    // Scrolling the lines hides the edit box and what was typed in it, uncommitted, is dropped; otherwise
    // the box goes along with its cell.
    bool scrollHidesBox = false;
    // A double click in the edit box is Enter.
    bool doubleClickEnters = false;
    // Keys of the edit box the window handles itself instead of the engine (the cursor moves it makes its own way).
    QHash<int, std::function<void(ItemEntryGrid& grid)>> keyWork;

    KeptLine keptLine = KeptLine::First;
    // What a line number is written behind (some windows show " 1", " 2").
    QString lineNumberPrefix;
    // A refused department stays typed in its cell; otherwise the cell gets its earlier text back.
    bool refusedDepartmentKept = false;
    // What F3 does when the window gives it other work than deleting the current line.
    std::function<void(ItemEntryGrid& grid)> f3;

    // Whether Enter may do its work at all (e.g. a patient is picked); the window says why not itself.
    std::function<bool()> enterAllowed;
    // Enter's work by column; a column not listed has nothing to resolve.
    QHash<int, std::function<Entry(ItemEntryGrid& grid)>> enterWork;

    const ColumnRule& Rule(int column) const;
};

}  // namespace itemgrid
