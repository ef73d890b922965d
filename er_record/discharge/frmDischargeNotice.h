#pragma once
#include <QDialog>
#include <QHash>
#include <QIcon>

class QLabel;
class QPushButton;
class QTreeView;

namespace er_record {

class DischargeNoticeModel;

// "Discharge Notices": every discharge notice, open or cleared, to pick one for its clearance. The caller
// reads IdNum and Valid after the window closed; however it closes, the main window's notice timer is
// switched on again.
class frmDischargeNotice : public QDialog {
    Q_OBJECT
public:
    frmDischargeNotice();
    ~frmDischargeNotice() override;

    static frmDischargeNotice& Instance();
    static bool Loaded();
    static void Unload();

    struct Pick {
        QString IdNum;
        bool Valid = false;
    };
    // Loads the list, shows the window modally, unloads it and answers what was picked.
    static Pick Show();

    const QString& IdNum() const { return idNum_; }
    bool Valid() const { return valid_; }

    QTreeView* lvwRequest;
    DischargeNoticeModel* notices;
    QHash<QString, QIcon> imlStatus;  // "open", "clear"
    QLabel* imgOpen;
    QLabel* imgClear;
    QPushButton* cmdSelect;
    QPushButton* cmdClose;

    void Form_Load();
    void cmdSelect_Click();
    void cmdClose_Click();

private:
    QString idNum_;
    bool valid_ = false;
};

}  // namespace er_record
