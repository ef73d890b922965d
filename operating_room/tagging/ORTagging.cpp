#include "operating_room/tagging/ORTagging.h"

#include "platform/db/Connection.h"

namespace operating_room {

namespace {

QString StoredRemarks(QString remarks)
{
    return remarks.replace(QLatin1Char('\''), QLatin1Char('`'));
}

// What the Patient List's pick stood for when the window opened: the registration not revoked.
modGlobals::VisitGuard ORTagGuard(const QString& idNum)
{
    modGlobals::VisitGuard guard{idNum.trimmed(), {}};
    guard.Check(modGlobals::VisitState::Revoked, modGlobals::RevokedWords());
    return guard;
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
    modGlobals::GuardVisit(conn, ORTagGuard(tag.idNum));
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
