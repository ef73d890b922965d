#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace db {
class Connection;
}

// Test data builders: each adds one person, visit or catalogue row with sensible defaults, so that a
// test writes only the values that matter to it:
//
//     const QString hospNum = AddPatient(Db(), {.LastName = "CRUZ", .PatientStatus = "B"});
//     const QString idNum = AddErVisit(Db(), {.visit = {.HospNum = hospNum, .AccountNum = "HMO01"}});
//
// Numbers left empty are drawn afresh; dates left invalid are taken from the server clock (which the
// fixture fixes). Columns without a field of their own go in the maps (`more`, `outPatient`, ...), by
// column name. Designated initializers name the fields in the order they are declared.
namespace build {

// A person: PATIENT_DATA..tbMaster, and tbMaster2 when withMaster2 is set.
struct Patient {
    QString HospNum;  // drawn when empty
    QString LastName = QStringLiteral("SANTOS");
    QString FirstName = QStringLiteral("JUAN");
    QString MiddleName = QStringLiteral("REYES");
    QString Sex = QStringLiteral("M");
    QDate BirthDate = QDate(1980, 5, 17);
    QString PatientStatus;  // "B" blacklisted
    QString Own_PHICMemberNumber;
    QString AccountNum;  // empty: the person's own number
    bool withMaster2 = false;
    QString PHICNum;
    QString Philhealth = QStringLiteral("0");
    QVariantMap more;   // further tbMaster columns
    QVariantMap more2;  // further tbMaster2 columns
};
QString AddPatient(db::Connection& conn, const Patient& patient = {});

// The rows every visit of an ER or an out-patient clinic has: tbOutPatient and tbOutPatientHistory.
struct Visit {
    QString IdNum;    // drawn when empty, ending in "B"
    QString HospNum;  // empty: a new person with the defaults of Patient
    QDateTime AdmDate;  // invalid: an hour before the server clock
    QDateTime DcrDate;  // invalid: not discharged
    QString RecordStatus;  // "R" revoked
    QString AccountNum;    // empty: the person's own number (a personal account)
    QString MedicareType;
    QString LOANum;
    QString HMOApprovalNum;
    QString PackageID;
    QString HowAdm = QStringLiteral("A");
    QString ChiefComplaints = QStringLiteral("FEVER");
    QString Precautions;
    QVariantMap outPatient;  // further tbOutPatient columns
    QVariantMap history;     // further tbOutPatientHistory columns
};

// A visit registered in the ER: a Visit and its tbERMaster row.
struct ErVisit {
    Visit visit;
    QString ERNum;  // drawn when empty
    QString PatientClassification = QStringLiteral("W");
    int isEmergencyCase = 1;
    QVariantMap erMaster;  // further tbERMaster columns
};

// Each answers the visit's IdNum.
QString AddErVisit(db::Connection& conn, const ErVisit& visit = {});
// A visit of another department: no tbERMaster row.
QString AddOutPatientVisit(db::Connection& conn, const Visit& visit = {});

// An in-patient admission: tbPatient, tbPatientHistory, and tbPatient2 when withPatient2 is set.
struct Admission {
    QString IdNum;    // drawn when empty, digits only
    QString HospNum;  // empty: a new person with the defaults of Patient
    QDateTime AdmDate;  // invalid: a day before the server clock
    QDateTime DcrDate;
    QString AccountNum;  // empty: the person's own number
    QString AccountNumII;
    QString OPDIdNum;
    QString Precautions;
    bool withPatient2 = true;
    QString PatientClass = QStringLiteral("P");
    QString PackageId;
    QVariant VIP = 0;
    QVariant TransplantID;  // NULL unless given
    QVariant DialysisID;
    QVariant OkeyER;
    QVariant PatientsMed;
    QVariantMap patient;   // further tbPatient columns
    QVariantMap patient2;  // further tbPatient2 columns
};
QString AddAdmission(db::Connection& conn, const Admission& admission = {});

// Catalogue rows; each answers its code.
struct Doctor {
    QString DoctorID;  // drawn when empty
    QString LastName = QStringLiteral("GARCIA");
    QString FirstName = QStringLiteral("MARIA");
    QString MiddleName = QStringLiteral("LOPEZ");
    QString Specialty = QStringLiteral("EMERGENCY MEDICINE");
    QVariantMap more;
};
QString AddDoctor(db::Connection& conn, const Doctor& doctor = {});

struct Company {
    QString AccountNum;  // drawn when empty
    QString Company = QStringLiteral("PACIFIC HEALTH CARE");
    QString Class = QStringLiteral("C");  // "P" HMO, "S" employees' medicine
};
QString AddCompany(db::Connection& conn, const Company& company = {});

// An admission package (BUILD_FILE..tbCoADmPackage), or an executive package type (tbExecPackageCode).
QString AddPackage(db::Connection& conn, const QString& packageId, const QString& name);
QString AddExecutivePackage(db::Connection& conn, const QString& packageId, const QString& description);

// Inserts one row of the table from column names and values; the values are bound.
void InsertRow(db::Connection& conn, const QString& table, const QVariantMap& values);
// The column declared anew as another server declares it ("NVARCHAR(500)", "VARCHAR(MAX)"): what it held
// goes, and the table keeps its other columns and rows. Meant before the test's windows open.
void RedeclareColumn(db::Connection& conn, const QString& table, const QString& column, const QString& type);
// Throws std::invalid_argument for a name that is not a plain column or DATABASE..table name, the only
// text a test puts into a statement.
void CheckPlainName(const QString& name);

}  // namespace build
