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

// The changes made to a model's rows, columns and shown contents (texts and ticks; not colours or fonts),
// counted as its edits and the program's own changes come: a grid's contents are known to have changed
// without reading its every cell, which for a long list cost more than loading it. Kept on the model, so it
// ends with the model.
class ModelChanges : public QObject {
public:
    static ModelChanges& Of(QAbstractItemModel& model)
    {
        if (auto* changes = model.findChild<ModelChanges*>(Name(), Qt::FindDirectChildrenOnly))
            return *changes;
        return *new ModelChanges(model);
    }
    quint64 Count() const { return count_; }

private:
    explicit ModelChanges(QAbstractItemModel& model) : QObject(&model)
    {
        setObjectName(Name());
        const auto changed = [this] { ++count_; };
        connect(&model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                    if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole) ||
                        roles.contains(Qt::CheckStateRole))
                        ++count_;
                });
        connect(&model, &QAbstractItemModel::rowsInserted, this, changed);
        connect(&model, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(&model, &QAbstractItemModel::rowsMoved, this, changed);
        connect(&model, &QAbstractItemModel::columnsInserted, this, changed);
        connect(&model, &QAbstractItemModel::columnsRemoved, this, changed);
        connect(&model, &QAbstractItemModel::columnsMoved, this, changed);
        connect(&model, &QAbstractItemModel::modelReset, this, changed);
        connect(&model, &QAbstractItemModel::layoutChanged, this, changed);
    }
    static QString Name() { return QStringLiteral("er_modelChanges"); }

    quint64 count_ = 0;
};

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
        else if (auto* view = qobject_cast<QAbstractItemView*>(control); view && view->model())
            // Which model the grid shows, and how many changes that model has seen.
            held << QStringLiteral("%1:%2").arg(quintptr(view->model())).arg(ModelChanges::Of(*view->model()).Count());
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
