#include "bedside/dialogs/DietPosting.h"

#include "bedside/BedsideData.h"
#include "bedside/SaveRefused.h"
#include "platform/db/Connection.h"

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
    const data::CurrentDiet stored = data::LoadCurrentDiet(conn, v.idNum).value_or(data::CurrentDiet{});
    if (stored.dietId.trimmed() != v.loadedCode.trimmed() || stored.remarks != v.loadedRemarks)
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
