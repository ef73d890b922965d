#include "er_record/record/ERRecordData.h"

#include <QVariant>

#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/Dates.h"
#include "platform/db/Recordset.h"

namespace er_record::data {

namespace {

// The statement reading the given columns of the visit's ER row. Each loader builds its text once and keeps
// it, so that a load does not compose the same texts again.
QString VisitRowStatement(const char* columns)
{
    return QStringLiteral("SELECT %1 FROM PATIENT_DATA..tbERMaster WHERE HospNum = ? AND IDNum = ?").arg(QLatin1String(columns));
}

db::Recordset VisitRow(db::Connection& conn, const QString& statement, const QString& hospNum, const QString& idNum)
{
    return conn.Open(statement, {hospNum, idNum});
}

QVariant OrNull(const QDateTime& when)
{
    return when.isValid() ? QVariant(when) : QVariant();
}

}  // namespace

std::optional<QString> DischargeRemarks(db::Connection& conn, const QString& hospNum, const QString& idNum)
{
    static const QString statement = VisitRowStatement("DischargeRemarks");
    const db::Recordset rs = VisitRow(conn, statement, hospNum, idNum);
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(0);
}

std::optional<Referral> LoadReferral(db::Connection& conn, const QString& hospNum, const QString& idNum)
{
    static const QString statement = VisitRowStatement("ReasonofReferral, ReferredTo");
    const db::Recordset rs = VisitRow(conn, statement, hospNum, idNum);
    if (rs.Eof())
        return std::nullopt;
    return Referral{rs.Text(0), rs.Text(1)};
}

std::optional<ERClassRow> ERClassification(db::Connection& conn, const QString& hospNum, const QString& idNum)
{
    static const QString statement =
        VisitRowStatement("ERNum, ERClassification, ERClassID1, ERClassID2, ERClassID3, ERClassID4, ERClassID5");
    const db::Recordset rs = VisitRow(conn, statement, hospNum, idNum);
    if (rs.Eof())
        return std::nullopt;
    ERClassRow row{rs.Text(0), rs.Text(1).trimmed(), {}};
    for (int i = 2; i <= 6; ++i)
        row.classIds.append(rs.Text(i));
    return row;
}

std::optional<QString> DischargeCondition(db::Connection& conn, const QString& hospNum, const QString& idNum)
{
    static const QString statement = VisitRowStatement("DischargeCondition");
    const db::Recordset rs = VisitRow(conn, statement, hospNum, idNum);
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(QStringLiteral("DischargeCondition")).trimmed();
}

std::optional<QDateTime> TransferDateTime(db::Connection& conn, const QString& hospNum, const QString& idNum)
{
    static const QString statement =
        VisitRowStatement("ISNULL(DateTimeTransferred, GETDATE()) AS DateTimeTransferred");
    const db::Recordset rs = VisitRow(conn, statement, hospNum, idNum);
    if (rs.Eof())
        return std::nullopt;
    return db::dates::FromVariant(rs.Value(0));
}

std::optional<QString> PrecautionID(db::Connection& conn, const QString& hospNum, const QString& idNum)
{
    const db::Recordset rs = conn.Open(
        QStringLiteral("SELECT PrecautionID FROM PATIENT_DATA..tbOutPatient WHERE HospNum = ? AND IDNum = ?"), {hospNum, idNum});
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(QStringLiteral("PrecautionID")).trimmed();
}

std::optional<QString> ReferredToID(db::Connection& conn, const QString& idNum)
{
    const db::Recordset rs =
        conn.Open(QStringLiteral("SELECT ReferredToID FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum.trimmed()});
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(QStringLiteral("ReferredToID"));
}

QString BriefHistory(db::Connection& conn, const QString& idNum)
{
    const db::Recordset rs =
        conn.Open(QStringLiteral("SELECT TOP 1 BriefHistory FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {idNum});
    return rs.Eof() ? QString() : rs.Text(0);
}

std::optional<ChiefComplaints> LoadChiefComplaints(db::Connection& conn, const QString& idNum)
{
    const db::Recordset rs = conn.Open(
        QStringLiteral("SELECT ChiefComplaints, ChiefComplaintID1, ChiefComplaintID2, ChiefComplaintID3 "
                       "FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"),
        {idNum});
    if (rs.Eof())
        return std::nullopt;
    ChiefComplaints row{rs.Text(0), {}};
    for (int i = 1; i <= 3; ++i)
        row.ids.append(rs.Text(i));
    return row;
}

std::optional<Diet> AdmittingDiet(db::Connection& conn, const QString& idNum)
{
    const db::Recordset rs = conn.Open(QStringLiteral("SELECT DietID, DietName, DietRemarks "
                                                      "FROM PATIENT_DATA..tbER_Admitting_Communication WHERE OPDIDNum = ?"),
                                       {idNum.trimmed()});
    if (rs.Eof())
        return std::nullopt;
    return Diet{rs.Text(0), rs.Text(1), rs.Text(2)};
}

std::optional<QString> DietRemark(db::Connection& conn, const QString& dietId)
{
    const db::Recordset rs =
        conn.Open(QStringLiteral("SELECT Remark FROM BUILD_FILE..tbCoDiet WHERE DietID = ?"), {dietId.trimmed()});
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(QStringLiteral("Remark"));
}

std::optional<DeathRecord> DeathDetails(db::Connection& conn, const QString& hospNum)
{
    const db::Recordset rs = conn.Open(
        QStringLiteral("SELECT TOP 1 DateTimeExpired, DateTimeReleased, FuneralParlor, DeathType, UserID "
                       "FROM STATION..tbERDeathMaster WHERE HospNum = ?"),
        {hospNum});
    if (rs.Eof())
        return std::nullopt;
    return DeathRecord{hospNum,
                       rs.Text(QStringLiteral("DeathType")),
                       rs.Date(QStringLiteral("DateTimeExpired")),
                       rs.Date(QStringLiteral("DateTimeReleased")),
                       rs.Text(QStringLiteral("FuneralParlor")),
                       rs.Text(QStringLiteral("UserID"))};
}

QList<Precaution> ActivePrecautions(db::Connection& conn)
{
    QList<Precaution> list;
    db::Recordset rs = conn.Open(QStringLiteral(
        "SELECT PrecautionID, Precaution FROM BUILD_FILE..tbCoPrecautions WHERE Status = 'A' ORDER BY PrecautionID"));
    for (; !rs.Eof(); rs.MoveNext())
        list.append({rs.Text(QStringLiteral("PrecautionID")).trimmed(), rs.Text(QStringLiteral("Precaution"))});
    return list;
}

std::optional<QString> PrecautionColourText(db::Connection& conn, const QString& precautionId)
{
    const db::Recordset rs =
        conn.Open(QStringLiteral("SELECT Color FROM BUILD_FILE..tbCoPrecautions WHERE PrecautionID = ?"), {precautionId});
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(QStringLiteral("Color"));
}

bool HasPendingCreditMemo(db::Connection& conn, const QString& idNum)
{
    return !conn.Open(QStringLiteral("SELECT 1 FROM INVENTORY..tbPharmaCommunication "
                                     "WHERE RevenueID IN ('PC', 'CC') AND isPosted IS NULL "
                                     "AND ISNULL(RecordStatus, '') <> 'R' AND IDNum = ?"),
                      {idNum})
                .Eof();
}

bool HasSameDayAdmissionRequest(db::Connection& conn, const QString& hospNum)
{
    // Inside the save's transaction the requests read stay locked until it has written its own.
    return !conn.Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbER_Admitting_Communication WITH (UPDLOCK, HOLDLOCK) "
                                     "WHERE HospNum = ? AND ISNULL(RecordStatus, '') = '' "
                                     "AND CONVERT(VARCHAR(10), GETDATE(), 101) = CONVERT(VARCHAR(10), RequestDate, 101)"),
                      {hospNum})
                .Eof();
}

void SaveDischargeRemarks(db::Connection& conn, const QString& idNum, const QString& remarks)
{
    conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET DischargeRemarks = ? WHERE IDNum = ?"), {remarks, idNum});
}

void SaveERClassIDs(db::Connection& conn, const QString& idNum, const QStringList& positions)
{
    db::Params params;
    for (int i = 0; i < 5; ++i)
        params.append(positions.value(i));
    params.append(idNum);
    conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET ERClassID1 = ?, ERClassID2 = ?, ERClassID3 = ?, "
                                "ERClassID4 = ?, ERClassID5 = ? WHERE IDNum = ?"),
                 params);
}

void SaveChiefComplaintIDs(db::Connection& conn, const QString& idNum, const QStringList& ids)
{
    conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET ChiefComplaintID1 = ?, ChiefComplaintID2 = ?, "
                                "ChiefComplaintID3 = ? WHERE IDNum = ?"),
                 {ids.value(0), ids.value(1), ids.value(2), idNum.trimmed()});
}

