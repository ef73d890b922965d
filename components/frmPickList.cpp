#include "components/frmPickList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/ui/Modal.h"

namespace components {

frmPickList::frmPickList(const QString& windowName, const QString& caption, const QStringList& headers,
                         const QList<QStringList>& rows, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(windowName);
    setWindowTitle(caption);
    grdList = new QTableWidget(int(rows.size()), int(headers.size()), this);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setHorizontalHeaderLabels(headers);
    grdList->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdList->setSelectionMode(QAbstractItemView::SingleSelection);
    grdList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdList->verticalHeader()->hide();
    grdList->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < headers.size() && c < rows[r].size(); ++c)
            grdList->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    }
    grdList->resizeColumnsToContents();
    if (!rows.isEmpty())
        grdList->selectRow(0);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdList);
    layout->addLayout(buttons);
    resize(640, 420);

    connect(cmdOK, &QPushButton::clicked, this, &frmPickList::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdList, &QTableWidget::cellDoubleClicked, this, [this] { cmdOK_Click(); });
}

bool frmPickList::SelectRow(int column, const QString& text)
{
    for (int r = 0; r < grdList->rowCount(); ++r) {
        const QTableWidgetItem* item = grdList->item(r, column);
        if (item && item->text().trimmed().compare(text.trimmed(), Qt::CaseInsensitive) == 0) {
            grdList->selectRow(r);
            grdList->setCurrentCell(r, column);
            return true;
        }
    }
    return false;
}

void frmPickList::cmdOK_Click()
{
    const int row = grdList->currentRow();
    if (row < 0 || row >= grdList->rowCount())
        return;
    chosen_ = row;
    accept();
}

int PickRow(const QString& windowName, const QString& caption, const QStringList& headers, const QList<QStringList>& rows)
{
    frmPickList window(windowName, caption, headers, rows);
    if (ui::RunModal(window) != QDialog::Accepted)
        return -1;
    return window.ChosenRow();
}

}  // namespace components
