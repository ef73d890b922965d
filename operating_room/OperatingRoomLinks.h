#pragma once
#include <QString>
#include <functional>

// What the operation chart takes from the discharge order's PhilHealth look-ups, which the program plugs
// in at start-up (app/); until one is plugged in, using it says that the search is not available yet.
namespace operating_room {

// A code of the PhilHealth RVS search window: all three empty when it was closed without a choice.
struct PHICRVSChoice {
    QString PHICCode;
    QString PHICDescription;
    QString Unit;
};

struct OperatingRoomLinks {
    // The description of an RVS code, "" when the catalogue does not know it; database errors reach the caller.
    std::function<QString(const QString& rvsCode)> GetRVSDescription;
    // The RVS units of a code as text, "" when unknown.
    std::function<QString(const QString& rvsCode)> GetRVSUnit;
    // frmPHICRVS ("PHIC (RVS Code)"), shown modally with its search text.
    std::function<PHICRVSChoice(const QString& setKey)> PHICRVSSearch;
};

// The program-wide links; empty at first and again after each ResetProgramState.
OperatingRoomLinks& Links();

// Caption of the RVS search window, named when it is not available.
inline const QString kPHICRVSCaption = QStringLiteral("PHIC (RVS Code)");

}  // namespace operating_room