void SaveBriefHistory(db::Connection& conn, const QString& idNum, const QString& history)
{
    conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET BriefHistory = ? WHERE IDNum = ?"),
                 {history, idNum.trimmed()});
}

void SaveDischargeCondition(db::Connection& conn, const QString& idNum, int position)
{
    conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET DischargeCondition = ? WHERE IDNum = ?"),
                 {position, idNum.trimmed()});
}

void SavePrecautionID(db::Connection& conn, const QString& idNum, int position)
{
    conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET PrecautionID = ? WHERE IDNum = ?"),
                 {position + 1, idNum.trimmed()});
}

void SaveTransferDateTime(db::Connection& conn, const QString& idNum, const std::optional<QDateTime>& when)
{
    conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET DateTimeTransferred = ? WHERE IDNum = ?"),
                 {when ? OrNull(*when) : QVariant(), idNum});
}

void SaveDeathDetails(db::Connection& conn, const DeathRecord& record)
{
    ClearDeathDetails(conn, record.hospNum);
    conn.Execute(QStringLiteral("INSERT INTO STATION..tbERDeathMaster "
                                "(HospNum, DeathType, DateTimeExpired, DateTimeReleased, FuneralParlor, UserID) "
                                "VALUES (?, ?, ?, ?, ?, ?)"),
                 {record.hospNum, record.deathType, OrNull(record.expired), OrNull(record.released), record.funeralParlor,
                  record.userId});
}

