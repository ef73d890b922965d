#pragma once
#include <QObject>
#include <QStringList>

#include "session/itemgrid/ItemGridModel.h"
#include "session/itemgrid/ItemGridPolicy.h"

class QLabel;
class QLineEdit;
class QModelIndex;
class QTableView;
class QToolButton;
class QWidget;

namespace itemgrid {

// The line editor of every window that takes lines of items: a grid of text cells, one edit box laid
// over the cell being typed in, a prompt line saying what to type, and the keys that resolve a cell and
// move on. What differs between windows is their Policy. The window places mshflexEntry and lblMessage
// in its layout; txtEntry lies over the grid. Procedures keep the names the windows know them by.
class ItemEntryGrid : public QObject {
    Q_OBJECT
public:
    // The controls are made as children of the window, and F3 anywhere in the window deletes a line.
    ItemEntryGrid(Policy policy, QWidget& window);
    ~ItemEntryGrid() override;

    QTableView* mshflexEntry;
    QLineEdit* txtEntry;
    QLabel* lblMessage;
    // Made only for a policy whose columns have them; they stand at the edit box's right edge.
    QToolButton* cmdEntry = nullptr;
    QWidget* UpDown = nullptr;

    ItemGridModel& Grid() { return *model_; }
    const ItemGridModel& Grid() const { return *model_; }
    const Policy& policy() const { return policy_; }

    // One blank line numbered 1, the widths of the policy, the edit box on column 1 of it.
    void SetUpEntryGrid();

    // The current cell. SetCurrentCell moves it without the cell events; the caller enters the cell.
    int Row() const;
    int Col() const;
    void SetCurrentCell(int row, int column);
    int RowCounter() const { return rowCounter_; }

    // The window's own changes to the skipped columns and its department list (IsDepartmentCode).
    void SetSkipColumns(const QList<int>& columns) { skip_ = columns; }
    const QList<int>& SkipColumns() const { return skip_; }
    void SetDepartmentCodes(const QStringList& codes) { departments_ = codes; }

    // The role procedures.
    void PutTextBox(int column, int row);
    bool ExcemptCol(int column) const;  // on the current line
    bool CompleteRow(int row) const;
    void AddRow(int row);
    void DeleteRow(int row);
    // Removes a line that is not the only one, and numbers the rest 1, 2, 3, ...
    void RemoveLine(int row);
    // Numbers the lines 1, 2, 3, ... after lines were added or removed outside the engine (a package).
    void Renumber();
    bool Check_Code(const QString& code) const;
    bool QualifiedRow(int row) const;
    // Whether any line holds something typed.
    bool HasTypedLines() const;
    bool IsDepartmentCode(const QString& text) const;
    // A department picked from the window's list goes into the edit box while the department column is
    // current; nothing is entered until Enter.
    void TakeDepartment(const QString& code);

    // The grid's and the edit box's events; the engine runs them itself where a key moves the cursor.
    void mshflexEntry_EnterCell();
    void mshflexEntry_LeaveCell();
    void txtEntry_GotFocus();  // the edit box takes the current column's maximum length
    // Enter, Up, Down (and Home, End, Left, Right where the policy says): answers whether the key acted.
    bool txtEntry_KeyDown(int key);
    void txtEntry_KeyPress(int& keyAscii) const;
    void Form_KeyDown(int key);

    // Hides the edit box and the controls beside it; what was typed there stays uncommitted.
    void HideEditors();
    // The up-down's arrows: the edit box's number one step up or down, nothing committed.
    void UpDown_Change(bool up);

    // The next column after `column`, up to the policy's last entry column, that takes input on the
    // current line; -1 when there is none.
    int NextOpenColumn(int column) const;
    // A line's number as column 0 shows it.
    QString LineNumber(int number) const;

private:
    bool Skipped(int column, int row) const;
    bool RoomForLine() const;
    bool LacksNeededCell(int row, int column) const;
    void PlaceTextBox(int column, int row);
    void LeaveCell(int row, int column);
    void BoxLeft(int row, int column);
    void Enter(int row, int column);
    Entry DepartmentEntered(int row);
    void MoveOn(int row, int column);
    bool MoveVertically(int row, int column, int step);
    bool Jump(int column, int step);
    void OnCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    bool eventFilter(QObject* watched, QEvent* event) override;

    Policy policy_;
    QWidget* window_;
    ItemGridModel* model_;  // the grid's, so that it lives as long as the grid
    QList<int> skip_;
    QStringList departments_;
    int rowCounter_ = 1;
    bool moving_ = false;  // the engine is moving the current cell: no cell events
};

// What an up-down's arrow makes of the edit box's text (its leading number, 0 without one, made whole with a
// half going to the even neighbour): up gives that whole number plus 1; down, while it is above 0, the number
// less 1; otherwise the text unchanged.
QString UpDownText(const QString& text, bool up);

}  // namespace itemgrid
