// Editing the final RVS description of a coded procedure.
#include "discharge_order/dialogs/frmSpecificProcedure.h"

#include <QLineEdit>
#include <QPushButton>

#include "discharge_order/dialogs/DescriptionKeys.h"
#include "discharge_order/window/GridCells.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"

using namespace discharge_order;

frmSpecificProcedure::frmSpecificProcedure(frmHBPSCaseRate* order) : QDialog(order), order_(order)
{
    Design();
    UpperCaseDescriptionKeys(*txtProcedure);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    ui::OnEscape(*this, *cmdCancel);
}

void frmSpecificProcedure::cmdOk_Click()
{
    if (txtProcedure->text().trimmed().isEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please enter the Final RVS Description."));
        return;
    }
    // BRLO keeps the RVS description in a column of its own.
    if (order_)
        order_->SetCurrentDiagnosisCell(AtBrlo() ? 4 : 3, txtProcedure->text());
    accept();
}

void frmSpecificProcedure::cmdCancel_Click()
{
    if (order_)
        order_->blnCanceled = true;
    reject();
}
