#include "components/frmPickList.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/ui/ColumnWidths.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Modal.h"

namespace components {

// The candidates as the list shows them, each cell read from the caller's rows when it is drawn: a list of
// a thousand lines makes no cell of its own.
class PickListRows : public QAbstractTableModel {
public:
    PickListRows(const QStringList& headers, const QList<QStringList>& rows, QObject* parent)
        : QAbstractTableModel(parent), headers_(headers), rows_(rows)
    {
    }

    // Empty past the line's texts, as a cell the caller gave nothing for.
    QString Text(int row, int column) const { return row >= 0 && row < rows_.size() ? rows_[row].value(column) : QString(); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(headers_.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.column() >= rows_[index.row()].size())
            return {};
        return rows_[index.row()][index.column()];
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return headers_.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    QStringList headers_;
    QList<QStringList> rows_;  // shared with the caller's, not copied
};

frmPickList::frmPickList(const QString& windowName, const QString& caption, const QStringList& headers,
                         const QList<QStringList>& rows, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(windowName);
    setWindowTitle(caption);
    grdList = new QTableView(this);
    grdList->setObjectName(QStringLiteral("grdList"));
    rows_ = new PickListRows(headers, rows, grdList);
    grdList->setModel(rows_);
    grdList->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdList->setSelectionMode(QAbstractItemView::SingleSelection);
    grdList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdList->verticalHeader()->hide();
    grdList->horizontalHeader()->setStretchLastSection(true);
    modGlobals::FitToContents(*grdList);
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
    ui::OnEscape(*this, *cmdCancel);
    connect(grdList, &QTableView::doubleClicked, this, [this] { cmdOK_Click(); });
}

int frmPickList::Rows() const
{
    return rows_->rowCount();
}

QString frmPickList::Text(int row, int column) const
{
    return rows_->Text(row, column);
}

void frmPickList::SetCurrentRow(int row)
{
    grdList->selectRow(row);
}

bool frmPickList::SelectRow(int column, const QString& text)
{
    for (int r = 0; r < Rows(); ++r) {
        const QVariant shown = rows_->index(r, column).data();  // none for a cell the caller gave nothing for
        if (shown.isValid() && shown.toString().trimmed().compare(text.trimmed(), Qt::CaseInsensitive) == 0) {
            grdList->selectRow(r);
            grdList->setCurrentIndex(rows_->index(r, column));
            return true;
        }
    }
    return false;
}

void frmPickList::cmdOK_Click()
{
    const int row = grdList->currentIndex().row();
    if (row < 0 || row >= Rows())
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
