#pragma once
#include <QString>

namespace Quorix_User {

// The hospital facts the family's classes share (clsHospInfo).
struct HospInfo {
    // Format picture for hospital numbers; empty when numbers are shown as they are.
    QString HospNumFormat;
};

}  // namespace Quorix_User
