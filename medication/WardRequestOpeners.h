#pragma once
#include <QString>

#include "medication/WardRequestWindow.h"

// How the chart opens the request windows and their menu: each is loaded afresh, shown modally and
// unloaded when it closes; the opener then reloads its own request lists.
namespace medication {

// The medicine request window the switches choose: with a typed dosage, with the route, or the plain one.
void OpenPharmacyRequestEntry(bool vaPatient, const QString& idNum, const QString& hospNum, const ChartHeaderValues& chart);
void OpenSupplyRequestEntry(bool vaPatient, const ChartHeaderValues& chart);
// The pharmacy ("PH") or supplies (any other revenue) menu.
void OpenPharmacyMenu(bool vaPatient, const QString& idNum, const QString& hospNum, const QString& revenue,
                      const ChartHeaderValues& chart);

}  // namespace medication
