#include "session/shared/database/ChargeSlipNumbers.h"

#include <QHash>
#include <optional>

#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ServerClock.h"
#include "session/core/ProgramState.h"
#include "session/shared/TextHelpers.h"
#include "session/settings/clsParameters.h"

namespace modGlobals {

namespace {

bool IsErVisit(const QString& IdNum) { return IdNum.trimmed().endsWith(u'B', Qt::CaseInsensitive); }

// The per-patient-type form: admissions count on IChargeSlip ("ER2"), ER and out-patient visits on
// OChargeSlip ("ER1").
SlipForm PerPatientType(const SlipFormats& formats, const QString& IdNum)
{
    if (IsErVisit(IdNum))
        return {QStringLiteral("OChargeSlip"), QStringLiteral("ER1"), formats.BirCSlipFormat, {}};
    return {QStringLiteral("IChargeSlip"), QStringLiteral("ER2"), formats.BirCSlipFormat, {}};
}

SlipForm Plain(const QString& pattern = {})
{
    return {QStringLiteral("ChargeSlip"), QStringLiteral("C"), pattern, QStringLiteral("T")};
}

bool NumberInBilling(db::Connection& conn, const QString& number)
{
    return !conn.Open(QStringLiteral("SELECT RefNum FROM BILLING..tbBillDailyBill WHERE RefNum = ? "
                                     "UNION ALL SELECT RefNum FROM BILLING..tbBillOPDailyOut WHERE RefNum = ? "
                                     "UNION ALL SELECT RefNum FROM INVENTORY..tbInvStockcard WHERE RefNum = ?"),
                      {number, number, number})
                .Eof();
}

// The statements that move a counter column and read the number drawn, made once per column (the column
// names are the table's own, never input).
struct CounterStatements {
    QString move;
    QString read;
};

const CounterStatements& StatementsOf(const QString& column)
{
    static const QHash<QString, CounterStatements> statements = [] {
        QHash<QString, CounterStatements> made;
        for (const char* name : {"ChargeSlip", "AssessNum", "IChargeSlip", "OChargeSlip"}) {
            const QString c = QLatin1String(name);
            made.insert(c, {QStringLiteral("UPDATE PATIENT_DATA..tbERChargeSlip SET %1 = %1 + 1").arg(c),
                            QStringLiteral("SELECT %1 - 1 AS Drawn FROM PATIENT_DATA..tbERChargeSlip").arg(c)});
        }
        return made;
    }();
    const auto found = statements.constFind(column);
    if (found == statements.constEnd())
        throw db::DbError(QStringLiteral("The charge-slip counter has no column %1.").arg(column));
    return *found;
}

// A slip's lines stay in its buffer until its report has read them. Where the buffer keeps the workstation
// of each line, only this workstation's lines go, so that two stations printing at once never mix them; a
// buffer without that column is emptied whole, as the hospital's programs empty it.
void EmptyPrintBuffer(db::Connection& conn, PrintBuffer buffer, const QString& workstation)
{
    const QString table = buffer == PrintBuffer::ChargePrint ? QStringLiteral("PATIENT_DATA..tbERChargePrint")
                                                             : QStringLiteral("PATIENT_DATA..tbERAssessPrint");
    if (db::ServerHasColumn(conn, table, QStringLiteral("Workstation")))
        conn.Execute(QStringLiteral("DELETE FROM %1 WHERE Workstation = ?").arg(table), {workstation});
    else
        conn.Execute(QStringLiteral("DELETE FROM %1").arg(table));
}

}  // namespace

SlipFormats CurrentSlipFormats()
{
    const auto& p = session::Switches();
    return {p.NewCSlipFormat(), p.FifteenCSlipFormat(), p.BirCSlipFormat()};
}

SlipForm FormOfSlip(SlipCaller caller, const SlipFormats& formats, const QString& IdNum)
{
    const bool formatted = !formats.NewCSlipFormat.isEmpty();
    const bool perPatientType = formatted && formats.FifteenCSlipFormat;
    SlipForm form;
    switch (caller) {
    case SlipCaller::PostCharges:
        form = perPatientType ? PerPatientType(formats, IdNum) : Plain();
        form.buffer = PrintBuffer::ChargePrint;
        break;
    case SlipCaller::ReceivableUpdate:
        form = perPatientType ? PerPatientType(formats, IdNum) : Plain(formats.NewCSlipFormat);
        form.buffer = PrintBuffer::ChargePrint;
        break;
    case SlipCaller::ERFee:
        form = Plain();
        break;
    case SlipCaller::WalkInAssessment:
        form = Plain();
        form.buffer = PrintBuffer::AssessPrint;
        break;
    case SlipCaller::CashAssessment:
        form = perPatientType ? PerPatientType(formats, IdNum) : SlipForm{QStringLiteral("AssessNum"), QStringLiteral("ER"), {}, {}};
        form.buffer = PrintBuffer::AssessPrint;
        break;
    case SlipCaller::ClinicalAssessment:
        form = {QStringLiteral("AssessNum"), QStringLiteral("ER"), formats.NewCSlipFormat, {}};
        form.buffer = PrintBuffer::AssessPrint;
        break;
    }
    // Every number of the charge-slip form is a billing reference: one already in billing is skipped, so
    // two slips never share a reference (the ER fee and the walk-in assessments too).
    form.skipUsedNumbers = caller == SlipCaller::PostCharges || caller == SlipCaller::ReceivableUpdate ||
                           form.counterColumn == QLatin1String("ChargeSlip");
    return form;
}

QString FormatCounter(qint64 value, const QString& pattern)
{
    const QString digits = QString::number(value);
    if (pattern.isEmpty())
        return digits;
    QString out;
    int next = int(digits.size()) - 1;
    for (qsizetype i = pattern.size() - 1; i >= 0; --i) {
        const QChar c = pattern.at(i);
        if (c == u'0')
            out.prepend(next >= 0 ? digits.at(next--) : QChar(u'0'));
        else if (c == u'#') {
            if (next >= 0)
                out.prepend(digits.at(next--));
        } else
            out.prepend(c);
    }
    if (next >= 0)
        out.prepend(digits.left(next + 1));
    return out;
}

QString DrawSlipNumber(db::Connection& conn, SlipCaller caller, const SlipFormats& formats, const QString& IdNum,
                       const QString& workstation)
{
    const SlipForm form = FormOfSlip(caller, formats, IdNum);
    const CounterStatements& counter = StatementsOf(form.counterColumn);
    // Inside the caller's transaction the draw needs no savepoint of its own: a draw that fails fails the
    // caller's save, whose transaction rolls back whole. Called alone, it is a transaction of its own.
    std::optional<db::Transaction> own;
    if (conn.TransactionLevel() == 0)
        own.emplace(conn);
    QString number;
    for (;;) {
        // Two statements, not an UPDATE that answers the value: the embedded server would give that one
        // a statement journal of its own, which costs more than the second read.
        if (conn.Execute(counter.move) == 0)
            throw db::DbError(QStringLiteral("The charge-slip counter (PATIENT_DATA..tbERChargeSlip) has no row: "
                                             "no slip number can be drawn."));
        const db::Recordset drawn = conn.Open(counter.read);
        number = form.prefix + FormatCounter(qint64(drawn.Number(QStringLiteral("Drawn"))), form.pattern) + form.suffix;
        if (!form.skipUsedNumbers || !NumberInBilling(conn, number))
            break;
    }
    if (form.buffer != PrintBuffer::None)
        EmptyPrintBuffer(conn, form.buffer, workstation);
    if (own)
        own->Commit();
    return number;
}

QString DrawChargeSlipNumber(db::Connection& conn)
{
    return DrawSlipNumber(conn, SlipCaller::ERFee, {}, {}, db::WorkstationName());
}

qint64 SetNextFreeChargeSlip(db::Connection& conn, const QString& typed)
{
    db::Transaction transaction(conn);
    // Taking the row first holds off every draw until the counter is set.
    if (conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERChargeSlip SET ChargeSlip = ChargeSlip")) == 0)
        throw db::DbError(QStringLiteral("The charge-slip counter (PATIENT_DATA..tbERChargeSlip) has no row: "
                                         "the charge slip number cannot be set."));
    qint64 number = qint64(LeadingNumber(typed.trimmed()));
    QString slip = QStringLiteral("C") + typed.trimmed() + QStringLiteral("T");
    while (NumberInBilling(conn, slip)) {
        ++number;
        slip = QStringLiteral("C%1T").arg(number);
    }
    conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERChargeSlip SET ChargeSlip = ?"), {number});
    transaction.Commit();
    return number;
}

}  // namespace modGlobals
