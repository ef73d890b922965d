#include "operating_room/record/KeyRules.h"

#include "components/KeyFilter.h"
#include "platform/ui/KeyFilters.h"
#include "session/core/ProgramState.h"

namespace operating_room {

void UpperCaseTyped(int& keyAscii)
{
    if (auto& filter = session::App().components.KeyPressFilter) {
        qint16 code = qint16(keyAscii);
        keyAscii = filter->AllUppers(code);
    } else {
        keyAscii = modGlobals::UpperCaseKey(keyAscii);
    }
}

}  // namespace operating_room

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

namespace operating_room {

namespace {
const QChar kApostrophe = QLatin1Char('\'');
const QChar kBackquote = QLatin1Char('`');
}  // namespace

void BackquotePastedApostrophes(QWidget& window)
{
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
            // Boxes the user cannot type into (the header) show what the records hold.
            if (box->isReadOnly() || !text.contains(kApostrophe))
                return;
            const int position = box->cursorPosition();
            box->setText(QString(text).replace(kApostrophe, kBackquote));
            box->setCursorPosition(position);
        });
    }
    for (QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>()) {
        QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
            const QString text = box->toPlainText();
            if (box->isReadOnly() || !text.contains(kApostrophe))
                return;
            const int position = box->textCursor().position();
            const QSignalBlocker quiet(box);
            box->setPlainText(QString(text).replace(kApostrophe, kBackquote));
            QTextCursor cursor = box->textCursor();
            cursor.setPosition(qMin(position, int(box->toPlainText().size())));
            box->setTextCursor(cursor);
        });
    }
}

}  // namespace operating_room
