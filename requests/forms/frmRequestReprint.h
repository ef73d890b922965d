#pragma once
#include <QDialog>

#include "session/dialogs/DialogAnswers.h"
#include "session/shared/PatientHeader.h"

class QPushButton;
class QTableWidget;

// "REQUEST FORM REPRINTING": the chart visit's earlier pharmacy or central-supply requests, one line per
// request transaction, the items of the transaction clicked, and a reprint of that transaction's form
// ("DUPLICATE COPY") after the user has validated. The opener sets the department and the chart's header.
class frmRequestReprint : public QDialog {
    Q_OBJECT
public:
    frmRequestReprint();

    static frmRequestReprint& Instance();
    // Loads the window for the department ("PH" pharmacy, any other value central supply) and the chart's
    // header and account, shows it modally and unloads it.
    static void Show(const QString& revenueId, const session::PatientHeader& header, const QString& account);

    QString RevenueID;
    session::PatientHeader ChartHeader;
    QString ChartAccount;

    QTableWidget* mshPerTransaction = nullptr;
    QTableWidget* mshDetailed = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

    void Form_Load();
    void mshPerTransaction_Click();
    void cmdPrint_Click();
    void cmdClose_Click();

private:
    void LoadRequestTransactions();
    void LoadRequestDetails();
    void PrintPHCSRequest(const session::Signer& signer);

    // The transaction whose items the item list shows: the one a reprint prints.
    QString shownTransaction_;
};
