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
    QStringList columns{QStringLiteral("IDNum")};
    if (IsErVisit(idNum))
        columns << QStringLiteral("RecordStatus");
    if (withBillingDate)
        columns << QStringLiteral("BillingDate");
    return QStringLiteral("SELECT %1 FROM %2 WITH (UPDLOCK, HOLDLOCK) WHERE IDNum = ?").arg(columns.join(QStringLiteral(", ")), VisitTable(idNum));
}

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

// The ER visit's requests to admit, by the visit they were made from.
const QString kAdmissionStatement = QStringLiteral(
    "SELECT ISNULL(RecordStatus, '') AS Status FROM PATIENT_DATA..tbER_Admitting_Communication WITH (UPDLOCK, HOLDLOCK) WHERE OPDIDNum = ?");
// An admission made from the ER visit.
const QString kAdmittedFromStatement =
    QStringLiteral("SELECT TOP 1 IDNum FROM PATIENT_DATA..tbPatient WITH (UPDLOCK, HOLDLOCK) WHERE OPDIdNum = ?");
// The ER record of the visit.
const QString kERRecordStatement = QStringLiteral("SELECT DcrDate FROM PATIENT_DATA..tbERMaster WITH (UPDLOCK, HOLDLOCK) WHERE IDNum = ?");
// A request sent to a department: blank while it is open.
const QString kRequestStatement = QStringLiteral(
    "SELECT ISNULL(RecordStatus, '') AS RecordStatus FROM STATION..tbNurseCommunicationFile WITH (UPDLOCK, HOLDLOCK) WHERE RequestNum = ?");
