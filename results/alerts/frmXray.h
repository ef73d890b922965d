#pragma once
#include <QDialog>

class QGroupBox;
class QPushButton;
class QTableWidget;
class QTextEdit;

// The examination inquiry of one radiology section (X-ray, ultrasound or CT, by RadiologyInquiryKind):
// every examination with a result of the current patient, whatever the visit, and the interpretation of
// the row clicked. The opener sets the kind and the caption, then shows it modally.
class frmXray : public QDialog {
    Q_OBJECT
public:
    frmXray();
    static frmXray& Instance();
    // Sets the kind and the caption, then loads the window for the current pick's patient and shows it modally.
    static void ShowInquiry(const QString& kind, const QString& caption);

    // The patient (hospital number) the window was opened for.
    QString HospNum;

    QGroupBox* fraXrayList = nullptr;
    QTableWidget* mshflexXray = nullptr;
    QGroupBox* fraXray = nullptr;
    QTextEdit* txtXrayInterp = nullptr;
    QPushButton* cmdOption[2] = {};  // index 1 "&Exit"

    void Form_Load();
    void mshflexXray_Click();
    void cmdOption_Click(int index);
};

namespace results {
// The three inquiry commands of the main window, wired by name: "ShowXrayInquiry",
// "ShowUltrasoundInquiry" and "ShowCTInquiry".
void WireRadiologyInquiries();
}  // namespace results
