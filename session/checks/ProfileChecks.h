#pragma once
#include <QString>
#include <functional>

class QListWidget;
class QTableWidget;

namespace orders {
class OrderLines;
}

// Laboratory profiles on an order. The profile-member grid collects, one row per member exam, the members
// of every profile put on the order: column 1 exam code, 2 exam name, 3 profile code, 4 profile name. The
// order grid holds the exams about to be requested, their code in the column the caller names (1 in the
// request window's entry grid, 2 in the chart's order list, whose columns 10 and 11 hold the laboratory
// list entry a row was picked from and its position). Rows are the grids' rows (their headers are not
// rows); an empty grid keeps one row whose column 1 is empty.
//
// The chart's laboratory list and the request window use them in this order: GetExamProfileList for the
// exam picked; for a profile, WarnExamInOrderedProfile and, when it warns, RemoveProfileExamsFromOrder;
// for any other exam WarnExamInProfile, and the exam is refused when it warns.
namespace modGlobals {

// Empties the profile-member grid to its one empty row, with the member columns' headings and widths.
void SetUpProfileGrid(QTableWidget& profileMembers);
// Adds the profile's members to the profile-member grid (into its empty first row, then at the end);
// True when the exam is a profile. The grid is never cleared here.
bool GetExamProfileList(const QString& examCode, QTableWidget& profileMembers);
// True, after a warning, when an exam on the order is a member of a profile on the order.
bool WarnExamInOrderedProfile(const QTableWidget& profileMembers, const QTableWidget& order, int codeColumn);
// Takes every exam that is a member of a profile on the order off the order; the only exam left is blanked
// instead. A member picked from the chart's laboratory list (codeColumn 2) goes back to the end of
// laboratoryList, when one is given.
void RemoveProfileExamsFromOrder(const QTableWidget& profileMembers, QTableWidget& order, int codeColumn,
                                 QListWidget* laboratoryList = nullptr);
// The same over any order lines (the chart's basket, the request window's grid through TableOrderLines).
// Before a member's row goes, beforeRemove gets it, so the caller can untick the list line it came from.
bool WarnExamInOrderedProfile(const QTableWidget& profileMembers, const orders::OrderLines& order, int codeColumn);
void RemoveProfileExamsFromOrder(const QTableWidget& profileMembers, orders::OrderLines& order, int codeColumn,
                                 const std::function<void(int row)>& beforeRemove);
// True, after a warning, when the exam is a member of a profile already on the order.
bool WarnExamInProfile(const QString& examCode, const QTableWidget& profileMembers);

}  // namespace modGlobals
