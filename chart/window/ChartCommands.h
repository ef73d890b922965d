#pragma once

// How the program reaches the chart: the Patient List's double click and procedure labels open it.
namespace chart {

// Installs the chart as the Patient List's chart opener.
void WireChartCommands();

}  // namespace chart
