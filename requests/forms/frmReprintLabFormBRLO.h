#pragma once
#include <QDialog>
#include <array>

#include "requests/forms/ChartFormPatient.h"

class QPushButton;
class QTableWidget;

// "List of Posted Laboratory Exams": the laboratory exams of the chart's visit charged at request time;
// Reprint prints the form of the charge slip of the row picked, straight to the printer.
class frmReprintLabFormBRLO : public QDialog {
    Q_OBJECT
public:
    frmReprintLabFormBRLO();

    static frmReprintLabFormBRLO& Instance();
    // Loads the window for the chart's patient and attending doctor, shows it modally and unloads it.
    static void Show(const requests::ChartFormPatient& patient, const QString& attendingDoctor);

    requests::ChartFormPatient Patient;
    QString AttendingDoctor;

    QTableWidget* mshflexLabList = nullptr;
    std::array<QPushButton*, 2> cmdOption{};

    // False when the list could not be read (the error was shown and the window closes).
    bool Form_Load();
    void cmdOption_Click(int index);
    void mshflexLabList_Click();

private:
    void ReprintLabRequestForm();
};
