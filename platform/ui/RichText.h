#pragma once
#include <QString>

class QTextEdit;

// Rich-text boxes hold what the departments' modules stored: rich text in its RTF form, or plain text.
// Qt reads no RTF, so the box shows the document's text: its paragraphs, tabs and characters, without
// the fonts and colours.
namespace ui {

// The text of an RTF document ("{\rtf1 ..."); any other text is returned as it is.
QString RtfToPlainText(const QString& rtf);

// Sets the box's content from its RTF (the box's TextRTF).
void SetTextRTF(QTextEdit& box, const QString& rtf);

}  // namespace ui
