#include "charges/dialogs/frmMarkUp.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "charges/window/ChargeData.h"
#include "charges/ChargeGlobals.h"
#include "charges/dialogs/ChoiceTable.h"
#include "charges/dialogs/DialogHeading.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Modal.h"
#include "session/checks/ValueConversions.h"
#include "session/core/FormInstance.h"
#include "session/shared/lists/GridBinding.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

namespace charges {

frmMarkUp::frmMarkUp()
{
    setObjectName(QStringLiteral("frmMarkUp"));
    chkMarkUp = new QCheckBox(QStringLiteral("With Additional Mark-Up?"), this);
    grdMarkUp = NewChoiceTable(this, QStringLiteral("grdMarkUp"),
                               {QStringLiteral("Mark-Up Type"), QStringLiteral("MarkUp"), QStringLiteral("Operation")}, 0);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chkMarkUp);
    layout->addWidget(grdMarkUp);
    layout->addLayout(buttons);
    heading_ = NewDialogHeading(this, QStringLiteral("Mark-Up Entry"));
    layout->insertWidget(0, heading_);
    grdMarkUp->setColumnHidden(1, true);
    grdMarkUp->setColumnHidden(2, true);
    modGlobals::SetColumnWidthsInTwips(*grdMarkUp, {3800});
    // The list and OK wait for "With Additional Mark-Up?".
    grdMarkUp->setEnabled(false);
    cmdOK->setEnabled(false);
    connect(chkMarkUp, &QCheckBox::toggled, this, [this](bool ticked) {
        grdMarkUp->setEnabled(ticked);
        cmdOK->setEnabled(ticked);
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    ui::OnEscape(*this, *cmdCancel);

    Charges().MarkUpOperation = 0;
    Charges().MarkUpValue = 0;
    if (session::Switches().UseNewERMarkUp()) {
        const QList<data::ERMarkUpRow> rows = data::ERMarkUps();
        grdMarkUp->setRowCount(int(rows.size()));
        for (int row = 0; row < rows.size(); ++row) {
            grdMarkUp->setItem(row, 0, new QTableWidgetItem(rows[row].Description));
            grdMarkUp->setItem(row, 1, new QTableWidgetItem(modGlobals::checks::PlainNumberText(rows[row].MarkUp)));
            grdMarkUp->setItem(row, 2, new QTableWidgetItem(rows[row].Operation));
        }
        if (!rows.isEmpty())
            grdMarkUp->setCurrentCell(0, 0);
    }
}

void frmMarkUp::cmdOK_Click()
{
    ChargeValues& values = Charges();
    const int row = grdMarkUp->currentRow();
    if (chkMarkUp->isChecked() && row >= 0) {
        values.MarkUpValue = modGlobals::checks::LeadingNumber(grdMarkUp->item(row, 1)->text());
        if (session::Switches().UseNewERMarkUp()) {
            const QString operation = grdMarkUp->item(row, 2)->text().trimmed();
            values.MarkUpOperation = operation == QLatin1String("*") ? 1 : operation == QLatin1String("+") ? 2 : 0;
            if (values.MarkUpOperation == 0)
                values.MarkUpValue = 0;
        }
    } else if (!chkMarkUp->isChecked()) {
        values.MarkUpValue = 0;
    }
    accept();
}

void frmMarkUp::cmdCancel_Click()
{
    Charges().MarkUpOperation = 0;
    reject();
}

pricing::MarkUpAnswer frmMarkUp::Ask()
{
    Charges().MarkUpValue = 0;
    session::FormInstance<frmMarkUp>::ShowModal([](frmMarkUp&) {});
    return {Charges().MarkUpValue, Charges().MarkUpOperation};
}

}  // namespace charges
