#pragma once
#include <QList>
#include <QString>

#include "session/pricing/PriceLookups.h"

namespace itemgrid {
class ItemGridModel;
}
namespace orders {
struct OrderRow;
}

// The decisions of the exam request entry window (frmRequest) that need no widget: its columns, which of
// them the cursor skips per department, the quantity limit, the line's rate letter and how an accepted
// line becomes a row of the chart's order basket.
namespace requests {

// The request grid's columns.
enum RequestColumn {
    kReqNumber = 0,
    kReqCode = 1,
    kReqDescription = 2,
    kReqQty = 3,
    kReqAmount = 4,
    kReqSection = 5,
    kReqStat = 6,
    kReqRemarks = 7,
    kReqSpecimen = 8,
    kReqTransplant = 9,
    kReqDialysis = 10,
    kReqAMPickUp = 11,
    kReqPortableMachine = 12,
    kReqReason = 13,
    kReqUnused = 14,
    kReqIncludePreviousSample = 15,
    kReqColumns = 16,
};

// Laboratory, x-ray and ultrasound lines may take a quantity above 1, up to the exam's maximum.
bool TakesQuantity(const QString& dept);
// The columns the cursor skips: description, amount and section always; the quantity unless the
// department takes quantities and the last exam looked up allows more than 1; STAT when it is preset.
QList<int> RequestSkipColumns(const QString& dept, bool quantityOpen, bool statPreset);
// The exam's maximum quantity from its department's catalogue (1 for other departments).
double MaxQuantity(const QString& dept, const QString& examCode);
// "Quantity should be > 0 and <=  5." for a maximum of 5: the maximum is written after a blank of its own.
QString QuantityRefusal(double maximum);

// The rate letter of a request line: the visit's emergency rate letter, "H" for an HMO account with
// EnableERHMORate.
QString RequestLineLetter(const pricing::PriceSwitches& switches, const pricing::PriceLookups& lookups,
                          const QString& IdNum);

// The order basket row of an accepted request line of the department.
orders::OrderRow AcceptedRow(const QString& dept, const itemgrid::ItemGridModel& grid, int row);
// The first line (from line 1 to the one before the last, the entry line) without a reason of procedure
// where the department needs one at the site; 0 when none lacks it.
int LineLackingReason(const QString& dept, const QString& siteCode, bool requireRadioReason,
                      const itemgrid::ItemGridModel& grid);

}  // namespace requests
