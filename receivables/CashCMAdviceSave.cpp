#include "receivables/CashCMAdviceSave.h"

#include <QHash>
#include <optional>

#include "platform/db/Connection.h"
#include "platform/db/NumberConversion.h"
#include "receivables/ReceivablesData.h"
#include "session/checks/ValueConversions.h"

namespace receivables {

namespace {

double Number(const QString& cell)
{
    return modGlobals::checks::LeadingNumber(cell.trimmed());
}

// What an advice keeps: the quantity as DECIMAL(12,4), the unit price and the amount as MONEY. A number is
// kept where the server's conversion into that type takes it.
constexpr db::tsql::StoredType kQuantityType{db::tsql::StoredAs::Decimal, 12, 4};
constexpr db::tsql::StoredType kMoneyType{db::tsql::StoredAs::Money, 0, 0};

std::optional<double> Kept(double value, db::tsql::StoredType type)
{
    const db::ConvertedNumber kept = db::ConvertReal(value, type);
    if (!kept.Taken())
        return std::nullopt;
    return kept.outcome == db::ConvertedNumber::Whole ? double(kept.whole) : kept.real;
}

// An item whose numbers the advice cannot keep is refused in words, before the server would refuse its
// unit price or quantity in its own.
void CheckStorable(const CashCMItem& item)
{
    const double quantity = Number(item.quantity);
    const QString name = QStringLiteral("%1 (%2)").arg(item.description.trimmed(), item.itemCode.trimmed());
    const std::optional<double> keptQuantity = Kept(quantity, kQuantityType);
    if (!keptQuantity || *keptQuantity == 0)  // a quantity that rounds to nothing leaves no unit price
        throw CashCMItemRefused(
            QStringLiteral("%1 cannot be advised: its quantity, %2, is out of range.").arg(name, item.quantity.trimmed()).toStdString());
    const double amount = Number(item.amount);
    if (!Kept(amount, kMoneyType) || !Kept(amount / quantity, kMoneyType))
        throw CashCMItemRefused(QStringLiteral("%1 cannot be advised: its amount, %2, for a quantity of %3 is out of range.")
                                    .arg(name, item.amount.trimmed(), item.quantity.trimmed())
                                    .toStdString());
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
    for (const CashCMItem& item : in.items) {
        if (Number(item.quantity) == 0)
            throw CashCMItemRefused(QStringLiteral("%1 (%2) has no quantity.")
                                        .arg(item.description.trimmed(), item.itemCode.trimmed())
                                        .toStdString());
        CheckStorable(item);
    }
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
