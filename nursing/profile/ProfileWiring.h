#pragma once

namespace nursing {

// Plugs the profile (tab 5) and clinical-summary (tab 6) pages and their load-time steps into the chart.
void WireProfilePages();

}  // namespace nursing
