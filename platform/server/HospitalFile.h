#pragma once
#include <QString>
#include <functional>

// The embedded hospital's file on disk, as several workstations, possibly under different accounts of one
// group, share it: made whole or not at all, for the owner and the group alone, and refused when it cannot be the hospital.
namespace server::hospital_file {

// Throws DbError when the file at path is empty (0 bytes): a truncated or wrongly copied file is no hospital,
// and opening it would make it an empty one.
void RefuseEmpty(const QString& path);

// Takes from the file at path and its companions every right of accounts outside the owner and the group
// (0664 becomes 0660), as far as this account may: only a file's owner may change its rights, so another
// account of the group opens the file all the same, and the program's log says which file stays open to others.
void NarrowRights(const QString& path);

// Makes the file at path whole or not at all: build fills a new file beside it, which then takes the path
// unless another workstation's file took it first (that one is kept). New folders on the way and the file
// are for the owner and the group alone (0770, 0660). Throws DbError when the file cannot be made.
void CreateWhole(const QString& path, const std::function<void(const QString& buildPath)>& build);

}  // namespace server::hospital_file
