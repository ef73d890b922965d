// The result procedures the chart's result tab reads, and the radiology result print's two procedures that
// store what the report prints: RADIOLOGY result records by request, the departments' results of a visit.
#include <iterator>

#include "platform/db/KeptColumns.h"
#include "platform/server/NumberArg.h"
#include "platform/server/Procedures.h"
#include "platform/server/procedures/WorkstationColumn.h"
#include "platform/server/procedures/RadiologySections.h"

namespace server {

namespace {

const RadiologySection& kResultXray = kXraySection;
const RadiologySection& kResultUltrasound = kUltrasoundSection;
const RadiologySection& kResultCT = kCTSection;

// "LAST, FIRST" of a doctor joined as alias; NULL when the row names none.
QString RadiologistName(const char* alias)
{
    return QStringLiteral("%1.LastName + ', ' + %1.FirstName").arg(QLatin1String(alias));
}

QString RadiologistJoin(const char* alias, const char* column)
{
    return QStringLiteral(" LEFT JOIN BUILD_FILE..tbCoDoctor %1 ON %1.DoctorID = r.%2").arg(QLatin1String(alias), QLatin1String(column));
}

// (RequestNum, Kind): the result record the standard print reads; kinds 1 x-ray, 2 CT, 3 ultrasound.
void GetRadiologyResults(db::ProcContext& ctx)
{
    const int kind = int(NumberArg(ctx, 1));
    const RadiologySection* section = kind == 1 ? &kResultXray : kind == 2 ? &kResultCT : kind == 3 ? &kResultUltrasound : nullptr;
    if (!section)
        return;
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT r.FileNum AS XrayNum, r.Interpretation, r.TelNum, r.ControlNum, %2 AS Radiologist2, r.Remarks, r.RadCode, "
                       "%3 AS Radiologist3, %4 AS Radiologist4 FROM %1 r")
                .arg(QLatin1String(section->results), RadiologistName("d2"), RadiologistName("d3"), RadiologistName("d4")) +
            RadiologistJoin("d2", "Radiologist2ID") + RadiologistJoin("d3", "Radiologist3ID") + RadiologistJoin("d4", "Radiologist4ID") +
            QStringLiteral(" WHERE r.RequestNum = ?"),
        {TextArg(ctx, 0)});
}

// (Kind, RequestNum): the result record of the other print form; kinds '2' x-ray, '3' ultrasound, '1' CT.
// The room is the admission's, "ER" for a visit.
void GetRadioResultInquiry(db::ProcContext& ctx)
{
    const QString kind = TextArg(ctx, 0);
    const RadiologySection* section = kind == QLatin1String("2")   ? &kResultXray
                                      : kind == QLatin1String("3") ? &kResultUltrasound
                                      : kind == QLatin1String("1") ? &kResultCT
                                                                   : nullptr;
    if (!section)
        return;
    ctx.result.rows = ctx.conn.Open(
        QStringLiteral("SELECT e.%3 AS Examination, ISNULL(p.RoomID, 'ER') AS RoomID, r.TransDate, %4 AS Radiologist, r.FileNum AS Filenum, "
                       "%5 AS Radiologist2, r.Remarks, r.SectionID AS XraySectionID, r.TranscribedBy, r.VerifiedBy "
                       "FROM %1 r LEFT JOIN %2 e ON e.")
                .arg(QLatin1String(section->results), QLatin1String(section->catalogue), QLatin1String(section->name), RadiologistName("d1"),
                     RadiologistName("d2")) +
            QLatin1String(section->code) + QStringLiteral(" = r.ItemCode LEFT JOIN PATIENT_DATA..tbPatient p ON p.IDNum = r.IDNum") +
            RadiologistJoin("d1", "RadiologistID") + RadiologistJoin("d2", "Radiologist2ID") + QStringLiteral(" WHERE r.RequestNum = ?"),
        {TextArg(ctx, 1)});
}

// The scratch table's columns in the order of the print procedure's arguments (the user is argument 18,
// the admission argument 8).
const char* const kPrintColumns[] = {"PatientName", "HospNum",      "Doctor",    "ExamName",    "CivilStatus",    "Age",
                                     "Sex",         "AdmNum",       "XrayNum",   "RoomID",      "TransDate",      "Interpretation",
                                     "Radiologist", "Address",      "TelNum",    "FileNum",     "ControlNum",     "UserID",
                                     "Radiologist2", "Remarks",     "Blank",     "RadCode",     "Radiologist3",   "Radiologist4"};
constexpr int kPrintArguments = int(std::size(kPrintColumns));

