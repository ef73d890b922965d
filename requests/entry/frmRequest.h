#pragma once
#include <QDialog>
#include <array>

#include "requests/entry/RequestEntry.h"
#include "session/itemgrid/ItemGridPolicy.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;

namespace itemgrid {
class ItemEntryGrid;
class ItemGridModel;
}

// The exam request entry window: the nurse types the exams of one department into an item entry grid
// (code, quantity, STAT, remarks), each priced for the chart's visit, checked against the lines, the
// chart's basket and the department's records, and given its request details; Accept hands the lines and
// the profiles' member exams over to the chart. Nothing is written to the database here. One program-wide
// instance, unloaded by Accept and Exit, so every opening starts afresh (the VA flag too).
class frmRequest : public QDialog {
    Q_OBJECT
public:
    frmRequest();
    ~frmRequest() override;

    static frmRequest& Instance();
    static bool Loaded();
    static void Unload();

    // Set by the opener before the window shows.
    QString Department;
    bool VAPatient = false;
    QString IdNum;  // the chart's visit and its room
    QString Room;
    session::StayValues Stay;  // the chart's stay, as the chart handed it
    requests::ChartOrders Orders;

    QLineEdit* txtDept;
    itemgrid::ItemEntryGrid* Entry;  // mshflexEntry, txtEntry and lblMessage
    QTableView* mshflexEntry;
    QLineEdit* txtEntry;
    QLabel* lblMessage;
    QTableWidget* mshflexProfileList;  // the member exams of the profiles requested here
    std::array<QPushButton*, 3> cmdOption{};  // 0 "&Accept", 1 "&Exit", 2 "&Delete"

    itemgrid::ItemGridModel& Grid();

    void Form_Load();
    void Form_Activate();
    void cmdOption_Click(int index);

    // Whether the chart's basket holds the exam under this window's department.
    bool Check_Code_Exist(const QString& code) const;
    // At site JXP: whether the exam is refused to the cash-basis account; says so and empties the code.
    bool IsRestrictedForCashBasis(const QString& code);
    // Accept's hand-over of the profiles' member exams into the chart's profile grid.
    void CopyProfileListToOrders();

private:
    // frmRequest_Design.cpp
    itemgrid::Policy EntryPolicy();
    void CreateControls();
    void SetUpProfileGrid();

    // frmRequest_Code.cpp: Enter on the code column and the checks of a looked-up exam.
    itemgrid::Entry CodeEntered();
    bool RestrictedAtSite(const QString& code);
    bool PassesChecks(int row, const QString& code);
    bool ProfileChecksPass(int row, const QString& code);
    bool TakeDetails(int row, const QString& code);
    void Refuse(int row, const QString& message);
    void DropLine(int row, const QString& code);

    // frmRequest.cpp
    itemgrid::Entry QuantityEntered();
    itemgrid::Entry TextEntered(int column);
    void DeleteLine();  // F3
    void ApplySkipColumns();
    void Accept();
    void DeleteRequest();

    bool statPreset_ = false;
    bool quantityOpen_ = true;
};
