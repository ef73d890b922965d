#pragma once
#include <QDialog>
#include <array>

#include "charges/dialogs/ChargeDialogData.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace charges {

// "Mark Up Settings": the mark-up types the charge entry offers, listed, searched by description, and
// added or edited one at a time. Opened only for a user who signs in with the build-file right.
class frmMarkupSettings : public QDialog {
    Q_OBJECT
public:
    frmMarkupSettings();

    QLineEdit* txtCode;
    QLineEdit* txtDesc;
    QLineEdit* txtMarkup;
    QCheckBox* chkActive;
    std::array<QRadioButton*, 2> optMarkup{};  // "*", "+"
    QTableWidget* grdListing;                  // "Code", "MarkUp", "Description"
    QLineEdit* txtSearch;
    QToolButton* tlbbtnSearch;
    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdSave;
    QPushButton* cmdExit;

    void load_Normalvalues();
    void grdListing_Click(int row);
    void Search();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdSave_Click();
    void cmdExit_Click();
    void LockMarkupEditor();

    // Signs the user in and opens the window when the user holds the build-file right.
    static void Open();

private:
    void ShowRows(const QList<data::ERMarkupRecord>& rows);
    bool FetchRow(const QString& code);
    void SetEditing(bool editing);
};

}  // namespace charges
