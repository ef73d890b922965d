#include "er_record/record/SaveDerivation.h"

#include "er_record/record/DispositionLetters.h"

namespace er_record {

namespace {

// Which classification options count outside BRLO: 0 to 9, 10 with ShowReferredACC, 11 to 13 with
// ShowQ4VNNewERClass or at PRUNT.
bool ClassCounts(const DerivationInput& input, int k)
{
    if (k >= 0 && k <= 9)
        return true;
    if (k == 10)
        return input.ShowReferredACC;
    if (k >= 11 && k <= 13)
        return input.ShowQ4VNNewERClass || input.site == QLatin1String("PRUNT");
    return false;
}

}  // namespace

Derivation Derive(const DerivationInput& input)
{
    Derivation result;
    if (DispositionOnERClass(input.site)) {
        if (input.erClass >= 0)
            result.category = LetterOfOption(input.site, input.erClass);
        for (int position : input.procedures)
            result.classIds.append(QString::number(position));
        return result;
    }
    if (input.category >= 0)
        result.category = LetterOfOption(input.site, input.category);
    if (ClassCounts(input, input.erClass))
        result.classification = QString::number(input.erClass);
    return result;
}

}  // namespace er_record
