#pragma once
#include <sys/types.h>

// The embedded hospital's file, its companions and the folders made for it belong to the workstations of
// one group and to no other account: the file holds every patient's record and the access-code hashes, and
// whoever may open it may also take locks that hold up every save.
namespace db {

constexpr mode_t kSharedFileMode = 0660;
constexpr mode_t kSharedFolderMode = 0770;

}  // namespace db
