#pragma once
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

// "OPD Communication": the patients the outpatient department sent to the ER for admission. The clerk
// accepts one, which opens registration with that patient, or revokes the referral. Shown without
// waiting, as a child window of the main window; every opening reloads the list, and accepting or
// revoking closes it.
class frmOPDCommunication : public QWidget {
    Q_OBJECT
public:
    frmOPDCommunication();

    static frmOPDCommunication& Instance();
    // Shows the window (loading it first when it is not open) and reloads its list.
    static void Open();

    QLabel* txtLabelTop;
    QTableWidget* flxOPDPxList;
    QPushButton* cmdAccept;
    QPushButton* cmdRevoke;
    QPushButton* cmdClose;

    void LoadOPDReferrals();
    void cmdAccept_Click();  // a double click on the list too
    void cmdRevoke_Click();
    void cmdClose_Click();
};
