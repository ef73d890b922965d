#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace operating_room {

// The OR staff picker: the employees of department '33', narrowed as the search text is typed; a double
// click or Enter on a row hands its code and name back in SelectedStaffCode and SelectedStaffName.
class frmStaff : public QDialog {
    Q_OBJECT
public:
    frmStaff();
    static frmStaff& Instance();
    // Shows the picker for the nurse box's text, with the hospital's name as its heading; afterwards the
    // program-wide SelectedStaffCode and SelectedStaffName hold the pick (both empty when none).
    static void Pick(const QString& searchKey);

    QString SearchKey;

    QLabel* lblHead;
    QLabel* lblTitle;
    QLabel* lblSTitle;
    QLabel* lblHelpTip;
    QLineEdit* Text1;
    QPushButton* cmdConnect;
    QTableWidget* MSHFlexGrid1;  // 0 blank, 1 CODE, 2 the name
    QPushButton* cmdExit;

    void Form_Load();
    void SetGridLayout();
    void cmdConnect_Click();
    void MSHFlexGrid1_DblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Text1_KeyDown(int keyCode);
    void MSHFlexGrid1_KeyDown(int keyCode);
};

}  // namespace operating_room
