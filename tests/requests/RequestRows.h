#pragma once
#include <QDateTime>
#include <QString>
#include <QVariantList>

#include "platform/db/Connection.h"

// A medicine or supply request as the request windows send it: the 23 values, the department's code at
// position 10; answers the RequestNum the server gave it.
inline QString SendSupplyRequest(db::Connection& conn, const QString& revenueId, const QString& idNum, const QString& code,
                                 const QString& description, double quantity, const QDateTime& when, const QString& nurse,
                                 const QString& dosage = {})
{
    const QVariantList values{
        QStringLiteral("100001"), idNum, QStringLiteral("O"), code, QStringLiteral("25"), QString::number(quantity), dosage,
        QStringLiteral(" "), when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")), revenueId, QStringLiteral("D001"),
        QStringLiteral(" "), nurse, QStringLiteral("FOR THE WARD"), description, QStringLiteral("ER"), QStringLiteral("Y"),
        QString(), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), 0, QStringLiteral("GARCIA, MARIA")};
    return conn.Call(QStringLiteral("STATION..Nurse_AppendNurseLogBook"), values).rows.Text(QStringLiteral("RequestNum"));
}
