#include "session/itemgrid/ItemEntryGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "components/KeyFilter.h"
#include "platform/ui/KeyFilters.h"
#include "session/shared/TextHelpers.h"
#include "session/shared/lists/GridBinding.h"
#include "session/core/Errors.h"
#include "platform/ui/FormConstants.h"

namespace itemgrid {

namespace {

using ui::kTwipsPerPixel;

bool PolicyAttaches(const Policy& policy, Attached attached)
{
    for (const ColumnRule& rule : policy.columns)
        if (rule.attached == attached)
            return true;
    return false;
}

}  // namespace

QString UpDownText(const QString& text, bool up)
{
    const double value = modGlobals::LeadingNumber(text);
    const double whole = std::nearbyint(value);  // the default rounding mode: a half goes to the even neighbour
    if (up)
        return QString::number(whole + 1, 'g', 15);
    if (whole > 0)
        return QString::number(value - 1, 'g', 15);
    return text;
}

const ColumnRule& Policy::Rule(int column) const
{
    static const ColumnRule none;
    return column >= 0 && column < columns.size() ? columns[column] : none;
}

ItemEntryGrid::ItemEntryGrid(Policy policy, QWidget& window)
    : QObject(&window), policy_(std::move(policy)), window_(&window), skip_(policy_.skipColumns)
{
    mshflexEntry = new QTableView(&window);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    model_ = new ItemGridModel(mshflexEntry);
    mshflexEntry->setModel(model_);
    mshflexEntry->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshflexEntry->setSelectionMode(QAbstractItemView::SingleSelection);
    mshflexEntry->setTabKeyNavigation(false);
    mshflexEntry->verticalHeader()->hide();
    mshflexEntry->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mshflexEntry->horizontalHeader()->setHighlightSections(false);

    txtEntry = new QLineEdit(mshflexEntry->viewport());
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->hide();
    lblMessage = new QLabel(&window);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);

    if (PolicyAttaches(policy_, Attached::Button)) {
        cmdEntry = new QToolButton(mshflexEntry->viewport());
        cmdEntry->setObjectName(QStringLiteral("cmdEntry"));
        cmdEntry->setText(QStringLiteral("..."));
        cmdEntry->setFocusPolicy(Qt::NoFocus);
        cmdEntry->hide();
        connect(cmdEntry, &QToolButton::clicked, this, [this] { txtEntry_KeyDown(Qt::Key_Return); });
    }
    if (PolicyAttaches(policy_, Attached::UpDown)) {
        UpDown = new QWidget(mshflexEntry->viewport());
        UpDown->setObjectName(QStringLiteral("UpDown"));
        auto* arrows = new QVBoxLayout(UpDown);
        arrows->setContentsMargins(0, 0, 0, 0);
        arrows->setSpacing(0);
        for (const bool up : {true, false}) {
            auto* arrow = new QToolButton(UpDown);
            arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
            arrow->setFocusPolicy(Qt::NoFocus);
            arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            arrows->addWidget(arrow);
            connect(arrow, &QToolButton::clicked, this, [this, up] { modGlobals::Trap([&] { UpDown_Change(up); }); });
        }
        UpDown->hide();
    }

    connect(mshflexEntry->selectionModel(), &QItemSelectionModel::currentChanged, this, &ItemEntryGrid::OnCurrentChanged);
    connect(mshflexEntry, &QTableView::clicked, this, [this] { modGlobals::Trap([this] { mshflexEntry_EnterCell(); }); });
    // Scrolling the lines takes the edit box along with its cell, or hides it where the window says so.
    for (QScrollBar* bar : {mshflexEntry->verticalScrollBar(), mshflexEntry->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (txtEntry->isHidden())
                return;
            if (policy_.scrollHidesBox && !moving_) {
                HideEditors();
                txtEntry->clear();
            } else {
                PlaceTextBox(Col(), Row());
            }
        });

    // The key filter first sees each typed character; the keys that move the cursor are taken before it.
    modGlobals::OnKeyPress(*txtEntry, [this](int& keyAscii) { txtEntry_KeyPress(keyAscii); });
    txtEntry->installEventFilter(this);

    // F3 deletes a line from anywhere in the window: no control of it takes the key, so it reaches the
    // window whatever has the focus.
    window.installEventFilter(this);
}

ItemEntryGrid::~ItemEntryGrid() = default;

