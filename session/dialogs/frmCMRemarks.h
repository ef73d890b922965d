#pragma once
#include <QDialog>

class QGroupBox;
class QLabel;
class QTableWidget;
class QToolButton;

// The reason picker: the ready-made cancellation reasons, from which the user validation window fills
// its Reason box. One program-wide instance (Instance), loaded when shown and unloaded when it closes.
class frmCMRemarks : public QDialog {
    Q_OBJECT
public:
    frmCMRemarks();

    static frmCMRemarks& Instance();
    // Loads the list, shows the window modally, then unloads it: the reason picked, empty when none was.
    static QString Pick();

    QTableWidget* mshFlexCMRemarks;
    QGroupBox* fraMessage;
    QLabel* lblMsg;
    QLabel* lblDoctor;
    QToolButton* imgLegend1;

    void LoadCMRemarks();
    void mshFlexCMRemarks_DblClick();
    void imgLegend_Click();

private:
    QString* answer_ = nullptr;  // the caller's, while it picks

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
