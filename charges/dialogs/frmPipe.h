#pragma once
#include <QDateTime>
#include <QDialog>

#include "session/core/UnreadParts.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace itemgrid {
class ItemGridModel;
}

namespace charges {

// "PIPE IN": piped-in oxygen charged by the hour. "ON" opens a period for the visit; "OFF" closes the open
// one at the hours it ran. No window opens it.
class frmPipe : public QDialog {
    Q_OBJECT
public:
    frmPipe();

    QString Code;
    QString Description;
    itemgrid::ItemGridModel* Grid = nullptr;  // carried, not used
    int SelectedRow = 0;
    // The visit, as the Post Charges window's boxes hold it.
    QString HospNum;
    QString IdNum;

    QLabel* lblCode;
    QLabel* lblDescription;
    QLabel* lblRate;           // "Rate/hr"
    QLineEdit* txtStart;       // "Starting Time"
    QLineEdit* txtStopped;     // "Time Stopped"
    QLineEdit* txtTotal;       // "Total Amount"
    QRadioButton* optOn;
    QRadioButton* optOff;

    void Form_Load();
    void cmdSave_Click();
    void cmdExit_Click();

private:
    double rate_ = 0;
    QDateTime opened_;
    // The rate and the open period could not be read: ON, OFF and the total are not what is stored.
    session::UnreadParts unread_;
};

// The hour boundaries passed between two times, as the hours of a pipe-in period are counted.
qint64 HourBoundaries(const QDateTime& from, const QDateTime& to);

}  // namespace charges
