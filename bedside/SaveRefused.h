#pragma once
#include <QString>
#include <stdexcept>

#include "session/core/Refusal.h"

// What a bedside save refuses before it writes: another workstation changed the value since the window
// loaded it, or the stay has nowhere to keep it. Nothing was written; the window keeps what was typed.
namespace bedside {

class SaveRefused : public session::Refusal {
public:
    using Refusal::Refusal;
};

// "This patient's <what> was changed at another workstation since you opened this window. ..."
QString ChangedElsewhere(const QString& what);

}  // namespace bedside
