#pragma once
#include <QDialog>

#include "bedside/inquiry/InfoCard.h"

class QLabel;

// "Patient - Personal Information": the card of the patient in the Patient List's current row, read from
// the row its opener hands it and from the stay as stored. No buttons; the close box closes it. One
// program-wide instance, modal.
class frmInfo : public QDialog {
    Q_OBJECT
public:
    frmInfo();

    static frmInfo& Instance();
    static void Unload();
    // Loads the card of the list row given (inPatients: the list showed in-patients) and shows it modally;
    // a card whose stay cannot be read shows the standard error box instead.
    static void Open(const bedside::ListRowValues& row, bool inPatients);

    QLabel* lblPatient;
    QLabel* lblHopital[5];
    QLabel* lblInfo[5];

    // Throws when the stay cannot be read.
    void Form_Load(const bedside::ListRowValues& row, bool inPatients);
};
