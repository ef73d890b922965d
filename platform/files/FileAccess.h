#pragma once
#include <QString>

// Why this account cannot read a file: "it is missing", "it is not a file", "its rights do not let this
// account read it", or the system's reason when opening it fails; empty when it can be read.
//
// The rights are judged by the file's owner, group and permission bits against this account's user and
// groups, as they apply to every account alike: a file whose rights let no one read it counts as unreadable
// even to an account whose privileges would open it anyway.
QString WhyUnreadable(const QString& path);
