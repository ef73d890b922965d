#include "medication/returns/ReturnPosting.h"

#include "charges/posting/SlipLineHeld.h"
#include "components/drugs/DrugCatalog.h"
#include "platform/db/Connection.h"
#include "platform/db/DecimalText.h"
#include "platform/db/NumberConversion.h"
#include "session/core/Errors.h"
#include "session/shared/TextHelpers.h"

namespace medication::returns {

namespace {

// Money as the server's numbers hold it.
constexpr db::tsql::StoredType kAmountType{db::tsql::StoredAs::Decimal, 19, 4};

double Value(const QString& cell)
{
    return modGlobals::LeadingNumber(cell.trimmed());
}

// The amount goes to the procedures as a number, so it must read as one decimal number: a text the server
// reads as none ("1,250.50", "1e308", "NaN") is refused with the server's message, not taken from its leading
// digits or as 0. An empty one is 0, as the procedures are sent it.
double ReturnedAmount(const ReturnLine& line)
{
    const QString text = line.amount.trimmed();
    return text.isEmpty() ? 0 : db::ServerNumber(text, kAmountType);
}

// A number already on the stock card, or carried by a return request, is used. Read under the update lock,
// so that another workstation's return cannot take the same number between this read and this return's rows.
bool CreditMemoUsed(db::Connection& conn, const QString& number)
{
    return !conn.Open(QStringLiteral("SELECT TOP 1 1 FROM INVENTORY..tbInvStockcard WITH (UPDLOCK, HOLDLOCK) WHERE CreditMemoNum = ?"),
                      {number})
                .Eof() ||
           !conn.Open(QStringLiteral("SELECT TOP 1 1 FROM INVENTORY..TBPHARMACOMMUNICATION WITH (UPDLOCK, HOLDLOCK) WHERE CreditMemo = ?"),
                      {number})
                .Eof();
}

QString DrawCreditMemo(db::Connection& conn, DrugCatalog::DrugRecord& drug)
{
    drug.ChargeSlip.HoldCreditMemo();
    QString number = drug.ChargeSlip.CurrentCreditMemo();
    while (CreditMemoUsed(conn, number)) {
        drug.ChargeSlip.UpdateCreditMemo();
        number = drug.ChargeSlip.CurrentCreditMemo();
    }
    return number;
}

// A quantity returned is one number above 0: a negative one would put items back on the slip as a charge and
// credit the bill for them, and a text would go as 0.
bool ReturnsSomething(const QString& qtyReturned)
{
    const QString text = qtyReturned.trimmed();
    return db::IsDecimalText(text, false) && text.toDouble() > 0;
}

// Each line returns a quantity above 0, at most what its slip still holds, and never a slip line that a
// request already asks back, for an amount that is a number; read inside the transaction, so another
// workstation's return of the same line counts.
void CheckLine(db::Connection& conn, const ReturnPostingInput& in, const ReturnLine& line)
{
    const QString idNum = in.idNum.trimmed();
    const QString slip = line.chargeSlip.trimmed();
    const QString code = line.code.trimmed();
    if (!ReturnsSomething(line.qtyReturned))
        throw ReturnRefused(ReturnRefused::Reason::NoQuantity, line.row, code);
    ReturnedAmount(line);  // refused before the line writes anything
    const charges::data::SlipLineState state = charges::data::ReadSlipLine(conn, idNum, slip, code);
    if (state.pendingRequest)
        throw ReturnRefused(ReturnRefused::Reason::PendingRequest, line.row, code);
    if (Value(line.qtyReturned) > state.held + 1e-9)
        throw ReturnRefused(ReturnRefused::Reason::MoreThanHeld, line.row, code);
}

void EraseStagedLines(db::Connection& conn, const ReturnPostingInput& in, const QString& creditMemo)
{
    conn.Call(QStringLiteral("Inventory.dbo.Pharma_EraseCM"), {in.user, in.idNum.trimmed(), creditMemo.trimmed()});
}

}  // namespace

QString RevenueCode(bool supplies)
{
    return supplies ? QStringLiteral("CC") : QStringLiteral("PC");
}

QString LocationCode(bool supplies)
{
    return supplies ? QStringLiteral("21") : QStringLiteral("20");
}

QVariantList StockCardValues(const ReturnPostingInput& in, const ReturnLine& line, const QString& when, const QString& creditMemo)
{
    const QString revenue = RevenueCode(in.supplies);
    const QVariant omitted;
    return {in.hospNum,            in.idNum, line.code, when,      line.chargeSlip.trimmed(), Value(line.qtyReturned), Value(line.qtyIssued),
            ReturnedAmount(line), in.user,  QString(), in.doctorID, LocationCode(in.supplies), QString(),
            in.room,              1,        revenue,   revenue,   omitted,                   QStringLiteral("C"),      omitted,
            omitted,              omitted,  omitted,   2,         creditMemo,                0,                        omitted,
            in.user};
}

QVariantList CommunicationValues(const ReturnPostingInput& in, const ReturnLine& line, const QString& creditMemo)
{
    QVariantList values{in.hospNum,               in.idNum,             RevenueCode(in.supplies), line.code,  Value(line.qtyIssued),
                        Value(line.qtyReturned), ReturnedAmount(line), line.chargeSlip,          creditMemo, QString(),
                        in.user,                 in.stationCode};
    if (in.communicationParams > 12)
        values.append(in.remarks.trimmed());
    return values;
}

QVariantList BillAdjustValues(const ReturnPostingInput& in, const ReturnLine& line, const QString& creditMemo)
{
    return {in.idNum, RevenueCode(in.supplies), line.code, qAbs(ReturnedAmount(line)), in.supervisor.trimmed(),
            qAbs(Value(line.qtyReturned)), creditMemo, in.remarks.trimmed()};
}

namespace {

void PostLine(db::Connection& conn, DrugCatalog::DrugRecord& drug, const ReturnPostingInput& in, const ReturnLine& line, bool first,
              ReturnPostingResult& result);

}  // namespace

ReturnPostingResult PostReturn(db::Connection& conn, DrugCatalog::DrugRecord& drug, const ReturnPostingInput& in)
{
    ReturnPostingResult result;
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, in.guard);
    EraseStagedLines(conn, in, in.creditMemoShown);
    bool first = true;
    for (const ReturnLine& line : in.lines) {
        try {
            PostLine(conn, drug, in, line, first, result);
        } catch (const ReturnRefused&) {
            throw;
        } catch (const std::exception& error) {
            throw ReturnLineFailed(line.row, line.code.trimmed(), modGlobals::ErrorDescription(error));
        }
        first = false;
    }
    transaction.Commit();
    return result;
}

