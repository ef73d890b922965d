#include "charges/dialogs/frmListPackage.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "charges/dialogs/ChargeDialogData.h"
#include "charges/dialogs/DialogHeading.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "session/checks/CatalogueLookups.h"
#include "session/checks/CheckValues.h"
#include "session/checks/InventoryLookups.h"
#include "session/checks/ValueConversions.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/shared/lists/GridBinding.h"
#include "platform/ui/FormConstants.h"

namespace charges {

namespace {

using ui::kNotification;
using ui::kTwipsPerPixel;
const QColor kPicked(0xFF, 0, 0);  // &HFF

enum ItemColumn { ItemMarkPicture = 1, ItemCode, ItemDepartment, ItemDescription, ItemQuantity, ItemAmount, ItemLocation,
                  ItemMark, ItemSpare, ItemDosage, ItemColumns };

// The image list's pictures 2 (an item taken) and 3 (an item left out).
QPixmap MarkPicture(bool taken)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter paint(&picture);
    paint.setRenderHint(QPainter::Antialiasing);
    paint.setPen(QPen(taken ? QColor(0, 128, 0) : QColor(200, 0, 0), 2.5));
    if (taken) {
        paint.drawLine(QPointF(3, 8), QPointF(7, 12));
        paint.drawLine(QPointF(7, 12), QPointF(13, 3));
    } else {
        paint.drawLine(QPointF(4, 4), QPointF(12, 12));
        paint.drawLine(QPointF(12, 4), QPointF(4, 12));
    }
    return picture;
}

QTableWidget* NewList(QWidget* parent, const QString& name, int columns)
{
    QTableWidget* list = modGlobals::NewListGrid(parent, name);
    list->setColumnCount(columns);
    return list;
}

// A column of width 0 is hidden, as the grid hides it.
void SetWidths(QTableWidget* list, const QList<int>& twips)
{
    modGlobals::SetColumnWidthsInTwips(*list, twips);
    for (int column = 0; column < twips.size(); ++column)
        list->setColumnHidden(column, twips[column] == 0);
}

// The twips widths were set for the old screen font: a visible column still shows its whole codes.
void FitShownColumns(QTableWidget* list)
{
    for (int column = 0; column < list->columnCount(); ++column) {
        if (list->isColumnHidden(column))
            continue;
        const int set = list->columnWidth(column);
        list->resizeColumnToContents(column);
        list->setColumnWidth(column, std::max(set, list->columnWidth(column)));
    }
}

QString ListText(const QTableWidget* list, int row, int column)
{
    const QTableWidgetItem* item = list->item(row, column);
    return item ? item->text() : QString();
}

void SetCell(QTableWidget* list, int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = list->item(row, column))
        item->setText(text);
    else
        list->setItem(row, column, new QTableWidgetItem(text));
}

QString NumberText(const QString& text) { return modGlobals::checks::PlainNumberText(modGlobals::checks::LeadingNumber(text)); }

}  // namespace

frmListPackage::frmListPackage()
{
    setObjectName(QStringLiteral("frmListPackage"));
    switches_ = CurrentPackageSwitches();
    lblPSI = NewDialogHeading(this, QStringLiteral("EMERGENCY ROOM PACKAGE"));
    lblInfo[0] = new QLabel(QStringLiteral("LIST OF PACKAGES"), this);
    lblInfo[1] = new QLabel(this);
    lblInfo[2] = new QLabel(this);
    for (QLabel* label : lblInfo) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    mshflexPackage = NewList(this, QStringLiteral("mshflexPackage"), 4);
    mshflexPackageItems = NewList(this, QStringLiteral("mshflexPackageItems"), 9);
    cmdOption[0] = new QPushButton(QStringLiteral("Exit"), this);
    cmdOption[1] = new QPushButton(QStringLiteral("Accept "), this);
    cmdOption[0]->setObjectName(QStringLiteral("cmdOption_0"));
    cmdOption[1]->setObjectName(QStringLiteral("cmdOption_1"));
    const QPixmap pictures[] = {style()->standardIcon(QStyle::SP_DialogCloseButton).pixmap(16, 16), MarkPicture(true),
                                MarkPicture(false)};
    for (int i = 0; i < 3; ++i) {
        imgLegend[i] = new QLabel(this);
        imgLegend[i]->setObjectName(QStringLiteral("imgLegend_%1").arg(i));
        imgLegend[i]->setPixmap(pictures[i]);
        imgLegend[i]->installEventFilter(this);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(lblPSI, 1);
    top->addWidget(imgLegend[0]);
    auto* lists = new QGridLayout;
    lists->addWidget(lblInfo[0], 0, 0);
    lists->addWidget(lblInfo[1], 0, 1);
    lists->addWidget(lblInfo[2], 0, 2, Qt::AlignRight);
    lists->addWidget(mshflexPackage, 1, 0);
    lists->addWidget(mshflexPackageItems, 1, 1, 1, 2);
    lists->setColumnStretch(1, 1);
    auto* guide = new QLabel(QStringLiteral("<b>Guideline:</b> Click on the List of Packages to view the details."), this);
    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("<b>LEGEND:</b>"), this));
    legend->addWidget(imgLegend[1]);
    legend->addWidget(new QLabel(QStringLiteral("Selected Item"), this));
    legend->addSpacing(12);
    legend->addWidget(imgLegend[2]);
    legend->addWidget(new QLabel(QStringLiteral("Un-used Item"), this));
    legend->addStretch(1);
    legend->addWidget(cmdOption[1]);
    legend->addWidget(cmdOption[0]);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lists, 1);
    layout->addWidget(guide);
    layout->addLayout(legend);
    resize(3200 / kTwipsPerPixel + 6800 / kTwipsPerPixel, 420);

    connect(mshflexPackage, &QTableWidget::cellClicked, this, [this](int row) { mshflexPackage_Click(row); });
    connect(mshflexPackageItems, &QTableWidget::cellClicked, this, [this](int row) { mshflexPackageItems_Click(row); });
    for (int i = 0; i < 2; ++i)
        connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    ui::OnEscape(*this, *cmdOption[0]);
    cmdOption[1]->setEnabled(false);
    LoadPackages();
}