// An OR schedule request of the visit, kept where the server keeps the program's own table.
const QString kORRequestTable = QStringLiteral("SCHEDULE..tbORScheduleRequest");
const QString kORRequestStatement = QStringLiteral(
    "SELECT ISNULL(Status, '') AS Status FROM SCHEDULE..tbORScheduleRequest WITH (UPDLOCK, HOLDLOCK) WHERE RequestID = ? AND IDNum = ?");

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
            return UnderCashBasis(check.argument.trimmed()).value_or(false);
        case VisitState::NoCashBasis:
            return !UnderCashBasis(check.argument.trimmed()).value_or(true);
        case VisitState::CashClass:
            return IsErVisit(idNum_) && OpdRateType() == QLatin1String("A");
        case VisitState::ChargeClass:
            return IsErVisit(idNum_) && OpdRateType() != QLatin1String("A");
        case VisitState::AdmissionRequested:
            return AdmissionStatuses().contains(QString());
        case VisitState::AdmissionAdmitted:
            return AdmissionStatuses().contains(QLatin1String("A"));
        case VisitState::AdmissionClosed: {
            const QStringList statuses = AdmissionStatuses();
            return !statuses.isEmpty() && !statuses.contains(QString()) && !statuses.contains(QLatin1String("A"));
        }
        case VisitState::AdmissionNotRequested:
            return AdmissionStatuses().isEmpty();
        case VisitState::AdmittedFromVisit:
            if (!admittedFrom_)
                admittedFrom_ = !conn_.Open(kAdmittedFromStatement, {idNum_}).Eof();
            return *admittedFrom_;
        case VisitState::ERRecordNotDischarged: {
            const std::optional<bool> discharged = ERRecordDischarged();
            return discharged && !*discharged;
        }
        case VisitState::ERRecordGone:
            return !ERRecordDischarged();
        case VisitState::RequestClosed:
            return !RequestStatus(check.argument.trimmed()).isEmpty();
        case VisitState::ORRequestConfirmed:
            return ORRequestStatus(check.argument.trimmed()) == QLatin1String("Confirmed");
        case VisitState::ORRequestRevoked:
            return ORRequestStatus(check.argument.trimmed()) == QLatin1String("Revoked");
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

    // The discharge notice's state, upper-cased; "" when none is on file.
    QString NoticeStatus()
    {
        if (!notice_) {
            const db::Recordset rs = conn_.Open(kNoticeStatement, {idNum_});
            notice_ = rs.Eof() ? QString() : rs.Text(0).trimmed().toUpper();
        }
        return *notice_;
    }

    // As the openings read it: the ER's flag counts an empty one as cash basis, the pharmacy's and central
    // supply's count only a flag set to 0. An admission without its row is under no cash basis. None where
    // the server keeps no such flag: the window's own check at its opening is the one that counted.
    std::optional<bool> UnderCashBasis(const QString& department)
    {
        const QString column = CashBasisColumn(department);
        if (!db::ServerHasColumn(conn_, QStringLiteral("PATIENT_DATA..tbPatient2"), column))
            return std::nullopt;
        const db::Recordset rs = conn_.Open(CashBasisStatement(column), {idNum_});
        if (rs.Eof())
            return false;
        if (rs.Value(0).isNull())
            return column == QLatin1String("OkeyER");
        return rs.Number(0) == 0;
    }

    // The registration's class as billing rates it (the server's answer, read after the visit's row is
    // held); "" for a visit the server does not know.
    QString OpdRateType()
    {
        if (!rateType_) {
            const db::Recordset rs = conn_.Call(QStringLiteral("PATIENT_DATA..sp_Get_OPD_Classification"), {idNum_}).rows;
            rateType_ = rs.Eof() ? QString() : rs.Text(QStringLiteral("RateType")).trimmed().toUpper();
        }
        return *rateType_;
    }

    // Every request to admit the ER visit, by its state ("" while it waits), upper-cased.
    QStringList AdmissionStatuses()
    {
        if (!admission_) {
            admission_.emplace();
            for (db::Recordset rs = conn_.Open(kAdmissionStatement, {idNum_}); !rs.Eof(); rs.MoveNext())
                admission_->append(rs.Text(0).trimmed().toUpper());
        }
        return *admission_;
    }

    // Whether the ER record shows the visit discharged; none when the visit has no ER record.
    std::optional<bool> ERRecordDischarged()
    {
        if (!erRecordRead_) {
            erRecordRead_ = true;
            const db::Recordset rs = conn_.Open(kERRecordStatement, {idNum_});
            if (!rs.Eof())
                erRecordDischarged_ = db::dates::FromVariant(rs.Value(0)).isValid();
        }
        return erRecordDischarged_;
    }

    // A request's state as the department left it, "" while it is open (or when it is not on file).
    QString RequestStatus(const QString& requestNum)
    {
        if (!requests_.contains(requestNum)) {
            const db::Recordset rs = conn_.Open(kRequestStatement, {requestNum});
            requests_.insert(requestNum, rs.Eof() ? QString() : rs.Text(0).trimmed());
        }
        return requests_.value(requestNum);
    }

    // An OR schedule request's status as spelt on file, trimmed; "" when the server keeps no such table (the
    // list's status, which the window checked, is then the one that counts) or the request is not on file.
    QString ORRequestStatus(const QString& number)
    {
        if (!orRequests_.contains(number)) {
            QString status;
            if (db::ServerHasColumn(conn_, kORRequestTable, QStringLiteral("Status"))) {
                const db::Recordset rs = conn_.Open(kORRequestStatement, {number, idNum_});
                if (!rs.Eof())
                    status = rs.Text(0).trimmed();
            }
            orRequests_.insert(number, status);
        }
        return orRequests_.value(number);
    }

    db::Connection& conn_;
    const QString idNum_;
    bool visitRead_ = false;
    bool found_ = false;
    bool revoked_ = false;
    bool billed_ = false;
    std::optional<QString> notice_;
    std::optional<QString> rateType_;
    std::optional<QStringList> admission_;
    std::optional<bool> admittedFrom_;
    bool erRecordRead_ = false;
    std::optional<bool> erRecordDischarged_;
    QHash<QString, QString> requests_;
    QHash<QString, QString> orRequests_;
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

GuardWords CashBasisWords(const QString& department)
{
    const QString part = department == QLatin1String("PH")   ? QStringLiteral("for (Pharmacy Charges) by the Billing Officer. ")
                         : department == QLatin1String("CS") ? QStringLiteral("for ( Central Supply Charges ) by the Billing Officer. ")
                                                             : QStringLiteral("for ( ER Charges ) by the Billing Officer. ");
    return {ui::Icon::Warning, QStringLiteral("Notification"),
            QStringLiteral("The patient's account has been placed under cash basis ") + part +
                QStringLiteral("Please advise the patient/watcher to see the Billing staff immediately for further instructions.")};
}

GuardWords AdmissionRequestedWords()
{
    return {ui::Icon::Information, QStringLiteral("Notification"),
            QStringLiteral("Sorry, can't send discharge order for the patient. A pending admission request was found.")};
}

QStringList GuardStatements()
{
    QStringList statements;
    for (const QString& idNum : {QStringLiteral("1B"), QStringLiteral("1")})
        for (bool billingDate : {false, true})
            statements << VisitRowStatement(idNum, billingDate);
    statements << kNoticeStatement;
    for (const QString& department : {QStringLiteral("ER"), QStringLiteral("PH"), QStringLiteral("CS")})
        statements << CashBasisStatement(CashBasisColumn(department));
    statements << kAdmissionStatement << kAdmittedFromStatement << kERRecordStatement << kRequestStatement << kORRequestStatement;
    return statements;
}

}  // namespace modGlobals
