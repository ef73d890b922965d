#include "charges/dialogs/ChoiceTable.h"

#include <QHeaderView>
#include <QTableWidget>

namespace charges {

QTableWidget* NewChoiceTable(QWidget* parent, const QString& name, const QStringList& headings, int stretchColumn)
{
    auto* table = new QTableWidget(0, int(headings.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headings);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(stretchColumn, QHeaderView::Stretch);
    return table;
}

}  // namespace charges
