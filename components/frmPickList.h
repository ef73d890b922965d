#pragma once
#include <QDialog>
#include <QList>
#include <QStringList>

class QPushButton;
class QTableView;

// The pick list the family's components show when a typed text does not name one row: one line per
// candidate under the caller's headers. Enter, a double click or "&OK" takes the current line; "&Cancel"
// or Escape closes without one. Each component gives the window its own name, so a test script knows
// which list it answers.
namespace components {

class PickListRows;

class frmPickList : public QDialog {
    Q_OBJECT
public:
    frmPickList(const QString& windowName, const QString& caption, const QStringList& headers,
                const QList<QStringList>& rows, QWidget* parent = nullptr);

    QTableView* grdList;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // The lines listed, and a cell's text as the list shows it (empty past a line's texts).
    int Rows() const;
    QString Text(int row, int column) const;
    // Makes the line current and selected, as a click on it does.
    void SetCurrentRow(int row);

    // The line taken, or -1 when the list closed without one.
    int ChosenRow() const { return chosen_; }
    // Makes the first line whose column holds the text (trimmed, any letter case) current; false when none does.
    bool SelectRow(int column, const QString& text);
    void cmdOK_Click();

private:
    PickListRows* rows_;
    int chosen_ = -1;
};

// Shows the list modally; answers the index of the line taken, or -1.
int PickRow(const QString& windowName, const QString& caption, const QStringList& headers, const QList<QStringList>& rows);

}  // namespace components
