#pragma once
#include <QString>

#include <optional>

#include "requests/entry/RequestEntry.h"
#include "session/orders/DepartmentLists.h"
#include "session/pricing/Price.h"

namespace orders {
class CatalogueListModel;
class OrderBasketModel;
}  // namespace orders

// How the chart opens a department's exam picker (audiometry, CT scan, heart station, nuclear medicine,
// physical therapy, pulmonary, neurology). A picker reads nothing of the chart's controls: the chart hands
// it the visit and where its rows go before every showing.
namespace requests {

// The chart's visit, as the picker checks and prices its exams (audiometry prices nothing and ignores the
// VA flag); the same visit the request window is handed.
using PickerVisit = RequestVisit;

// Where the picker's rows go (the chart's order basket) and the chart's other-departments list, whose
// line for the department the picker unticks when it closes.
struct PickerOrders {
    orders::OrderBasketModel* basket = nullptr;
    orders::CatalogueListModel* departmentLines = nullptr;
};

// Shows the department's picker modally for the chart's department line. The picker keeps its ticks
// between showings, until the chart refills its list.
void OpenExamPicker(orders::DepartmentList list, const QString& departmentLine, const PickerVisit& visit,
                    const PickerOrders& orders);
// Closes every picker (the chart's exit); the next opening loads a fresh window over the same list.
void UnloadExamPickers();

// The price a picker gives an exam of its department for the visit at the patient's rate letter; the
// chart prices its picker rows again with it after a room transfer. nullopt when no picker lists under
// listName (the basket row's LIST).
std::optional<pricing::Price> PickerExamPrice(const QString& listName, const PickerVisit& visit, const QString& department,
                                              const QString& examCode);

}  // namespace requests
