#include "registration/data/RegistrationData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace registration::data {

namespace {

QList<ListEntry> ReadList(const QString& sql)
{
    QList<ListEntry> entries;
    db::Recordset rs = session::Db().Open(sql);
    for (; !rs.Eof(); rs.MoveNext())
        entries.append({rs.Text(0), rs.Text(1)});
    return entries;
}

// A code look-up over a catalogue: the row whose code is the text (any letter case), or whose description
// begins with it. The pick list puts the current row's description into its search box, so searching with
// that text again finds the row (a doctor's "LAST, FIRST" as well as a plain name). The typed text is
// bound once and named Typed.
QString CatalogueQuery(const char* description, const char* code, const char* table, const char* extraColumns = "",
                       const char* filter = "", const char* order = nullptr)
{
    return QStringLiteral("SELECT %1 AS Description, c.%2 AS Code%3 FROM %4 c "
                          "JOIN (SELECT ? AS Typed) k ON UPPER(c.%2) = UPPER(k.Typed) OR %1 LIKE k.Typed + '%' "
                          "%5ORDER BY %6")
        .arg(QLatin1String(description), QLatin1String(code), QLatin1String(extraColumns), QLatin1String(table),
             QLatin1String(filter), QLatin1String(order ? order : description));
}

QList<CodeLookupDef> BuildDefinitions()
{
    const QString invalidCode = QStringLiteral("Invalid code.");
    return {
        {Lookup::CivilStatus, QStringLiteral("Civil Status"),
         CatalogueQuery("c.CivilStatus", "CivilStatusID", "BUILD_FILE..tbCoCivilStatus")},
        {Lookup::Nationality, QStringLiteral("Nationality"),
         CatalogueQuery("c.Nationality", "NationalityID", "BUILD_FILE..tbCoNationality")},
        {Lookup::Religion, QStringLiteral("Religion"),
         CatalogueQuery("c.Religion", "ReligionID", "BUILD_FILE..tbCoReligion")},
        {Lookup::Town, QStringLiteral("Town / Province"),
         CatalogueQuery("RTRIM(c.Town) + ', ' + RTRIM(c.Province)", "ZipCode", "BUILD_FILE..tbCoAddress",
                        ", c.Town, c.Province", "", "c.Town")},
        {Lookup::Doctor, QStringLiteral("Doctors"),
         CatalogueQuery("RTRIM(c.LastName) + ', ' + RTRIM(c.FirstName)", "DoctorID",
                        "BUILD_FILE..tbCoDoctor", ", c.LastName, c.FirstName, c.MiddleName",
                        "WHERE ISNULL(c.Status, '1') = '1' ", "c.LastName, c.FirstName")},
        {Lookup::Service, QStringLiteral("Services"),
         CatalogueQuery("c.Service", "ServiceID", "BUILD_FILE..tbCoService")},
        {Lookup::ChiefComplaint, QStringLiteral("Chief Complaints"),
         CatalogueQuery("c.ChiefComplaint", "ChiefComplaintID", "BUILD_FILE..tbCoChiefComplaint")},
        {Lookup::Vessel, QStringLiteral("Vessels"),
         CatalogueQuery("c.VesselName", "VesselCode", "BUILD_FILE..tbCoVessel"), invalidCode},
        {Lookup::Hospital, QStringLiteral("Hospitals"),
         CatalogueQuery("c.HospitalName", "HospitalID", "BUILD_FILE..tbcoHospital"),
         QStringLiteral("No record found."), true},
        {Lookup::PatientClass, QStringLiteral("Patient Class"),
         CatalogueQuery("c.Classification", "ClassCode", "BUILD_FILE..tbcoPatientClass", "",
                        "WHERE c.STATUS = 1 "),
         invalidCode},
        {Lookup::AdmissionType, QStringLiteral("Admission Types"),
         CatalogueQuery("c.AdmissionType", "AdmissionTypeID", "BUILD_FILE..tbCoAdmissionType", "",
                        "WHERE c.Status = '1' "),
         invalidCode},
        // The active companies and HMOs a visit may be charged to.
        {Lookup::Company, QStringLiteral("Companies"),
         CatalogueQuery("c.Company", "AccountNum", "BUILD_FILE..tbCoCompany", "",
                        "WHERE ISNULL(c.Status, '1') = '1' ")},
        {Lookup::Diet, QStringLiteral("Diets"), CatalogueQuery("c.Diet", "DietID", "BUILD_FILE..tbCoDiet")},
    };
}

}  // namespace

