#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "discharge_instructions/data/PlanTypes.h"

namespace db {
class Connection;
}

// The statements of the home care plan and of the station's plan templates; each value is bound.
namespace discharge_instructions::data {

// The stored plan of a visit as the server's procedure gives it, every column of the plan's own as text (not
// the template's title), for the save's guard; empty when none is stored.
QStringList PlanStamp(db::Connection& conn, const QString& idNum);
void SaveHomeCarePlan(db::Connection& conn, const QVariantList& values);

// The station's templates whose description begins with the text as typed (its %, _ and [ are plain
// characters), active ones only, in the order read.
QList<PlanTemplate> SearchTemplates(db::Connection& conn, const QString& stationCode, const QString& prefix);
// Every template of the station, active or not, in the order read.
QList<PlanTemplate> StationTemplates(db::Connection& conn, const QString& stationCode);
// The template of that code; none when it is gone.
std::optional<PlanTemplate> TemplateByCode(db::Connection& conn, const QString& code);
// A template as stored, every column as text, for the save's guard; empty when it is gone.
QStringList TemplateStamp(db::Connection& conn, const QString& code);
void BuildTemplate(db::Connection& conn, const QVariantList& values);

}  // namespace discharge_instructions::data
