#pragma once
#include <QFileInfo>
#include <QStringList>

#include "platform/reports/Layout.h"
#include "platform/reports/Recording.h"

// Reports as the tests compare them: an opening in one line, its values with their kinds.
namespace report_lines {

// A value as handed over: a number as "#1", a Boolean as "True" or "False", a text as it stands.
inline QString ValueText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double: return u'#' + value.toString();
    default: return value.toString();
    }
}

inline QString Values(const QVariantList& values)
{
    QStringList texts;
    for (const QVariant& value : values)
        texts << ValueText(value);
    return u'[' + texts.join(u',') + u']';
}

// "File.RPT[v1,v2]+Sub[v] "Title" viewer 125": template, values, subreports, caption, window kind, zoom.
inline QString Line(const reports::Opening& opening)
{
    QString line = QFileInfo(opening.name).fileName() + Values(opening.values);
    for (const auto& [name, values] : opening.subreports)
        line += u'+' + name + Values(values);
    const char* shown = opening.outcome == reports::Opening::Outcome::Shown        ? "viewer"
                        : opening.outcome == reports::Opening::Outcome::ShownModal ? "sheet"
                        : opening.outcome == reports::Opening::Outcome::Printed    ? "printed"
                                                                                   : "opened";
    return line + QStringLiteral(" \"%1\" %2 %3").arg(opening.caption, QLatin1String(shown)).arg(opening.zoom);
}

// The rows the report's tables print.
inline int RowCount(const reports::Layout& layout)
{
    int rows = 0;
    for (const reports::LayoutItem& item : layout.items)
        rows += item.kind == reports::LayoutItem::Kind::Row ? 1 : 0;
    return rows;
}

}  // namespace report_lines
