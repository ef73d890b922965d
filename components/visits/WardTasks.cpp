#include "components/visits/WardTasks.h"

#include "components/login/SharedConnection.h"
#include "platform/db/Connection.h"

namespace WardTasks {

namespace {

// A user of the system by name, else the code the row keeps.
#define USER_NAME(alias, column) "ISNULL(" alias ".LastName + ', ' + " alias ".FirstName, " column ")"

const QString kRequests = QStringLiteral(
    "SELECT c.Description AS [ITEM DESCRIPTION], c.Quantity AS QTY, c.RevenueID AS DEPT, c.RequestDate AS [Request Date/Time], "
    "c.ItemID AS Code, " USER_NAME("rq", "c.RequestBy") " AS [REQUESTED BY], c.ProcessDate AS [PROCESS DATE/TIME], "
    USER_NAME("pr", "c.ProcessBy") " AS [PROCESSED BY], c.ResultDate AS [RESULT DATE/TIME], "
    USER_NAME("rs", "c.ResultBy") " AS [RESULT BY], c.Remarks AS Remarks, c.RequestNum AS RequestNum "
    "FROM STATION..tbNurseCommunicationFile c "
    "LEFT JOIN PASSWORD..tbPasswordMain rq ON rq.EmployeeID = c.RequestBy "
    "LEFT JOIN PASSWORD..tbPasswordMain pr ON pr.EmployeeID = c.ProcessBy "
    "LEFT JOIN PASSWORD..tbPasswordMain rs ON rs.EmployeeID = c.ResultBy "
    "WHERE c.IDNum = ? AND ISNULL(c.RecordStatus, '') <> 'R' AND %1 "
    "ORDER BY c.RequestNum");

const QString kVitalSigns = QStringLiteral(
    "SELECT v.TransDate AS [Date / Time], v.BP AS [BLOOD PRESSURE], v.Temperature AS Temperature, "
    "v.RespRate AS [RESPIRATORY RATE], v.PulseRate AS [Pulse RATE], v.O2Sat AS [Oxygen Saturation], "
    USER_NAME("u", "v.NInitial") " AS Encoder, v.ProcItemID AS ItemID, v.Protocol AS Protocol, v.Remarks AS Remarks, "
    "v.Remarks2 AS Remarks2, v.ScheduleTime AS ScheduleTime, v.TransNum AS TransNum "
    "FROM STATION..tbNurseVitalSigns v LEFT JOIN PASSWORD..tbPasswordMain u ON u.EmployeeID = v.NInitial "
    "WHERE v.IDNum = ? ORDER BY v.TransDate, v.TransNum");

#undef USER_NAME

// A radiology kind: its results table, and the catalogue that names its exams.
struct Radiology {
    const char* results;
    const char* catalogue;
    const char* code;
    const char* name;
    bool middleName;
};

const Radiology* RadiologyKind(int kind)
{
    static const Radiology kinds[] = {
        {"RADIOLOGY..tbXRResult", "BUILD_FILE..tbCoXrayExam", "XrayExamID", "XrayExam", false},
        {"RADIOLOGY..tbUlResult", "BUILD_FILE..tbCoUltraExam", "UltraExamID", "UltraExam", true},
        {"RADIOLOGY..tbCTResult", "BUILD_FILE..tbCoCTExam", "CTExamID", "CTExam", true},
    };
    return kind >= 1 && kind <= 3 ? &kinds[kind - 1] : nullptr;
}

// "FROM <results> r LEFT JOIN <catalogue> e ON ... LEFT JOIN doctors d ... WHERE r.IDNum = ?"
QString RadiologySource(const Radiology& kind)
{
    return QStringLiteral("FROM %1 r LEFT JOIN %2 e ON e.%3 = r.ItemCode LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.RadiologistID "
                          "WHERE r.IDNum = ? ORDER BY r.TransDate, r.RequestNum")
        .arg(QLatin1String(kind.results), QLatin1String(kind.catalogue), QLatin1String(kind.code));
}

}  // namespace

db::Recordset clsRequest::GetRequests(const QString& connectionString, const QString& idNum, const QString& kind)
{
    db::Connection& conn = components::SharedConnection(connectionString);
    const QString which = kind.trimmed();
    if (which == QLatin1String("4"))
        return conn.Open(kVitalSigns, {idNum.trimmed()});
    QString condition;
    if (which == QLatin1String("1"))
        condition = QStringLiteral("c.ProcessDate IS NOT NULL");
    else if (which == QLatin1String("2"))
        condition = QStringLiteral("c.ProcessDate IS NULL AND ISNULL(c.RecordStatus, '') = ''");
    else if (which == QLatin1String("3"))
        condition = QStringLiteral("c.ResultDate IS NOT NULL");
    else
        return {};
    return conn.Open(kRequests.arg(condition), {idNum.trimmed()});
}

db::Recordset clsResults::GetResults(const QString& connectionString, const QString& idNum, const QString& kind)
{
    db::Connection& conn = components::SharedConnection(connectionString);
    const int which = kind.trimmed().toInt();
    if (which == 4) {
        return conn.Open(QStringLiteral("SELECT r.RequestNum, r.ResultDate AS Resultdate, r.LabExamID, e.LabExam, s.SectionName, r.Reference "
                                        "FROM LABORATORY..tbLabResult r "
                                        "LEFT JOIN BUILD_FILE..tbCoLabExam e ON e.LabExamID = r.LabExamID "
                                        "LEFT JOIN LABORATORY..tbLabSection s ON s.SectionID = e.LabSectionID "
                                        "WHERE r.IDNum = ? ORDER BY s.SectionName, r.ResultDate, r.RequestNum"),
                         {idNum.trimmed()});
    }
    const Radiology* radiology = RadiologyKind(which);
    if (!radiology)
        return {};
    return conn.Open(QStringLiteral("SELECT r.RequestNum AS [TRANS. NO], e.%1 AS [EXAM. NAME], r.TransDate AS [TRANS. DATE], "
                                    "r.ResultDate AS [RESULT DATE], d.LastName AS [DR. LASTNAME], d.FirstName AS [DR. FIRSTNAME], %2"
                                    "r.Interpretation AS Interpretation ")
                             .arg(QLatin1String(radiology->name),
                                  radiology->middleName ? QStringLiteral("d.MiddleName AS [Dr. MiddleName], ") : QString()) +
                         RadiologySource(*radiology),
                     {idNum.trimmed()});
}

db::Recordset clsConfinementResults::GetConfinementResults(const QString& connectionString, const QString& admissionNumber,
                                                           const QString& kind)
{
    db::Connection& conn = components::SharedConnection(connectionString);
    const int which = kind.trimmed().toInt();
    if (which == 1) {
        return conn.Open(QStringLiteral("SELECT sc.TransDate AS TransDate, m.ItemName AS [Drug Name], ISNULL(dz.Dosage, sc.DosageID) AS Dosage, "
                                        "sc.Quantity AS Quantity "
                                        "FROM INVENTORY..tbInvStockcard sc "
                                        "LEFT JOIN INVENTORY..tbInvMaster m ON m.ItemID = sc.ItemId "
                                        "LEFT JOIN INVENTORY..tbInvLocation l ON l.LocationID = sc.LocationID "
                                        "LEFT JOIN BUILD_FILE..tbCoDosage dz ON dz.DosageID = sc.DosageID "
                                        "WHERE sc.IDNum = ? AND ISNULL(l.InventoryType, '') <> 'C' AND ISNULL(sc.TransType, '') = '' "
                                        "ORDER BY sc.SequenceNumber"),
                         {admissionNumber.trimmed()});
    }
    const Radiology* radiology = RadiologyKind(which - 1);
    if (!radiology)
        return {};
    return conn.Open(QStringLiteral("SELECT e.%1 AS Examination, r.TransDate AS [Exam. Date], r.Interpretation AS Interpretation ")
                             .arg(QLatin1String(radiology->name)) +
                         RadiologySource(*radiology),
                     {admissionNumber.trimmed()});
}

db::Recordset clsConfinement::GetConfinementPeriod(const QString& connectionString, const QString& hospNum,
                                                   const QDateTime& admissionDate)
{
    db::Connection& conn = components::SharedConnection(connectionString);
    const QVariant upTo = admissionDate.isValid() ? QVariant(admissionDate) : QVariant();
    return conn.Open(QStringLiteral("SELECT IDNum AS [Admision No.], AdmDate AS [Admision Date/Time], DcrDate AS [Discharged Date/Time], "
                                    "RoomID AS Room FROM PATIENT_DATA..tbPatient "
                                    "WHERE HospNum = ? AND (? IS NULL OR AdmDate <= ?) "
                                    "UNION ALL "
                                    "SELECT IDNum, AdmDate, DcrDate, 'ER/OPD' FROM PATIENT_DATA..tbOutPatient "
                                    "WHERE HospNum = ? AND ISNULL(RecordStatus, '') <> 'R' AND (? IS NULL OR AdmDate <= ?) "
                                    "ORDER BY 2 DESC"),
                     {hospNum.trimmed(), upTo, upTo, hospNum.trimmed(), upTo, upTo});
}

}  // namespace WardTasks
