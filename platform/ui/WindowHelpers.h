#pragma once
#include <QColor>
#include <QString>
#include <initializer_list>

class QHBoxLayout;
class QObject;
class QSize;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QWidget;

// Window helpers of the shared procedures.
namespace modGlobals {

// In every text box of the window whose name begins with "txt" (lower case, exactly), each apostrophe
// becomes a backquote. Registration runs it before it saves.
void ReplaceQuotesInTextBoxes(QWidget& window);
// Whether the control is such a text box: named "txt..." and a line, plain-text or rich-text box.
bool IsTextBox(const QObject& control);
// In one such box, each apostrophe becomes a backquote (a document in place, keeping its formatting).
void ReplaceQuotesInTextBox(QWidget& box);

// Writes into a rich-text box: the selection takes the font name, colour, size and italic flag, then is
// replaced by itself followed by the text (or, with putBefore, the text followed by itself). With nothing
// selected the text goes in at the caret.
void AppendClinicalRichText(QTextEdit& box, const QString& text, double fontSize, const QString& fontName,
                            const QColor& colour, bool italic, bool putBefore = false);

// When last is not 0: the bar runs from 0 to last - first + 1. When last is 0 the bar is left as it is.
void InitProgressBar(QProgressBar& bar, int first, int last);

// Every line box in the area (a header's, filled by the program) shows its text from the start: a name
// longer than its box reads "DELA CRUZ, MARIA..." rather than its end. Run after the boxes are filled.
void ShowStartOfTexts(QWidget& area);

// A window's command button: Enter presses it only while it has the focus (it is never a dialog's default).
QPushButton* CommandButton(const QString& caption, const QString& name, QWidget* parent);
// A row of controls kept to the right edge, as a window's buttons stand.
QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> controls);

}  // namespace modGlobals

// A window larger than the room it is shown in (a small screen, the main window's area) is made to fit:
// its content moves into a scroll area when its layout cannot shrink that far, and the window takes at most
// the room, so every control can still be reached. A window that fits is left as it is.
namespace ui {

// The scroll area that a fitted window's content moves into.
inline constexpr char kFittedContentName[] = "FittedContent";

// Fits the window, not yet shown, into room (the space for the window itself, its frame excluded); answers
// whether it had to.
bool FitWithin(QWidget& window, const QSize& room);
// Fits a window of its own into the available part of the screen it is shown on, its frame excluded.
void FitToScreen(QWidget& window);
// Shows a window of its own, fitted to the screen.
void ShowWindow(QWidget& window);

}  // namespace ui
