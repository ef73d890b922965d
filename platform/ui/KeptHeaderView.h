#pragma once
#include <QHeaderView>
#include <QPixmap>
#include <QVariant>
#include <QVector>

class QTableView;

namespace ui {

// A header that keeps its last drawing and shows it again while nothing it shows has changed. A list
// bound anew (a model reset) lays its header out again and has it painted whole although its sections,
// their headings and their sizes stay as they were; the style's gradients for every section then cost a
// third as much as painting the rows themselves.
//
// It keeps a drawing only at rest (no pointer over it, no button down) and where the selection does not
// light its sections; anything else is drawn by the header itself, as it always is.
class KeptHeaderView : public QHeaderView {
public:
    explicit KeptHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

    // How many drawings it made to keep: one after each painting that found the kept one out of date (the
    // rest showed the kept drawing).
    int Drawings() const { return drawings_; }

protected:
    // Any event but a painting may change the look (hover, press, resize, palette, style, activation).
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool AtRest() const;
    // Draws the header into the kept drawing (outside a painting).
    void Keep();
    // What a drawing shows: the geometry, every heading's roles as the header paints them, the indicators.
    QVector<QVariant> Looks() const;

    QPixmap drawing_;
    QVector<QVariant> drawnLooks_;
    bool kept_ = false;
    bool keeping_ = false;   // drawing into the kept drawing now
    bool keepSoon_ = false;  // a drawing to keep is to be made
    int drawings_ = 0;
};

// Gives the table a horizontal header of this kind, set as the one it had.
void KeepHeaderDrawing(QTableView& table);

}  // namespace ui
