#include "registration/data/StatusCheckData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace registration::data {

QVariant OldAccountsAmount(const QString& hospNum)
{
    db::ProcResult result =
        session::Db().Call(QStringLiteral("PATIENT_DATA..sp_Adm_ComputePatientsOldAccounts"), {hospNum.trimmed()});
    return result.rows.Eof() ? QVariant() : result.rows.Value(QStringLiteral("Amount"));
}

bool IsStillConfined(const QString& hospNum)
{
    return !session::Db()
                .Open(QStringLiteral("SELECT TOP 1 1 FROM PATIENT_DATA..tbPatient WHERE Hospnum = ? and DcrDate IS Null"),
                      {hospNum})
                .Eof();
}

bool IsTaggedAbsconded(const QString& hospNum)
{
    db::ProcResult result = session::Db().Call(QStringLiteral("Station..CheckIfAbsconded"), {hospNum.trimmed()});
    // The server answers a number; a text "1" counts as well.
    return !result.rows.Eof() && result.rows.Number(QStringLiteral("Absconded")) == 1;
}

bool HasAdmissionRequestWithin12Hours(const QString& hospNum)
{
    return !session::Db()
                .Open(QStringLiteral("SELECT TOP 1 1 FROM PATIENT_DATA..tbER_Admitting_Communication WHERE HospNum = ? "
                                     "AND ISNULL(RecordStatus,'') NOT IN ('S','R') and DATEDIFF(hh,RequestDate,getdate()) < 12"),
                      {hospNum})
                .Eof();
}

std::optional<OpenVisit> FirstOpenVisit(const QString& hospNum, bool withSiteFlag)
{
    db::Params args{hospNum};
    if (withSiteFlag)
        args.append(QStringLiteral("1"));
    db::ProcResult result = session::Db().Call(QStringLiteral("PATIENT_DATA..sp_Check_OPDRegistered"), args);
    if (result.rows.Eof())
        return std::nullopt;
    return OpenVisit{result.rows.Text(QStringLiteral("IdNum")), result.rows.Text(QStringLiteral("ERNum"))};
}

}  // namespace registration::data
