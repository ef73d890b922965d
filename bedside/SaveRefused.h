#pragma once
#include <QString>
#include <stdexcept>

// What a bedside save refuses before it writes: another workstation changed the value since the window
// loaded it, or the stay has nowhere to keep it. Nothing was written; the window keeps what was typed.
namespace bedside {

class SaveRefused : public std::runtime_error {
public:
    explicit SaveRefused(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& Text() const { return text_; }

private:
    QString text_;
};

// "This patient's <what> was changed at another workstation since you opened this window. ..."
QString ChangedElsewhere(const QString& what);

}  // namespace bedside
