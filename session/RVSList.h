#pragma once

// The relative-value-scale pick list of the family's RVS look-up component.
namespace modGlobals {

// What ShowRVSList needs of the RVS look-up component: showing its pick list. After List the caller reads
// the choice (code, description, points) from the component itself.
class RVSPickList {
public:
    virtual ~RVSPickList() = default;
    virtual void List() = 0;
};

// The component start-up made, or none; whoever sets it keeps it alive until it sets none again.
void SetRVSLookup(RVSPickList* component);

// Shows the component's pick list. An error, no component included, shows the standard error box.
void ShowRVSList();

}  // namespace modGlobals
