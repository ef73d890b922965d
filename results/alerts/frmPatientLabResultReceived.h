#pragma once
#include "results/alerts/LabResultListWindow.h"

// "List of Patient Lab Result Received": the station's laboratory results already received, for viewing
// and printing; it stays open, empty or not, until closed. Its "&Received" button stays hidden.
class frmPatientLabResultReceived : public results::LabResultListWindow {
    Q_OBJECT
public:
    frmPatientLabResultReceived();
    static frmPatientLabResultReceived& Instance();
    static bool Loaded();
    // Opened by the menu's "Laboratory Result Received (Current Admissions)".
    static void Open();

    void SetUpReceivedGrid();
    bool LoadReceivedResults() { return Refresh(); }
};
