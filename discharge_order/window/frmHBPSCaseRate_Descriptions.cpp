// The final diagnoses grid's current row as the description dialogs read and write it.
#include <QTableWidget>

#include "discharge_order/window/GridCells.h"
#include "discharge_order/window/frmHBPSCaseRate.h"

using namespace discharge_order;

QString frmHBPSCaseRate::CurrentDiagnosisCell(int column) const
{
    return Cell(*mshflxICD, std::max(mshflxICD->currentRow(), 0), column).trimmed();
}

void frmHBPSCaseRate::SetCurrentDiagnosisCell(int column, const QString& text)
{
    SetCell(*mshflxICD, std::max(mshflxICD->currentRow(), 0), column, text);
}
