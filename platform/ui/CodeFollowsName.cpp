#include "platform/ui/CodeFollowsName.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <utility>

#include "platform/ui/MsgBox.h"

namespace ui {

void ClearCodeWhenNameEdited(QLineEdit* name, QLineEdit* code)
{
    ClearCodeWhenNameEdited(name, [code] { code->clear(); });
}

void ClearCodeWhenNameEdited(QLineEdit* name, std::function<void()> clearCode)
{
    // textEdited, not textChanged: only what the user does to the box, never the program's own setText.
    QObject::connect(name, &QLineEdit::textEdited, name, [clear = std::move(clearCode)](const QString&) { clear(); });
}

namespace {

struct Pair {
    QString caption;
    QPointer<QLineEdit> code;
    std::function<QString()> name;
    QPointer<QLineEdit> nameBox;  // a name the user may type in; none for a label
};

// The window's pairs, kept by an object of the window's own, so that they go with it.
class CodePairs : public QObject {
public:
    explicit CodePairs(QWidget& window) : QObject(&window) { setObjectName(QStringLiteral("CodePairs")); }
    QList<Pair> pairs;
};

CodePairs& PairsOf(QWidget& window)
{
    if (auto* found = window.findChild<CodePairs*>(QStringLiteral("CodePairs"), Qt::FindDirectChildrenOnly))
        return *found;
    return *new CodePairs(window);
}

void Add(QWidget& window, const QString& caption, QLineEdit& code, std::function<QString()> name, QLineEdit* nameBox = nullptr)
{
    PairsOf(window).pairs.append({caption, &code, std::move(name), nameBox});
}

// Every tab page that holds the box, outermost last, shown so that the box can take the focus.
void ShowPagesOf(QWidget& box)
{
    for (QWidget* child = &box; child->parentWidget(); child = child->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(child);
}

void Refuse(const QString& text, QLineEdit& box)
{
    Notify(Icon::Information, QStringLiteral("Notification"), text);
    ShowPagesOf(box);
    box.setFocus();
}

}  // namespace

void PairCodeWithName(QWidget& window, const QString& caption, QLineEdit& code, QLineEdit& name)
{
    ClearCodeWhenNameEdited(&code, &name);
    ClearCodeWhenNameEdited(&name, &code);
    Add(window, caption, code, [box = QPointer<QLineEdit>(&name)] { return box ? box->text() : QString(); }, &name);
}

void PairCodeWithName(QWidget& window, const QString& caption, QLineEdit& code, QLabel& name)
{
    ClearCodeWhenNameEdited(&code, [label = QPointer<QLabel>(&name)] {
        if (label)
            label->clear();
    });
    Add(window, caption, code, [label = QPointer<QLabel>(&name)] { return label ? label->text() : QString(); });
}

bool CodesLookedUp(QWidget& window)
{
    for (const Pair& pair : PairsOf(window).pairs) {
        if (!pair.code)
            continue;
        const bool code = !pair.code->text().trimmed().isEmpty();
        const bool name = !pair.name().trimmed().isEmpty();
        if (code && !name) {
            Refuse(QStringLiteral("The code in %1 was not looked up. Please press Enter in %1 to look it up, or erase it.").arg(pair.caption),
                   *pair.code);
            return false;
        }
        // A name typed where the user may type one, without the code its look-up would give.
        if (name && !code && pair.nameBox && !pair.nameBox->isReadOnly() && pair.nameBox->isEnabled()) {
            Refuse(QStringLiteral("The name in %1 was not looked up. Please look it up, or erase it.").arg(pair.caption), *pair.nameBox);
            return false;
        }
    }
    return true;
}

QList<QLineEdit*> PairedCodes(QWidget& window)
{
    QList<QLineEdit*> codes;
    for (const Pair& pair : PairsOf(window).pairs)
        if (pair.code)
            codes.append(pair.code);
    return codes;
}

}  // namespace ui
