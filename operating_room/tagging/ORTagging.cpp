#include "operating_room/tagging/ORTagging.h"

#include "platform/db/Connection.h"

namespace operating_room {

namespace {

QString StoredRemarks(QString remarks)
{
    return remarks.replace(QLatin1Char('\''), QLatin1Char('`'));
}

}  // namespace

QList<modGlobals::SavedBox> ORTagBoxes(const QString& remarks)
{
    return {{QStringLiteral("Remarks"), QStringLiteral("PATIENT_DATA..tbERForOR"), QStringLiteral("Remarks"), StoredRemarks(remarks)}};
}

void TagForOperation(db::Connection& conn, const ORTag& tag)
{
    const QString remarks = StoredRemarks(tag.remarks);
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
