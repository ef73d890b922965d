#include "operating_room/tagging/ORTagging.h"

#include "platform/db/Connection.h"

namespace operating_room {

void TagForOperation(db::Connection& conn, const ORTag& tag)
{
    QString remarks = tag.remarks;
    remarks.replace(QLatin1Char('\''), QLatin1Char('`'));
    db::Transaction transaction(conn);
    UntagForOperation(conn, tag.idNum);
    conn.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..TBERFOROR (IDNum, Transdate, Remarks, UserID) VALUES (?, getdate(), ?, ?)"),
                 {tag.idNum, remarks, tag.user});
    transaction.Commit();
}

int UntagForOperation(db::Connection& conn, const QString& idNum)
{
    return conn.Execute(QStringLiteral("DELETE PATIENT_DATA..TBERFOROR WHERE IDNUM = ?"), {idNum});
}

}  // namespace operating_room
