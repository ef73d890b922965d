#pragma once
#include <QList>
#include <QObject>
#include <QPixmap>

class QLabel;
class QWidget;

namespace ui {

// The pictures beside a window's label buttons ("Save", "Close") that light up while the pointer is over
// their button: the window's image list holds the plain picture (image 4) and the highlighted one
// (image 5); the picture of the button under the pointer shows image 5, every other one image 4, and the
// pointer anywhere else in the window turns them all back to 4.
class HoverPictures : public QObject {
public:
    static constexpr int kPlain = 4;
    static constexpr int kHighlighted = 5;

    // Watches the window so that the pointer over the rest of it turns every picture back.
    explicit HoverPictures(QWidget* window);

    // The picture label that goes with the button; it shows the plain picture at once.
    void Add(QWidget* button, QLabel* picture);
    // The image (4 or 5) that the n-th picture shows.
    int Shown(int index) const;
    // The image list's picture of that number (1-based, as the window's image list counts): 4 and 5.
    static QPixmap Image(int number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Light(const QWidget* button);

    QWidget* window_;
    QList<QWidget*> buttons_;
    QList<QLabel*> pictures_;
    QList<int> shown_;
};

}  // namespace ui
