#pragma once
#include <functional>
#include <initializer_list>
#include <utility>

#include "session/itemgrid/ItemGridPolicy.h"

// The assessment grids: what a patient is to pay at the cashier (department, item, quantity, unit price,
// amount) and the hidden columns the save writes with them. The cash and the clinical departments' grids
// share their columns 0 to 14 and their rules; the clinical one adds the specimen, the remarks and the
// mark-up text of a line, and keeps its fixed-rate flag last.
namespace itemgrid {

namespace cashassessment {

enum Column {
    Number,          // line number
    Department,      // revenue code, one of the window's department list
    ItemCode,        // item, service or doctor code, resolved by Enter
    Description,     // filled by the look-up, never typed
    Quantity,
    UnitPrice,       // open on doctors' fee lines, lines without a fixed rate, or everywhere by setting
    Amount,          // always computed
    Location,        // inventory location of a drug or supply line
    ARCode,          // accounts-receivable code of the department
    Unused,
    BasePrice,       // the price the look-up gave; a typed unit price may not go below it
    OxygenFlag,      // "1" on an oxygen line priced from its tank reading
    InitialReading,  // tank readings (PSI) and tank number of an oxygen line
    LastReading,
    TankNumber,
    FixedRate,       // "N" opens the unit price for typing
    Count
};

}  // namespace cashassessment

namespace clinicalassessment {

enum Column {
    Number,
    Department,
    ItemCode,
    Description,
    Quantity,
    UnitPrice,
    Amount,
    Location,        // inventory location of a drug or supply line
    Emptied,         // emptied on every resolved line
    StatAnswer,      // the line's own answer to "Is it Stat/Holiday?", "Y" or "N"
    Unused10,
    OxygenFlag,      // "1" on an oxygen line priced from its tank reading
    InitialReading,
    LastReading,
    TankNumber,
    Specimen,        // the lab specimen the remarks dialog chose
    Remarks,         // the line's remarks for the department
    MarkUpText,      // the mark-up as the mark-up dialog gave it
    FixedRate,       // "N" opens the unit price for typing
    Count
};

}  // namespace clinicalassessment

// The settings that shape the grid, as the window has them when it loads.
struct CashAssessmentOptions {
    bool IsShowAmount = false;       // unit price and amount shown
    bool isAllowEditAmount = false;  // the unit price is open on every line
    int AssessmentMaxItems = 0;      // most lines; 0 no limit
};
CashAssessmentOptions CurrentCashAssessmentOptions();

// Enter's work in the item, quantity and unit-price columns.
struct CashAssessmentWork {
    std::function<Entry(ItemEntryGrid&)> item;
    std::function<Entry(ItemEntryGrid&)> quantity;
    std::function<Entry(ItemEntryGrid&)> unitPrice;
};

// The heading format and the prompts of columns 1, 2 and 4 every assessment grid shows.
extern const QString kAssessmentFormat;
QHash<int, QString> AssessmentPrompts();

// Gives each column its Enter work; a column without work (an empty function) gets none.
void AddEnterWork(Policy& policy, std::initializer_list<std::pair<int, std::function<Entry(ItemEntryGrid&)>>> work);

// The options are read when the policy asks, so a window that reloads its settings needs no new policy.
Policy CashAssessmentPolicy(std::function<CashAssessmentOptions()> options, const CashAssessmentWork& work);
// The clinical departments' grid: a line is complete when its department, item, quantity, unit price and
// amount all hold text; the amount's prompt is its own.
Policy ClinicalAssessmentPolicy(std::function<CashAssessmentOptions()> options, const CashAssessmentWork& work);

// The unit price of the line may be typed: a doctor's fee ("MD" as stored), a line without a fixed rate
// (the flag in fixedRateColumn), or any line when amounts may be edited.
bool CashUnitPriceOpen(const ItemGridModel& grid, int row, const CashAssessmentOptions& options,
                       int fixedRateColumn = cashassessment::FixedRate);
// The column whose Enter ends the line.
// The clinical line ends on its unit price when the price may be typed there, whatever amounts show.
int ClinicalLineEndColumn(const ItemGridModel& grid, int row, const CashAssessmentOptions& options);
int CashLineEndColumn(const ItemGridModel& grid, int row, const CashAssessmentOptions& options,
                      int fixedRateColumn = cashassessment::FixedRate);

}  // namespace itemgrid
