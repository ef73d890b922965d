#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "receivables/CdfFund.h"
#include "platform/ui/EscapeKey.h"
#include "session/core/FormInstance.h"

namespace receivables {

frmCdfViewing::frmCdfViewing()
{
    setObjectName(QStringLiteral("frmCdfViewing"));
    setWindowTitle(QStringLiteral("CDF"));
    auto* grid = new QGridLayout(this);
    lblHeading = new QLabel(QStringLiteral("CDF Details"), this);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    QFont bold = lblHeading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    lblHeading->setFont(bold);
    grid->addWidget(lblHeading, 0, 0, 1, 2);
    const Values& v = Display();
    int row = 1;
    const auto box = [&](const char* caption, const char* name, double value) {
        auto* label = new QLabel(QLatin1String(caption), this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* line = new QLineEdit(CdfAmountText(value), this);
        line->setObjectName(QLatin1String(name));
        line->setReadOnly(true);
        line->setAlignment(Qt::AlignRight);
        line->setMinimumWidth(140);
        grid->addWidget(label, row, 0);
        grid->addWidget(line, row, 1);
        ++row;
        return line;
    };
    txtHospBill = box("Hospital Bill :", "txtHospBill", v.HospBill);
    txtTotalCDF = box("Total CDF :", "txtTotalCDF", v.TotalCDF);
    ui::OnEscape(*this, [this] { close(); });
    txtPaidCDF = box("Utilized CDF :", "txtPaidCDF", v.PaidCDF);
    txtCDFBalance = box("CDF Balance :", "txtCDFBalance", v.CDFBalance);
    txtNetHospBill = box("Net Hospital Bill After CDF :", "txtNetHospBill", v.NetHospBill);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    grid->addWidget(cmdClose, row, 1, Qt::AlignRight);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmCdfViewing::ShowValues()
{
    session::FormInstance<frmCdfViewing>::ShowModal([](frmCdfViewing&) {});
}

}  // namespace receivables
