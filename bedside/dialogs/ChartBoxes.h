#pragma once

class QLineEdit;

// The chart's header boxes that the chart dialogs read when they load and write after a save: the stay
// (txtID, txtPno), its height and weight, and its diet. The program gives the chart's own boxes.
namespace bedside {

struct ChartBoxes {
    QLineEdit* txtID = nullptr;
    QLineEdit* txtPno = nullptr;
    QLineEdit* txtHt = nullptr;
    QLineEdit* txtWt = nullptr;
    QLineEdit* txtAdiet = nullptr;
};

}  // namespace bedside
