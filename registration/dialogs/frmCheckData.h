#pragma once
#include <QDialog>
#include <QString>

#include "registration/data/AdmissionHistoryData.h"
#include "session/core/UnreadParts.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The chart's header boxes that the admission data check reads and, after a save, writes.
struct CheckDataChart {
    QString txtID;               // the admission's IdNum (read)
    QString txtAdiet;            // the diet's name (read, written)
    QString txtAdmDiagnosis;     // written with the admitting diagnosis
    QString txtDiagnosis;        // written with the admitting diagnosis too
    QString txtChiefComplaints;  // written with the chief complaints
};

// "Please Enter the Missing Information": completes the admitting diagnosis, the chief complaints and the
// diet of the admission open in the chart, whose admission the patient component holds. The chart (its
// caller) hands over its header boxes; a save writes the three data in one transaction and copies them
// into the boxes. One program-wide instance, loaded when shown and unloaded when it closes.
class frmCheckData : public QDialog {
    Q_OBJECT
public:
    frmCheckData();

    static frmCheckData& Instance();
    // Loads the window from the admission and the chart, shows it modally, then unloads it. True when it
    // saved: the chart's boxes then hold what was saved; otherwise they are as they were.
    static bool Show(CheckDataChart& chart);

    void Form_Load();
    void cmdDiet_Click();
    void cmdOption_Click(int index);  // 0 "&Save", 1 "&Close"

    QPlainTextEdit* txtEntry[2];  // 0 admitting diagnosis, 1 chief complaints
    QLineEdit* txtDiet[2];        // 0 the diet's name, 1 its code (hidden)
    QPushButton* cmdDiet;
    QPushButton* cmdOption[2];

private:
    void Form_KeyPress(QWidget& control, int& keyAscii);

    CheckDataChart* chart_ = nullptr;
    // The admission's diagnosis and complaints could not be read: the boxes are not what is stored.
    session::UnreadParts unread_;
    registration::data::LoadedHistory loaded_;  // the texts as the window was filled with them
};