void ClearDeathDetails(db::Connection& conn, const QString& hospNum)
{
    conn.Execute(QStringLiteral("DELETE FROM STATION..tbERDeathMaster WHERE HospNum = ?"), {hospNum});
}

bool AccountClosed(db::Connection& conn, const QString& idNum)
{
    // Where the server keeps no billing date on the visit row, the window's own check is the one that counts.
    if (!db::ServerHasColumn(conn, QStringLiteral("PATIENT_DATA..tbOutPatient"), QStringLiteral("BillingDate")))
        return true;
    // A zero date, as some billing rows hold, is no date.
    return !conn.Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ? AND BillingDate > ?"),
                      {idNum, QDateTime(QDate(1900, 1, 1), QTime(0, 0))})
                .Eof();
}

bool HasUnpaidAssessments(db::Connection& conn, const QString& idNum, const QString& stationCode)
{
    return !conn.Call(QStringLiteral("STATION..Check_UnpaidAssessments"), {idNum, stationCode}).rows.Eof();
}

bool HasPendingRequests(db::Connection& conn, const QString& idNum)
{
    // Where the request rows keep no processing date, an open status alone marks a request still pending.
    const QString sql = db::ServerHasColumn(conn, QStringLiteral("STATION..tbNurseCommunicationFile"), QStringLiteral("ProcessDate"))
                            ? QStringLiteral("SELECT 1 FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? "
                                             "AND ProcessDate IS NULL AND ISNULL(RecordStatus, '') = ''")
                            : QStringLiteral("SELECT 1 FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND ISNULL(RecordStatus, '') = ''");
    return !conn.Open(sql, {idNum}).Eof();
}

bool HasPendingAdmissionRequest(db::Connection& conn, const QString& hospNum, const QString& idNum)
{
    return !conn.Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbER_Admitting_Communication WITH (UPDLOCK, HOLDLOCK) "
                                     "WHERE HospNum = ? AND OPDIDNum = ? AND ISNULL(RecordStatus, '') = ''"),
                      {hospNum, idNum})
                .Eof();
}

int DeletePendingAdmissionRequests(db::Connection& conn, const QString& hospNum, const QString& idNum)
{
    return conn.Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbER_Admitting_Communication "
                                       "WHERE HospNum = ? AND OPDIDNum = ? AND ISNULL(RecordStatus, '') = ''"),
                        {hospNum, idNum});
}

void SaveReferredToID(db::Connection& conn, const QString& idNum, const QString& code)
{
    conn.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET ReferredToID = ? WHERE IDNum = ?"), {code, idNum});
}

