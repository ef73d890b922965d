// The procedures of the assessments: a line entered, the slip's lines of this workstation, the list of a
// visit's (or the walk-ins') lines with their status, a line revoked, and the lines paid under a receipt
// with what billing made of their credit-memo advices.
#include <QStringList>

#include "platform/db/CatalogueMemory.h"

#include "platform/db/KeptColumns.h"
#include "platform/db/ServerClock.h"
#include "platform/server/NumberArg.h"
#include "platform/server/Procedures.h"
#include "platform/server/procedures/WorkstationColumn.h"

namespace server {

namespace {

// The look-up of a catalogue's name, made of the given columns of the table; NULL where the hospital's file
// lacks one of them, so that a catalogue without its name column gives no name rather than failing the line.
QString NameLookup(db::Connection& conn, const QString& table, const QStringList& columns, const QString& name,
                   const QString& condition)
{
    if (db::KeptOf(conn, table, columns).size() != columns.size())
        return QStringLiteral("NULL");
    return QStringLiteral("(SELECT %1 FROM %2 WHERE %3)").arg(name, table, condition);
}

// The name of a line's item as its department's catalogue gives it, else as the other revenues or the stock
// items do; department and item are the expressions that give them (a column, or "?" once bound).
QString ItemDescription(db::Connection& conn, const QString& department, const QString& item)
{
    const auto exam = [&](const QString& code, const QString& table, const QString& name, const QString& key) {
        return QStringLiteral(" WHEN '%1' THEN ").arg(code) + NameLookup(conn, table, {name}, name, key + QStringLiteral(" = ") + item);
    };
    return QStringLiteral("COALESCE(CASE ") + department +
           exam(QStringLiteral("LB"), QStringLiteral("BUILD_FILE..tbCoLabExam"), QStringLiteral("LabExam"), QStringLiteral("LabExamID")) +
           exam(QStringLiteral("XR"), QStringLiteral("BUILD_FILE..tbCoXrayExam"), QStringLiteral("XrayExam"), QStringLiteral("XrayExamID")) +
           exam(QStringLiteral("US"), QStringLiteral("BUILD_FILE..tbCoultraExam"), QStringLiteral("UltraExam"), QStringLiteral("UltraExamID")) +
           exam(QStringLiteral("CT"), QStringLiteral("BUILD_FILE..tbCoCTExam"), QStringLiteral("CTExam"), QStringLiteral("CTExamID")) +
           exam(QStringLiteral("HS"), QStringLiteral("BUILD_FILE..tbCoHSExam"), QStringLiteral("HSExam"), QStringLiteral("HSExamID")) +
           exam(QStringLiteral("NU"), QStringLiteral("BUILD_FILE..tbCoNucExam"), QStringLiteral("NucExam"), QStringLiteral("NucExamID")) +
           exam(QStringLiteral("PT"), QStringLiteral("BUILD_FILE..tbCoPTExam"), QStringLiteral("PTExam"), QStringLiteral("PTExamID")) +
           QStringLiteral(" WHEN 'MD' THEN ") +
           NameLookup(conn, QStringLiteral("BUILD_FILE..tbCoDoctor"), {QStringLiteral("LastName"), QStringLiteral("FirstName")},
                      QStringLiteral("LastName + ', ' + FirstName"), QStringLiteral("DoctorID = ") + item) +
           QStringLiteral(" END, ") +
           NameLookup(conn, QStringLiteral("BUILD_FILE..tbCoOtherRevenue"), {QStringLiteral("OtherRevenue")}, QStringLiteral("OtherRevenue"),
                      QStringLiteral("OtherSectionID = %1 AND OtherRevenueID = %2").arg(department, item)) +
           QStringLiteral(", ") +
           NameLookup(conn, QStringLiteral("INVENTORY..tbInvMaster"), {QStringLiteral("ItemName")}, QStringLiteral("ItemName"),
                      QStringLiteral("ItemID = ") + item) +
           QStringLiteral(", '')");
}

// (IdNum, station, receipt): the visit's lines assessed at the station and paid under the receipt, in the
// order they were assessed, each named from its department's catalogue as the entry names a line. Columns
// by position as the credit-memo window lists them: 0 picture (blank), 1 item, 2 department, 3 description,
// 4 quantity, 5 amount, 6 credit-memo state ("0" none yet, else the advice's state), 7 selection mark
// (blank), 8 advice number.
void PatientCashCM(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral(
            "SELECT '' AS Pic, A.ItemID, A.RevenueID, ") +
            ItemDescription(ctx.conn, QStringLiteral("A.RevenueID"), QStringLiteral("A.ItemID")) +
            QStringLiteral(" AS Description,"
            " A.Quantity, A.Amount, COALESCE(C.Status, '0') AS CMStatus, '' AS Selected, COALESCE(C.CMAdviseNum, '') AS CMAdviseNum"
            " FROM BILLING..tbCashAssessment A"
            " LEFT JOIN BILLING..tbCashCMAdvise C ON C.ORNumber = A.ORNumber AND C.RevenueID = A.RevenueID AND C.ItemID = A.ItemID"
            " WHERE A.IDNum = ? AND A.StationID = ? AND A.ORNumber = ?"
            " ORDER BY A.TransDate"),
        {TextArg(ctx, 0), TextArg(ctx, 1), TextArg(ctx, 2)});
}

// The line's INSERT on a connection, and the places of the values it binds among those the entry gives in
// the order of its columns: made once, from what the file keeps.
struct EntryStatement {
    QString sql;
    QList<int> binds;
};

// (column, expression, how many values it binds), in the order the entry gives the values. The key is given
// here rather than left to the store, so a file whose table was widened keeps numbering; one row of values
// rather than INSERT ... SELECT, since a SELECT that reads the table it fills is first copied into a
// temporary table, which cost more than the row itself. The description's look-ups take the department and
// the item from a row of their own, so that each is bound once rather than once for every catalogue.
EntryStatement MakeEntryStatement(db::Connection& conn)
{
    const QString table = QStringLiteral("BILLING..tbCashAssessment");
    const QString bound = QStringLiteral("?");
    const struct {
        QString column;
        QString expression;
        int binds;
    } line[] = {
        {QStringLiteral("LineID"), QStringLiteral("(SELECT ISNULL(MAX(LineID), 0) + 1 FROM BILLING..tbCashAssessment)"), 0},
        {QStringLiteral("HospNum"), bound, 1},
        {QStringLiteral("IDNum"), bound, 1},
        {QStringLiteral("PatientName"), bound, 1},
        {QStringLiteral("TransDate"), bound, 1},
        {QStringLiteral("ItemID"), bound, 1},
        {QStringLiteral("Quantity"), bound, 1},
        {QStringLiteral("AssessNum"), bound, 1},
        {QStringLiteral("Amount"), bound, 1},
        {QStringLiteral("UserID"), bound, 1},
        {QStringLiteral("RevenueID"), bound, 1},
        {QStringLiteral("DoctorID"), bound, 1},
        {QStringLiteral("DoctorName"), bound, 1},
        {QStringLiteral("Remarks"), bound, 1},
        {QStringLiteral("SpecimenID"), bound, 1},
        {QStringLiteral("UnitPrice"), bound, 1},
        {QStringLiteral("StationID"), QStringLiteral("'ER'"), 0},
        {QStringLiteral("Workstation"), bound, 1},
        {QStringLiteral("RecordStatus"), QStringLiteral("''"), 0},
        {QStringLiteral("Description"),
         QStringLiteral("(SELECT ") + ItemDescription(conn, QStringLiteral("Line.RevenueID"), QStringLiteral("Line.ItemID")) +
             QStringLiteral(" FROM (SELECT ? AS RevenueID, ? AS ItemID) Line)"),
         2},
    };
    QStringList columns, expressions;
    EntryStatement entry;
    int place = 0;
    for (const auto& [column, expression, binds] : line) {
        if (db::KeepsColumn(conn, table, column)) {
            columns << column;
            expressions << expression;
            for (int k = 0; k < binds; ++k)
                entry.binds << place + k;
        }
        place += binds;
    }
    entry.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QStringLiteral(", ")), expressions.join(QStringLiteral(", ")));
    return entry;
}

