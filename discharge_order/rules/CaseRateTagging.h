#pragma once
#include <QList>
#include <QString>

#include "discharge_order/rules/OrderRows.h"

// The PhilHealth case-rate tags of the final diagnoses as rules over the rows: what a choice of the
// grid's pop-up menu does to the tags, to the rows' fees and to the doctors' grids; which items the menu
// offers; and the totals and minimum doctors' fees the tags make.
namespace discharge_order {

enum class TagChoice { First, Second, Untag };

struct TaggedRow {
    CaseRateTag Tag = CaseRateTag::None;
    bool HasCode = false;  // an ICD or an RVS code
};

// What a case-rate doctors' grid loses: nothing, the first doctor's amount, or every amount.
enum class AmountsCleared { None, FirstRow, Every };

struct TaggingResult {
    bool Refused = false;  // a second case rate the clicked row's package does not allow: nothing changes
    QList<CaseRateTag> Tags;
    // Per row, the case type whose fees the row shows now (1 or 2), or 0 to keep its fee cells.
    QList<int> FeeCaseType;
    AmountsCleared CaseRate1Amounts = AmountsCleared::None;
    AmountsCleared CaseRate2Amounts = AmountsCleared::None;
    enum class Grid2 { Unchanged, Enabled, Disabled } CaseRate2Grid = Grid2::Unchanged;
    QString Case1Caption;  // the first case rate's doctors' caption; empty leaves it
};

// The menu's choice on the clicked row. At most one row carries each tag afterwards; a first case rate
// leaves the second where it is and the reverse; a refused second case rate changes nothing.
TaggingResult ApplyTagChoice(const QList<TaggedRow>& rows, int clicked, TagChoice choice, bool clickedAllowsSecond);

// The items of the pop-up menu for a row.
struct MenuItems {
    bool FirstCaseRate = false;
    bool SecondCaseRate = false;
    bool Untag = false;
    bool EditICD = false;
    bool EditRVS = false;
};
MenuItems MenuItemsFor(bool hideCaseRateOptions, const CodedRow& row);

// The tagged rows' totals: the hospital's and the doctors' fees, and the doctors' minimum of each case
// rate (the last row of a tag sets it). Cells are read without their commas, by their leading number.
struct CaseRateTotals {
    qint64 MinimumCaseRate1PF = 0;
    qint64 MinimumCaseRate2PF = 0;
    qint64 HospitalFee = 0;
    qint64 ProfessionalFee = 0;
};
CaseRateTotals ComputeTotals(const QList<CodedRow>& rows);

}  // namespace discharge_order
