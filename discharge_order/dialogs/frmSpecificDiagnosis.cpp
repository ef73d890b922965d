// Picking and editing the final wording of a coded diagnosis.
#include "discharge_order/dialogs/frmSpecificDiagnosis.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "discharge_order/data/CaseRateLookups.h"
#include "discharge_order/dialogs/DescriptionChoice.h"
#include "discharge_order/dialogs/DescriptionKeys.h"
#include "discharge_order/window/GridCells.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/MsgBox.h"
#include "session/core/ProgramState.h"

using namespace discharge_order;

frmSpecificDiagnosis::frmSpecificDiagnosis(frmHBPSCaseRate* order) : QDialog(order), order_(order)
{
    Design();
    ResetList();
    UpperCaseDescriptionKeys(*txtFinal);
    connect(flxDiagnoses, &QTableWidget::cellDoubleClicked, this, [this] { flxDiagnoses_DblClick(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    ui::OnEscape(*this, *cmdCancel);
}

void frmSpecificDiagnosis::ResetList()
{
    flxDiagnoses->clear();
    flxDiagnoses->setColumnCount(1);
    flxDiagnoses->setRowCount(1);
    flxDiagnoses->setHorizontalHeaderLabels({QStringLiteral("Description")});
}

bool frmSpecificDiagnosis::LoadPHICSubDescriptions(const QString& text, const QString& code, int mode)
{
    ResetList();
    const DescriptionChoice choice = ChooseDescriptions(data::SubDescriptions(session::Db(), code), text, mode);
    // With nothing to list the list is left empty rather than holding a blank wording to pick.
    flxDiagnoses->setRowCount(int(choice.Descriptions.size()));
    for (int row = 0; row < choice.Descriptions.size(); ++row)
        SetCell(*flxDiagnoses, row, 0, choice.Descriptions[row]);
    return choice.Offer;
}

void frmSpecificDiagnosis::SplitDiagnosis(const QString& text, const QString& code)
{
    LoadPHICSubDescriptions(text, code, 0);
}

void frmSpecificDiagnosis::SetDiagnosis(const QString& text)
{
    const int row = flxDiagnoses->rowCount();
    flxDiagnoses->setRowCount(row + 1);
    SetCell(*flxDiagnoses, row, 0, text.trimmed());
    flxDiagnoses->removeRow(0);
}

void frmSpecificDiagnosis::EnableFinal(bool enabled)
{
    txtFinal->setEnabled(enabled);
    QPalette palette = txtFinal->palette();
    palette.setColor(QPalette::Base, enabled ? QColor(255, 255, 255) : QColor(192, 192, 192));
    palette.setColor(QPalette::Disabled, QPalette::Base, enabled ? QColor(255, 255, 255) : QColor(192, 192, 192));
    txtFinal->setPalette(palette);
}

void frmSpecificDiagnosis::Form_Activate()
{
    // A wording must first be picked from the list; with nothing listed it is typed.
    EnableFinal(!txtFinal->text().isEmpty() || flxDiagnoses->rowCount() == 0);
}

void frmSpecificDiagnosis::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmSpecificDiagnosis::flxDiagnoses_DblClick()
{
    const int row = flxDiagnoses->currentRow();
    if (row < 0)
        return;
    txtFinal->setText(Cell(*flxDiagnoses, row, 0));
    EnableFinal(true);
    txtFinal->setFocus();
}

void frmSpecificDiagnosis::cmdOk_Click()
{
    if (txtFinal->text().trimmed().isEmpty()) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Please provide description of final diagnosis."));
        return;
    }
    // A procedure row keeps its RVS description in the shown column, except at BRLO where both have one.
    if (order_) {
        if (order_->CurrentDiagnosisCell(2).isEmpty() || AtBrlo())
            order_->SetCurrentDiagnosisCell(3, txtFinal->text());
        order_->SetCurrentDiagnosisCell(0, txtFinal->text());
    }
    accept();
}

void frmSpecificDiagnosis::cmdCancel_Click()
{
    if (order_)
        order_->blnCanceled = true;
    reject();
}
