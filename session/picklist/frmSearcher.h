#pragma once
#include <QDialog>
#include <QString>
#include <QVariantList>

#include "session/picklist/PickListData.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The system's one pick list: every look-up by typed text that can match several rows (vessels,
// hospitals, memberships, patient classes, admission types, and whatever later windows pick a code
// from) shows its rows here, lets the clerk narrow them and hands back the picked row.
//
// Public interface:
//   frmSearcher& list = frmSearcher::Instance();   // one program-wide window, made on first use
//   list.SearchCaption = "Hospitals";               // the window's caption and both title labels
//   list.Criteria = typedText;                      // the search text of the first run
//   list.Query = "SELECT HospitalName, HospitalID FROM BUILD_FILE..tbcoHospital "
//                "WHERE HospitalName LIKE '##' + '%' ORDER BY HospitalName";
//   PickListResult pick = list.Show();              // modal; the window is unloaded when it closes
//   if (pick.Valid) { pick.Code ...; pick.Description ...; }
// or in one call: frmSearcher::Pick(caption, criteria, query).
//
// The query lists the description first and the code second. Every "##" in it (with or without the
// apostrophes around it) stands for the search text, which the statement receives as a bound value: no
// text typed into the list can change what the statement does, and an apostrophe is searched for as it is.
// A query may also be a procedure call: "Patient_Data..sp_Adm_PatientClass '##'".
//
// Keys: Enter in the search box runs the query again with the box's text; Down moves into the list;
// double click or Enter in the list picks the row (when "SELECT" is enabled); Escape, "CANCEL" or the
// close box end without a pick.
struct PickListResult {
    bool Valid = false;      // a row was picked
    QString Code;            // the picked row's second column
    QString Description;     // its first column
};


class frmSearcher : public QDialog {
    Q_OBJECT
public:
    frmSearcher();

    static frmSearcher& Instance();
    // hospNum: the hospital number of the stay of the window that opens the list, shown in its title row
    // (none for a window that has no patient yet, such as the registration of a new walk-in).
    static PickListResult Pick(const QString& caption, const QString& criteria, const QString& query,
                               const QString& hospNum = {});
    // The same for a statement that binds the search text to its one '?' itself, as a data module's
    // look-up does; nothing in its text is rewritten, so a '?' or "##" inside a literal stays as it is.
    static PickListResult PickBound(const QString& caption, const QString& criteria, const QString& statement,
                                    const QString& hospNum = {});

    // Set before Show.
    QString Query;
    QString Criteria;
    QString SearchCaption;
    QString HospNum;  // the opener's patient, for the title row; empty for none
    // Query binds the search text to its one '?' (PickBound) instead of standing "##" for it.
    bool QueryBindsSearchText = false;

    // Loads the list with Criteria, shows it modally and unloads it; answers the pick.
    PickListResult Show();

    // The answers of this opening; each opening starts with no pick.
    bool Valid = false;
    QString Code;
    QString Description;

    QLabel* lblSTitle;
    QLabel* lblTitle;
    QLabel* lblHospital;
    QLineEdit* txtSearchStr;
    QGroupBox* fraRecords;
    QTableWidget* grdDispWindow;
    QPushButton* cmdSelect;
    QPushButton* cmdCancel;

    void Form_Load();
    void Form_Activate();
    // Runs the query for the search text and shows its rows; "SELECT" is enabled only when rows came back.
    void RunPickListQuery(const QString& searchText);
    void grdDispWindow_EnterCell();
    void grdDispWindow_DblClick();
    void cmdSelect_Click();
    void cmdCancel_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowListHasKeys(bool hasKeys);
};
