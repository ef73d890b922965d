#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "components/Component.h"

// The family's components over the session: made by ProgID at start-up in a fixed order, set up and
// connected in a fixed chain, and released at shutdown in a fixed order.
namespace session {

// Makes the component of that ProgID. When it cannot be made: "Cannot create object " + ProgID +
// ". Register this DLL." (information icon, "Notification"), then the program ends at once (ProgramEnd).
std::shared_ptr<components::Component> CreateComponentOrEnd(const QString& progId);
// The message and the end, for a ProgID that gave nothing usable.
[[noreturn]] void EndForMissingComponent(const QString& progId);

template <class T>
std::shared_ptr<T> CreateComponentOrEnd(const QString& progId)
{
    auto made = std::dynamic_pointer_cast<T>(CreateComponentOrEnd(progId));
    if (!made)
        EndForMissingComponent(progId);  // a component of the wrong kind is as good as none
    return made;
}

// Makes every component into its program-wide reference, in start-up order. afterRVS runs between
// the RVS look-up and the histopathology form (where start-up takes the CF4 entry).
void CreateFamilyComponents(const std::function<void()>& afterRVS = {});

// The code search's set-up: MTS server, pick-list mode, its classes, the connection, the hospital's name.
void SetUpCodeSearch();

// The connection chain: each link runs only when the one before it answered true; a link that answers
// false ends the chain silently. connectionString is read afresh for each link.
void ConnectFamilyComponents(const std::function<QString()>& connectionString);

// Limits the code search's doctor lists to affiliated doctors when switch SearchAffiliatedOnly is on.
// Errors are ignored.
void GetAffiliatedOnly(bool flag);

// Shutdown: the ward-task lists' Class_Terminate, each released after its call.
void TerminateWardTasks();
// Shutdown: the references released in their order; releaseCurrentUser runs in the login component's place.
void ReleaseFamilyComponents(const std::function<void()>& releaseCurrentUser);
// Shutdown: the histopathology form, when switch EnableCytologyButton is on.
void ReleaseHistopathRequestForm();

}  // namespace session
