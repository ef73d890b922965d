#pragma once
#include "results/alerts/LabResultListWindow.h"

// "Laboratory Result Release": the station's laboratory results not yet received. The nurse tags the
// exams whose results have arrived and acknowledges them under a validated user; the window closes
// itself whenever it finds nothing left to release.
class frmForLabRelease : public results::LabResultListWindow {
    Q_OBJECT
public:
    frmForLabRelease();
    static frmForLabRelease& Instance();
    static bool Loaded();
    // Opened by the toolbar's "L".
    static void Open();

    QPushButton* cmdSelectAll = nullptr;

    void SetUpReleaseGrid();
    bool LoadResultsForRelease() { return Refresh(); }
    void grdNewPx_DblClick();
    void cmdSelectAll_Click();
    void cmdAcknowledge_Click();
    // The tagged rows, top to bottom.
    QList<int> TaggedRows() const;
};
