#pragma once
#include <QHash>
#include <QString>
#include <QVariant>

#include "platform/reports/Layout.h"
#include "platform/reports/Template.h"

namespace db {
class Connection;
}

namespace reports {

// What a template is filled with: the two report texts, the parameter values by position (an invalid
// QVariant where a field got none) and a placed picture.
struct RenderInput {
    QString reportText1;
    QString reportText2;
    QVariantList values;
    QHash<QString, QVariantList> subreportValues;  // by the subreport's name in lower case
    std::optional<PlacedPicture> picture;
};

// Runs the template's queries on the connection and lays the report out. Database errors pass through.
Layout Render(const Template& definition, const RenderInput& input, db::Connection& connection);

// A value as a report prints it: "" for none, dates as MM/dd/yyyy, booleans as True/False; a format
// gives numbers ("0.00", "#,##0.00") or dates and times ("MM/dd/yyyy hh:mm AP").
QString FormatValue(const QVariant& value, const QString& format);

}  // namespace reports
