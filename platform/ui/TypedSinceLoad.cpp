#include "platform/ui/TypedSinceLoad.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include "platform/ui/MsgBox.h"

namespace ui {

namespace {

// Kept on the part itself, so it ends with the part.
constexpr char kLoadedProperty[] = "er_loadedContents";

}  // namespace

QStringList HeldContents(QWidget& part)
{
    QStringList held;
    for (QWidget* control : part.findChildren<QWidget*>()) {
        if (auto* line = qobject_cast<QLineEdit*>(control))
            held << line->text();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
            held << plain->toPlainText();
        else if (auto* rich = qobject_cast<QTextEdit*>(control))
            held << rich->toPlainText();
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            held << combo->currentText();
        else if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->isCheckable())
            held << QString::number(int(button->isChecked()));
        else if (auto* view = qobject_cast<QAbstractItemView*>(control); view && view->model()) {
            const QAbstractItemModel& model = *view->model();
            held << QStringLiteral("%1x%2").arg(model.rowCount()).arg(model.columnCount());
            for (int row = 0; row < model.rowCount(); ++row)
                for (int column = 0; column < model.columnCount(); ++column) {
                    const QModelIndex cell = model.index(row, column);
                    held << cell.data().toString() << cell.data(Qt::CheckStateRole).toString();
                }
        }
    }
    return held;
}

void MarkLoaded(QWidget& part)
{
    part.setProperty(kLoadedProperty, HeldContents(part));
}

bool TypedSinceLoad(QWidget& part)
{
    const QVariant loaded = part.property(kLoadedProperty);
    return loaded.isValid() && loaded.toStringList() != HeldContents(part);
}

void ChangeAsLoaded(QWidget& part, const std::function<void()>& change)
{
    const bool marked = part.property(kLoadedProperty).isValid();
    const bool typed = TypedSinceLoad(part);
    change();
    if (marked && !typed)
        MarkLoaded(part);
}

bool MayDropTypedWork(bool typed, const QString& question)
{
    return !typed || MsgBox(Icon::Question, Buttons::YesNo, QStringLiteral("Confirmation"), question) == Button::Yes;
}

}  // namespace ui
