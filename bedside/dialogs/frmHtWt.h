#pragma once
#include <QDialog>

#include "bedside/dialogs/ChartBoxes.h"
#include "session/core/UnreadParts.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "Height and Weight Entry": the chart's stay's height and weight, saved with a station log line; the
// chart's header shows the new values after the save. One program-wide instance, modal.
class frmHtWt : public QDialog {
    Q_OBJECT
public:
    frmHtWt();

    static frmHtWt& Instance();
    static void Unload();
    // Loads the window from the chart's boxes, shows it modally and unloads it.
    static void Open(const bedside::ChartBoxes& chart);

    bedside::ChartBoxes Chart;

    QLabel* lblHeight[2];         // 1 the height's caption, 0 the weight's
    QLineEdit* txtHeight[2];      // 1 the height, 0 the weight
    QPushButton* cmdOption[2];    // "&Save", "&Close"

    void Form_Load();
    void cmdOption_Click(int index);
    // Whether the unit lets only numbers be typed.
    bool FiltersKeys() const;

private:
    void Save();

    QString oldHeight_;
    QString oldWeight_;
    // The stored height and weight could not be read as the window opened: the save refuses.
    session::UnreadParts unread_;
};
