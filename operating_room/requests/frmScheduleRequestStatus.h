#pragma once
#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
namespace session {
class RecordListModel;
}

namespace operating_room {

// "List of OR Schedule Requests": the ER station's OR schedule requests, their status in colour, and the
// revocation of one still open. Opened modally by both schedule request entries.
class frmScheduleRequestStatus : public QDialog {
    Q_OBJECT
public:
    frmScheduleRequestStatus();
    static frmScheduleRequestStatus& Instance();
    // Loads the window, shows it modally and unloads it.
    static void Open();

    QGroupBox* fraPendingRequest;
    QTableView* mshflexPending;
    std::array<QPushButton*, 3> cmdPending{};  // 1 "&Revoke", 2 "&Close"; 0 does not exist
    QLabel* lblRecNum;

    void Form_Load();
    void SetRequestGridLayout();
    void ColourRequestRows();
    void mshflexPending_Click();
    void mshflexPending_EnterCell();
    void cmdPending_Click(int index);

    // The grid's rows, and a cell's text, as it shows them.
    int Rows() const;
    QString Cell(int row, int column) const;

private:
    void Design();
    void Revoke();

    session::RecordListModel* rows_;  // mshflexPending's rows, read as they are drawn
};

}  // namespace operating_room
