#include "tests/support/Builders.h"

#include <QRegularExpression>
#include <stdexcept>

#include "platform/db/Connection.h"
#include "platform/db/ServerClock.h"

namespace build {

namespace {

// A number no earlier call of this test program drew for the table's key.
QString Draw(db::Connection& conn, const QString& table, const QString& key, const QString& pattern)
{
    static int next = 0;
    for (;;) {
        const QString candidate = pattern.arg(++next, 6, 10, QLatin1Char('0'));
        if (conn.Open(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(table, key), {candidate}).Eof())
            return candidate;
    }
}

// The defaults, with the test's own values and its extra columns laid over them.
QVariantMap With(QVariantMap values, const QVariantMap& more)
{
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        values.insert(it.key(), it.value());
    return values;
}

QVariant DateOrNull(const QDateTime& value)
{
    return value.isValid() ? QVariant(value) : QVariant();
}

QVariant TextOrNull(const QString& value)
{
    return value.isEmpty() ? QVariant() : QVariant(value);
}

QString PersonOf(db::Connection& conn, const QString& hospNum)
{
    return hospNum.isEmpty() ? AddPatient(conn) : hospNum;
}

QString AddVisitRows(db::Connection& conn, const Visit& visit)
{
    const QString idNum = visit.IdNum.isEmpty()
                              ? Draw(conn, QStringLiteral("PATIENT_DATA..tbOutPatient"), QStringLiteral("IDNum"), QStringLiteral("T%1B"))
                              : visit.IdNum;
    const QString hospNum = PersonOf(conn, visit.HospNum);
    const QDateTime admitted = visit.AdmDate.isValid() ? visit.AdmDate : db::ServerClock::Now().addSecs(-3600);
    InsertRow(conn, QStringLiteral("PATIENT_DATA..tbOutPatient"),
              With({{QStringLiteral("IDNum"), idNum},
                    {QStringLiteral("HospNum"), hospNum},
                    {QStringLiteral("AccountNum"), visit.AccountNum.isEmpty() ? hospNum : visit.AccountNum},
                    {QStringLiteral("AdmDate"), admitted},
                    {QStringLiteral("DcrDate"), DateOrNull(visit.DcrDate)},
                    // Empty, not NULL: the open-visit test RECORDSTATUS <> 'R' holds no NULL as open.
                    {QStringLiteral("RecordStatus"), visit.RecordStatus.isEmpty() ? QStringLiteral("") : visit.RecordStatus},
                    {QStringLiteral("OPDType"), QStringLiteral("O")},
                    {QStringLiteral("MedicareType"), TextOrNull(visit.MedicareType)},
                    {QStringLiteral("LOANum"), TextOrNull(visit.LOANum)},
                    {QStringLiteral("HMOApprovalNum"), TextOrNull(visit.HMOApprovalNum)},
                    {QStringLiteral("PackageID"), TextOrNull(visit.PackageID)}},
                   visit.outPatient));
    InsertRow(conn, QStringLiteral("PATIENT_DATA..tbOutPatientHistory"),
              With({{QStringLiteral("IDNum"), idNum},
                    {QStringLiteral("HospNum"), hospNum},
                    {QStringLiteral("HowAdm"), visit.HowAdm},
                    {QStringLiteral("ChiefComplaints"), visit.ChiefComplaints},
                    {QStringLiteral("Precautions"), TextOrNull(visit.Precautions)}},
                   visit.history));
    return idNum;
}

}  // namespace

void CheckPlainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!plain.match(name).hasMatch())
        throw std::invalid_argument(("not a plain name: " + name).toStdString());
}

void RedeclareColumn(db::Connection& conn, const QString& table, const QString& column, const QString& type)
{
    CheckPlainName(table);
    CheckPlainName(column);
    static const QRegularExpression declaration(QStringLiteral("^N?(VAR)?CHAR\\(\\s*(\\d+|MAX)\\s*\\)$"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (!declaration.match(type).hasMatch())
        throw std::invalid_argument("not a text declaration: " + type.toStdString());
    conn.Execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column));
    conn.Execute(QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(table, column, type));
}

