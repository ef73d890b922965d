#pragma once
#include <QDialog>

class QTableWidget;
class QPushButton;

namespace itemgrid {
class ItemGridModel;
}

namespace charges {

// "EMERGENCY ROOM PACKAGE": the packages; the one chosen adds its items to the charge slip's lines,
// each carrying the package in its package column.
class frmListPackage : public QDialog {
    Q_OBJECT
public:
    frmListPackage();

    itemgrid::ItemGridModel* SourceGrid = nullptr;
    QTableWidget* PackageGrid = nullptr;  // handed over by the caller; the list does not use it
    QTableWidget* lstPackages;
    QPushButton* cmdOK;

    void cmdOK_Click();

    static void Show(itemgrid::ItemGridModel& source, QTableWidget& packageGrid);
};

}  // namespace charges
