#include "charges/dialogs/frmDoctorsFee.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "charges/window/ChargeData.h"
#include "charges/ChargeGlobals.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Modal.h"
#include "session/checks/ValueConversions.h"
#include "session/core/FormInstance.h"
#include "session/shared/lists/GridBinding.h"
#include "platform/ui/FormConstants.h"

namespace charges {

namespace {
using ui::kTwipsPerPixel;
}

frmDoctorsFee::frmDoctorsFee()
{
    setObjectName(QStringLiteral("frmDoctorsFee"));
    lblDoctor = new QLabel(this);
    QFont bold = lblDoctor->font();
    bold.setBold(true);
    lblDoctor->setFont(bold);
    mshFlexDoctorsFee = modGlobals::NewListGrid(this, QStringLiteral("mshFlexDoctorsFee"));
    mshFlexDoctorsFee->setColumnCount(3);
    mshFlexDoctorsFee->setHorizontalHeaderLabels({QString(), QStringLiteral("Description"), QStringLiteral("Amount")});
    modGlobals::SetColumnWidthsInTwips(*mshFlexDoctorsFee, {0, 4000, 1000});
    mshFlexDoctorsFee->setColumnHidden(0, true);
    auto* message = new QGroupBox(QStringLiteral("Important Message"), this);
    auto* text = new QLabel(QStringLiteral("Double click the list to select the professional fee of the doctor or Use the arrow keys "
                                           "Up/Down to choose then press Enter Key....."),
                            message);
    text->setWordWrap(true);
    (new QVBoxLayout(message))->addWidget(text);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblDoctor);
    layout->addWidget(mshFlexDoctorsFee, 1);
    layout->addWidget(message);
    connect(mshFlexDoctorsFee, &QTableWidget::cellDoubleClicked, this, [this] { mshFlexDoctorsFee_DblClick(); });
    // Esc leaves the list without a pick, as its close box does.
    ui::OnEscape(*this, [this] { close(); });
    resize(5400 / kTwipsPerPixel, 320);
}

frmDoctorsFee& frmDoctorsFee::Instance() { return session::FormInstance<frmDoctorsFee>::Get(); }

bool frmDoctorsFee::SearchRecord()
{
    return data::DoctorHasFees(DoctorCode);
}

void frmDoctorsFee::ListDoctorFees()
{
    const QList<data::DoctorFee> fees = data::DoctorFees(DoctorCode);
    mshFlexDoctorsFee->clearContents();
    mshFlexDoctorsFee->setRowCount(fees.isEmpty() ? 2 : int(fees.size()));
    for (int row = 0; row < fees.size(); ++row) {
        mshFlexDoctorsFee->setItem(row, 1, new QTableWidgetItem(fees[row].Description));
        auto* amount = new QTableWidgetItem(modGlobals::checks::PlainNumberText(fees[row].Amount));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mshFlexDoctorsFee->setItem(row, 2, amount);
    }
    mshFlexDoctorsFee->setEnabled(!fees.isEmpty());
    if (!fees.isEmpty())
        mshFlexDoctorsFee->selectRow(0);
    lblDoctor->setText(QStringLiteral("List of Professional Fees of ") + DoctorName);
}

std::optional<double> frmDoctorsFee::Pick()
{
    Charges().SelectedDoctorFee = 0;
    frmDoctorsFee& form = Instance();
    form.picked_ = false;
    form.ListDoctorFees();
    ui::RunModal(form);
    if (!form.picked_)
        return std::nullopt;
    return Charges().SelectedDoctorFee;
}

void frmDoctorsFee::mshFlexDoctorsFee_DblClick()
{
    const int row = mshFlexDoctorsFee->currentRow();
    const QTableWidgetItem* amount = row >= 0 ? mshFlexDoctorsFee->item(row, 2) : nullptr;
    if (!amount || !mshFlexDoctorsFee->isEnabled())
        return;
    Charges().SelectedDoctorFee = modGlobals::checks::LeadingNumber(amount->text());
    picked_ = true;
    accept();
}

void frmDoctorsFee::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        mshFlexDoctorsFee_DblClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace charges
