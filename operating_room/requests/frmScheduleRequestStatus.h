#pragma once
#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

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
    QTableWidget* mshflexPending;
    std::array<QPushButton*, 3> cmdPending{};  // 1 "&Revoke", 2 "&Close"; 0 does not exist
    QLabel* lblRecNum;

    void Form_Load();
    void SetRequestGridLayout();
    void ColourRequestRows();
    void mshflexPending_Click();
    void mshflexPending_EnterCell();
    void cmdPending_Click(int index);

private:
    void Design();
    void Revoke();
};

}  // namespace operating_room
