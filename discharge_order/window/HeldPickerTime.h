#pragma once
#include <QTime>
#include <QTimeEdit>
#include <optional>

namespace discharge_order {

// A time picker's value held back while the picker cannot be seen: laying out a picker's new text is most
// of what setting it costs, and a new order sets times its window mostly keeps hidden (the order's time
// under "Auto", the operation's with the operation area). The held time goes in as the picker shows
// (PutIn from its show event) and before anything reads it (Time).
class HeldPickerTime {
public:
    void Attach(QTimeEdit& picker) { picker_ = &picker; }

    // The time set later, as the picker shows or is read.
    void Hold(const QTime& time) { held_ = time; }
    // The time set now; a time held before is dropped.
    void Set(const QTime& time)
    {
        held_.reset();
        picker_->setTime(time);
    }
    void PutIn() const
    {
        if (!held_)
            return;
        const QTime time = *held_;
        held_.reset();
        picker_->setTime(time);
    }
    // Puts the held time in unless the picker stays hidden when its window shows.
    void PutInIfShown() const
    {
        if (picker_->isVisibleTo(picker_->window()))
            PutIn();
    }
    QTime Time() const
    {
        PutIn();
        return picker_->time();
    }
    bool Holds(const QObject* watched) const { return held_ && watched == picker_; }

private:
    QTimeEdit* picker_ = nullptr;
    mutable std::optional<QTime> held_;
};

}  // namespace discharge_order
