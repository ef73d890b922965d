#pragma once
#include <QDialog>
#include <array>

#include "requests/forms/ChartFormPatient.h"

class QLabel;
class QPushButton;

// "Printing of Request Form": after a BRLO request save has printed its laboratory form, the nurse says
// whether it came out; REPRINT builds the form of the save's laboratory charge again and prints it.
class frmPrintRequestForm : public QDialog {
    Q_OBJECT
public:
    frmPrintRequestForm();

    static frmPrintRequestForm& Instance();
    // Shows the window modally for the chart's patient, the user who signed the save (whose lines the form
    // prints) and the requesting doctor the save was given, then unloads it.
    static void Show(const requests::ChartFormPatient& patient, const QString& owner, const QString& requestingDoctor);

    requests::ChartFormPatient Patient;
    QString Owner;
    QString RequestingDoctor;

    std::array<QLabel*, 4> lblMessage{};
    std::array<QPushButton*, 2> cmdOption{};

    void cmdOption_Click(int index);

private:
    // False when the reference has no posted laboratory exams (nothing printed).
    bool PrintLabRequestForm();
};
