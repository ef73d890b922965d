#pragma once

// How the program reaches the result tab: its page and its x-ray loader plugged into the chart's hooks.
namespace results {

// Installs the result tab's page into the chart, with the chart's x-ray loader, and the page's share of
// the chart's header load and activation (after whatever else is plugged there).
void WireResultPages();

}  // namespace results
