#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "session/shared/Stay.h"

class QTableWidget;

namespace orders {
class OrderBasketModel;
}

// How the chart opens the exam request entry window: the department, the caption, the visit and where
// accepted lines go. The window reads nothing of the chart's controls; the chart hands it these values
// before each showing.
namespace requests {

// The chart's visit as the request lines are priced and checked for it.
struct RequestVisit {
    QString IdNum;
    QString Room;
    bool VAPatient = false;  // the chart's VA flag, given at every opening
    QString RateClass;       // the rate letter the chart's header load set
    session::StayValues Stay;  // the chart's stay: its PhilHealth rate, status codes and doctor
};

// Where accepted lines go: the chart's order basket and its grid of the profiles' member exams (the
// same five columns as the window's own). A basket row taken off because a profile now holds it is given
// to untickBasketRow first, so the chart can untick the list line it came from.
struct ChartOrders {
    orders::OrderBasketModel* basket = nullptr;
    QTableWidget* profiles = nullptr;
    std::function<void(int row)> untickBasketRow;
};

// Opens frmRequest modally for the department ("LB", "XR", "US", "CT", "MI", "MR", "WC", or another
// section), under the caption.
void OpenRequestEntry(const QString& department, const QString& caption, const RequestVisit& visit,
                      const ChartOrders& chart);

// The amount the window gives a line of the department's exam and quantity for the visit as it stands now
// (quantity x the price at the line's rate letter); the chart prices its request-window rows again with it
// after a room transfer. nullopt when the code is no longer in the department's catalogue.
std::optional<QString> RequestRowPrice(const QString& department, const QString& examCode, const QString& quantity,
                                       const RequestVisit& visit);

}  // namespace requests