namespace {

void PostLine(db::Connection& conn, DrugCatalog::DrugRecord& drug, const ReturnPostingInput& in, const ReturnLine& line, bool first,
              ReturnPostingResult& result)
{
    const QString revenue = RevenueCode(in.supplies);
    if (first) {
        result.creditMemo = DrawCreditMemo(conn, drug);
        if (result.creditMemo.trimmed() != in.creditMemoShown.trimmed())
            EraseStagedLines(conn, in, result.creditMemo);
    }
    CheckLine(conn, in, line);
    if (!in.requestMode) {
        const QString when = conn.ServerNow().toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"));
        drug.AppendStockCard(StockCardValues(in, line, when, result.creditMemo));
        conn.Execute(QStringLiteral("UPDATE STATION..tbNurseLogBook SET StationID = ? WHERE IDNum = ? AND RevenueID = ? AND ItemID = ? "
                                    "AND ReferenceNum = ?"),
                     {in.stationCode.trimmed(), in.idNum, revenue, line.code.trimmed(), line.chargeSlip.trimmed()});
    }
    conn.Call(QStringLiteral("STATION..sp_Nurse_Save_CreditMemo_CommunicationFile"), CommunicationValues(in, line, result.creditMemo));
    if (!in.requestMode) {
        conn.Call(QStringLiteral("STATION..sp_Nurse_Append_tbBillAdjustInfo"), BillAdjustValues(in, line, result.creditMemo));
        if (!in.remarks.trimmed().isEmpty())
            conn.Execute(QStringLiteral("UPDATE INVENTORY..tbInvStockcard SET Remarks = ? WHERE CreditMemoNum = ?"),
                         {in.remarks.trimmed(), result.creditMemo});
        // The slip prints the lines staged for this user at this workstation.
        conn.Call(QStringLiteral("Inventory.dbo.Pharma_AppendCM"),
                  {in.user, result.creditMemo, line.description.trimmed().left(90), Value(line.qtyReturned), ReturnedAmount(line),
                   line.chargeSlip.trimmed(), int(Value(line.qtyIssued)), in.idNum.trimmed()});
    }
    if (first)
        drug.ChargeSlip.UpdateCreditMemo();
}

}  // namespace

QList<modGlobals::SavedBox> ReturnReasonBoxes(const QString& reason)
{
    // The stock card's column is the narrowest that keeps the reason.
    return {{QStringLiteral("Reason"), QStringLiteral("INVENTORY..tbInvStockcard"), QStringLiteral("Remarks"), reason.trimmed()}};
}

}  // namespace medication::returns