namespace {

QStringList Numbered(const QString& column, int count = 5)
{
    QStringList columns;
    for (int n = 1; n <= count; ++n)
        columns << column + QString::number(n);
    return columns;
}

}  // namespace

namespace {

const QString kVisitTable = QStringLiteral("PATIENT_DATA..tbOutPatient");
const QString kHistoryTable = QStringLiteral("PATIENT_DATA..tbOutPatientHistory");
const QString kMasterTable = QStringLiteral("PATIENT_DATA..tbERMaster");

// The part of the loaded record that holds a table, when the loading could read it.
const modGlobals::LoadedRows* ReadPart(const modGlobals::LoadedRecord& loaded, const QString& table)
{
    for (const modGlobals::LoadedRows& part : loaded.parts)
        if (part.table == table)
            return part.compared ? &part : nullptr;
    return nullptr;
}

// A value of the part's row as text; rows hold their columns' names in capitals.
QString Text(const QVariantMap& row, const char* column)
{
    return db::Recordset::ToText(row.value(QString::fromLatin1(column).toUpper()));
}

// What a reader answers, from the part's first row where it was read (no row: nothing), or read on its own.
template <class Answer, class FromRow, class ReadAlone>
Answer FromLoaded(const modGlobals::LoadedRecord& loaded, const QString& table, FromRow fromRow, ReadAlone readAlone)
{
    const modGlobals::LoadedRows* part = ReadPart(loaded, table);
    if (!part)
        return readAlone();
    if (part->rows.isEmpty())
        return Answer{};
    return fromRow(part->rows.first());
}

}  // namespace

QString LoadedDisposition(const modGlobals::LoadedRecord& loaded)
{
    const modGlobals::LoadedRows* visit = ReadPart(loaded, kVisitTable);
    return visit && !visit->rows.isEmpty() ? Text(visit->rows.first(), "OPDStatus").trimmed() : QString();
}

std::optional<QString> DischargeRemarks(db::Connection& conn, const modGlobals::LoadedRecord& loaded, const QString& hospNum,
                                        const QString& idNum)
{
    return FromLoaded<std::optional<QString>>(
        loaded, kMasterTable, [](const QVariantMap& row) { return Text(row, "DischargeRemarks"); },
        [&] { return DischargeRemarks(conn, hospNum, idNum); });
}

std::optional<Referral> LoadReferral(db::Connection& conn, const modGlobals::LoadedRecord& loaded, const QString& hospNum,
                                     const QString& idNum)
{
    return FromLoaded<std::optional<Referral>>(
        loaded, kMasterTable, [](const QVariantMap& row) { return Referral{Text(row, "ReasonofReferral"), Text(row, "ReferredTo")}; },
        [&] { return LoadReferral(conn, hospNum, idNum); });
}

std::optional<ERClassRow> ERClassification(db::Connection& conn, const modGlobals::LoadedRecord& loaded, const QString& hospNum,
                                           const QString& idNum)
{
    return FromLoaded<std::optional<ERClassRow>>(
        loaded, kMasterTable,
        [](const QVariantMap& row) {
            ERClassRow shown{Text(row, "ERNum"), Text(row, "ERClassification").trimmed(), {}};
            for (const char* column : {"ERClassID1", "ERClassID2", "ERClassID3", "ERClassID4", "ERClassID5"})
                shown.classIds.append(Text(row, column));
            return shown;
        },
        [&] { return ERClassification(conn, hospNum, idNum); });
}

std::optional<QString> DischargeCondition(db::Connection& conn, const modGlobals::LoadedRecord& loaded, const QString& hospNum,
                                          const QString& idNum)
{
    return FromLoaded<std::optional<QString>>(
        loaded, kMasterTable, [](const QVariantMap& row) { return Text(row, "DischargeCondition").trimmed(); },
        [&] { return DischargeCondition(conn, hospNum, idNum); });
}

std::optional<QDateTime> TransferDateTime(db::Connection& conn, const modGlobals::LoadedRecord& loaded, const QString& hospNum,
                                          const QString& idNum)
{
    return FromLoaded<std::optional<QDateTime>>(
        loaded, kMasterTable,
        [](const QVariantMap& row) -> std::optional<QDateTime> {
            const QVariant when = row.value(QStringLiteral("DATETIMETRANSFERRED"));
            if (when.isNull() || Text(row, "DateTimeTransferred").isEmpty())
                return std::nullopt;
            return db::dates::FromVariant(when);
        },
        [&] { return TransferDateTime(conn, hospNum, idNum); });
}