// (HospNum, IdNum, name, date, item, quantity, number, amount, user, department, doctor's code, doctor's
// name[, remarks, specimen]): one line of an assessment, stamped with the workstation that entered it. A
// hospital's table may lack some of the line's columns: the line keeps the others.
void AssessmentEntry(db::ProcContext& ctx)
{
    static const db::PerConnection<EntryStatement> statement(MakeEntryStatement);
    const EntryStatement& entry = statement.On(ctx.conn);
    const QString department = TextArg(ctx, 9);
    const QString item = TextArg(ctx, 4);
    const double quantity = NumberArg(ctx, 5);
    const double amount = NumberArg(ctx, 7);
    // In the order of the entry's columns.
    const QVariant values[] = {TextArg(ctx, 0), TextArg(ctx, 1), ctx.Text(2).trimmed(), DateArg(ctx, 3), item, quantity,
                               TextArg(ctx, 6), amount, TextArg(ctx, 8), department, TextArg(ctx, 10), ctx.Text(11).trimmed(),
                               ctx.Text(12).trimmed(), TextArg(ctx, 13), quantity != 0 ? amount / quantity : amount,
                               db::WorkstationName(), department, item};
    db::Params bound;
    bound.reserve(entry.binds.size());
    for (int place : entry.binds)
        bound << values[place];
    ctx.conn.Execute(entry.sql, bound);
}

