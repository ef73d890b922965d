#pragma once
#include <QDialog>

#include "patients/lookups/PersonIndexBoxes.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace patients {
struct PersonHeader;
}

// "ER Patient Index": one person's ER history (header data, every ER visit, and the updates made to those
// visits' ER records), from which the user opens a visit's ER record update or its medical certificate.
// The main menu's "Update ER Patient's Record" shows it modally.
class frmPatientIndex : public QDialog, public patients::PersonIndexBoxes {
    Q_OBJECT
public:
    frmPatientIndex();

    static frmPatientIndex& Instance();
    // Loads the window, shows it modally and unloads it.
    static int Show();

    QLabel* Label3;
    QTabWidget* tabAdmissions;
    QTableWidget* grdAdmissionList;
    QTableWidget* grdUpdates;
    QPushButton* cmdRefresh;
    QPushButton* cmdClose;
    QMenu* mnuPop;
    QAction* mnuMedCert;

    void Form_Load();
    // Finds the person the box names and shows the person's visits and update history. Sets cancel when
    // the box is empty or names nobody; the box then keeps the focus.
    void txtHospNum_Validate(bool& cancel);
    void LoadRecordUpdateHistory();
    void Command1_Click();
    void grdAdmissionList_Click();
    void grdAdmissionList_DblClick();
    // The right button on the visits list, at the pointer's place.
    void grdAdmissionList_RightClick(const QPoint& globalPosition);
    void mnuMedCert_Click();
    void cmdRefresh_Click();

    // The visit remembered for the medical certificate.
    QString RememberedVisit() const { return certificateVisit_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ValidateLater();
    QString CurrentVisit() const;

    QString certificateVisit_;
};
