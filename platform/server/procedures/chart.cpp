// STATION procedures of the chart: its header's membership, PhilHealth and room checks, and the exam
// catalogues its lists and the department pickers are filled from.
#include <vector>

#include "platform/server/Procedures.h"
#include "platform/server/procedures/VisitRows.h"

namespace server {

namespace {

// (IdNum): the stay's PhilHealth membership (the description of its membership type, empty when it has
// none) and its admission type; no row for an unknown stay.
void GetPatientADMTypeMembership(db::ProcContext& ctx)
{
    const VisitRow stay = FindVisit(ctx.conn, TextArg(ctx, 0));
    if (!stay.found)
        return;
    if (stay.admission) {
        ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT COALESCE(M.PHICDescription, '') AS Membership, '' AS ADMType "
                                                       "FROM PATIENT_DATA..tbPatient P "
                                                       "LEFT JOIN MEDICARE..tbAdmPHICTable M ON M.PHICCode = P.MedicareType "
                                                       "WHERE P.IDNum = ?"),
                                        {TextArg(ctx, 0)});
        return;
    }
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT COALESCE(M.PHICDescription, '') AS Membership, "
                                                   "COALESCE(A.AdmissionType, O.AdmType, '') AS ADMType "
                                                   "FROM PATIENT_DATA..tbOutPatient O "
                                                   "LEFT JOIN MEDICARE..tbAdmPHICTable M ON M.PHICCode = O.MedicareType "
                                                   "LEFT JOIN BUILD_FILE..tbCoAdmissionType A ON A.AdmissionTypeID = O.AdmType "
                                                   "WHERE O.IDNum = ?"),
                                    {TextArg(ctx, 0)});
}

// (IdNum): a row when the ER visit is billed to PhilHealth, that is when it carries a membership type.
void GetERPxPHICCharge(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT IDNum FROM PATIENT_DATA..tbOutPatient "
                                                   "WHERE IDNum = ? AND COALESCE(MedicareType, '') <> ''"),
                                    {TextArg(ctx, 0)});
}

// (IdNum, HospNum, room): a row with the admission's room and its station when the patient no longer lies
// in the room given; no row for a visit or an admission still in that room.
void CheckPatientRoom(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT P.RoomID, COALESCE(R.StationID, '') AS StationID "
                                                   "FROM PATIENT_DATA..tbPatient P "
                                                   "LEFT JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
                                                   "WHERE P.IDNum = ? AND P.HospNum = ? AND COALESCE(P.RoomID, '') <> ''"
                                                   " AND P.RoomID <> ?"),
                                    {TextArg(ctx, 0), TextArg(ctx, 1), TextArg(ctx, 2)});
}

// A catalogue as the chart's lists read it: Status "A" for an exam in use, "I" for one that is not.
struct Catalogue {
    const char* procedure;
    const char* table;
    const char* key;
    const char* name;
    const char* revenue;  // the department the station's common-exam marks are kept under; none for pickers
};

const Catalogue kCatalogues[] = {
    {"STATION..LaboratoryExams", "BUILD_FILE..tbCoLabExam", "LabExamID", "LabExam", "LB"},
    {"STATION..XrayExams", "BUILD_FILE..tbCoXrayExam", "XrayExamID", "XrayExam", "XR"},
    {"STATION..UltraExams", "BUILD_FILE..tbCoultraExam", "UltraExamID", "UltraExam", "US"},
    {"STATION..PTExams", "BUILD_FILE..tbCoPTExam", "PTExamID", "PTExam", nullptr},
    {"STATION..CTExams", "BUILD_FILE..tbCoCTExam", "CTExamID", "CTExam", nullptr},
    {"STATION..RTSExams", "BUILD_FILE..tbCoRTSExam", "RTSExamID", "RTSExam", nullptr},
    {"STATION..AudioExams", "BUILD_FILE..tbCoAudioExam", "AudioExamID", "AudioExam", nullptr},
    {"STATION..HSExams", "BUILD_FILE..tbCoHSExam", "HSExamID", "HSExam", nullptr},
    {"STATION..NeuroExams", "BUILD_FILE..tbCoNeuroExam", "NeuroExamID", "NeuroExam", nullptr},
    {"STATION..NuclearExams", "BUILD_FILE..tbCoNucExam", "NucExamID", "NucExam", nullptr},
};

// The query of a catalogue's rows in the order of their names. Table and column names come from the list
// above.
QString CatalogueQuery(const Catalogue& catalogue)
{
    const QString status = QStringLiteral("CASE WHEN COALESCE(E.Status, '1') = '1' THEN 'A' ELSE 'I' END AS Status");
    if (!catalogue.revenue)
        return QStringLiteral("SELECT %1, E.%2 AS Description, E.%3 AS Code FROM %4 E ORDER BY E.%2")
            .arg(status, QLatin1String(catalogue.name), QLatin1String(catalogue.key), QLatin1String(catalogue.table));
    const bool laboratory = QLatin1String(catalogue.revenue) == QLatin1String("LB");
    return QStringLiteral("SELECT %1, E.%2 AS Description, E.%3 AS Code, %4C.Common AS Common FROM %5 E "
                          "LEFT JOIN STATION..tbNurse_CommonExams C ON C.RevenueID = ? AND C.ExamID = E.%3 "
                          "ORDER BY E.%2")
        .arg(status, QLatin1String(catalogue.name), QLatin1String(catalogue.key),
             laboratory ? QStringLiteral("E.LabSectionID AS sectioncode, ") : QString(), QLatin1String(catalogue.table));
}

// Made once: every chart opening reads every catalogue, and a text kept in one place is known again at once.
void ListCatalogue(db::ProcContext& ctx, const Catalogue& catalogue)
{
    static const std::vector<QString> queries = [] {
        std::vector<QString> made;
        for (const Catalogue& each : kCatalogues)
            made.push_back(CatalogueQuery(each));
        return made;
    }();
    const QString& query = queries[size_t(&catalogue - kCatalogues)];
    if (catalogue.revenue)
        ctx.Rows(query, {QLatin1String(catalogue.revenue)});
    else
        ctx.Rows(query);
}

// The departments the chart's Other Departments list opens a request window for, by name.
void ListOtherExams(db::ProcContext& ctx)
{
    ctx.result.rows = ctx.conn.Open(QStringLiteral("SELECT RevenueID, ItemName FROM BUILD_FILE..tbCoRevenueCode "
                                                   "WHERE RevenueID IN ('CT', 'HS', 'PT', 'PA', 'AU', 'NE', 'NU', 'MI', 'MR', 'WC') ORDER BY ItemName"));
}

}  // namespace

void AddChartProcedures(db::ProcedureRegistry& registry)
{
    const QStringList idNum{QStringLiteral("@IdNum")};
    registry.AddReader(QStringLiteral("STATION..sp_Get_Patient_ADMTypeMembership"), idNum, GetPatientADMTypeMembership);
    registry.AddReader(QStringLiteral("STATION..ER_Get_ERPx_PHICCharge"), idNum, GetERPxPHICCharge);
    registry.AddReader(QStringLiteral("STATION..Nurse_CheckPatientRoom"),
                       {QStringLiteral("@IdNum"), QStringLiteral("@HospNum"), QStringLiteral("@RoomID")}, CheckPatientRoom);
    for (const Catalogue& catalogue : kCatalogues)
        registry.AddReader(QLatin1String(catalogue.procedure), {}, [&catalogue](db::ProcContext& ctx) { ListCatalogue(ctx, catalogue); });
    registry.AddReader(QStringLiteral("STATION..OtherExams"), {}, ListOtherExams);
}

}  // namespace server
