#pragma once
#include <QString>

namespace requests {

// The doctor who requested what a window is about to save, as "Enter Requesting Doctor" handed it back to
// that window: a catalogue doctor, or code "0" with the name typed (kept as typed). Both empty when the
// save needed none.
struct RequestingDoctor {
    QString code;
    QString name;
};

}  // namespace requests
