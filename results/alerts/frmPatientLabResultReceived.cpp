#include "results/alerts/frmPatientLabResultReceived.h"

#include <QPushButton>

#include "session/core/FormInstance.h"

namespace {

const results::LabListDesign kReceivedDesign{
    "frmPatientLabResultReceived",
    "List of Patient Lab Result Received",
    "2",
    {9, {"Hosp. No.", "Adm. No.", "Patient Name", "LabID", "LabExam", "Room No.", "", "", " "},
     {1100, 1100, 3000, 1000, 2000, 1000, 0, 0, 0}},
    0xC0FFC0,
    "RESULT RECEIVED",
    "There are no new patients as of this moment.",
    false,
    -1};

}  // namespace

frmPatientLabResultReceived::frmPatientLabResultReceived() : LabResultListWindow(kReceivedDesign)
{
    // Received results need no acknowledgement: the button is never offered.
    cmdAcknowledge->hide();
}

frmPatientLabResultReceived& frmPatientLabResultReceived::Instance()
{
    return session::FormInstance<frmPatientLabResultReceived>::Get();
}

bool frmPatientLabResultReceived::Loaded()
{
    return session::FormInstance<frmPatientLabResultReceived>::Loaded();
}

void frmPatientLabResultReceived::Open()
{
    const bool open = Loaded();
    results::ShowLabList(Instance(), open);
}

void frmPatientLabResultReceived::SetUpReceivedGrid()
{
    ClearList();
}
