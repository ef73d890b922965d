#include "bedside/dialogs/DietPosting.h"

#include "bedside/BedsideData.h"
#include "bedside/SaveRefused.h"
#include "platform/db/Connection.h"
#include "session/shared/database/LoadedRecord.h"
#include "session/shared/database/VisitGuard.h"

namespace bedside {

QString Backquoted(const QString& text)
{
    QString quoted = text;
    return quoted.replace(u'\'', u'`');
}

QString DietLogRemarks(const DietPostingValues& v)
{
    return QStringLiteral("OLDDIET:") + Backquoted(v.oldDiet) + QStringLiteral(" OLDREMARKS:") + Backquoted(v.loadedRemarks) +
           QStringLiteral(" NEWDIET:") + Backquoted(v.newDiet) + QStringLiteral(" NEWREMARKS:") + Backquoted(v.remarks);
}

void PostDiet(db::Connection& conn, const DietPostingValues& v)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(v.idNum));
    const modGlobals::LoadedRows shown = modGlobals::LoadedRows::Shown(
        QStringLiteral("PATIENT_DATA..tbPatient2"), QStringLiteral("IDNum = ?"), {v.idNum.trimmed()},
        {{QStringLiteral("DietID"), v.loadedCode}, {QStringLiteral("DietRemarks"), v.loadedRemarks}});
    if (!modGlobals::StillAsLoaded(conn, {{shown}}))
        throw SaveRefused(ChangedElsewhere(QStringLiteral("diet")));
    data::AppendDiet(conn, {v.idNum, v.hospNum, v.dietCode, v.postedAt.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")),
                            Backquoted(v.remarks), v.userName, v.extraMeal});
    data::SaveStationLog(conn, v.idNum, DietLogRemarks(v), v.userCode, v.station);
    transaction.Commit();
}

QList<modGlobals::SavedBox> DietBoxes(const QString& remarks)
{
    const QString posted = Backquoted(remarks);
    return {{QStringLiteral("Remarks"), QStringLiteral("PATIENT_DATA..tbPatient2"), QStringLiteral("DietRemarks"), posted},
            {QStringLiteral("Remarks"), QStringLiteral("STATION..tbNurseDietHistory"), QStringLiteral("Remarks"), posted}};
}

}  // namespace bedside