// The slip's statements on a connection: this workstation's lines emptied, and the number's lines staged.
// A slip column the hospital's table lacks is left out, and one whose source the assessment table lacks is
// left empty; without the assessment's number there is no line to stage (no staging statement).
struct PrintStatements {
    QString empty;
    QString stage;
    bool workstation = false;
};

PrintStatements MakePrintStatements(db::Connection& conn)
{
    const QString slip = QStringLiteral("PATIENT_DATA..tbERAssessPrint");
    const QString lines = QStringLiteral("BILLING..tbCashAssessment");
    const WorkstationColumn station(conn, slip);
    PrintStatements print;
    print.workstation = station.Kept();
    print.empty = QStringLiteral("DELETE FROM PATIENT_DATA..tbERAssessPrint") + station.Where();
    if (!db::KeepsColumn(conn, lines, QStringLiteral("AssessNum")))
        return print;
    QStringList columns, reads;
    for (const QString& column : db::KeptOf(conn, slip, {QStringLiteral("AssessNum"), QStringLiteral("IDNum"), QStringLiteral("RevenueID"),
                                                        QStringLiteral("ItemID"), QStringLiteral("Description"),
                                                        QStringLiteral("Quantity"), QStringLiteral("Amount")})) {
        columns << column;
        const QString read = db::KeptOr(conn, lines, column, QStringLiteral("NULL"));
        reads << (column == QLatin1String("Description") ? QStringLiteral("ISNULL(%1, '')").arg(read) : read);
    }
    print.stage = QStringLiteral("INSERT INTO PATIENT_DATA..tbERAssessPrint (%1) SELECT %2 FROM BILLING..tbCashAssessment"
                                 " WHERE AssessNum = ? ORDER BY LineID")
                      .arg(station.Columns(columns.join(QStringLiteral(", "))), station.Marks(reads.join(QStringLiteral(", "))));
    return print;
}

// (number): this workstation's slip lines replaced by the number's lines, revoked ones too (a reprint
// shows what was assessed).
void PrintAssessment(db::ProcContext& ctx)
{
    static const db::PerConnection<PrintStatements> statements(MakePrintStatements);
    const PrintStatements& print = statements.On(ctx.conn);
    const db::Params station = print.workstation ? db::Params{db::WorkstationName()} : db::Params{};
    ctx.conn.Execute(print.empty, station);
    if (!print.stage.isEmpty())
        ctx.conn.Execute(print.stage, station + db::Params{TextArg(ctx, 0)});
}

// The lines of an account with their status, in the positions the lists rely on: 0 key, 1 name,
// 2 department, 3 item, 4 description, 5 number, 6 quantity, 7 user, 8 date, 9 amount, 10 status
// (REVOKED, GIVEN, the receipt when paid, else UNPAID), and for the clinical list 11 the line's remarks.
QString StatusQuery(bool remarks, bool walkIns)
{
    return QStringLiteral("SELECT LineID, ISNULL(PatientName, '') AS PatientName, RevenueID, ItemID, ISNULL(Description, '') AS Description,"
                          " AssessNum, Quantity, UserID, TransDate, Amount,"
                          " CASE WHEN ISNULL(RecordStatus, '') = 'R' THEN 'REVOKED' WHEN ISNULL(ORNumber, '') <> '' THEN ORNumber"
                          " WHEN ISNULL(RecordStatus, '') = 'G' THEN 'GIVEN' ELSE 'UNPAID' END AS Status") +
           (remarks ? QStringLiteral(", ISNULL(Remarks, '') AS Remarks") : QString()) +
           QStringLiteral(" FROM BILLING..tbCashAssessment WHERE IDNum = ?") +
           (walkIns ? QStringLiteral(" AND TransDate >= DATEADD(hh, -24, GETDATE())") : QString()) +
           QStringLiteral(" ORDER BY TransDate, LineID");
}

