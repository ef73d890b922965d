#pragma once
#include <QDialog>

class QLabel;

// "Patient - Personal Information": the card of the patient in the Patient List's current row, read from
// the row and from the stay its click loaded. No buttons; the close box closes it. One program-wide
// instance, modal.
class frmInfo : public QDialog {
    Q_OBJECT
public:
    frmInfo();

    static frmInfo& Instance();
    static void Unload();
    // Loads the card and shows it modally; a card that cannot be read (no list, no row, no stay loaded)
    // shows the standard error box instead.
    static void Open();

    QLabel* lblPatient;
    QLabel* lblHopital[5];
    QLabel* lblInfo[5];

    // Throws when the list or the stay cannot be read.
    void Form_Load();
};
