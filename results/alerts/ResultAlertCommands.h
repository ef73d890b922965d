#pragma once

namespace results {

// Wires the main window's result alerts to their windows: the panic list (button and box), the abnormal
// results, the verified results, the results to release ("L"), the received list on the menu, and the
// three radiology examination inquiries.
void WireResultAlertWindows();

}  // namespace results
