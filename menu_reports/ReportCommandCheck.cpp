#include "menu_reports/ReportCommandCheck.h"

#include <QDir>

#include "platform/db/ProcedureRegistry.h"
#include "platform/reports/TemplateFile.h"
#include "platform/reports/ReportError.h"

namespace menu_reports {

namespace {

// The kind of field a value must go to; nullopt where a text field or a date field both take it.
std::optional<reports::ParamType> FieldKind(const Value& value)
{
    if (value.kind == Value::Kind::IsShowAmount)
        return reports::ParamType::Boolean;
    if (value.kind == Value::Kind::Literal && value.literal.typeId() != QMetaType::QString)
        return reports::ParamType::Number;
    return std::nullopt;
}

QString KindName(reports::ParamType type)
{
    switch (type) {
    case reports::ParamType::Text: return QStringLiteral("text");
    case reports::ParamType::Number: return QStringLiteral("number");
    case reports::ParamType::Date: return QStringLiteral("date");
    case reports::ParamType::Boolean: return QStringLiteral("boolean");
    }
    return {};
}

void CheckFields(const QString& where, const QList<reports::ParameterField>& fields, const QList<Value>& values, QStringList& problems)
{
    if (fields.size() < values.size()) {
        problems << QStringLiteral("%1: %2 values for %3 parameter fields").arg(where).arg(values.size()).arg(fields.size());
        return;
    }
    for (int i = 0; i < values.size(); ++i) {
        const std::optional<reports::ParamType> wanted = FieldKind(values[i]);
        const reports::ParamType field = fields[i].type;
        const bool fits = wanted ? field == *wanted : (field == reports::ParamType::Text || field == reports::ParamType::Date);
        if (!fits)
            problems << QStringLiteral("%1: value %2 goes to %3, a %4 field").arg(where).arg(i + 1).arg(fields[i].name, KindName(field));
    }
}

void CheckOpening(const QString& control, const ReportOpening& opening, const QString& folder, QStringList& problems)
{
    const QString where = control + QStringLiteral(" ") + opening.file;
    reports::Template definition;
    try {
        definition = reports::ReadTemplateFile(QDir(folder).filePath(opening.file));
    } catch (const reports::ReportError& error) {
        problems << QStringLiteral("%1: %2").arg(where, QString::fromStdString(error.what()));
        return;
    }
    CheckFields(where, definition.main.parameters, opening.values, problems);
    for (const Subreport& subreport : opening.subreports) {
        const reports::Subreport* found = definition.FindSubreport(subreport.name);
        if (!found)
            problems << QStringLiteral("%1: no subreport %2").arg(where, subreport.name);
        else
            CheckFields(where + u'/' + subreport.name, found->body.parameters, subreport.values, problems);
    }
}

}  // namespace

QStringList ReportCommandProblems(const QList<ReportCommand>& rows, const QStringList& controls, const QString& reportsFolder,
                                  const db::ProcedureRegistry& procedures)
{
    QStringList problems;
    for (const ReportCommand& row : rows) {
        if (!controls.contains(row.control))
            problems << row.control + QStringLiteral(": no such control");
        CheckOpening(row.control, row.report, reportsFolder, problems);
        if (row.second)
            CheckOpening(row.control, *row.second, reportsFolder, problems);
        if (row.staging && !procedures.Find(row.staging->procedure))
            problems << QStringLiteral("%1: the server has no procedure %2").arg(row.control, row.staging->procedure);
    }
    return problems;
}

}  // namespace menu_reports
