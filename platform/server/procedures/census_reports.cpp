// The PATIENT_DATA procedures that prepare the census reports' work tables.
#include "platform/db/ServerClock.h"
#include "platform/server/Procedures.h"
#include "platform/server/procedures/census_reports.h"

namespace server {

namespace {

// (DateFrom, DateTo): the summary by service of the period, for the calling workstation only: its earlier
// rows give way to the new ones in one transaction, so two stations summing two periods each read their own.
void ERSummaryService(db::ProcContext& ctx)
{
    const QVariant from = DateArg(ctx, 0);
    const QVariant to = DateArg(ctx, 1);
    const QString workstation = db::WorkstationName();
    db::Transaction transaction(ctx.conn);
    ctx.conn.Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbERSummaryService WHERE Workstation = ?"), {workstation});
    ctx.conn.Execute(
        QStringLiteral("INSERT INTO PATIENT_DATA..tbERSummaryService (Workstation, ServiceID, ServiceName, Admissions, Discharges, Visits, "
                       "PeriodFrom, PeriodTo) "
                       "SELECT B.Workstation, ISNULL(O.ServiceID1, ''), ISNULL(S.Service, '(NO SERVICE)'), "
                       "SUM(CASE WHEN P.IDNum IS NOT NULL AND O.AdmDate >= B.F AND O.AdmDate < B.T THEN 1 ELSE 0 END), "
                       "SUM(CASE WHEN O.DcrDate >= B.F AND O.DcrDate < B.T THEN 1 ELSE 0 END), "
                       "SUM(CASE WHEN O.AdmDate >= B.F AND O.AdmDate < B.T THEN 1 ELSE 0 END), B.F, B.L "
                       "FROM (SELECT ? AS Workstation, ? AS F, DATEADD(dd, 1, ?) AS T, ? AS L) B "
                       "CROSS JOIN PATIENT_DATA..tbOutPatient O JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = O.IDNum "
                       "LEFT JOIN BUILD_FILE..tbCoService S ON S.ServiceID = O.ServiceID1 "
                       "LEFT JOIN PATIENT_DATA..tbPatient P ON P.OPDIdNum = O.IDNum "
                       "WHERE ISNULL(O.RecordStatus, '') <> 'R' "
                       "AND ((O.AdmDate >= B.F AND O.AdmDate < B.T) OR (O.DcrDate >= B.F AND O.DcrDate < B.T)) "
                       "GROUP BY B.Workstation, B.F, B.L, ISNULL(O.ServiceID1, ''), ISNULL(S.Service, '(NO SERVICE)')"),
        {workstation, from, to, to});
    transaction.Commit();
}

}  // namespace

void AddCensusReportProcedures(db::ProcedureRegistry& registry)
{
    registry.Add(QStringLiteral("PATIENT_DATA..ER_SummaryService"), Params({"@DateFrom", "@DateTo"}), ERSummaryService);
}

}  // namespace server
