#include "charges/frmDoctorsFee.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "charges/ChargeData.h"
#include "charges/ChargeGlobals.h"
#include "charges/ChoiceTable.h"
#include "platform/ui/Modal.h"
#include "session/checks/ValueConversions.h"
#include "session/core/FormInstance.h"

namespace charges {

frmDoctorsFee::frmDoctorsFee()
{
    setObjectName(QStringLiteral("frmDoctorsFee"));
    lstFees = NewChoiceTable(this, QStringLiteral("lstFees"), {QStringLiteral("Description"), QStringLiteral("Amount")}, 0);
    (new QVBoxLayout(this))->addWidget(lstFees);
    connect(lstFees, &QTableWidget::cellDoubleClicked, this, [this] { lstFees_DblClick(); });
    resize(520, 300);
}

frmDoctorsFee& frmDoctorsFee::Instance() { return session::FormInstance<frmDoctorsFee>::Get(); }

bool frmDoctorsFee::SearchRecord()
{
    const QList<data::DoctorFee> fees = data::DoctorFees(DoctorCode);
    lstFees->setRowCount(int(fees.size()));
    for (int row = 0; row < fees.size(); ++row) {
        lstFees->setItem(row, 0, new QTableWidgetItem(fees[row].Description));
        auto* amount = new QTableWidgetItem(modGlobals::checks::PlainNumberText(fees[row].Amount));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lstFees->setItem(row, 1, amount);
    }
    setWindowTitle(QStringLiteral("List of Professional Fees of ") + DoctorName);
    return !fees.isEmpty();
}

double frmDoctorsFee::Pick()
{
    Charges().SelectedDoctorFee = 0;
    frmDoctorsFee& form = Instance();
    if (form.lstFees->rowCount() > 0)
        form.lstFees->selectRow(0);
    ui::RunModal(form);
    return Charges().SelectedDoctorFee;
}

void frmDoctorsFee::lstFees_DblClick()
{
    const int row = lstFees->currentRow();
    if (row < 0)
        return;
    Charges().SelectedDoctorFee = modGlobals::checks::LeadingNumber(lstFees->item(row, 1)->text());
    accept();
}

void frmDoctorsFee::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        lstFees_DblClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace charges
