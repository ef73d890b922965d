#pragma once

namespace nursing {

// How a save or delete of a record another workstation may also touch ended.
enum class WriteOutcome {
    Done,
    NotAuthor,         // only the record's author may, and the user is not: nothing written
    ChangedElsewhere,  // the record is gone or no longer what was loaded: nothing written
    Duplicate,         // a record for the same key was added meanwhile: nothing written
};

}  // namespace nursing
