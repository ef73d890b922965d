#include "platform/ui/WindowHelpers.h"

#include "platform/ui/EscapeKey.h"
#include "platform/ui/PlaceCentred.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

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

void ShowStartOfTexts(QWidget& area)
{
    // A box filled by setText keeps its caret at the end, which scrolls a long text to its end.
    for (QLineEdit* box : area.findChildren<QLineEdit*>())
        box->setCursorPosition(0);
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

namespace ui {

namespace {

// What the frame takes around a window: as its own platform window says (made for the asking), or as the
// window it opens over and the active one show theirs, the most of them (a frame not drawn yet is not known).
QMargins FrameMargins(QWidget& window)
{
    QMargins most;
    const auto widen = [&most](const QMargins& margins) {
        most = QMargins(qMax(most.left(), margins.left()), qMax(most.top(), margins.top()), qMax(most.right(), margins.right()),
                        qMax(most.bottom(), margins.bottom()));
    };
    if (window.isWindow()) {
        window.winId();
        if (const QWindow* own = window.windowHandle())
            widen(own->frameMargins());
    }
    const QWidget* opener = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    for (const QWidget* shown : {opener, static_cast<const QWidget*>(QApplication::activeWindow())})
        if (shown && shown->isWindow() && shown->isVisible()) {
            const QRect inner = shown->geometry();
            const QRect outer = shown->frameGeometry();
            widen({inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(), outer.bottom() - inner.bottom()});
        }
    return most;
}

// Moves what the window holds onto a page in a scroll area that fills the window. The page is a child of
// the window before anything moves onto it, so the controls keep their order of the Tab key.
void MoveIntoScrollArea(QWidget& window)
{
    auto* scroll = new QScrollArea(&window);
    scroll->setObjectName(QLatin1String(kFittedContentName));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Not a stop of the Tab key; it brings the control that Tab reaches into view itself.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* page = new QWidget;
    scroll->setWidget(page);
    if (QLayout* layout = window.layout()) {
        // The layout leaves the window for the page, taking its controls along.
        page->setLayout(layout);
    } else {
        // A window that places its controls itself keeps them where they stand, on a page of its size (a
        // control it keeps past its edge on purpose stays out of sight).
        page->setMinimumSize(window.size());
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child != scroll && !child->isWindow())
                child->setParent(page);
    }
    auto* whole = new QVBoxLayout(&window);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(scroll);
    // A size fixed for the content no longer binds the window.
    window.setMinimumSize(0, 0);
    whole->activate();
}

// Keeps a window's frame on the screen once the window manager has framed it. Until a window is first shown
// its frame is not known, and one thicker than the frame reckoned with put the title bar, and the close box
// on it, above the screen. Acts once, as the framed window is first drawn on the screen, so a window the
// user moves later stays where it was put.
class FrameOnScreen : public QObject {
public:
    static constexpr char kName[] = "FrameOnScreen";

    explicit FrameOnScreen(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(QLatin1String(kName));
        window.winId();
        if (QWindow* handle = window.windowHandle())
            handle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* handle = qobject_cast<QWindow*>(watched);
        if (event->type() != QEvent::Expose || !handle || !handle->isExposed())
            return false;
        const QMargins frame = handle->frameMargins();
        QScreen* screen = window_.screen();
        if (frame.isNull() || !screen)
            return false;  // not framed (yet): no window manager, or not at its first drawing
        handle->removeEventFilter(this);
        deleteLater();
        const QRect available = screen->availableGeometry();
        if (available.contains(window_.frameGeometry()))
            return false;
        window_.resize(window_.size().boundedTo(available.marginsRemoved(frame).size()));
        const QRect outer = window_.frameGeometry();
        const int x = qBound(available.left(), outer.left(), qMax(available.left(), available.right() + 1 - outer.width()));
        const int y = qBound(available.top(), outer.top(), qMax(available.top(), available.bottom() + 1 - outer.height()));
        window_.move(x, y);
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

bool FitWithin(QWidget& window, const QSize& room)
{
    if (room.isEmpty())
        return false;
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    // Unless it chose its own, a window takes the size its layout asks for when it shows.
    const QSize wanted = window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint().expandedTo(least);
    if (wanted.width() <= room.width() && wanted.height() <= room.height())
        return false;
    const bool wrapped = window.findChild<QScrollArea*>(QLatin1String(kFittedContentName), Qt::FindDirectChildrenOnly);
    if (!wrapped && !window.isVisible() && (least.width() > room.width() || least.height() > room.height()))
        MoveIntoScrollArea(window);
    window.resize(wanted.boundedTo(room));
    return true;
}

void FitToScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = FrameMargins(window);
    FitWithin(window, available.marginsRemoved(frame).size());
    // A window that was placed keeps its place, moved back within the screen as far as it stood past it
    // (a window's position is its frame's).
    if (window.testAttribute(Qt::WA_Moved)) {
        const QRect outer(window.pos(), window.size().grownBy(frame));
        const int x = qBound(available.left(), outer.left(), qMax(available.left(), available.right() + 1 - outer.width()));
        const int y = qBound(available.top(), outer.top(), qMax(available.top(), available.bottom() + 1 - outer.height()));
        if (x != outer.left() || y != outer.top())
            window.move(x, y);
    }
    if (window.isWindow() && !window.findChild<QObject*>(QLatin1String(FrameOnScreen::kName), Qt::FindDirectChildrenOnly))
        new FrameOnScreen(window);
}

void PlaceCentred(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry().marginsRemoved(FrameMargins(window));
    const QSize size = window.size().boundedTo(room.size());
    // Placed by its inner area: until a window is first shown its frame is not known, and a position given
    // for the frame goes to the inner area, which put the title bar above the screen.
    window.setGeometry(QRect(room.topLeft() + QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2), size));
}

void ShowWindow(QWidget& window)
{
    FitToScreen(window);
    GuardEscape(window);
    window.show();
}

}  // namespace ui
