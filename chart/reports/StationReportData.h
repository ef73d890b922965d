#pragma once
#include <QString>

// The two staging procedures the station reports run before they open, as commands on the session
// connection outside any transaction, values bound. A database error reaches the caller.
namespace chart::data {

// The station's census of the day ("yyyy/mm/dd").
void StageCensusByStation(const QString& day, const QString& station);
// The station's discharged patients of the day ("mm/dd/yyyy").
void StageDischargeList(const QString& station, const QString& day);

}  // namespace chart::data
