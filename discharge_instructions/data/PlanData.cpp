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

// Every column of the row as text, but the one named `leftOut`.
QStringList RowTexts(const db::Recordset& rs, const QString& leftOut = {})
{
    QStringList texts;
    if (rs.Eof())
        return texts;
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (leftOut.isEmpty() || rs.FieldName(i).compare(leftOut, Qt::CaseInsensitive) != 0)
            texts << (rs.IsNull(rs.FieldName(i)) ? QStringLiteral("<null>") : rs.Text(i));
    return texts;
}

}  // namespace

QStringList PlanStamp(db::Connection& conn, const QString& idNum)
{
    // Read as the window reads the stored plan, through the server's own procedure, but only the plan's own
    // columns: the template's title beside them may be edited at any station without touching the plan.
    return RowTexts(conn.Call(QStringLiteral("STATION..NurseHomeCarePlan_Retrieve"), {idNum.trimmed()}).rows,
                    QStringLiteral("Description"));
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

QStringList TemplateStamp(db::Connection& conn, const QString& code)
{
    return RowTexts(conn.Open(QStringLiteral("SELECT TOP 1 * FROM STATION..tbHCPInterpretation WHERE Code = ?"), {code}));
}

void BuildTemplate(db::Connection& conn, const QVariantList& values)
{
    conn.Call(QStringLiteral("STATION..BuildHCP"), values);
}

}  // namespace discharge_instructions::data