void ItemEntryGrid::SetUpEntryGrid()
{
    rowCounter_ = 1;
    model_->Reset(policy_.formatString, policy_.columnCount);
    for (int line = 2; line <= policy_.fixedLines; ++line)
        model_->AddItem();
    if (policy_.numberedLines)
        model_->SetTextMatrix(1, 0, LineNumber(1));

    QList<int> twips;
    for (int column = 0; column < model_->Cols(); ++column)
        twips << policy_.Rule(column).twips;
    if (policy_.adjustWidths) {
        const QFontMetrics metrics(mshflexEntry->horizontalHeader()->font());
        const auto headingTwips = [&](int column) {
            return metrics.horizontalAdvance(model_->TextMatrix(0, column)) * kTwipsPerPixel;
        };
        policy_.adjustWidths(twips, {headingTwips, mshflexEntry->width() * kTwipsPerPixel});
    }
    for (int column = 0; column < twips.size(); ++column) {
        if (twips[column] < 0)
            continue;
        const int pixels = modGlobals::ColumnPixels(*mshflexEntry, column, twips[column]);
        mshflexEntry->setColumnHidden(column, pixels <= 0);
        if (pixels > 0)
            mshflexEntry->setColumnWidth(column, pixels);
    }

    SetCurrentCell(1, 1);
    txtEntry_GotFocus();
    PutTextBox(1, 1);
}

int ItemEntryGrid::Row() const
{
    const QModelIndex current = mshflexEntry->currentIndex();
    return current.isValid() ? current.row() + 1 : 1;
}

int ItemEntryGrid::Col() const
{
    const QModelIndex current = mshflexEntry->currentIndex();
    return current.isValid() ? current.column() : 1;
}

void ItemEntryGrid::SetCurrentCell(int row, int column)
{
    moving_ = true;
    mshflexEntry->setCurrentIndex(model_->index(row - 1, column));
    moving_ = false;
}

bool ItemEntryGrid::Skipped(int column, int row) const
{
    return column == 0 || skip_.contains(column) ||
           (policy_.skippedOnLine && policy_.skippedOnLine(*model_, row, column));
}

bool ItemEntryGrid::ExcemptCol(int column) const
{
    return Skipped(column, Row());
}

bool ItemEntryGrid::LacksNeededCell(int row, int column) const
{
    for (const NeedsCell& need : policy_.needs)
        if (column > need.after && model_->TextMatrix(row, need.needed).trimmed().isEmpty())
            return true;
    return false;
}

void ItemEntryGrid::PutTextBox(int column, int row)
{
    const QString text = model_->TextMatrix(row, column);
    if (Skipped(column, row)) {
        if (policy_.skippedColumnLoadsBox)
            txtEntry->setText(text);
        return;
    }
    if (LacksNeededCell(row, column))
        return;
    if (policy_.prompts.contains(column))
        lblMessage->setText(policy_.prompts.value(column));
    else if (policy_.promptEmptiedElsewhere)
        lblMessage->clear();
    PlaceTextBox(column, row);
    txtEntry->show();
    // The cell's text is selected, so that what is typed replaces it.
    txtEntry->setText(text);
    txtEntry->selectAll();
}

void ItemEntryGrid::PlaceTextBox(int column, int row)
{
    const QRect cell = mshflexEntry->visualRect(model_->index(row - 1, column));
    QWidget* attached = nullptr;
    switch (policy_.Rule(column).attached) {
    case Attached::Button:
        attached = cmdEntry;
        break;
    case Attached::UpDown:
        attached = UpDown;
        break;
    case Attached::None:
        break;
    }
    for (QWidget* control : {static_cast<QWidget*>(cmdEntry), UpDown})
        if (control && control != attached)
            control->hide();
    const int controlWidth = attached ? qMin(cell.height(), cell.width() / 2) : 0;
    txtEntry->setGeometry(cell.left() + 1, cell.top() + 1, qMax(1, cell.width() - 1 - controlWidth), cell.height());
    if (attached) {
        attached->setGeometry(txtEntry->geometry().right() + 1, txtEntry->y(), controlWidth, txtEntry->height());
        attached->show();
        attached->raise();
    }
}

void ItemEntryGrid::HideEditors()
{
    txtEntry->hide();
    for (QWidget* control : {static_cast<QWidget*>(cmdEntry), UpDown})
        if (control)
            control->hide();
}

void ItemEntryGrid::UpDown_Change(bool up)
{
    txtEntry->setText(UpDownText(txtEntry->text(), up));
}

bool ItemEntryGrid::CompleteRow(int row) const
{
    return policy_.completeRow && policy_.completeRow(*model_, row);
}

void ItemEntryGrid::AddRow(int row)
{
    if (policy_.fixedLines > 0)
        return;
    const int last = model_->Rows() - 1;
    if (model_->Rows() > 2 && !CompleteRow(last))
        return;
    if (!CompleteRow(row))
        return;
    ++rowCounter_;
    model_->AddItem();
    model_->SetTextMatrix(last + 1, 0, LineNumber(rowCounter_));
    if (policy_.renumberOnAdd)
        Renumber();
    mshflexEntry->scrollTo(model_->index(last, 0), QAbstractItemView::PositionAtTop);
}

void ItemEntryGrid::DeleteRow(int row)
{
    const int last = model_->Rows() - 1;
    const bool kept = policy_.keptLine == KeptLine::First ? row == 1 : (row == last || last == 1);
    if (kept) {
        model_->BlankLine(row, 1);
    } else {
        RemoveLine(row);
    }
    const int lastLine = model_->Rows() - 1;
    SetCurrentCell(lastLine, 1);
    txtEntry_GotFocus();
    txtEntry->setText(model_->TextMatrix(lastLine, 1));
    PutTextBox(1, lastLine);
    if (!txtEntry->isHidden())
        txtEntry->setFocus();
}