QList<ListEntry> ActivePatientClasses()
{
    return ReadList(QStringLiteral("SELECT Classification, ClassCode FROM BUILD_FILE..tbcoPatientClass WHERE STATUS = 1"));
}

QList<ListEntry> ActiveAdmissionTypes()
{
    return ReadList(
        QStringLiteral("SELECT AdmissionType, AdmissiontypeID FROM build_file..tbCoAdmissionType WHERE Status = '1'"));
}

QList<QStringList> MasterDependents(const QString& hospNum)
{
    QList<QStringList> rows;
    db::Recordset rs = session::Db().Call(QStringLiteral("PATIENT_DATA..sp_ER_Get_Master_Dependents"), {hospNum.trimmed()}).rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList row;
        for (int column = 0; column < rs.FieldCount(); ++column)
            row.append(rs.Text(column));
        rows.append(row);
    }
    return rows;
}

bool HospitalNumberOnFile(const QString& hospNum)
{
    return !session::Db()
                .Open(QStringLiteral("SELECT TOP 1 1 FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {hospNum})
                .IsEmpty();
}

bool PersonOnFile(db::Connection& conn, const QString& lastName, const QString& firstName, const QString& middleName,
                  const QDate& birthDate)
{
    // The birth date is bound as a date and compared as one, so the workstation's date format plays no part.
    return !conn.Open(QStringLiteral("SELECT TOP 1 1 FROM PATIENT_DATA..tbMaster WITH (UPDLOCK, HOLDLOCK) WHERE LastName = ? AND FirstName = ? "
                                     "AND MiddleName = ? AND CONVERT(DATE, BirthDate) = CONVERT(DATE, ?)"),
                      {lastName, firstName, middleName, birthDate})
                .IsEmpty();
}

bool IsOldPatient(const QString& hospNum)
{
    db::Recordset rs =
        session::Db().Open(QStringLiteral("SELECT STATION.DBO.fn_isNewPatient(GETDATE(), ?) AS isNew"), {hospNum});
    return !rs.Eof() && rs.Text(0) == QLatin1String("N");
}

namespace {

std::optional<QString> MasterColumn(const char* column, const QString& hospNum)
{
    db::Recordset rs = session::Db().Open(
        QStringLiteral("SELECT ISNULL(%1, '') FROM PATIENT_DATA..tbMaster WHERE HospNum = ?").arg(QLatin1String(column)),
        {hospNum});
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(0);
}

}  // namespace

std::optional<QString> PwdCardNumber(const QString& hospNum)
{
    return MasterColumn("PWDID", hospNum);
}

std::optional<QString> MasterPatientType(const QString& hospNum)
{
    return MasterColumn("PatientType", hospNum);
}

const QList<CodeLookupDef>& LookupDefinitions()
{
    static const QList<CodeLookupDef> definitions = BuildDefinitions();
    return definitions;
}

const CodeLookupDef& LookupDefinition(Lookup lookup)
{
    for (const CodeLookupDef& definition : LookupDefinitions()) {
        if (definition.lookup == lookup)
            return definition;
    }
    Q_UNREACHABLE();
}

QList<QVariantMap> FindCodeRows(const CodeLookupDef& definition, const QString& text)
{
    QList<QVariantMap> rows;
    db::Recordset rs = session::Db().Open(definition.query, {text});
    for (; !rs.Eof(); rs.MoveNext()) {
        QVariantMap row;
        for (int column = 0; column < rs.FieldCount(); ++column)
            row.insert(rs.FieldName(column), rs.Text(column));
        rows.append(row);
    }
    return rows;
}

}  // namespace registration::data