std::optional<QString> PrecautionID(db::Connection& conn, const modGlobals::LoadedRecord& loaded, const QString& hospNum,
                                    const QString& idNum)
{
    return FromLoaded<std::optional<QString>>(
        loaded, kVisitTable, [](const QVariantMap& row) { return Text(row, "PrecautionID").trimmed(); },
        [&] { return PrecautionID(conn, hospNum, idNum); });
}

std::optional<QString> ReferredToID(db::Connection& conn, const modGlobals::LoadedRecord& loaded, const QString& idNum)
{
    return FromLoaded<std::optional<QString>>(
        loaded, kVisitTable, [](const QVariantMap& row) { return Text(row, "ReferredToID"); }, [&] { return ReferredToID(conn, idNum); });
}

QString BriefHistory(db::Connection& conn, const modGlobals::LoadedRecord& loaded, const QString& idNum)
{
    return FromLoaded<QString>(
        loaded, kHistoryTable, [](const QVariantMap& row) { return Text(row, "BriefHistory"); }, [&] { return BriefHistory(conn, idNum); });
}

std::optional<ChiefComplaints> LoadChiefComplaints(db::Connection& conn, const modGlobals::LoadedRecord& loaded, const QString& idNum)
{
    return FromLoaded<std::optional<ChiefComplaints>>(
        loaded, kHistoryTable,
        [](const QVariantMap& row) {
            ChiefComplaints shown{Text(row, "ChiefComplaints"), {}};
            for (const char* column : {"ChiefComplaintID1", "ChiefComplaintID2", "ChiefComplaintID3"})
                shown.ids.append(Text(row, column));
            return shown;
        },
        [&] { return LoadChiefComplaints(conn, idNum); });
}

modGlobals::LoadedRecord ReadRecordAsLoaded(db::Connection& conn, const QString& hospNum, const QString& idNum)
{
    const QString id = idNum.trimmed();
    const QString hosp = hospNum.trimmed();
    // The columns are the same at every load: made once.
    static const QStringList visit = QStringList{QStringLiteral("OPDStatus"), QStringLiteral("AdmDate"), QStringLiteral("DcrDate"),
                                                 QStringLiteral("PrecautionID"), QStringLiteral("ReferredToID")} +
                                     Numbered(QStringLiteral("ServiceID")) + Numbered(QStringLiteral("DoctorID"));
    static const QStringList history = QStringList{QStringLiteral("Findings"), QStringLiteral("Medications"), QStringLiteral("ChiefComplaints"),
                                                   QStringLiteral("BriefHistory")} +
                                       Numbered(QStringLiteral("DiagnosisID")) + Numbered(QStringLiteral("ChiefComplaintID"), 3);
    // The ER number is never rewritten; it is read here because the window shows it from this row.
    static const QStringList master = QStringList{QStringLiteral("ERNum"), QStringLiteral("DcrDate"), QStringLiteral("ERClassification"),
                                                  QStringLiteral("ReasonofReferral"), QStringLiteral("ReferredTo"), QStringLiteral("DischargeRemarks"),
                                                  QStringLiteral("DischargeCondition"), QStringLiteral("DateTimeTransferred")} +
                                      Numbered(QStringLiteral("ERClassID"));
    return modGlobals::ReadLoadedRecord(
        conn, {{kVisitTable, QStringLiteral("IDNum = ? AND HospNum = ?"), {id, hosp}, visit, {}, {}, true},
               {kHistoryTable, QStringLiteral("IDNum = ?"), {id}, history, {}, {}, true},
               {kMasterTable, QStringLiteral("IDNum = ? AND HospNum = ?"), {id, hosp}, master, {}, {}, true},
               {QStringLiteral("STATION..tbERDeathMaster"), QStringLiteral("HospNum = ?"), {hosp}, {}, {}, {}, true},
               // Every save adds an event to the visit's profile: one saved since, even of the same values, is seen.
               {QStringLiteral("PATIENT_DATA..tbERRecordUpdate"), QStringLiteral("IDNum = ?"), {id}, {}, {}, {}, true, true}});
}

}  // namespace er_record::data
