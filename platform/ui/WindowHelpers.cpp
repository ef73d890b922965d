#include "platform/ui/WindowHelpers.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace modGlobals {

namespace {

// Replaces in place, so a rich-text box keeps its formatting.
void ReplaceQuotes(QTextDocument& document)
{
    for (QTextCursor found = document.find(QStringLiteral("'")); !found.isNull();
         found = document.find(QStringLiteral("'"), found))
        found.insertText(QStringLiteral("`"));
}

}  // namespace

bool IsTextBox(const QObject& control)
{
    return control.objectName().startsWith(QLatin1String("txt")) &&
           (qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QTextEdit*>(&control) ||
            qobject_cast<const QPlainTextEdit*>(&control));
}

void ReplaceQuotesInTextBox(QWidget& box)
{
    if (auto* line = qobject_cast<QLineEdit*>(&box)) {
        if (line->text().contains(u'\''))
            line->setText(QString(line->text()).replace(u'\'', u'`'));
    } else if (auto* rich = qobject_cast<QTextEdit*>(&box)) {
        ReplaceQuotes(*rich->document());
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&box)) {
        ReplaceQuotes(*plain->document());
    }
}

void ReplaceQuotesInTextBoxes(QWidget& window)
{
    for (QWidget* control : window.findChildren<QWidget*>())
        if (IsTextBox(*control))
            ReplaceQuotesInTextBox(*control);
}

void AppendClinicalRichText(QTextEdit& box, const QString& text, double fontSize, const QString& fontName,
                            const QColor& colour, bool italic, bool putBefore)
{
    QTextCursor cursor = box.textCursor();
    QTextCharFormat format;
    format.setFontFamilies({fontName});
    format.setForeground(colour);
    format.setFontPointSize(fontSize);
    format.setFontItalic(italic);
    // The selection's own text keeps its line breaks (a selection reports them as paragraph separators).
    const QString selected = cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n');
    cursor.insertText(putBefore ? text + selected : selected + text, format);
    box.setTextCursor(cursor);
}

void InitProgressBar(QProgressBar& bar, int first, int last)
{
    if (last == 0)
        return;
    bar.setMinimum(0);
    bar.setMaximum(last - first + 1);
}

QPushButton* CommandButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> controls)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* control : controls)
        row->addWidget(control);
    return row;
}

}  // namespace modGlobals
