#pragma once
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace chart {

// "Details": one standard operating procedure, read only, filled by the list before it is shown.
class frmSOPDetails : public QDialog {
    Q_OBJECT
public:
    frmSOPDetails();

    QLineEdit* txtSOPCode = nullptr;
    QLineEdit* txtSOPNo = nullptr;
    QLineEdit* txtTitle = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdPrintClose = nullptr;
};

}  // namespace chart
