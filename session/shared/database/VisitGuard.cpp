#include "session/shared/database/VisitGuard.h"

#include <QHash>
#include <optional>

#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/Dates.h"
#include "session/core/Errors.h"

namespace modGlobals {

namespace {

bool IsErVisit(const QString& idNum)
{
    return idNum.endsWith(QLatin1Char('B'), Qt::CaseInsensitive);
}

QString VisitTable(const QString& idNum)
{
    return IsErVisit(idNum) ? QStringLiteral("PATIENT_DATA..tbOutPatient") : QStringLiteral("PATIENT_DATA..tbPatient");
}

// The visit's own row, held under the update lock. The revocation mark is an ER registration's; the billing
// date is read where the server keeps it.
QString VisitRowStatement(const QString& idNum, bool withBillingDate)
{
    QStringList columns{QStringLiteral("DcrDate")};
    if (IsErVisit(idNum))
        columns << QStringLiteral("RecordStatus");
    if (withBillingDate)
        columns << QStringLiteral("BillingDate");
    return QStringLiteral("SELECT %1 FROM %2 WITH (UPDLOCK, HOLDLOCK) WHERE IDNum = ?").arg(columns.join(QStringLiteral(", ")), VisitTable(idNum));
}

const QString kAdmittedStatement = QStringLiteral(
    "SELECT RecordStatus FROM PATIENT_DATA..tbER_Admitting_Communication WITH (UPDLOCK, HOLDLOCK) WHERE OPDIDNum = ?");

const QString kNoticeStatement =
    QStringLiteral("SELECT RECORDSTATUS FROM STATION..tbNurseDischargeNotice WITH (UPDLOCK, HOLDLOCK) WHERE IDNUM = ?");

// The admission's cash-basis flag of a department; the ER's is the one every admission has.
QString CashBasisColumn(const QString& department)
{
    if (department == QLatin1String("PH"))
        return QStringLiteral("OkeyPH");
    if (department == QLatin1String("CS"))
        return QStringLiteral("OkeyCS");
    return QStringLiteral("OkeyER");
}

QString CashBasisStatement(const QString& column)
{
    return QStringLiteral("SELECT %1 FROM PATIENT_DATA..tbPatient2 WITH (UPDLOCK, HOLDLOCK) WHERE IDNum = ?").arg(column);
}

// The reads one guarding makes, each at most once.
class VisitReads {
public:
    VisitReads(db::Connection& conn, const QString& idNum) : conn_(conn), idNum_(idNum) {}

    // The visit's row comes first, whatever is checked, so that the lock is taken before anything else is read.
    void HoldVisitRow()
    {
        if (visitRead_)
            return;
        visitRead_ = true;
        const QString table = VisitTable(idNum_);
        const bool billingDate = db::ServerHasColumn(conn_, table, QStringLiteral("BillingDate"));
        const db::Recordset rs = conn_.Open(VisitRowStatement(idNum_, billingDate), {idNum_});
        if (rs.Eof())
            return;
        found_ = true;
        discharged_ = db::dates::FromVariant(rs.Value(QStringLiteral("DcrDate"))).isValid();
        if (IsErVisit(idNum_))
            revoked_ = rs.Text(QStringLiteral("RecordStatus")).trimmed().compare(QLatin1String("R"), Qt::CaseInsensitive) == 0;
        if (billingDate)
            billed_ = db::dates::FromVariant(rs.Value(QStringLiteral("BillingDate"))).isValid();
    }