void InsertRow(db::Connection& conn, const QString& table, const QVariantMap& values)
{
    CheckPlainName(table);
    QStringList columns, marks;
    db::Params params;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        CheckPlainName(it.key());
        columns.append(it.key());
        marks.append(QStringLiteral("?"));
        params.append(it.value());
    }
    conn.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), marks.join(u',')), params);
}

QString AddPatient(db::Connection& conn, const Patient& patient)
{
    const QString hospNum = patient.HospNum.isEmpty()
                                ? Draw(conn, QStringLiteral("PATIENT_DATA..tbMaster"), QStringLiteral("HospNum"), QStringLiteral("T%1"))
                                : patient.HospNum;
    InsertRow(conn, QStringLiteral("PATIENT_DATA..tbMaster"),
              With({{QStringLiteral("HospNum"), hospNum},
                    {QStringLiteral("LastName"), patient.LastName},
                    {QStringLiteral("FirstName"), patient.FirstName},
                    {QStringLiteral("MiddleName"), patient.MiddleName},
                    {QStringLiteral("Sex"), patient.Sex},
                    {QStringLiteral("BirthDate"), patient.BirthDate.isValid() ? QVariant(patient.BirthDate.startOfDay()) : QVariant()},
                    {QStringLiteral("PatientStatus"), TextOrNull(patient.PatientStatus)},
                    {QStringLiteral("Own_PHICMemberNumber"), TextOrNull(patient.Own_PHICMemberNumber)},
                    {QStringLiteral("AccountNum"), patient.AccountNum.isEmpty() ? hospNum : patient.AccountNum}},
                   patient.more));
    if (patient.withMaster2)
        InsertRow(conn, QStringLiteral("PATIENT_DATA..tbMaster2"),
                  With({{QStringLiteral("HospNum"), hospNum},
                        {QStringLiteral("PHICNum"), TextOrNull(patient.PHICNum)},
                        {QStringLiteral("Philhealth"), patient.Philhealth}},
                       patient.more2));
    return hospNum;
}

QString AddErVisit(db::Connection& conn, const ErVisit& visit)
{
    Visit rows = visit.visit;
    rows.HospNum = PersonOf(conn, rows.HospNum);
    const QString idNum = AddVisitRows(conn, rows);
    const QString erNum = visit.ERNum.isEmpty()
                              ? Draw(conn, QStringLiteral("PATIENT_DATA..tbERMaster"), QStringLiteral("ERNum"), QStringLiteral("E%1"))
                              : visit.ERNum;
    InsertRow(conn, QStringLiteral("PATIENT_DATA..tbERMaster"),
              With({{QStringLiteral("IDNum"), idNum},
                    {QStringLiteral("HospNum"), rows.HospNum},
                    {QStringLiteral("ERNum"), erNum},
                    {QStringLiteral("PatientClassification"), visit.PatientClassification},
                    {QStringLiteral("isEmergencyCase"), visit.isEmergencyCase},
                    {QStringLiteral("DcrDate"), DateOrNull(rows.DcrDate)}},
                   visit.erMaster));
    return idNum;
}

QString AddOutPatientVisit(db::Connection& conn, const Visit& visit)
{
    return AddVisitRows(conn, visit);
}

