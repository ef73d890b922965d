#include "registration/data/ExtrasData.h"

#include <QSet>

#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "registration/data/PatientTables.h"
#include "platform/db/DbError.h"
#include "session/core/ProgramState.h"

namespace registration::data {

namespace {

const QString& kMaster = kMasterTable;
const QString& kMaster2 = kMaster2Table;
const QString& kOutPatient = kOutPatientTable;
const QString& kHistory = kHistoryTable;
const QString& kErMaster = kErMasterTable;

QString KeyColumn(ExtraKey key)
{
    return key == ExtraKey::Person ? QStringLiteral("HospNum") : QStringLiteral("IDNum");
}

// The first row of a query with one bound key; none when there is no row.
std::optional<db::Recordset> FirstRow(const QString& sql, const QString& key)
{
    db::Recordset rs = session::Db().Open(sql, {key});
    if (rs.Eof())
        return std::nullopt;
    return rs;
}

}  // namespace

const QList<ExtraColumn> kOxygenAndWaist = {
    {QStringLiteral("txtOxygenSat"), kHistory, QStringLiteral("OxygenSaturation"), ExtraKey::Visit},
    {QStringLiteral("txtWaist"), kHistory, QStringLiteral("Waist"), ExtraKey::Visit},
};
const QList<ExtraColumn> kAdmittingDiagnosis = {
    {QStringLiteral("txtAdmDiagnosis"), kHistory, QStringLiteral("AdmDiagnosis"), ExtraKey::Visit},
};
const QList<ExtraColumn> kWorkingDiagnosis = {
    {QStringLiteral("txtWorkingDiagnosis"), kHistory, QStringLiteral("WorkingDiagnosis"), ExtraKey::Visit},
};
const QList<ExtraColumn> kEducationalAttainment = {
    {QStringLiteral("txtEducAttainment"), kMaster, QStringLiteral("Educational"), ExtraKey::Person},
};
const QList<ExtraColumn> kMasterAndVisitExtras = {
    {QStringLiteral("txtPHIC"), kMaster2, QStringLiteral("PHICNum"), ExtraKey::Person},
    {QStringLiteral("txtEducAttainment"), kMaster, QStringLiteral("Educational"), ExtraKey::Person},
    {QStringLiteral("txtPHIC"), kMaster, QStringLiteral("Own_PHICMemberNumber"), ExtraKey::Person},
    {QStringLiteral("txtReligion"), kMaster2, QStringLiteral("ReligionID"), ExtraKey::Person},
    {QStringLiteral("txtMembership"), kOutPatient, QStringLiteral("MedicareType"), ExtraKey::Visit},
    {QStringLiteral("txtCareOffPHIC"), kOutPatient, QStringLiteral("Used_PHICMemberNumber"), ExtraKey::Visit},
    {QStringLiteral("txtTitle"), kMaster, QStringLiteral("Title"), ExtraKey::Person},
    {QStringLiteral("txtSuffix"), kMaster, QStringLiteral("NameSuffix"), ExtraKey::Person},
};
const QList<ExtraColumn> kBroughtBy = {
    {QStringLiteral("txtBroughtByName"), kHistory, QStringLiteral("BroughtbyName"), ExtraKey::Visit},
    {QStringLiteral("txtBroughtByRelation"), kHistory, QStringLiteral("BroughtbyRel"), ExtraKey::Visit},
    {QStringLiteral("txtBroughtByTel"), kHistory, QStringLiteral("BroughtbyTel"), ExtraKey::Visit},
    {QStringLiteral("txtBroughtByAddress"), kHistory, QStringLiteral("BroughtbyAddress"), ExtraKey::Visit},
};
const QList<ExtraColumn> kUrgencyAndMedications = {
    {QStringLiteral("txtLvlUrgency"), kErMaster, QStringLiteral("EmergencyLevel"), ExtraKey::Visit, true},
    {QStringLiteral("txtERRegMeds"), kHistory, QStringLiteral("ERRegMedications"), ExtraKey::Visit, true},
};

std::optional<QStringList> ReadExtraTexts(const QList<ExtraColumn>& columns, const QString& key)
{
    QStringList names;
    for (const ExtraColumn& column : columns)
        names.append(column.column);
    const ExtraColumn& first = columns.first();
    const auto row = FirstRow(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                  .arg(names.join(QStringLiteral(", ")), first.table, KeyColumn(first.key)),
                              key);
    if (!row)
        return std::nullopt;
    QStringList texts;
    for (int i = 0; i < columns.size(); ++i)
        texts.append(row->Text(i));
    return texts;
}

namespace {

// The guarded columns (by their place in columns) that their tables lack, all asked in one read. Inside the
// save's transaction, which holds the write turn, no other workstation changes the tables before the updates.
QSet<int> MissingGuardedColumns(const QList<ExtraColumn>& columns)
{
    QList<std::pair<QString, QString>> asked;
    QList<int> guarded;
    for (int i = 0; i < columns.size(); ++i) {
        if (!columns[i].guarded)
            continue;
        asked.append({columns[i].table, columns[i].column});
        guarded.append(i);
    }
    const QList<bool> held = db::ColumnsHeldNow(session::Db(), asked);
    QSet<int> missing;
    for (int k = 0; k < guarded.size(); ++k)
        if (!held.at(k))
            missing.insert(guarded[k]);
    return missing;
}

}  // namespace

QStringList WriteExtraValues(const QList<ExtraColumn>& columns, const QVariantList& values, const QString& hospNum,
                             const QString& idNum)
{
    QStringList notStored;
    const QSet<int> missing = MissingGuardedColumns(columns);
    QStringList tables;
    for (const ExtraColumn& column : columns) {
        if (!tables.contains(column.table))
            tables.append(column.table);
    }
    for (const QString& table : tables) {
        QStringList assignments;
        db::Params bound;
        QStringList typed;  // the boxes of this table that hold something to store
        ExtraKey key = ExtraKey::Person;
        for (int i = 0; i < columns.size(); ++i) {
            if (columns[i].table != table || missing.contains(i))
                continue;
            assignments.append(columns[i].column + QStringLiteral(" = ?"));
            bound.append(values.value(i));
            key = columns[i].key;
            if (!db::Recordset::ToText(values.value(i)).trimmed().isEmpty() && !typed.contains(columns[i].box))
                typed.append(columns[i].box);
        }
        if (assignments.isEmpty())
            continue;  // every column of it is one the table lacks
        bound.append(key == ExtraKey::Person ? hospNum : idNum);
        if (session::Db().Execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                      .arg(table, assignments.join(QStringLiteral(", ")), KeyColumn(key)),
                                  bound) == 0)
            notStored += typed;
    }
    return notStored;
}

