#pragma once
#include <memory>

namespace PersonFinder {
class clsPatientSearch;
}
namespace PersonRecords {
class Patient;
}

// A window that loads a patient loads him into records of its own, made for it by the family's factory and
// connected to the session's connection: what it loads, reads and saves there is never the record that
// another window has meanwhile loaded with another patient. Each throws DbError when the component cannot
// be made or connected.
namespace session {

std::shared_ptr<PersonFinder::clsPatientSearch> NewPatientSearch();
std::shared_ptr<PersonRecords::Patient> NewPatientRecord();

}  // namespace session
