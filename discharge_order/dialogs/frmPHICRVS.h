#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;
namespace session {
class RecordListModel;
}

// "PHIC (RVS Code)": finds the PhilHealth procedure case rates by code or description, with each one's
// unit and its package's hospital and professional fee, for the nurse (or the operation record) to choose.
class frmPHICRVS : public QDialog {
public:
    frmPHICRVS();

    // The chosen code, its description and unit; all empty when the window was closed without a choice.
    struct Choice {
        QString PHICCode;
        QString PHICDescription;
        QString Unit;
    };
    // Searches for the text, shows the window modally and answers the choice.
    static Choice Choose(const QString& key);

    void SetKey(const QString& key);
    QString PHICCode() const { return choice_.PHICCode; }
    QString PHICDescription() const { return choice_.PHICDescription; }
    QString Unit() const { return choice_.Unit; }

    QLineEdit* txtKey;
    QPushButton* cmdSearch;
    QTableView* mshflexEntry;
    QPushButton* cmdSelect;
    QPushButton* cmdClose;

    // Lays out the grid and searches for the key set; a search that finds nothing says so before the
    // window shows.
    void Form_Load();
    // A search started from the window takes the key box's text.
    void cmdSearch_Click();
    void cmdSelect_Click();
    void cmdClose_Click();

private:
    void Design();
    void LayOutGrid();
    void Search();

    session::RecordListModel* rows_;  // mshflexEntry's rows, read as they are drawn
    QString key_;
    Choice choice_;
};