// (24 texts, the last four optional): the lines of one print, in place of the user's earlier ones of the
// admission at this workstation (the caller's host), stamped with the server's time. The standard form
// sends all 24 after removing those rows itself, in the same transaction; the other form sends the first
// 20 and leaves the removal here. On a server whose names ignore letter case, as the hospital's do,
// "SPRADIO_ResultPrint" and "spRadio_ResultPrint" name this one procedure. The texts go in as they came,
// apostrophes and all; a missing or Null one is empty text.
void ResultPrint(db::ProcContext& ctx)
{
    const QString table = QStringLiteral("RADIOLOGY..tbRadioResult");
    const WorkstationColumn station(ctx.conn, table, QStringLiteral("WorkStation"));
    ctx.conn.Execute(QStringLiteral("DELETE FROM %1 WHERE UserID = ? AND AdmNum = ?").arg(table) + station.And(),
                     station.Bound({TextArg(ctx, 17), TextArg(ctx, 7)}));
    // Beyond the admission and the user, the lines' columns are the program's own: written where the
    // hospital's file has them.
    QList<db::ColumnExpression> line = {{QStringLiteral("PrintedAt"), QStringLiteral("GETDATE()"), {}}};
    for (int i = 0; i < kPrintArguments; ++i) {
        const QString text = ctx.Text(i);
        line.append({QLatin1String(kPrintColumns[i]), QStringLiteral("?"), {text.isNull() ? QStringLiteral("") : text}});
    }
    const db::KeptExpressions kept = db::KeepExpressions(ctx.conn, table, line);
    ctx.conn.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(table, station.Columns(kept.columns), station.Kept() ? QStringLiteral("HOST_NAME(), ") + kept.expressions : kept.expressions),
                     kept.binds);
}

// (IdNum): a department's results of the visit, in the order they were done.
QString DepartmentSource(const char* revenue)
{
    return QStringLiteral(" FROM STATION..tbDepartmentResult r LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.DoctorID "
                          "WHERE r.IDNum = ? AND r.RevenueID = '%1' ORDER BY r.TransDate, r.RequestNum")
        .arg(QLatin1String(revenue));
}

// (IdNum): the department's rows of the visit, its columns as the select names them.
void DepartmentRows(db::ProcContext& ctx, const QString& select, const char* revenue)
{
    ctx.result.rows = ctx.conn.Open(select + DepartmentSource(revenue), {ctx.Text(0)});
}

const QString kReadings = QStringLiteral(
    "SELECT r.RequestNum AS [TRANS. NO.], r.Description AS [EXAM. NAME], r.TransDate AS [TRANS. DATE], r.ResultDate AS [RESULT DATE], "
    "d.LastName AS [DR. LASTNAME], d.FirstName AS [DR. FIRSTNAME], d.MiddleName AS [Dr. MiddleName], r.Interpretation AS Interpretation");

void GetPT(db::ProcContext& ctx)
{
    DepartmentRows(ctx,
                   QStringLiteral("SELECT r.RefNum AS [REF. NO], r.RequestNum AS [REQ. NO], r.Description AS [EXAM. NAME], "
                                  "r.ResultDate AS [RESULT DATE], r.Result AS result, r.InitialEvaluation AS INITIALEVALUATION, "
                                  "r.Endorsement AS Endorsement"),
                   "PT");
}

void GetNuclear(db::ProcContext& ctx)
{
    DepartmentRows(ctx, kReadings, "NU");
}

void GetPulmo(db::ProcContext& ctx)
{
    DepartmentRows(ctx, kReadings + QStringLiteral(", r.FormType AS FormType"), "PA");
}

void GetNeuro(db::ProcContext& ctx)
{
    DepartmentRows(ctx,
                   QStringLiteral("SELECT r.ItemID AS Code, r.Description AS Description, r.TransDate AS [Request Date/Time], "
                                  "r.ChargeSlip AS [Charge Slip], r.RequestNum AS [Request No.], r.SectionID AS Section, "
                                  "r.FileNum AS [File Number]"),
                   "NE");
}

QStringList Numbered(int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list.append(QStringLiteral("@Value%1").arg(i));
    return list;
}

}  // namespace

void AddResultProcedures(db::ProcedureRegistry& registry)
{
    registry.AddReader(QStringLiteral("STATION..sp_Nurse_Get_RadiologyResults"), Params({"@RequestNum", "@Kind"}), GetRadiologyResults);
    registry.AddReader(QStringLiteral("STATION..spNurse_Get_RadioResultInquiry"), Params({"@Kind", "@RequestNum"}), GetRadioResultInquiry);
    registry.Add(QStringLiteral("RADIOLOGY..SPRADIO_ResultPrint"), Numbered(kPrintArguments), ResultPrint);
    registry.AddReader(QStringLiteral("STATION..Nurse_GetPT"), Params({"@IdNum"}), GetPT);
    registry.AddReader(QStringLiteral("STATION..Nurse_GetNuclear"), Params({"@IdNum"}), GetNuclear);
    registry.AddReader(QStringLiteral("STATION..Nurse_GetPulmo"), Params({"@IdNum"}), GetPulmo);
    registry.AddReader(QStringLiteral("STATION..Nurse_GetNeuro"), Params({"@IdNum"}), GetNeuro);
}

}  // namespace server
