#include "requests/hemodialysis/HemodialysisData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace requests::data {

QStringList HemoAccessTypes()
{
    db::Recordset rs = session::Db().Open(QStringLiteral("SELECT ISNULL(Description,'')as [Description] FROM HEMODIALYSIS..tbHemoAccess "
                                                         "WHERE isnull(STATUS,0) = 1  order by cast(AccessID as int) asc "));
    QStringList types;
    for (; !rs.Eof(); rs.MoveNext())
        types << rs.Text(0);
    return types;
}

db::Recordset HemoDialyzers(const QString& descriptionStart)
{
    return session::Db().Open(QStringLiteral("Select DialyzerID AS Code,Description from HEMODIALYSIS..tbHemoDialyzer "
                                             "WHERE Status = 1 and Description like ?  Order by Description"),
                              {descriptionStart + QStringLiteral("%")});
}

std::optional<QString> PendingHemoNotification(const QString& idNum)
{
    db::Recordset rs = session::Db().Open(QStringLiteral("Select Transdate from  HEMODIALYSIS..tbHemo_Communication "
                                                         "where idnum = ? and isnull(recordstatus,'') =''"),
                                          {idNum.trimmed()});
    if (rs.Eof())
        return std::nullopt;
    return rs.Date(QStringLiteral("Transdate")).toString(QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

std::optional<QString> HemoPatientClass(const QString& idNum, bool inPatient)
{
    db::Recordset rs = session::Db().Open(inPatient ? QStringLiteral("select isnull(patientclass,'') as PatientClass from "
                                                                     "PATIENT_DATA..tbPatient2 where idnum = ?")
                                                    : QStringLiteral("select isnull(patientclassification,'') as PatientClass from "
                                                                     "PATIENT_DATA..tbErMaster where idnum = ?"),
                                          {idNum.trimmed()});
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(QStringLiteral("PatientClass"));
}

void SaveHemoNotification(const QStringList& values)
{
    db::Params params;
    for (const QString& value : values)
        params << value;
    session::Db().Call(QStringLiteral("HEMODIALYSIS..sp_Save_Hemodialysis_Request"), params);
}

QList<modGlobals::SavedBox> HemoBoxes(const HemoEntries& e)
{
    const QString requests = QStringLiteral("HEMODIALYSIS..tbHemo_Communication");
    return {{QStringLiteral("Diagnosis"), requests, QStringLiteral("Diagnosis"), e.diagnosis},
            {QStringLiteral("Protamine Sulfate"), requests, QStringLiteral("ProtamineSulfate"), e.protamineSulfate},
            {QStringLiteral("Others"), requests, QStringLiteral("Others"), e.others}};
}

db::Recordset HemoNotifications(const QString& station)
{
    return session::Db().Call(QStringLiteral("HEMODIALYSIS..sp_Get_Hemodialysis_Request"), {station}).rows;
}

void RevokeHemoNotification(const QString& key)
{
    session::Db().Call(QStringLiteral("HEMODIALYSIS..sp_Revoke_Hemodialysis_Request"), {key.trimmed()});
}

}  // namespace requests::data
