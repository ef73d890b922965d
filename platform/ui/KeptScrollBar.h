#pragma once
#include <QPixmap>
#include <QScrollBar>

class QAbstractScrollArea;

namespace ui {

// A scroll bar that keeps its last drawing and shows it again while nothing it shows has changed. A
// table lays out its scroll bars again after every new list and marks them for painting although they
// end as they were; the style's gradients then cost as much as painting the rows themselves.
class KeptScrollBar : public QScrollBar {
public:
    explicit KeptScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // How many paintings drew the bar anew (the rest showed the kept drawing).
    int Drawings() const { return drawings_; }

protected:
    // Any event but a painting may change the look (hover, press, resize, palette, style, activation).
    bool event(QEvent* event) override;
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool AtRest() const;

    QPixmap drawing_;
    bool kept_ = false;
    int drawnPosition_ = 0;
    bool drawnUpsideDown_ = false;
    int drawings_ = 0;
};

// Gives the area both scroll bars of this kind.
void KeepScrollBarDrawings(QAbstractScrollArea& area);

}  // namespace ui
