#include "discharge_instructions/data/PlanData.h"

#include "platform/db/Connection.h"

namespace discharge_instructions::data {

namespace {

const QString kTemplateColumns = QStringLiteral(
    "SELECT Code, Description, CASE WHEN Status = 1 THEN 'ACTIVE' ELSE 'INACTIVE' END AS Status, ActivityLevel, DietInstruction, "
    "Treatment, WhatToObserve, Consideration FROM STATION..tbHCPInterpretation ");

QList<PlanTemplate> Templates(db::Recordset rs)
{
    QList<PlanTemplate> templates;
    for (; !rs.Eof(); rs.MoveNext())
        templates.append({rs.Text(0), rs.Text(1), rs.Text(2), rs.Text(3), rs.Text(4), rs.Text(5), rs.Text(6), rs.Text(7)});
    return templates;
}

}  // namespace

modGlobals::LoadedRows PlanRow(const QString& idNum)
{
    return {QStringLiteral("STATION..tbNurseHomeCarePlan"), QStringLiteral("IDNum = ?"), {idNum.trimmed()}, {}, {}, {}, true};
}

QList<QVariantMap> PlanStamp(db::Connection& conn, const QString& idNum)
{
    return modGlobals::StoredRows(conn, PlanRow(idNum));
}

void SaveHomeCarePlan(db::Connection& conn, const QVariantList& values)
{
    conn.Call(QStringLiteral("STATION..Save_Nurse_HomeCarePlan"), values);
}

QList<PlanTemplate> SearchTemplates(db::Connection& conn, const QString& stationCode, const QString& prefix)
{
    // The typed text is a prefix, never a pattern: its own %, _ and [ match only themselves.
    QString escaped = prefix;
    escaped.replace(QLatin1Char('!'), QStringLiteral("!!")).replace(QLatin1Char('%'), QStringLiteral("!%"))
        .replace(QLatin1Char('_'), QStringLiteral("!_")).replace(QLatin1Char('['), QStringLiteral("!["));
    return Templates(conn.Open(kTemplateColumns + QStringLiteral("WHERE StationID = ? AND Description LIKE ? ESCAPE '!' AND Status = 1"),
                               {stationCode, escaped + QLatin1Char('%')}));
}

QList<PlanTemplate> StationTemplates(db::Connection& conn, const QString& stationCode)
{
    return Templates(conn.Open(kTemplateColumns + QStringLiteral("WHERE StationID = ?"), {stationCode}));
}

std::optional<PlanTemplate> TemplateByCode(db::Connection& conn, const QString& code)
{
    const QList<PlanTemplate> found = Templates(conn.Open(kTemplateColumns + QStringLiteral("WHERE Code = ?"), {code}));
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

modGlobals::LoadedRows TemplateRow(const QString& code)
{
    return {QStringLiteral("STATION..tbHCPInterpretation"), QStringLiteral("Code = ?"), {code}, {}, {}, {}, true};
}

QList<QVariantMap> TemplateStamp(db::Connection& conn, const QString& code)
{
    return modGlobals::StoredRows(conn, TemplateRow(code));
}

void BuildTemplate(db::Connection& conn, const QVariantList& values)
{
    conn.Call(QStringLiteral("STATION..BuildHCP"), values);
}

}  // namespace discharge_instructions::data
