#pragma once
#include <QString>

#include "bench/RawSqlite.h"

namespace bench {

// What tab 1 reads: the three request lists and the assessment list, as the ward-task list and the
// assessment procedure ask for them.
inline int ReadRequestListsRaw(RawSqlite& raw, const QString& idNum)
{
    const QString requests = QStringLiteral(
        "SELECT c.Description, c.Quantity, c.RevenueID, c.RequestDate, c.ItemID, ISNULL(rq.LastName + ', ' + rq.FirstName, c.RequestBy), "
        "c.ProcessDate, ISNULL(pr.LastName + ', ' + pr.FirstName, c.ProcessBy), c.ResultDate, "
        "ISNULL(rs.LastName + ', ' + rs.FirstName, c.ResultBy), c.Remarks, c.RequestNum "
        "FROM STATION..tbNurseCommunicationFile c "
        "LEFT JOIN PASSWORD..tbPasswordMain rq ON rq.EmployeeID = c.RequestBy "
        "LEFT JOIN PASSWORD..tbPasswordMain pr ON pr.EmployeeID = c.ProcessBy "
        "LEFT JOIN PASSWORD..tbPasswordMain rs ON rs.EmployeeID = c.ResultBy "
        "WHERE c.IDNum = ? AND ISNULL(c.RecordStatus, '') <> 'R' AND %1 ORDER BY c.RequestNum");
    int rows = 0;
    rows += raw.Run(requests.arg(QStringLiteral("c.ProcessDate IS NULL AND ISNULL(c.RecordStatus, '') = ''")), {idNum});
    rows += raw.Run(requests.arg(QStringLiteral("c.ProcessDate IS NOT NULL")), {idNum});
    rows += raw.Run(requests.arg(QStringLiteral("c.ResultDate IS NOT NULL")), {idNum});
    rows += raw.Run(QStringLiteral("SELECT LineID, ISNULL(PatientName, ''), RevenueID, ItemID, ISNULL(Description, ''), AssessNum, "
                                   "Quantity, UserID, TransDate, Amount, "
                                   "CASE WHEN ISNULL(RecordStatus, '') = 'R' THEN 'REVOKED' WHEN ISNULL(ORNumber, '') <> '' THEN ORNumber "
                                   "WHEN ISNULL(RecordStatus, '') = 'G' THEN 'GIVEN' ELSE 'UNPAID' END, ISNULL(Remarks, '') "
                                   "FROM BILLING..tbCashAssessment WHERE IDNum = ? ORDER BY TransDate, LineID"),
                    {idNum});
    return rows;
}

}  // namespace bench
