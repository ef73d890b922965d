#include "platform/ui/SendKeys.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <stdexcept>

namespace modGlobals {

namespace {

struct Keystroke {
    int key;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

Keystroke Named(const QString& name)
{
    static const QHash<QString, Keystroke> keys = {
        {QStringLiteral("TAB"), {Qt::Key_Tab, QStringLiteral("\t"), {}}},
        {QStringLiteral("ENTER"), {Qt::Key_Return, QStringLiteral("\r"), {}}},
        {QStringLiteral("ESC"), {Qt::Key_Escape, QStringLiteral("\x1b"), {}}},
        {QStringLiteral("BACKSPACE"), {Qt::Key_Backspace, QStringLiteral("\b"), {}}},
        {QStringLiteral("BS"), {Qt::Key_Backspace, QStringLiteral("\b"), {}}},
        {QStringLiteral("DEL"), {Qt::Key_Delete, {}, {}}},
        {QStringLiteral("DELETE"), {Qt::Key_Delete, {}, {}}},
        {QStringLiteral("HOME"), {Qt::Key_Home, {}, {}}},
        {QStringLiteral("END"), {Qt::Key_End, {}, {}}},
        {QStringLiteral("UP"), {Qt::Key_Up, {}, {}}},
        {QStringLiteral("DOWN"), {Qt::Key_Down, {}, {}}},
        {QStringLiteral("LEFT"), {Qt::Key_Left, {}, {}}},
        {QStringLiteral("RIGHT"), {Qt::Key_Right, {}, {}}},
    };
    const QString upper = name.toUpper();
    if (const auto it = keys.constFind(upper); it != keys.cend())
        return *it;
    bool ok = false;
    const int function = upper.startsWith(u'F') ? upper.mid(1).toInt(&ok) : 0;
    if (ok && function >= 1 && function <= 12)
        return {Qt::Key_F1 + function - 1, {}, {}};
    if (name.size() == 1)  // {+}, {^}, {%}, {~}, {{}: the character itself
        return {QChar(name[0]).toUpper().unicode(), name, {}};
    throw std::invalid_argument(("Unknown key {" + name + "}").toStdString());
}

QList<Keystroke> Parse(const QString& keys)
{
    QList<Keystroke> strokes;
    Qt::KeyboardModifiers pending;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys[i];
        if (c == u'+' || c == u'^' || c == u'%') {
            pending |= c == u'+' ? Qt::ShiftModifier : c == u'^' ? Qt::ControlModifier : Qt::AltModifier;
            continue;
        }
        Keystroke stroke;
        if (c == u'~') {
            stroke = Named(QStringLiteral("ENTER"));
        } else if (c == u'{') {
            // "{}}" names the closing brace itself.
            const qsizetype close = keys.indexOf(u'}', i + 2);
            if (close < 0)
                throw std::invalid_argument(("Unclosed key name in " + keys).toStdString());
            stroke = Named(keys.mid(i + 1, close - i - 1));
            i = close;
        } else {
            stroke = {c.toUpper().unicode(), QString(c), {}};
        }
        stroke.modifiers |= pending;
        if (pending & Qt::ShiftModifier)
            stroke.text = stroke.text.toUpper();
        pending = {};
        strokes.append(stroke);
    }
    return strokes;
}

}  // namespace

void SendKeysToActiveWindow(const QString& keys, bool wait)
{
    const QList<Keystroke> strokes = Parse(keys);
    QPointer<QWidget> target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    for (const Keystroke& stroke : strokes) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            if (!target)
                return;  // nothing has the focus, or a key closed the window
            if (wait) {
                QKeyEvent event(type, stroke.key, stroke.modifiers, stroke.text);
                QCoreApplication::sendEvent(target, &event);
            } else {
                QCoreApplication::postEvent(target, new QKeyEvent(type, stroke.key, stroke.modifiers, stroke.text));
            }
        }
    }
}

}  // namespace modGlobals