// (IdNum, or 'CASH' for the walk-ins of the last 24 hours by the server's clock).
void AssessmentStatus(db::ProcContext& ctx)
{
    const QString account = TextArg(ctx, 0);
    const bool walkIns = account.compare(QLatin1String("CASH"), Qt::CaseInsensitive) == 0;
    ctx.result.rows = ctx.conn.Open(StatusQuery(false, walkIns), {account});
}

// (IdNum, station): the visit's lines for the clinical departments' list and the chart, with remarks.
void ClinicalAssessmentStatus(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(StatusQuery(true, false), {TextArg(ctx, 0)});
}

// (IdNum or 'CASH', key, user, reason): the line revoked, unless it was revoked, given or paid meanwhile.
// A hospital's table without the receipt column tells no line as paid.
void RevokeAssessment(db::ProcContext& ctx)
{
    const QString table = QStringLiteral("BILLING..tbCashAssessment");
    const QString receipt = db::KeptOr(ctx.conn, table, QStringLiteral("ORNumber"), QStringLiteral("NULL"));
    const db::KeptAssignments reason = db::KeepAssignments(ctx.conn, table, {{QStringLiteral("RevokeReason"), ctx.Text(3).trimmed()}});
    ctx.conn.Execute(QStringLiteral("UPDATE BILLING..tbCashAssessment SET RecordStatus = 'R', RevokeBy = ?, RevokeDate = GETDATE()%1"
                                    " WHERE LineID = ? AND IDNum = ? AND ISNULL(RecordStatus, '') = '' AND ISNULL(%2, '') = ''")
                         .arg(reason.sets.isEmpty() ? QString() : QStringLiteral(", ") + reason.sets, receipt),
                     db::Params{TextArg(ctx, 2)} + reason.binds + db::Params{IntArg(ctx, 1), TextArg(ctx, 0)});
}

// (item, advice number, receipt, patient, department, unit price, quantity, amount, user): the paid line
// advised for a credit memo; sp_Get_Patient_CashCM then gives it state "2" and the advice's number until
// the cashier processes it.
void SaveCMAdvise(db::ProcContext& ctx)
{
    ctx.conn.Execute(QStringLiteral("INSERT INTO BILLING..tbCashCMAdvise (CMAdviseNum, ORNumber, RevenueID, ItemID, Status, PatientName, "
                                    "UnitPrice, Quantity, Amount, UserID, AdviseDate) VALUES (?, ?, ?, ?, '2', ?, ?, ?, ?, ?, GETDATE())"),
                     {TextArg(ctx, 1), TextArg(ctx, 2), TextArg(ctx, 4), TextArg(ctx, 0), TextArg(ctx, 3), NumberArg(ctx, 5),
                      NumberArg(ctx, 6), NumberArg(ctx, 7), TextArg(ctx, 8)});
}

}  // namespace

void AddAssessmentProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_Get_Patient_CashCM"), Params({"@IdNum", "@StationID", "@ORNumber"}),
                       PatientCashCM);
    registry.AddOneStatement(QStringLiteral("PATIENT_DATA..sp_ER_AssessmentEntry"),
                             Params({"@HospNum", "@IdNum", "@PatientName", "@TransDate", "@ItemID", "@Quantity", "@AssessNum",
                                     "@Amount", "@UserID", "@RevenueID", "@DoctorID", "@DoctorName", "@Remarks", "@SpecimenID"}),
                             AssessmentEntry);
    registry.Add(QStringLiteral("PATIENT_DATA..sp_ER_PrintAssessment"), Params({"@AssessNum"}), PrintAssessment);
    registry.AddReader(QStringLiteral("PATIENT_DATA..sp_ER_AssessmentStatus"), Params({"@IdNum"}), AssessmentStatus);
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Clinical_AssessmentStatus"), Params({"@IdNum", "@StationID"}),
                       ClinicalAssessmentStatus);
    registry.AddOneStatement(QStringLiteral("STATION..sp_Nurse_Revoke_Assessment"),
                             Params({"@IdNum", "@LineID", "@UserID", "@Remarks"}), RevokeAssessment);
    // The walk-in window's revocation: the same rule under the account 'CASH'.
    registry.AddOneStatement(QStringLiteral("PATIENT_DATA..sp_ER_Revoke_Assessment"),
                             Params({"@IdNum", "@LineID", "@UserID", "@Remarks"}), RevokeAssessment);
    registry.AddOneStatement(QStringLiteral("BILLING..spCash_SaveCMAdvise"),
                             Params({"@ItemID", "@CMAdviseNum", "@ORNumber", "@PatientName", "@RevenueID", "@UnitPrice", "@Quantity",
                                     "@Amount", "@UserID"}),
                             SaveCMAdvise);
}

}  // namespace server
