#pragma once
#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

namespace db {
class Recordset;
}
namespace menu_reports::admin {
class StationUserSearch;
}
namespace session {
class RecordListModel;
}

// The station log read by kind of work or by user, on one day or on every day. It only reads. A window
// without a title bar, centred, closed by its "Close" label.
class frmUserLogs : public QDialog {
    Q_OBJECT
public:
    frmUserLogs();

    // Shows it modally (File > User Logs, for a holder of the right).
    static void Show();

    void Form_Load();
    void Option1_Click(int index);
    void lblSearch_Click();
    void LoadByTransaction(const QString& kindCode);
    void cmdSearchUser_Click();
    void FormatTransactionGrid();
    void FormatUserLogGrid();

    QLabel* Label1 = nullptr;
    QLabel* lblClose = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    QGroupBox* fTransactions = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cboTransactions = nullptr;
    QCheckBox* chkFilterTransactions = nullptr;
    QDateEdit* dtpFilterTransactions = nullptr;
    QFrame* Shape2 = nullptr;
    QLabel* lblSearch = nullptr;
    QTableView* mshTransactions = nullptr;
    QLabel* lblRecords = nullptr;
    QGroupBox* fUsers = nullptr;
    QLabel* Label4 = nullptr;
    menu_reports::admin::StationUserSearch* users = nullptr;
    QPushButton* cmdCloseUserGrid = nullptr;
    QCheckBox* chkUser = nullptr;
    QDateEdit* dtpUser = nullptr;
    QLabel* cmdSearchUser = nullptr;
    QTableView* mshUsers = nullptr;
    QLabel* lblUserRecords = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Design();
    // A log search into its grid and count: an error is shown titled as the window's log searches are.
    void LoadLogs(QTableView& grid, session::RecordListModel& list, QLabel& count, const std::function<db::Recordset()>& query);

    // The grids' rows, read from the search's result as they are drawn: a long day's log shows as fast
    // as it is read.
    session::RecordListModel* transactionRows_ = nullptr;
    session::RecordListModel* userRows_ = nullptr;
};
