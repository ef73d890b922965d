#include "platform/ui/KeyFilters.h"

#include <QCoreApplication>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QWidget>

namespace modGlobals {

void FilterNameKey(int& keyAscii)
{
    if (keyAscii < 32)
        return;
    const QChar upper = QChar(char16_t(keyAscii)).toUpper();
    const bool allowed = (upper >= u'A' && upper <= u'Z') || upper == u',' || upper == u'-' || upper == u'Ñ' ||
                         upper == u' ' || upper == u'`';
    keyAscii = allowed ? upper.unicode() : 0;
}

int UpperCaseKey(int keyAscii)
{
    return keyAscii < 32 ? keyAscii : int(QChar(char16_t(keyAscii)).toUpper().unicode());
}

int ApostropheAsBackquote(int keyAscii)
{
    return keyAscii == '\'' ? '`' : keyAscii;
}

QString ApostrophesAsBackquotes(QString text)
{
    return text.replace(u'\'', u'`');
}

void FilterDigitKey(int& keyAscii)
{
    if (keyAscii == 0 || keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9'))
        return;
    keyAscii = 0;
}

namespace {

class KeyPressFilter : public QObject {
public:
    KeyPressFilter(QWidget& box, std::function<void(int&)> handler) : QObject(&box), handler_(std::move(handler))
    {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || delivering_)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text().size() != 1 || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        const int typed = key->text().at(0).unicode();
        int keyAscii = typed;
        handler_(keyAscii);
        if (keyAscii == typed)
            return false;
        if (keyAscii != 0) {
            // The box gets the handler's character in place of the typed one.
            const QString text{QChar(char16_t(keyAscii))};
            QKeyEvent replacement(QEvent::KeyPress, QChar(char16_t(keyAscii)).toUpper().unicode(),
                                  key->modifiers(), text);
            delivering_ = true;
            QCoreApplication::sendEvent(watched, &replacement);
            delivering_ = false;
        }
        return true;
    }

private:
    std::function<void(int&)> handler_;
    bool delivering_ = false;
};

}  // namespace

void OnKeyPress(QWidget& box, std::function<void(int& keyAscii)> handler)
{
    new KeyPressFilter(box, std::move(handler));
}

void KeyPreview(QWidget& window, std::function<void(QWidget& control, int& keyAscii)> handler)
{
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // A combo box or spin box takes the keys of the edit box inside it: the outer control sees them once.
        QWidget* parent = control->parentWidget();
        const bool inner = qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent);
        if (inner || !(control->focusPolicy() & Qt::TabFocus))
            continue;
        OnKeyPress(*control, [handler, control](int& keyAscii) { handler(*control, keyAscii); });
    }
}

}  // namespace modGlobals