QString AddAdmission(db::Connection& conn, const Admission& admission)
{
    const QString idNum = admission.IdNum.isEmpty()
                              ? Draw(conn, QStringLiteral("PATIENT_DATA..tbPatient"), QStringLiteral("IDNum"), QStringLiteral("9%1"))
                              : admission.IdNum;
    const QString hospNum = PersonOf(conn, admission.HospNum);
    const QDateTime admitted = admission.AdmDate.isValid() ? admission.AdmDate : db::ServerClock::Now().addDays(-1);
    InsertRow(conn, QStringLiteral("PATIENT_DATA..tbPatient"),
              With({{QStringLiteral("IDNum"), idNum},
                    {QStringLiteral("HospNum"), hospNum},
                    {QStringLiteral("AccountNum"), admission.AccountNum.isEmpty() ? hospNum : admission.AccountNum},
                    {QStringLiteral("AccountNumII"), TextOrNull(admission.AccountNumII)},
                    {QStringLiteral("OPDIdNum"), TextOrNull(admission.OPDIdNum)},
                    {QStringLiteral("AdmDate"), admitted},
                    {QStringLiteral("DcrDate"), DateOrNull(admission.DcrDate)}},
                   admission.patient));
    InsertRow(conn, QStringLiteral("PATIENT_DATA..tbPatientHistory"),
              {{QStringLiteral("IDNum"), idNum},
               {QStringLiteral("HospNum"), hospNum},
               {QStringLiteral("Precautions"), TextOrNull(admission.Precautions)}});
    if (admission.withPatient2)
        InsertRow(conn, QStringLiteral("PATIENT_DATA..tbPatient2"),
                  With({{QStringLiteral("IDNum"), idNum},
                        {QStringLiteral("HospNum"), hospNum},
                        {QStringLiteral("PatientClass"), admission.PatientClass},
                        {QStringLiteral("PackageId"), TextOrNull(admission.PackageId)},
                        {QStringLiteral("VIP"), admission.VIP},
                        {QStringLiteral("TransplantID"), admission.TransplantID},
                        {QStringLiteral("DialysisID"), admission.DialysisID},
                        {QStringLiteral("OkeyER"), admission.OkeyER},
                        {QStringLiteral("PatientsMed"), admission.PatientsMed}},
                       admission.patient2));
    return idNum;
}

QString AddDoctor(db::Connection& conn, const Doctor& doctor)
{
    const QString id = doctor.DoctorID.isEmpty()
                           ? Draw(conn, QStringLiteral("BUILD_FILE..tbCoDoctor"), QStringLiteral("DoctorID"), QStringLiteral("D%1"))
                           : doctor.DoctorID;
    InsertRow(conn, QStringLiteral("BUILD_FILE..tbCoDoctor"),
              With({{QStringLiteral("DoctorID"), id},
                    {QStringLiteral("LastName"), doctor.LastName},
                    {QStringLiteral("FirstName"), doctor.FirstName},
                    {QStringLiteral("MiddleName"), doctor.MiddleName},
                    {QStringLiteral("Specialty"), doctor.Specialty}},
                   doctor.more));
    return id;
}

QString AddCompany(db::Connection& conn, const Company& company)
{
    const QString account = company.AccountNum.isEmpty()
                                ? Draw(conn, QStringLiteral("BUILD_FILE..tbCoCompany"), QStringLiteral("AccountNum"), QStringLiteral("C%1"))
                                : company.AccountNum;
    InsertRow(conn, QStringLiteral("BUILD_FILE..tbCoCompany"),
              {{QStringLiteral("AccountNum"), account},
               {QStringLiteral("Company"), company.Company},
               {QStringLiteral("Class"), company.Class}});
    return account;
}

QString AddPackage(db::Connection& conn, const QString& packageId, const QString& name)
{
    InsertRow(conn, QStringLiteral("BUILD_FILE..tbCoADmPackage"),
              {{QStringLiteral("PackageID"), packageId}, {QStringLiteral("Package"), name}});
    return packageId;
}

QString AddExecutivePackage(db::Connection& conn, const QString& packageId, const QString& description)
{
    InsertRow(conn, QStringLiteral("BUILD_FILE..tbExecPackageCode"),
              {{QStringLiteral("PackageID"), packageId}, {QStringLiteral("Description"), description}});
    return packageId;
}

}  // namespace build
