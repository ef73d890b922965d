#include "receivables/CashCMAdviceSave.h"

#include <QHash>

#include "platform/db/Connection.h"
#include "receivables/ReceivablesData.h"
#include "session/checks/ValueConversions.h"

namespace receivables {

namespace {

double Number(const QString& cell)
{
    return modGlobals::checks::LeadingNumber(cell.trimmed());
}

QString Key(const QString& itemCode, const QString& revenueId)
{
    return itemCode.trimmed() + QChar(u'\x1f') + revenueId.trimmed();
}

// Each item must still wait for an advice ("0") as the server has it now, inside the transaction.
void CheckStillUnadvised(db::Connection& conn, const CashCMAdviceInput& in)
{
    QHash<QString, QString> states;
    for (db::Recordset rs = data::PatientCashCM(conn, in.idNum.trimmed(), QStringLiteral("ER"), in.orNumber.trimmed()); !rs.Eof();
         rs.MoveNext())
        states.insert(Key(rs.Text(1), rs.Text(2)), rs.Text(6).trimmed());
    for (const CashCMItem& item : in.items)
        if (states.value(Key(item.itemCode, item.revenueId)) != QLatin1String("0"))
            throw CashCMItemRefused(QStringLiteral("%1 (%2) is no longer waiting for a credit memo: it was advised meanwhile.")
                                        .arg(item.description.trimmed(), item.itemCode.trimmed())
                                        .toStdString());
}

}  // namespace

QString SaveCashCMAdvice(db::Connection& conn, const CashCMAdviceInput& in)
{
    // The unit price is the amount over the quantity: a line without a quantity cannot be advised.
    for (const CashCMItem& item : in.items)
        if (Number(item.quantity) == 0)
            throw CashCMItemRefused(QStringLiteral("%1 (%2) has no quantity.")
                                        .arg(item.description.trimmed(), item.itemCode.trimmed())
                                        .toStdString());
    db::Transaction transaction(conn);
    CheckStillUnadvised(conn, in);
    const QString adviceNumber = QStringLiteral("ER") + QString::number(data::DrawCMAdviceNumber(conn));
    for (const CashCMItem& item : in.items) {
        const double quantity = Number(item.quantity);
        const double amount = Number(item.amount);
        data::SaveCMAdvise(conn, {item.itemCode.trimmed(), adviceNumber, in.orNumber.trimmed(), in.patientName.trimmed(),
                                  item.revenueId.trimmed(), amount / quantity, quantity, amount, in.user.trimmed()});
    }
    transaction.Commit();
    return adviceNumber;
}

}  // namespace receivables
