// What follows a row's operation code outside BRLO: the row shows its operation's description, package and
// fees while it holds an RVS code, and its diagnosis's once the code goes. A tag was chosen for the package
// the row had: a row whose package changes with its operation loses the tag.
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "discharge_order/data/CaseRateLookups.h"
#include "discharge_order/data/DischargeOrderData.h"
#include "discharge_order/window/GridCells.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "platform/db/Connection.h"
#include "platform/ui/MsgBox.h"
#include "session/core/ProgramState.h"

using namespace discharge_order;

void frmHBPSCaseRate::DropRowOperation(int row)
{
    db::Connection& conn = session::Db();
    const QString icd = Cell(*mshflxICD, row, 1).trimmed();
    UntagEffects(row);
    SetTag(row, CaseRateTag::None);
    SetCell(*mshflxICD, row, 2, QString());
    SetCell(*mshflxICD, row, 4, QString());
    SetCell(*mshflxICD, row, 8, QString());
    // The diagnosis kept its own wording in the hidden column while the operation's showed.
    SetCell(*mshflxICD, row, 3, icd.isEmpty() ? QString() : Cell(*mshflxICD, row, 0));
    if (icd.isEmpty()) {
        SetCell(*mshflxICD, row, 0, QString());
        ShowCaseRateName(row, QString());
        ShowRowFees(row, {});
        return;
    }
    const QString package = data::GetICDPackageID(conn, icd);
    ShowCaseRateName(row, package.isEmpty() ? QStringLiteral("No case rate.") : data::GetPackageName(conn, package));
    ShowRowFees(row, CaseRateFees(package, 1));
}

void frmHBPSCaseRate::ShowRowOperation(int row)
{
    db::Connection& conn = session::Db();
    const QString rvs = Cell(*mshflxICD, row, 2).trimmed();
    // Column 3 held the diagnosis's wording until now: it moves to the hidden column the save reads it from.
    if (!Cell(*mshflxICD, row, 1).trimmed().isEmpty())
        SetCell(*mshflxICD, row, 0, Cell(*mshflxICD, row, 3));
    UntagEffects(row);
    SetTag(row, CaseRateTag::None);
    SetCell(*mshflxICD, row, 3, Cell(*mshflxICD, row, 4));
    const QString name = data::GetRVSPackageName(conn, rvs);
    ShowCaseRateName(row, name.isEmpty() ? QStringLiteral("No case rate.") : name);
    ShowRowFees(row, CaseRateFees(data::GetRVSPackageID(conn, rvs), 1));
}

bool frmHBPSCaseRate::TypedCodeEntered()
{
    if (!txtDiagEntry->isVisibleTo(mshflxICD))
        return true;
    const int row = mshflxICD->currentRow();
    const int column = mshflxICD->currentColumn();
    if (row < 0 || txtDiagEntry->text().trimmed().isEmpty() ||
        txtDiagEntry->text().trimmed() == Cell(*mshflxICD, row, column).trimmed())
        return true;
    const QString box = column == 2 ? QStringLiteral("RVS Code") : QStringLiteral("ICD");
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
               QStringLiteral("The %1 typed in row %2 of the final diagnoses was not entered. Please press Enter to look it up, "
                              "or erase it.")
                   .arg(box)
                   .arg(row + 1));
    txtDiagEntry->setFocus();
    return false;
}
