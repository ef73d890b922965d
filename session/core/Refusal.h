#pragma once
#include <QString>
#include <stdexcept>

// A save refused with the message the user is told; nothing was written. Each save derives its own refusal
// from it, so that a window catches only its own.
namespace session {

class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& Text() const { return text_; }

private:
    QString text_;
};

}  // namespace session