std::optional<QString> PhilHealthNumber(const QString& hospNum)
{
    const auto row = FirstRow(QStringLiteral("SELECT ISNULL(M.Own_PHICMemberNumber, M2.PHICNum) AS PHICNum "
                                             "FROM PATIENT_DATA..tbMaster2 M2 "
                                             "LEFT OUTER JOIN PATIENT_DATA..tbMaster M ON M.HospNum = M2.HospNum "
                                             "WHERE M2.HospNum = ?"),
                              hospNum);
    if (!row)
        return std::nullopt;
    return row->Text(0);
}

std::optional<VisitPhilHealth> VisitPhilHealthOf(const QString& idNum)
{
    const auto row = FirstRow(QStringLiteral("SELECT ISNULL(P.Used_PHICMemberNumber, '') AS CareOffPHIC, P.MedicareType, "
                                             "PT.PHICDescription "
                                             "FROM PATIENT_DATA..tbOutPatient P "
                                             "LEFT OUTER JOIN MEDICARE..tbAdmPHICTable PT ON PT.PHICCode = P.MedicareType "
                                             "WHERE P.IDNum = ?"),
                              idNum);
    if (!row)
        return std::nullopt;
    return VisitPhilHealth{row->Text(0), row->Text(1), row->Text(2)};
}

std::optional<MssInfo> MssInfoOf(const QString& hospNum)
{
    const auto row =
        FirstRow(QStringLiteral("SELECT MSSNum, MSSDiscountExpiry FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), hospNum);
    if (!row)
        return std::nullopt;
    return MssInfo{row->Text(0), row->Date(QStringLiteral("MSSDiscountExpiry")).date()};
}

namespace {

QString VisitTableName(VisitTable table)
{
    return table == VisitTable::ErMaster ? kErMaster : kHistory;
}

// The column goes into the statement's text, so it must be one of the additional-information panel's own
// columns of that table, never a name from elsewhere.
QString VisitColumn(VisitTable table, const QString& column)
{
    static const QSet<QString> kErMasterColumns = {QStringLiteral("isPWD"), QStringLiteral("isEmergencyCase"),
                                                   QStringLiteral("ArrivalCondition")};
    static const QSet<QString> kHistoryColumns = {QStringLiteral("hasMedicoLegal"), QStringLiteral("isVehicular")};
    if (!(table == VisitTable::ErMaster ? kErMasterColumns : kHistoryColumns).contains(column))
        throw db::DbError(QStringLiteral("The additional information has no column %1 in %2.").arg(column, VisitTableName(table)));
    return column;
}

}  // namespace

std::optional<QString> ReadVisitColumn(VisitTable table, const QString& column, const QString& idNum)
{
    const auto row = FirstRow(
        QStringLiteral("SELECT %1 FROM %2 WHERE IDNum = ?").arg(VisitColumn(table, column), VisitTableName(table)), idNum);
    if (!row)
        return std::nullopt;
    return row->Text(0);
}

std::optional<ArrivalAndSeen> ArrivalAndSeenOf(const QString& idNum)
{
    const auto row =
        FirstRow(QStringLiteral("SELECT TimeArrived, TimeSeen FROM ") + kErMaster + QStringLiteral(" WHERE IDNum = ?"), idNum);
    if (!row)
        return std::nullopt;
    return ArrivalAndSeen{row->Date(QStringLiteral("TimeArrived")), row->Date(QStringLiteral("TimeSeen"))};
}

void WriteVisitFlag(VisitTable table, const QString& column, int value, const QString& idNum)
{
    session::Db().Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE IDNum = ?")
                              .arg(VisitTableName(table), VisitColumn(table, column)),
                          {value, idNum});
}

void WritePwdCardNumber(const QString& hospNum, const QString& number)
{
    session::Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET PWDID = ? WHERE HospNum = ?"), {number, hospNum});
}

void WriteArrivalAndSeen(const QDateTime& arrived, const QDateTime& seen, const QString& idNum)
{
    session::Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbERMaster SET TimeArrived = ?, TimeSeen = ? WHERE IDNum = ?"),
                          {arrived, seen, idNum});
}

void SaveAdditionalInformation(const QVariantList& values)
{
    session::Db().Call(QStringLiteral("PATIENT_DATA..SaveAdditionalInformation"), values);
}

db::Recordset OtherMasterInfo(const QString& hospNum)
{
    return session::Db().Call(QStringLiteral("Patient_data..sp_Get_Other_Master_Info"), {hospNum}).rows;
}

}  // namespace registration::data
