#pragma once
#include <QString>

// The program-wide results of the request windows, which the windows that add an exam to the chart's
// order list, and the saving windows, read right after the dialog closes.
namespace requests {

// What "Other Request Details" (frmRemarks) hands back when Continue closes it. It empties them when it
// opens, so a caller never reads a previous exam's details. The specimen is
// session::Checks().SpecimenCode, which the specimen look-up and the window's list set.
struct RequestDetails {
    QString RequestIsStat;  // "Y" or "N"
    QString RequestRemarks;
    QString RequestReason;
    // The patient's transplant ("0", "1") and dialysis ("0", "1", "2") codes as chosen for this request;
    // the chart's request save stores them with the request, inside its transaction.
    QString TransplantCode;
    QString DialysisCode;
    bool UsePortableMachine = false;
    bool AMPickUp = false;
    bool IncludePreviousSample = false;
    // "mm/dd/yyyy hh:mm:ss AM/PM" of the scheduled test, with scheduled requests switched on. It is kept
    // between showings (it starts the next showing's pickers) until the chart's request save, or the chart's
    // fresh start of ordering as it opens, empties it: a schedule belongs to the chart it was picked on.
    QString ScheduledTestDateTime;
};

struct RequestValues {
    RequestDetails details;
    // The request and reference (charge slip) numbers of the laboratory requests of the last request save;
    // the request-form prints read the reference. Each save empties them before it starts.
    QString LabRequestNumber;
    QString RequestReferenceNum;
};

// The values, started afresh by session::ResetProgramState.
RequestValues& Requests();

}  // namespace requests
#include "session/checks/CheckValues.h"
