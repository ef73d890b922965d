#include "discharge_order/rules/CaseRateTagging.h"

#include "discharge_order/rules/CaseRateFigures.h"

namespace discharge_order {

namespace {

const QString kCaseRate1 = QStringLiteral("Case Rate1 Doctor:");
const QString kAttending = QStringLiteral("Attending Doctor:");

}  // namespace

TaggingResult ApplyTagChoice(const QList<TaggedRow>& rows, int clicked, TagChoice choice, bool clickedAllowsSecond)
{
    TaggingResult result;
    for (const TaggedRow& row : rows)
        result.Tags << row.Tag;
    result.FeeCaseType = QList<int>(rows.size(), 0);
    if (clicked < 0 || clicked >= rows.size())
        return result;
    const CaseRateTag was = rows[clicked].Tag;
    using Grid2 = TaggingResult::Grid2;

    switch (choice) {
    case TagChoice::First:
        if (was != CaseRateTag::First)
            result.CaseRate1Amounts = AmountsCleared::Every;
        if (was == CaseRateTag::Second) {
            result.CaseRate2Grid = Grid2::Disabled;
            result.CaseRate2Amounts = AmountsCleared::Every;
        }
        result.Case1Caption = kCaseRate1;
        for (int row = 0; row < rows.size(); ++row) {
            if (row == clicked) {
                result.Tags[row] = CaseRateTag::First;
                result.FeeCaseType[row] = 1;
            } else if (rows[row].Tag != CaseRateTag::Second) {
                result.Tags[row] = CaseRateTag::None;
                result.FeeCaseType[row] = rows[row].HasCode ? 1 : 0;
            }
        }
        break;
    case TagChoice::Second:
        // Refused, the walk stops at the clicked row: an existing second case rate above or below keeps its tag.
        if (!clickedAllowsSecond) {
            result.Refused = true;
            return result;
        }
        if (was != CaseRateTag::Second) {
            result.CaseRate2Grid = Grid2::Enabled;
            result.CaseRate2Amounts = AmountsCleared::Every;
        }
        if (was == CaseRateTag::First) {
            result.Case1Caption = kAttending;
            result.CaseRate1Amounts = AmountsCleared::Every;
        }
        for (int row = 0; row < rows.size(); ++row) {
            if (row == clicked) {
                result.Tags[row] = CaseRateTag::Second;
                result.FeeCaseType[row] = 2;
            } else if (rows[row].Tag != CaseRateTag::First) {
                result.Tags[row] = CaseRateTag::None;
                result.FeeCaseType[row] = rows[row].HasCode ? 1 : 0;
            }
        }
        break;
    case TagChoice::Untag:
        if (was == CaseRateTag::First) {
            result.Case1Caption = kAttending;
            result.CaseRate1Amounts = AmountsCleared::FirstRow;
        } else if (was == CaseRateTag::Second) {
            result.CaseRate2Grid = Grid2::Disabled;
            result.CaseRate2Amounts = AmountsCleared::FirstRow;
        }
        result.Tags[clicked] = CaseRateTag::None;
        result.FeeCaseType[clicked] = 1;
        break;
    }
    return result;
}

MenuItems MenuItemsFor(bool hideCaseRateOptions, const CodedRow& row)
{
    MenuItems items;
    items.FirstCaseRate = items.SecondCaseRate = !hideCaseRateOptions && HasCaseRate(row);
    items.Untag = row.Tag != CaseRateTag::None;
    items.EditICD = !row.ICD.trimmed().isEmpty();
    items.EditRVS = !row.RVS.trimmed().isEmpty();
    return items;
}

CaseRateTotals ComputeTotals(const QList<CodedRow>& rows)
{
    CaseRateTotals totals;
    for (const CodedRow& row : rows) {
        if (row.Tag == CaseRateTag::None)
            continue;
        const qint64 professional = FeeAmountOf(row.ProfessionalFee);
        (row.Tag == CaseRateTag::First ? totals.MinimumCaseRate1PF : totals.MinimumCaseRate2PF) = professional;
        totals.HospitalFee += FeeAmountOf(row.HospitalFee);
        totals.ProfessionalFee += professional;
    }
    return totals;
}

}  // namespace discharge_order
