#pragma once

// Plugs the bedside dialogs into the chart's links: its second doctor box opens the doctors window, its
// button bar the height-and-weight, diet and precautions dialogs, each on the chart's header boxes.
namespace bedside {

void WireBedsideLinks();

}  // namespace bedside
