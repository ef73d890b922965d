#pragma once
#include <QColor>
#include <optional>

// The colours the alert buttons blink through, by phase. The main window's engine and the toolbar
// control's "L" button each count their own phase from 0 to 11 and round again.
namespace session {

constexpr int kBlinkPhases = 12;
// The phase after this one: up by one, and from the last back to 0.
int NextBlinkPhase(int phase);

// The verified-results and panic buttons, phases 0 to 11 (outside them: nothing).
std::optional<QColor> CommunicationColour(int phase);
std::optional<QColor> PanicColour(int phase);
// The toolbar control's discharge-instructions and "OPD" buttons take phases 0 to 19.
std::optional<QColor> DcrInstructionsColour(int phase);
std::optional<QColor> OPDComColour(int phase);
// The "L" button, phases 0 to 11.
std::optional<QColor> LabResultsColour(int phase);

}  // namespace session