void ItemEntryGrid::RemoveLine(int row)
{
    if (model_->Rows() <= 2)
        return;
    model_->RemoveItem(row);
    Renumber();
}

// The lines keep numbers 1, 2, 3, ... so that no two lines show the same number, and the next line added
// takes the number after the last.
void ItemEntryGrid::Renumber()
{
    for (int line = 1; line < model_->Rows(); ++line)
        model_->SetTextMatrix(line, 0, LineNumber(line));
    rowCounter_ = model_->Rows() - 1;
}

bool ItemEntryGrid::Check_Code(const QString& code) const
{
    const int current = Row();
    const int last = model_->Rows() - (policy_.codeCheckSeesLastRow ? 1 : 2);
    for (int row = 1; row <= last; ++row) {
        if (row == current || model_->TextMatrix(row, policy_.codeColumn).trimmed() != code.trimmed())
            continue;
        bool same = true;
        for (int column : policy_.codeSharesColumns)
            same = same && model_->TextMatrix(row, column).trimmed() == model_->TextMatrix(current, column).trimmed();
        if (same)
            return true;
    }
    return false;
}

bool ItemEntryGrid::QualifiedRow(int row) const
{
    for (int column = 1; column < model_->Cols(); ++column)
        if (!model_->TextMatrix(row, column).trimmed().isEmpty())
            return true;
    return false;
}

bool ItemEntryGrid::HasTypedLines() const
{
    for (int row = 1; row < model_->Rows(); ++row)
        if (QualifiedRow(row))
            return true;
    return false;
}

void ItemEntryGrid::TakeDepartment(const QString& code)
{
    if (Col() != policy_.departmentColumn)
        return;
    txtEntry->setText(code);
    txtEntry->setFocus();
}

bool ItemEntryGrid::IsDepartmentCode(const QString& text) const
{
    return !text.trimmed().isEmpty() && departments_.contains(text);
}

void ItemEntryGrid::mshflexEntry_EnterCell()
{
    const int row = Row();
    const int column = Col();
    if (policy_.lineLocked && policy_.lineLocked(*model_, row))
        return;
    if (policy_.lastEnterableColumn >= 0 && column > policy_.lastEnterableColumn)
        return;
    txtEntry_GotFocus();
    PutTextBox(column, row);
    txtEntry->setText(model_->TextMatrix(row, column));
    txtEntry->selectAll();
    if (!txtEntry->isHidden())
        txtEntry->setFocus();
}

// The box takes the column's maximum length without losing the selection its cell's text was given: a
// new length rewrites the box's text, which drops the selection, and the focus comes back to the box (from
// a closed pick list, say) after the box was laid on its cell, so what was typed next was appended.
void ItemEntryGrid::txtEntry_GotFocus()
{
    const int maxLength = policy_.Rule(Col()).maxLength;
    const int wanted = maxLength > 0 ? maxLength : 32767;  // QLineEdit's own "no limit"
    if (txtEntry->maxLength() == wanted)
        return;
    const int start = txtEntry->selectionStart();
    const int length = int(txtEntry->selectedText().size());
    txtEntry->setMaxLength(wanted);
    if (start >= 0 && start < txtEntry->text().size())
        txtEntry->setSelection(start, std::min(length, int(txtEntry->text().size()) - start));
}

void ItemEntryGrid::mshflexEntry_LeaveCell()
{
    LeaveCell(Row(), Col());
}

void ItemEntryGrid::BoxLeft(int row, int column)
{
    if (txtEntry->isHidden())
        return;
    if (const auto keep = policy_.boxLeft.value(column))
        keep(*this, row);
}

void ItemEntryGrid::LeaveCell(int row, int column)
{
    BoxLeft(row, column);
    HideEditors();
    txtEntry->clear();
    if (column >= policy_.addRowOnLeaveFrom && column < policy_.addRowOnLeaveBelow && CompleteRow(row) && RoomForLine())
        AddRow(row);
}

bool ItemEntryGrid::RoomForLine() const
{
    const int most = policy_.maxLines ? policy_.maxLines() : 0;
    return most <= 0 || model_->Rows() <= most;
}

void ItemEntryGrid::OnCurrentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (moving_ || !current.isValid())
        return;
    modGlobals::Trap([&] {
        if (previous.isValid() && previous.row() < model_->rowCount())
            LeaveCell(previous.row() + 1, previous.column());
        mshflexEntry_EnterCell();
    });
}

QString ItemEntryGrid::LineNumber(int number) const
{
    return policy_.lineNumberPrefix + QString::number(number);
}

int ItemEntryGrid::NextOpenColumn(int column) const
{
    for (int next = column + 1; next <= policy_.lastEntryColumn; ++next)
        if (!ExcemptCol(next))
            return next;
    return -1;
}

}  // namespace itemgrid
