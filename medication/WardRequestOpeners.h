#pragma once
#include <QString>

#include "medication/WardRequestWindow.h"

// How the chart opens the request windows: each is loaded afresh, shown modally and unloaded when it
// closes; the opener then reloads its own request lists.
namespace medication {

void OpenPharmacyRequestEntry(bool vaPatient, const QString& idNum, const QString& hospNum, const ChartHeaderValues& chart);
void OpenSupplyRequestEntry(bool vaPatient, const ChartHeaderValues& chart);

}  // namespace medication
