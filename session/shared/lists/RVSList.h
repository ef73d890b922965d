#pragma once

// The relative-value-scale pick list of the family's RVS look-up component.
namespace modGlobals {

// Shows the pick list of the RVS look-up that start-up made; the caller then reads the choice from the
// component. An error, a missing component included, shows the standard error box.
void ShowRVSList();

}  // namespace modGlobals
