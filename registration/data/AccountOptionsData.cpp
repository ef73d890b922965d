#include "registration/data/AccountOptionsData.h"

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

namespace registration::data {

QStringList AccreditedDoctors(const QString& accountNumber)
{
    QStringList names;
    db::Recordset rs =
        session::Db().Call(QStringLiteral("BUILD_FILE..Bui_GetDoctors_UnderInsurance"), {accountNumber}).rows;
    for (; !rs.Eof(); rs.MoveNext())
        names.append(rs.Text(QStringLiteral("Doctor Name")));
    return names;
}

std::optional<QString> PhilHealthMemberNumber(const QString& lastName, const QString& firstName,
                                              const QString& middleName)
{
    db::Recordset rs = session::Db().Open(QStringLiteral("SELECT MemberNumber FROM MEDICARE..tbMedMember "
                                                         "WHERE LastName = ? AND FirstName = ? AND MiddleName = ?"),
                                          {lastName, firstName, middleName});
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(0);
}

}  // namespace registration::data
