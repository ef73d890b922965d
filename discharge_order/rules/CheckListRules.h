#pragma once
#include <QString>

// The billing checklist's marks and what they do to the order's remarks. Items 1 to 5 are remark items:
// while one is pending its description belongs in the remarks, so billing reads it with the order.
namespace discharge_order {

// The mark a status shows: "0" not marked, "1" pending, anything else done.
enum class CheckMark { Unchecked, Crossed, Checked };
CheckMark MarkOfStatus(const QString& status);

struct CheckListClick {
    QString Status;
    QString Remarks;
};
// A click on an item: a pending one becomes done and its description leaves the remarks (every exact
// occurrence); any other becomes pending and its description is added after a blank. Both trim the
// remarks; items other than 1 to 5 leave them as they are.
CheckListClick ToggleCheckListItem(const QString& status, int itemNumber, const QString& description, const QString& remarks);

// The remarks after an item is loaded: an order opened without remarks takes the description of its first
// pending item 4 or 5.
QString RemarksAfterLoading(const QString& status, int itemNumber, const QString& description, const QString& remarks);

}  // namespace discharge_order
