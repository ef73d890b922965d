#pragma once
#include <QWidget>

class QVariantAnimation;

// A small animation that shows a search going on: a magnifying glass sweeping over a stack of record
// cards, over and over until stopped.
class SearchAnimation : public QWidget {
public:
    explicit SearchAnimation(QWidget* parent = nullptr);

    // Shows the control and starts (or goes on with) the sweep; it runs until Stop.
    void Play();
    void Stop();
    bool IsPlaying() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation* sweep_;
    qreal angle_ = 0;
};
