#pragma once
#include <QDialog>

#include "session/core/UnreadParts.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace menu_reports::admin {
class StationUserSearch;
}

// "Add/Edit User Rights ": an administrator picks a user of the station and chooses the rights the user
// holds; Save stores them as the user's one rights text and closes the window.
class frmUserRights : public QDialog {
    Q_OBJECT
public:
    frmUserRights();

    // Shows it modally (File > User Settings), after its load step.
    static void Show();

    void Form_Load();
    void LoadRightsCatalogue();
    void SearchUsers();
    // The grid's current user becomes the user whose rights are shown and saved.
    void PickUser();
    void LoadEmployeeRights();
    void chkSelectAll_Click();
    void cmdSave_Click();
    void cmdClose_Click();

    QLabel* lblHeading = nullptr;
    QGroupBox* fraSearch = nullptr;
    menu_reports::admin::StationUserSearch* users = nullptr;
    QGroupBox* fraRights = nullptr;
    QCheckBox* chkSelectAll = nullptr;
    QListWidget* lstRights = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void Design();
    // The user picked last; an ID typed after the pick names nobody until the next pick.
    QString picked_;
    QList<bool> loadedTicks_;  // the picked user's rights as stored: what Close compares with
    QList<bool> Ticks() const;
    // The rights catalogue could not be read (or not whole): a save would store a user's rights without
    // the rights the list lacks.
    session::UnreadParts unread_;
};
