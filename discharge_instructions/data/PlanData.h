#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "discharge_instructions/data/PlanTypes.h"
#include "session/shared/database/LoadedRecord.h"

namespace db {
class Connection;
}

// The statements of the home care plan and of the station's plan templates; each value is bound.
namespace discharge_instructions::data {

// The stored plan of a visit, every column, read under its row's update lock: read before the sheet reads what
// it shows, and by the save to compare; empty when none is stored.
modGlobals::LoadedRows PlanRow(const QString& idNum);
QList<QVariantMap> PlanStamp(db::Connection& conn, const QString& idNum);
void SaveHomeCarePlan(db::Connection& conn, const QVariantList& values);

// The station's templates whose description begins with the text as typed (its %, _ and [ are plain
// characters), active ones only, in the order read.
QList<PlanTemplate> SearchTemplates(db::Connection& conn, const QString& stationCode, const QString& prefix);
// Every template of the station, active or not, in the order read.
QList<PlanTemplate> StationTemplates(db::Connection& conn, const QString& stationCode);
// The template of that code; none when it is gone.
std::optional<PlanTemplate> TemplateByCode(db::Connection& conn, const QString& code);
// A template as stored, every column, read under its row's update lock; empty when it is gone.
modGlobals::LoadedRows TemplateRow(const QString& code);
QList<QVariantMap> TemplateStamp(db::Connection& conn, const QString& code);
void BuildTemplate(db::Connection& conn, const QVariantList& values);

}  // namespace discharge_instructions::data
