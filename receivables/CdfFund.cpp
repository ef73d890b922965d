#include "receivables/CdfFund.h"

#include <QFormLayout>
#include <QLineEdit>
#include <algorithm>

#include "platform/db/Connection.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"

namespace receivables {

frmCdfViewing::Values& frmCdfViewing::Display()
{
    static Values values;
    static const bool resetRegistered = [] {
        session::OnProgramStateReset([] { values = Values{}; });
        return true;
    }();
    (void)resetRegistered;
    return values;
}

bool ComputeCDF(const QString& IdNum, const QString& HospNum)
{
    db::Connection& conn = session::Db();
    const QString bill = IdNum.trimmed().endsWith(u'B', Qt::CaseInsensitive) ? QStringLiteral("BILLING..tbBillOPDailyOut")
                                                                             : QStringLiteral("BILLING..tbBillDailyBill");
    const double hospBill =
        conn.Open(QStringLiteral("SELECT ISNULL(SUM(Amount), 0) AS Bill FROM %1 WHERE IDNum = ?").arg(bill), {IdNum.trimmed()})
            .Number(QStringLiteral("Bill")) +
        conn.Open(QStringLiteral("SELECT ISNULL(SUM(Amount), 0) AS Bill FROM INVENTORY..tbInvStockcard WHERE IDNum = ?"),
                  {IdNum.trimmed()})
            .Number(QStringLiteral("Bill"));
    const db::Recordset fund = conn.Open(
        QStringLiteral("SELECT COUNT(*) AS Lines, "
                       "ISNULL(SUM(CASE WHEN TransType = 'F' THEN Amount ELSE 0 END), 0) AS Fund, "
                       "ISNULL(SUM(CASE WHEN TransType = 'U' THEN Amount ELSE 0 END), 0) AS Used "
                       "FROM BILLING..tbParsCDFTransaction WHERE HospNum = ?"),
        {HospNum.trimmed()});
    frmCdfViewing::Values& v = frmCdfViewing::Display();
    v.HospBill = hospBill;
    v.TotalCDF = fund.Number(QStringLiteral("Fund"));
    v.PaidCDF = fund.Number(QStringLiteral("Used"));
    v.CDFBalance = v.TotalCDF - v.PaidCDF;
    v.NetHospBill = std::max(0.0, v.HospBill - v.CDFBalance);
    return fund.Number(QStringLiteral("Lines")) > 0 && v.CDFBalance != 0;
}

frmCdfViewing::frmCdfViewing()
{
    setObjectName(QStringLiteral("frmCdfViewing"));
    setWindowTitle(QStringLiteral("CDF"));
    auto* form = new QFormLayout(this);
    const auto box = [&](const char* caption, double value) {
        auto* line = new QLineEdit(QString::number(value, 'f', 2), this);
        line->setReadOnly(true);
        line->setAlignment(Qt::AlignRight);
        form->addRow(QLatin1String(caption), line);
        return line;
    };
    const Values& v = Display();
    txtHospBill = box("Hospital Bill", v.HospBill);
    txtTotalCDF = box("Total CDF", v.TotalCDF);
    txtPaidCDF = box("Utilized CDF", v.PaidCDF);
    txtCDFBalance = box("CDF Balance", v.CDFBalance);
    txtNetHospBill = box("Net Hospital Bill", v.NetHospBill);
}

void frmCdfViewing::ShowValues()
{
    session::FormInstance<frmCdfViewing>::ShowModal([](frmCdfViewing&) {});
}

}  // namespace receivables
