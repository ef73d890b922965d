#pragma once
#include <QWidget>

namespace bedside::trauma {

class DiagramDrawing;

// The pen-size panel (FraOptDot): eight dots in two rows and the square marker around the chosen one,
// drawn from the drawing's state; a press goes to the drawing in twips (15 to a pixel).
class PenSizePanel : public QWidget {
public:
    PenSizePanel(QWidget* parent, DiagramDrawing& drawing);

    static constexpr int kTwipsPerPixel = 15;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    DiagramDrawing& drawing_;
};

}  // namespace bedside::trauma