    bool Stands(const VisitCheck& check)
    {
        switch (check.state) {
        case VisitState::Revoked:
            return found_ && revoked_;
        case VisitState::Discharged:
            return found_ && discharged_;
        case VisitState::AccountClosed:
            return found_ && billed_;
        case VisitState::Invoiced:
            return Invoiced();
        case VisitState::Cleared:
            return Cleared(check.argument.trimmed());
        case VisitState::FinalNotice: {
            const QString status = NoticeStatus();
            return status == QLatin1String("F") || status == QLatin1String("P");
        }
        case VisitState::OrderSentFinal: {
            const QString status = NoticeStatus();
            return status == QLatin1String("F") || status == QLatin1String("P") || status == QLatin1String("Y");
        }
        case VisitState::CashBasis:
            return CashBasis(check.argument.trimmed());
        case VisitState::AdmissionRequestAdmitted:
            return Admitted();
        }
        return false;
    }

private:
    // Billing's own answer: no row (an unknown number) is no invoice.
    bool Invoiced()
    {
        const db::Recordset rs = conn_.Call(QStringLiteral("PATIENT_DATA..sp_Check_Patient_For_ReceivableUpdate"), {idNum_}).rows;
        if (rs.Eof())
            return false;
        const QVariant answer = rs.Value(QStringLiteral("IsReceivableUpdate"));
        const QString text = answer.toString().trimmed();
        return !(text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    }

    // The department's clearance is the server's answer (its procedure decides what counts as cleared).
    bool Cleared(const QString& department)
    {
        const db::Recordset rs = conn_.Call(QStringLiteral("STATION..sp_Nurse_Check_ClearedDepartment"), {idNum_, department}).rows;
        return !rs.Eof() && !rs.Text(QStringLiteral("ClearDate")).trimmed().isEmpty();
    }

    // Any request to admit sent from the visit that admitting marked admitted.
    bool Admitted()
    {
        for (db::Recordset rs = conn_.Open(kAdmittedStatement, {idNum_}); !rs.Eof(); rs.MoveNext())
            if (rs.Text(0).trimmed().compare(QLatin1String("A"), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    QString NoticeStatus()
    {
        if (!notice_) {
            const db::Recordset rs = conn_.Open(kNoticeStatement, {idNum_});
            notice_ = rs.Eof() ? QString() : rs.Text(0).trimmed().toUpper();
        }
        return *notice_;
    }

    // As the openings read it: the ER's flag counts an empty one as cash basis, the pharmacy's and central
    // supply's count only a flag set to 0. An admission without its row is under no cash basis.
    bool CashBasis(const QString& department)
    {
        const QString column = CashBasisColumn(department);
        if (!db::ServerHasColumn(conn_, QStringLiteral("PATIENT_DATA..tbPatient2"), column))
            return false;
        const db::Recordset rs = conn_.Open(CashBasisStatement(column), {idNum_});
        if (rs.Eof())
            return false;
        if (rs.IsNull(0))
            return column == QLatin1String("OkeyER");
        return rs.Number(0) == 0;
    }

    db::Connection& conn_;
    const QString idNum_;
    bool visitRead_ = false;
    bool found_ = false;
    bool revoked_ = false;
    bool discharged_ = false;
    bool billed_ = false;
    std::optional<QString> notice_;
};

}  // namespace

void VisitRefused::Show() const
{
    ui::Notify(words_.icon, words_.title, words_.text);
}

void GuardVisit(db::Connection& conn, const VisitGuard& guard)
{
    const QString idNum = guard.idNum.trimmed();
    if (idNum.isEmpty() || guard.checks.isEmpty())
        return;
    VisitReads reads(conn, idNum);
    reads.HoldVisitRow();
    for (const VisitCheck& check : guard.checks)
        if (reads.Stands(check))
            throw VisitRefused(check.state, check.words);
}

bool TrapVisitRefusal(const std::function<void()>& save)
{
    bool refused = false;
    const bool finished = Trap([&] {
        try {
            save();
        } catch (const VisitRefused& refusal) {
            refusal.Show();
            refused = true;
        }
    });
    return finished && !refused;
}

VisitGuard NotRevoked(const QString& idNum)
{
    return VisitGuard{idNum.trimmed(), {}}.Check(VisitState::Revoked, RevokedWords());
}

GuardWords RevokedWords()
{
    return {ui::Icon::Information, QStringLiteral("Notification"),
            QStringLiteral("This patient's registration was revoked at another workstation since you opened it. Nothing was saved.")};
}

GuardWords AccountClosedWords()
{
    return {ui::Icon::Warning, QStringLiteral("Notification"),
            QStringLiteral("The patient's account has already been closed. \n\n"
                           "If you have transactions to make, please notify the Billing staff immediately for further instructions.")};
}

GuardWords DischargedWords()
{
    return {ui::Icon::Information, QStringLiteral("Notification"),
            QStringLiteral("This patient was discharged at another workstation since you opened this window. Nothing was saved.")};
}

GuardWords OrderSentFinalWords()
{
    return {ui::Icon::Information, QStringLiteral("Notification"),
            QStringLiteral("The discharge order was sent final to billing at another workstation since you opened this window. "
                           "Nothing was changed.")};
}

QStringList GuardStatements()
{
    QStringList statements;
    for (const QString& idNum : {QStringLiteral("1B"), QStringLiteral("1")})
        for (bool billingDate : {false, true})
            statements << VisitRowStatement(idNum, billingDate);
    statements << kNoticeStatement << kAdmittedStatement;
    for (const QString& department : {QStringLiteral("ER"), QStringLiteral("PH"), QStringLiteral("CS")})
        statements << CashBasisStatement(CashBasisColumn(department));
    return statements;
}

}  // namespace modGlobals
