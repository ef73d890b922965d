#include "session/alerts/BlinkColours.h"

#include <array>

namespace session {

namespace {

template <std::size_t N>
std::optional<QColor> At(const std::array<QRgb, N>& table, int phase)
{
    if (phase < 0 || phase >= int(N))
        return std::nullopt;
    return QColor(table[std::size_t(phase)]);
}

// The two main-window tables run down and back up again: phases 0 and 11 share a colour, 1 and 10, ...
constexpr std::array<QRgb, kBlinkPhases> kCommunication = {
    qRgb(255, 255, 192), qRgb(255, 255, 128), qRgb(255, 255, 0), qRgb(192, 192, 0),   qRgb(128, 128, 0),   qRgb(64, 64, 0),
    qRgb(64, 64, 0),     qRgb(128, 128, 0),   qRgb(192, 192, 0), qRgb(255, 255, 0),   qRgb(255, 255, 128), qRgb(255, 255, 192),
};
constexpr std::array<QRgb, kBlinkPhases> kPanic = {
    qRgb(255, 192, 192), qRgb(255, 176, 176), qRgb(255, 160, 160), qRgb(255, 128, 128), qRgb(255, 64, 64), qRgb(255, 0, 0),
    qRgb(255, 0, 0),     qRgb(255, 64, 64),   qRgb(255, 128, 128), qRgb(255, 160, 160), qRgb(255, 176, 176), qRgb(255, 192, 192),
};
constexpr std::array<QRgb, 20> kDcrInstructions = {
    qRgb(255, 243, 0), qRgb(255, 242, 0), qRgb(255, 241, 0), qRgb(255, 240, 0), qRgb(255, 208, 0),
    qRgb(255, 208, 0), qRgb(255, 192, 0), qRgb(255, 176, 0), qRgb(255, 160, 0), qRgb(255, 144, 0),
    qRgb(255, 128, 0), qRgb(255, 128, 0), qRgb(255, 144, 0), qRgb(255, 160, 0), qRgb(255, 176, 0),
    qRgb(255, 192, 0), qRgb(255, 208, 0), qRgb(255, 224, 0), qRgb(255, 240, 0), qRgb(255, 241, 0),
};
// Four phases to a colour.
constexpr std::array<QRgb, 20> kOPDCom = {
    qRgb(192, 255, 255), qRgb(192, 255, 255), qRgb(192, 255, 255), qRgb(192, 255, 255),
    qRgb(192, 192, 255), qRgb(192, 192, 255), qRgb(192, 192, 255), qRgb(192, 192, 255),
    qRgb(128, 128, 255), qRgb(128, 128, 255), qRgb(128, 128, 255), qRgb(128, 128, 255),
    qRgb(128, 255, 255), qRgb(128, 255, 255), qRgb(128, 255, 255), qRgb(128, 255, 255),
    qRgb(192, 255, 192), qRgb(192, 255, 192), qRgb(192, 255, 192), qRgb(192, 255, 192),
};
constexpr std::array<QRgb, kBlinkPhases> kLabResults = {
    qRgb(255, 192, 192), qRgb(255, 192, 192), qRgb(255, 128, 128), qRgb(255, 128, 128), qRgb(255, 128, 128), qRgb(255, 128, 128),
    qRgb(192, 0, 0),     qRgb(192, 0, 0),     qRgb(128, 0, 0),     qRgb(128, 0, 0),     qRgb(64, 0, 0),      qRgb(64, 0, 0),
};

}  // namespace

int NextBlinkPhase(int phase)
{
    return phase >= kBlinkPhases - 1 ? 0 : phase + 1;
}

std::optional<QColor> CommunicationColour(int phase) { return At(kCommunication, phase); }
std::optional<QColor> PanicColour(int phase) { return At(kPanic, phase); }
std::optional<QColor> DcrInstructionsColour(int phase) { return At(kDcrInstructions, phase); }
std::optional<QColor> OPDComColour(int phase) { return At(kOPDCom, phase); }
std::optional<QColor> LabResultsColour(int phase) { return At(kLabResults, phase); }

}  // namespace session
