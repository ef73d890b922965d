#pragma once
#include <QStringList>

class QTableWidget;
class QWidget;

namespace charges {

// The read-only list of a Post Charges dialog from which the user takes one whole row.
QTableWidget* NewChoiceTable(QWidget* parent, const QString& name, const QStringList& headings, int stretchColumn);

}  // namespace charges
