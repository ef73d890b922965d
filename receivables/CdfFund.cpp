#include "receivables/CdfFund.h"

#include "receivables/BillingLookupData.h"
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

namespace {

CdfRow RowOf(const db::Recordset& rs)
{
    return {rs.Text(QStringLiteral("RevenueID")), rs.Text(QStringLiteral("LocationID")), rs.Number(QStringLiteral("hemorequest")),
            rs.Text(QStringLiteral("ItemID")),    rs.Text(QStringLiteral("DrCr")),       rs.Text(QStringLiteral("LGRP"))};
}

}  // namespace

bool ComputeCDF(const QString& IdNum, const QString& HospNum)
{
    db::Connection& conn = session::Db();
    CdfBill bill;
    for (db::Recordset rows = data::BillingTransactions(conn, IdNum); !rows.Eof(); rows.MoveNext())
        bill.Add(RowOf(rows), rows.Number(QStringLiteral("Amount")));
    const data::CdfFundRows fund = data::ReadCdfFund(conn, HospNum);
    const double used = data::UtilizedCDF(conn, HospNum).toDouble();
    const CdfFigures figures = FiguresOf(bill.HospBill(), bill.FundPayments(), fund.total, used);
    frmCdfViewing::Display() = figures;
    return fund.found && figures.CDFBalance != 0;
}

}  // namespace receivables
