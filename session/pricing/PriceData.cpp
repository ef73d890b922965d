#include "session/pricing/PriceData.h"

#include "platform/db/Connection.h"
#include "session/checks/ValueConversions.h"
#include "session/core/ProgramState.h"

namespace pricing::data {

namespace {

Price FirstPrice(db::Recordset rs, const QString& column)
{
    if (rs.Eof() || rs.Value(column).isNull())
        return Price::None();
    return Price::Of(modGlobals::checks::NumberOrFail(rs.Value(column)));
}

}  // namespace

Price ExamAmount(const QString& revenueId, const QString& rateClass, const QString& examCode)
{
    return FirstPrice(session::Db().Call(QStringLiteral("STATION..Nurse_GetExamAmount"), {revenueId, rateClass, examCode}).rows,
                      QStringLiteral("Amount"));
}

Price CompanyPrice(const QString& itemCode, const QString& locationId)
{
    return FirstPrice(session::Db().Call(QStringLiteral("Inventory..sp_Get_CompanyPrice"), {itemCode, locationId}).rows,
                      QStringLiteral("CompanyPrice"));
}

bool IsCompanyAccount(const QString& IdNum)
{
    // An empty (NULL) account is not the patient's own number: such a visit takes the company price. The
    // values are compared here as exact texts, not by the server's collation.
    const bool visit = IdNum.trimmed().endsWith(QLatin1Char('B'));
    const db::Recordset rs = session::Db().Open(
        visit ? QStringLiteral("SELECT ISNULL(HospNum, '') AS HospNum, ISNULL(AccountNum, '') AS AccountNum, 'NN' AS MedicareType "
                               "FROM Patient_data..tboutpatient WHERE IdNum = ?")
              : QStringLiteral("SELECT ISNULL(HospNum, '') AS HospNum, ISNULL(AccountNum, '') AS AccountNum, "
                               "ISNULL(MedicareType, '') AS MedicareType FROM Patient_data..tbpatient WHERE IdNum = ?"),
        {IdNum});
    return !rs.Eof() && (rs.Text(QStringLiteral("AccountNum")) != rs.Text(QStringLiteral("HospNum")) ||
                         rs.Text(QStringLiteral("MedicareType")) != QLatin1String("NN"));
}

std::optional<QString> AdmissionTypeOf(const QString& IdNum)
{
    db::Recordset rs = session::Db().Open(
        QStringLiteral("SELECT ISNULL(AdmissiontypeID, '') AS AdmissiontypeID FROM Patient_data..tbPatient2 WHERE idnum = ?"),
        {IdNum});
    if (rs.Eof())
        return std::nullopt;
    return rs.Text(QStringLiteral("AdmissiontypeID")).trimmed();
}

QString AdmissionTypeMarkUpText()
{
    db::Recordset rs = session::Db().Open(QStringLiteral("SELECT Markup FROM Station..tbCoMarkUp"));
    return rs.Eof() ? QString() : rs.Text(QStringLiteral("Markup"));
}

}  // namespace pricing::data
