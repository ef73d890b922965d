// The keys of the item entry grid: the key filter of the edit box, Enter with the department column,
// the cursor moves and F3.
#include <QKeyEvent>
#include <QLineEdit>

#include "components/KeyFilter.h"
#include "platform/ui/MsgBox.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"

namespace itemgrid {

namespace {

// The family's key filter made at start-up; a window opened without it (a test) upper-cases the same way.
KeyFilter::KeyPress& KeyPressFilter()
{
    if (const auto& made = session::App().components.KeyPressFilter)
        return *made;
    static KeyFilter::KeyPress standIn;
    return standIn;
}

bool IsNumericKey(int keyAscii)
{
    return keyAscii == 0 || keyAscii == 8 || (keyAscii >= '.' && keyAscii <= '9');  // ".", "/", digits
}

}  // namespace

bool ItemEntryGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtEntry && event->type() == QEvent::FocusIn)
        txtEntry_GotFocus();
    if (watched == txtEntry && event->type() == QEvent::FocusOut)
        BoxLeft(Row(), Col());
    if (watched == txtEntry && event->type() == QEvent::MouseButtonDblClick && policy_.doubleClickEnters) {
        txtEntry_KeyDown(Qt::Key_Return);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == window_) {
        if (key != Qt::Key_F3)
            return false;
        Form_KeyDown(key);
        return true;
    }
    if (watched != txtEntry)
        return false;
    if (const auto work = policy_.keyWork.value(key)) {
        modGlobals::Trap([&] { work(*this); });
        return true;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
        txtEntry_KeyDown(key);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return txtEntry_KeyDown(key);
    case Qt::Key_F3:
        return !policy_.f3InEditBox;
    default:
        return false;
    }
}

void ItemEntryGrid::txtEntry_KeyPress(int& keyAscii) const
{
    if (keyAscii == 127 || policy_.keysAsTyped)  // Delete types nothing
        return;
    const ColumnRule& rule = policy_.Rule(Col());
    if (rule.dropsKeys) {
        keyAscii = 0;
        return;
    }
    if (rule.decimalOnly) {
        if (keyAscii != 8 && keyAscii != '.' && !(keyAscii >= '0' && keyAscii <= '9'))
            keyAscii = 0;
        return;
    }
    if (rule.numeric) {
        if (!IsNumericKey(keyAscii))
            keyAscii = 0;
        return;
    }
    // An apostrophe would end a text the server reads as quoted: the windows drop it or type a backquote.
    if (keyAscii == '\'') {
        keyAscii = policy_.apostropheAsBackquote ? '`' : 0;
        return;
    }
    if (rule.keepsCase)
        return;
    qint16 code = qint16(keyAscii);
    keyAscii = KeyPressFilter().AllUppers(code);
}

bool ItemEntryGrid::txtEntry_KeyDown(int key)
{
    bool acted = true;
    modGlobals::Trap([&] {
        const int row = Row();
        const int column = Col();
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Enter(row, column);
            break;
        case Qt::Key_Up:
            MoveVertically(row, column, -1);
            break;
        case Qt::Key_Down:
            MoveVertically(row, column, +1);
            break;
        case Qt::Key_Home:
        case Qt::Key_End:
            acted = policy_.homeEndJump && Jump(column, key == Qt::Key_Home ? -1 : +1);
            break;
        default:  // Left and Right: the typed text is dropped where the window says so
            acted = policy_.homeEndJump && !policy_.leftRightLeftToBox;
            if (acted)
                mshflexEntry_EnterCell();
        }
    });
    return acted;
}

void ItemEntryGrid::Form_KeyDown(int key)
{
    if (key != Qt::Key_F3)
        return;
    modGlobals::Trap([&] {
        if (policy_.f3)
            policy_.f3(*this);
        else
            DeleteRow(Row());
    });
}

void ItemEntryGrid::Enter(int row, int column)
{
    if (policy_.enterAllowed && !policy_.enterAllowed())
        return;
    Entry entry = Entry::MoveOn;
    if (column == policy_.departmentColumn)
        entry = DepartmentEntered(row);
    else if (const auto work = policy_.enterWork.value(column))
        entry = work(*this);
    if (entry == Entry::MoveOn)
        MoveOn(row, column);
}

Entry ItemEntryGrid::DepartmentEntered(int row)
{
    const int column = policy_.departmentColumn;
    const QString previous = model_->TextMatrix(row, column);
    const QString typed = policy_.departmentStoredTrimmed ? txtEntry->text().trimmed() : txtEntry->text();
    model_->SetTextMatrix(row, column, typed);
    if (!IsDepartmentCode(typed.trimmed())) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), policy_.departmentRefusal);
        if (!policy_.refusedDepartmentKept)
            model_->SetTextMatrix(row, column, previous);
        return Entry::Stop;
    }
    const QString description = model_->TextMatrix(row, policy_.descriptionColumn);
    if (!previous.isEmpty() && previous != typed && !description.trimmed().isEmpty()) {
        const QString question = QStringLiteral("This will remove ") + description + QStringLiteral(".") +
                                 QStringLiteral("\r\n\r\n") + QStringLiteral("Are you sure you want to continue?");
        if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), question) ==
            ui::Button::No) {
            model_->SetTextMatrix(row, column, previous);
            txtEntry->hide();
            return Entry::Stop;
        }
        model_->BlankLine(row, column + 1);
    }
    return Entry::MoveOn;
}

void ItemEntryGrid::MoveOn(int row, int column)
{
    if (column < policy_.addRowOnEnterBelow && CompleteRow(row) && RoomForLine())
        AddRow(row);
    int nextRow = row;
    int nextColumn = column;
    if (policy_.lineEndColumn && column == policy_.lineEndColumn(*model_, row)) {
        nextColumn = 1;
        if (row < model_->Rows() - 1)
            ++nextRow;
    } else if (const int open = NextOpenColumn(column); open >= 0) {
        nextColumn = open;
    }
    SetCurrentCell(nextRow, nextColumn);
    mshflexEntry_EnterCell();
}

bool ItemEntryGrid::MoveVertically(int row, int column, int step)
{
    const int target = row + step;
    if (target < 1 || target >= model_->Rows()) {
        if (policy_.blockedVerticalMoveEntersAgain)
            mshflexEntry_EnterCell();
        return false;
    }
    if (policy_.verticalMoveNeedsCell && LacksNeededCell(target, column))
        return false;
    if (policy_.verticalMoveRefused && policy_.verticalMoveRefused(*model_, column, target))
        return false;
    SetCurrentCell(target, column);
    mshflexEntry_EnterCell();
    return true;
}

bool ItemEntryGrid::Jump(int column, int step)
{
    const int bound = step < 0 ? 1 : policy_.lastEntryColumn;
    for (int next = column + step; step < 0 ? next >= bound : next <= bound; next += step) {
        if (!ExcemptCol(next)) {
            SetCurrentCell(Row(), next);
            break;
        }
    }
    mshflexEntry_EnterCell();
    return true;
}

}  // namespace itemgrid
