#pragma once
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

// The trauma diagram's drawing rules that need no window: the pen-size panel's hit test, the box a
// rectangle or oval drag spans, the ellipse drawn in it, and the text caret.
namespace bedside::trauma {

// One pen-size swatch of the panel (positions in twips within the panel).
struct PenSwatch {
    QPoint topLeft;      // the dot's left and top
    int size;            // the dot's width and height
    QPoint marker;       // where the square marker stands when the swatch is chosen
    int penWidth;        // pixels
    double textFontSize;
    QPoint accessPress;  // the press that Alt+1..Alt+8 stands for
};
constexpr int kSwatches = 8;
const PenSwatch& Swatch(int index);
constexpr int kMarkerSize = 255;  // the marker's side, twips

// What a left press on the panel at (x, y) twips chooses: the row's band moves the marker to that row's
// top; a hit on a column chooses its swatch. Outside both bands nothing moves.
struct PanelPress {
    int markerTop = -1;  // -1: the marker stays
    int swatch = -1;     // -1: no swatch chosen
};
PanelPress PressOnPanel(int x, int y);

// The box a rectangle or oval drag from the anchor to (x, y) spans, whichever way it was dragged; whole
// pixels.
QRect DragBox(QPointF anchor, QPointF point);

// The ellipse an oval release draws: its centre from the release point and the box's size, a radius and
// the vertical over horizontal ratio; nothing when the box has no width.
struct Ellipse {
    QPoint centre;
    double radiusX = 0;
    double radiusY = 0;
};
bool EllipseFor(QPointF anchor, QPointF release, int width, int height, Ellipse& ellipse);

// The caret's next state: an empty caption shows "|", a trailing "|" goes, otherwise "|" is added.
QString CaretTick(const QString& caption);
// A typed key on the caption: the caret taken off first; Backspace removes the last character, Enter adds
// nothing, any other character is appended.
QString TypeKey(const QString& caption, QChar key);
// The caption as it is printed: without the trailing caret.
QString WithoutCaret(const QString& caption);

}  // namespace bedside::trauma