bool frmListPackage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        for (QLabel* image : imgLegend)
            if (watched == image) {
                cmdOption_Click(0);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

void frmListPackage::LoadPackages()
{
    lblInfo[1]->clear();
    lblInfo[2]->clear();
    mshflexPackage->clearContents();
    mshflexPackage->setRowCount(0);
    mshflexPackage->setHorizontalHeaderLabels({QString(), QStringLiteral("Code"), QStringLiteral("Description"), QString()});
    SetWidths(mshflexPackage, {0, 500, 2500, 0});
    mshflexPackage->horizontalHeader()->setStretchLastSection(false);
    modGlobals::Trap([&] {
        int row = 0;
        for (db::Recordset rs = data::AdmPackages(); !rs.Eof(); rs.MoveNext(), ++row) {
            mshflexPackage->insertRow(row);
            for (int column = 0; column < 3; ++column)
                SetCell(mshflexPackage, row, column + 1, rs.Text(column));
        }
    });
    mshflexPackage->setEnabled(mshflexPackage->rowCount() > 0);
    FitShownColumns(mshflexPackage);
}

void frmListPackage::mshflexPackage_Click(int row)
{
    if (row < 0 || row >= mshflexPackage->rowCount())
        return;
    lblInfo[1]->clear();
    lblInfo[2]->clear();
    cmdOption[1]->setEnabled(true);
    pickedCode_ = ListText(mshflexPackage, row, 1).trimmed();
    modGlobals::Trap([&] { ListPackageItems(pickedCode_); });
    lblInfo[1]->setText(ListText(mshflexPackage, row, 2));
    lblInfo[2]->setText(QStringLiteral("Gross: ") + ListText(mshflexPackage, row, 3).trimmed());
    for (int line = 0; line < mshflexPackage->rowCount(); ++line)
        for (int column = 1; column < mshflexPackage->columnCount(); ++column) {
            QTableWidgetItem* cell = mshflexPackage->item(line, column);
            if (!cell)
                continue;
            QFont font = cell->font();
            font.setUnderline(line == row);
            cell->setFont(font);
            cell->setForeground(line == row ? QBrush(kPicked) : QBrush());
        }
}

void frmListPackage::ListPackageItems(const QString& packageCode)
{
    QTableWidget* list = mshflexPackageItems;
    list->clearContents();
    list->setRowCount(0);
    list->setColumnCount(ItemColumns);
    list->setHorizontalHeaderLabels({QString(), QString(), QStringLiteral("Code"), QStringLiteral("Revenue"), QStringLiteral("Description"),
                                     QStringLiteral("Qty"), QStringLiteral("Amt"), QStringLiteral("Location"), QString(), QString(),
                                     QString()});
    SetWidths(list, {0, ItemsCanBeLeftOut(switches_) ? 350 : 0, 600, 800, 3500, 400, switches_.HidePackageItemPrice ? 0 : 800,
                     0, 0, 0, 0});
    int row = 0;
    for (db::Recordset rs = data::AdmPackageItems(packageCode); !rs.Eof(); rs.MoveNext(), ++row) {
        list->insertRow(row);
        for (int column = 0; column < ItemColumns - 1; ++column)
            SetCell(list, row, column + 1, rs.Text(column));
        SetCell(list, row, ItemQuantity, NumberText(ListText(list, row, ItemQuantity)));
        SetCell(list, row, ItemAmount, NumberText(ListText(list, row, ItemAmount)));
    }
    FitShownColumns(list);
    const bool hasItems = list->rowCount() > 0;
    list->setEnabled(hasItems);
    // A package without items has nothing to add, whatever the stock switch says below.
    cmdOption[1]->setEnabled(hasItems);

    bool shortOfStock = false;
    for (int line = 0; line < list->rowCount(); ++line) {
        if (ShortOfStock(line)) {
            SetCell(list, line, ItemMark, kLeftOut);
            shortOfStock = shortOfStock || switches_.DontAllowINCPackage;
        }
        if (modGlobals::checks::LeadingNumber(ListText(list, line, ItemQuantity)) == 0)
            ui::Notify(ui::Icon::Critical, kNotification, ZeroQuantityMessage(ListText(list, line, ItemDescription)));
        list->setRowHeight(line, 280 / kTwipsPerPixel);
        ShowMark(line);
    }
    if (switches_.DontAllowINCPackage)
        cmdOption[1]->setEnabled(hasItems && !shortOfStock);
}

bool frmListPackage::ShortOfStock(int row)
{
    if (!switches_.ERShowZeroOnHand)
        return false;
    if (!modGlobals::GetRevenueLocation(ListText(mshflexPackageItems, row, ItemDepartment).trimmed()))
        return false;
    const double onHand = modGlobals::GetDrugOnHand(session::Checks().InventoryLocationID, ListText(mshflexPackageItems, row, ItemCode).trimmed());
    if (!(modGlobals::checks::LeadingNumber(ListText(mshflexPackageItems, row, ItemQuantity)) > onHand))
        return false;
    ui::Notify(ui::Icon::Critical, kNotification,
               QStringLiteral("There is no stock left for ") + ListText(mshflexPackageItems, row, ItemDescription) +
                   QStringLiteral(". The item will not be included in the request."));
    return true;
}

void frmListPackage::ShowMark(int row)
{
    const QString mark = ListText(mshflexPackageItems, row, ItemMark).trimmed();
    auto* cell = new QTableWidgetItem;
    if (mark == kTaken || mark == kLeftOut)
        cell->setData(Qt::DecorationRole, MarkPicture(mark == kTaken));
    mshflexPackageItems->setItem(row, ItemMarkPicture, cell);
}

void frmListPackage::mshflexPackageItems_Click(int row)
{
    if (!ItemsCanBeLeftOut(switches_) || row < 0 || row >= mshflexPackageItems->rowCount())
        return;
    // A failing stock look-up must not keep the user from marking the item.
    try {
        if (ShortOfStock(row))
            SetCell(mshflexPackageItems, row, ItemMark, kTaken);
    } catch (...) {
    }
    const bool nowTaken = ListText(mshflexPackageItems, row, ItemMark).trimmed() != kTaken;
    SetCell(mshflexPackageItems, row, ItemMark, nowTaken ? kTaken : kLeftOut);
    ShowMark(row);
    for (int column = 1; column < mshflexPackageItems->columnCount(); ++column)
        if (QTableWidgetItem* cell = mshflexPackageItems->item(row, column))
            cell->setForeground(nowTaken ? QBrush() : QBrush(kPicked));
}

QList<PackageItem> frmListPackage::Items() const
{
    QList<PackageItem> items;
    for (int row = 0; row < mshflexPackageItems->rowCount(); ++row)
        items.append({ListText(mshflexPackageItems, row, ItemMark), ListText(mshflexPackageItems, row, ItemCode),
                      ListText(mshflexPackageItems, row, ItemDepartment), ListText(mshflexPackageItems, row, ItemDescription),
                      ListText(mshflexPackageItems, row, ItemQuantity), ListText(mshflexPackageItems, row, ItemAmount),
                      ListText(mshflexPackageItems, row, ItemLocation), ListText(mshflexPackageItems, row, ItemDosage)});
    return items;
}

void frmListPackage::cmdOption_Click(int index)
{
    if (index == 0 || !SourceGrid) {
        reject();
        return;
    }
    const QList<PackageItem> items = Items();
    if (const PackageRefusal refusal = PackageAcceptRefusal(switches_, items, *SourceGrid, pickedCode_); !refusal.text.isEmpty()) {
        ui::Notify(refusal.icon, kNotification, refusal.text);
        return;
    }
    CopyPackageItems(items, pickedCode_, *SourceGrid, PackageGrid);
    accept();
}

void frmListPackage::Show(itemgrid::ItemGridModel& source, QTableWidget& packageGrid)
{
    session::FormInstance<frmListPackage>::ShowModal([&](frmListPackage& form) {
        form.SourceGrid = &source;
        form.PackageGrid = &packageGrid;
    });
}

}  // namespace charges
