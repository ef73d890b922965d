// The billing checklist: its items with their marks, and the pending remark items kept in the remarks.
#include <QGroupBox>
#include <QHeaderView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "discharge_order/rules/CheckListRules.h"
#include "discharge_order/data/DischargeOrderData.h"
#include "discharge_order/window/GridCells.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/shared/lists/GridBinding.h"

using namespace discharge_order;

namespace {

// 280 twips, at the layouts' 15 twips a pixel.
constexpr int kCheckListRowHeight = 19;

QPixmap DrawMark(CheckMark mark)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 1, 13, 13);
    if (mark == CheckMark::Checked) {
        painter.setPen(QPen(QColor(0, 128, 0), 2.2));
        painter.drawPolyline(QPolygonF{{3.5, 8.0}, {6.5, 11.5}, {12.5, 3.5}});
    } else if (mark == CheckMark::Crossed) {
        painter.setPen(QPen(QColor(200, 0, 0), 2.2));
        painter.drawLine(QPointF(4, 4), QPointF(11.5, 11.5));
        painter.drawLine(QPointF(11.5, 4), QPointF(4, 11.5));
    }
    return picture;
}

}  // namespace

QIcon frmHBPSCaseRate::CheckMarkPicture(CheckMark mark)
{
    // One image list for the grid and its legend: "Unchecked", "Checked", "Crossed".
    static const QIcon pictures[] = {QIcon(DrawMark(CheckMark::Unchecked)), QIcon(DrawMark(CheckMark::Crossed)),
                                     QIcon(DrawMark(CheckMark::Checked))};
    return pictures[int(mark)];
}

void frmHBPSCaseRate::LayOutCheckList()
{
    mshFlexCheckList->setColumnCount(10);
    modGlobals::SetColumnWidthsInTwips(*mshFlexCheckList, {0, 300, 3400, 0, 0});
    for (int column = 0; column < 10; ++column)
        mshFlexCheckList->setColumnHidden(column, column != 1 && column != 2);
    mshFlexCheckList->verticalHeader()->setDefaultSectionSize(kCheckListRowHeight);
}

void frmHBPSCaseRate::LoadBillingCheckList()
{
    StartRows(*mshFlexCheckList, 0);
    const bool allowed = session::DischargeOrder().IsAllowBillingCheckListEntry;
    mshFlexCheckList->setEnabled(allowed);
    if (!allowed)
        return;
    fraCheckList->setEnabled(true);
    mshFlexCheckList->setUpdatesEnabled(false);
    ReadPart(kCheckListPart, [this] {
        db::Recordset rs = data::BillingCheckList(session::Db(), IdNum());
        for (int row = 0; !rs.Eof(); rs.MoveNext(), ++row) {
            mshFlexCheckList->setRowCount(row + 1);
            for (int column = 2; column <= 4 && column < rs.FieldCount(); ++column)
                SetCell(*mshFlexCheckList, row, column, rs.Text(column));
            ShowCheckMark(row);
            const QString remarks = RemarksAfterLoading(Cell(*mshFlexCheckList, row, 4), CheckListItemNumber(row),
                                                        Cell(*mshFlexCheckList, row, 2), txtRemarks->toPlainText());
            if (remarks != txtRemarks->toPlainText())
                txtRemarks->setPlainText(remarks);
        }
    });
    mshFlexCheckList->setUpdatesEnabled(true);
}

int frmHBPSCaseRate::CheckListItemNumber(int row) const
{
    return Cell(*mshFlexCheckList, row, 3).trimmed().toInt();
}

void frmHBPSCaseRate::ShowCheckMark(int row)
{
    CellItem(*mshFlexCheckList, row, 1).setIcon(CheckMarkPicture(MarkOfStatus(Cell(*mshFlexCheckList, row, 4))));
}

void frmHBPSCaseRate::mshFlexCheckList_Click(int row)
{
    modGlobals::Trap([&] {
        // A click on a list without items has nothing to mark.
        if (row < 0 || row >= mshFlexCheckList->rowCount() || !mshFlexCheckList->isEnabled())
            return;
        if (SendFinalLocked()) {
            ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"),
                       QStringLiteral("Sorry, discharge order was already sent. You can no longer modify the data."));
            return;
        }
        mshFlexCheckList->setCurrentCell(row, 1);
        const CheckListClick click = ToggleCheckListItem(Cell(*mshFlexCheckList, row, 4), CheckListItemNumber(row),
                                                         Cell(*mshFlexCheckList, row, 2), txtRemarks->toPlainText());
        SetCell(*mshFlexCheckList, row, 4, click.Status);
        ShowCheckMark(row);
        if (click.Remarks != txtRemarks->toPlainText())
            txtRemarks->setPlainText(click.Remarks);
    });
}
