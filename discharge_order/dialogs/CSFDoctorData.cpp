#include "discharge_order/dialogs/CSFDoctorData.h"

#include "platform/db/Connection.h"

namespace discharge_order::data {

QString PhilHealthNum(db::Connection& conn, const QString& doctorId)
{
    const db::Recordset rs = conn.Open(QStringLiteral("SELECT PhilHealthNum FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?"), {doctorId});
    return rs.Eof() ? QString() : rs.Text(QStringLiteral("PhilHealthNum"));
}

QDate PHICExpireDate(db::Connection& conn, const QString& doctorId)
{
    const db::Recordset rs = conn.Open(QStringLiteral("SELECT PHICExpireDate FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?"), {doctorId});
    return rs.Eof() ? QDate() : rs.Date(QStringLiteral("PHICExpireDate")).date();
}

}  // namespace discharge_order::data
