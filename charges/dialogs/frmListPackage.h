#pragma once
#include <QDialog>
#include <array>

#include "charges/rules/PackageRules.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace itemgrid {
class ItemGridModel;
}

namespace charges {

// "EMERGENCY ROOM PACKAGE": the ER packages and the items of the one picked. Items may be left out where
// the switches allow; "Accept " adds the taken ones to the caller's entry grid as package lines and
// writes the left-out ones into the caller's package-items grid, so the posting records them.
class frmListPackage : public QDialog {
    Q_OBJECT
public:
    frmListPackage();

    itemgrid::ItemGridModel* SourceGrid = nullptr;
    QTableWidget* PackageGrid = nullptr;

    QLabel* lblPSI;                    // "EMERGENCY ROOM PACKAGE"
    std::array<QLabel*, 3> lblInfo{};  // "LIST OF PACKAGES", the package's description, its gross amount
    QTableWidget* mshflexPackage;      // 0 blank, 1 code, 2 description, 3 gross (hidden)
    QTableWidget* mshflexPackageItems; // 0 blank, 1 mark picture, 2 item, 3 department, 4 description,
                                       // 5 quantity, 6 amount, 7 location, 8 mark, 9 blank, 10 dosage
    std::array<QPushButton*, 2> cmdOption{};  // 0 "Exit", 1 "Accept "
    std::array<QLabel*, 3> imgLegend{};       // the close picture and the two legend pictures

    void mshflexPackage_Click(int row);
    void mshflexPackageItems_Click(int row);
    void cmdOption_Click(int index);

    // The item lines as the list holds them now.
    QList<PackageItem> Items() const;

    static void Show(itemgrid::ItemGridModel& source, QTableWidget& packageGrid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadPackages();
    void ListPackageItems(const QString& packageCode);
    // The stock test of one item line: true when it is short, after the message.
    bool ShortOfStock(int row);
    void ShowMark(int row);

    PackageSwitches switches_;
    QString pickedCode_;
};

}  // namespace charges
