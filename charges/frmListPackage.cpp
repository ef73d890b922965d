#include "charges/frmListPackage.h"

#include "charges/ChargeData.h"

#include "charges/ChoiceTable.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/db/Connection.h"
#include "session/checks/ValueConversions.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"

namespace charges {

namespace {
namespace col = itemgrid::postcharges;
}

frmListPackage::frmListPackage()
{
    setObjectName(QStringLiteral("frmListPackage"));
    setWindowTitle(QStringLiteral("EMERGENCY ROOM PACKAGE"));
    lstPackages = NewChoiceTable(this, QStringLiteral("lstPackages"), {QStringLiteral("Package"), QStringLiteral("Description")}, 1);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstPackages);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(lstPackages, &QTableWidget::cellDoubleClicked, this, [this] { cmdOK_Click(); });
    db::Recordset rs = data::ERPackages();
    lstPackages->setRowCount(rs.RecordCount());
    for (int row = 0; !rs.Eof(); rs.MoveNext(), ++row) {
        lstPackages->setItem(row, 0, new QTableWidgetItem(rs.Text(0)));
        lstPackages->setItem(row, 1, new QTableWidgetItem(rs.Text(1)));
    }
    resize(480, 300);
}

void frmListPackage::cmdOK_Click()
{
    const int picked = lstPackages->currentRow();
    if (picked < 0 || !SourceGrid)
        return;
    const QString packageId = lstPackages->item(picked, 0)->text();
    itemgrid::ItemGridModel& grid = *SourceGrid;
    for (db::Recordset rs = data::PackageItems(packageId);
         !rs.Eof(); rs.MoveNext()) {
        int row = grid.Rows() - 1;
        if (!grid.TextMatrix(row, col::Department).trimmed().isEmpty()) {
            grid.AddItem();
            row = grid.Rows() - 1;
        }
        const double quantity = rs.Number(QStringLiteral("Quantity"));
        const double amount = rs.Number(QStringLiteral("Amount"));
        const QString unitPrice = modGlobals::checks::PlainNumberText(quantity != 0 ? amount / quantity : 0);
        grid.SetTextMatrix(row, col::Number, QString::number(row));
        grid.SetTextMatrix(row, col::Department, rs.Text(QStringLiteral("RevenueID")));
        grid.SetTextMatrix(row, col::ItemCode, rs.Text(QStringLiteral("ItemID")));
        grid.SetTextMatrix(row, col::Description, rs.Text(QStringLiteral("Description")));
        grid.SetTextMatrix(row, col::Quantity, modGlobals::checks::PlainNumberText(quantity));
        grid.SetTextMatrix(row, col::UnitPrice, unitPrice);
        grid.SetTextMatrix(row, col::BasePrice, unitPrice);
        grid.SetTextMatrix(row, col::Amount, modGlobals::checks::PlainNumberText(amount));
        grid.SetTextMatrix(row, col::PackageId, packageId);
    }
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
