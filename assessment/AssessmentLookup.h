#pragma once
#include <QString>

#include "charges/lookup/ItemLookup.h"
#include "session/pricing/RateRules.h"

// What the assessment windows' item entry shares: the visit their prices are worked for, the start of
// their look-up variant, and their questions.
namespace assessment {

class AssessmentHeader;

// The header's visit: an ER or out-patient visit ("O") or an admission ("I"), never priced as VA.
pricing::PricedVisit AssessmentVisit(const AssessmentHeader& header);
// The look-up variant with the header's visit given to the drug search where drugs are priced by room class.
charges::ItemLookupVariant AssessmentLookupVariant(const AssessmentHeader& header);
// A Yes/No question whose default is No; true for Yes.
bool AskedYes(const QString& question);

}  // namespace assessment
