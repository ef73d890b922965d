#pragma once
#include <QColor>
#include <QImage>
#include <QLine>
#include <QRect>
#include <QWidget>
#include <vector>

namespace bedside::trauma {

class DiagramDrawing;
struct Ellipse;

// A typed text on a view, shown above the picture until it is printed into it.
struct TextLabel {
    QPoint pos;
    QString caption;
    double fontSize = 8.25;
    QColor color = Qt::black;
    bool visible = false;
};

// One view of the trauma diagram: a white picture of its own pixel size that keeps every mark (what is
// stored), and above it the overlays that never enter it: the preview line and shape of a drag and the
// typed texts with their caret. The drawing rules live in DiagramDrawing; the view draws what it is told.
class DiagramCanvas : public QWidget {
public:
    DiagramCanvas(QWidget* parent, QSize size);

    void SetDrawing(DiagramDrawing* drawing) { drawing_ = drawing; }

    const QImage& Surface() const { return surface_; }
    // The view's pen, as the tools set it.
    QColor penColor = Qt::black;
    int drawWidth = 1;
    double fontSize = 10.25;

    // The preview line (Line1/Line2) and shape (Shape1/Shape2) of a drag.
    struct PreviewLine {
        QLine line;
        QColor color = Qt::black;
        int width = 2;
        bool visible = false;
    } preview;
    struct PreviewShape {
        bool oval = false;
        QRect box;
        QColor color = Qt::black;
        int width = 1;
        bool visible = false;
    } shape;
    // The typed texts (lblArr/lblArr1); element 0 is the model every new one copies and is never shown.
    std::vector<TextLabel> labels;

    // Drawing into the picture, in the view's pen colour and width.
    void DrawLine(QPointF from, QPointF to);
    void DrawEllipse(const Ellipse& ellipse);
    void PrintText(QPoint at, const QString& text);
    void PaintPicture(const QImage& picture, const QRect& target);
    // A stored picture becomes the view's picture at its own size; the rest of the view is white.
    void SetPicture(const QImage& picture);
    // A white view.
    void Blank();

    // The font a view prints and shows its texts in.
    static QFont TextFont(double pointSize);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPen Pen(int width) const;

    QImage surface_;
    DiagramDrawing* drawing_ = nullptr;
};

}  // namespace bedside::trauma
