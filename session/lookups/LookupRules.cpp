#include "session/lookups/LookupRules.h"

#include <cstring>
#include <stdexcept>

namespace modGlobals {

namespace {

using E = LookupErrors;
constexpr const char* kEmpty = "";
constexpr const char* kFalse = "False";

const std::array<LookupRule, kLookupCount> kRules = {{
    // Identity, names and numbers.
    {"GetPatientFullName", E::Caller, kEmpty},
    {"GetPatientSex", E::Caller, kEmpty},
    {"GetOldHospNum", E::Silent, kEmpty},
    {"GetActiveHospNum", E::Caller, kEmpty},
    {"ERMasterExists", E::Caller, kFalse},
    // Visit and account state.
    {"IsAccountClosed", E::Caller, kFalse},
    {"IsERCashBasis", E::Caller, kFalse},
    {"GetPatientAccountInfo", E::Ignored, kEmpty},
    {"IsOwnAccount", E::Box, kFalse},
    {"HasLOAAndApprovalNo", E::Caller, kFalse},
    {"GetInpatientAccount", E::Box, kEmpty},
    {"HasPendingAdmittingCommunication", E::Box, kFalse},
    {"IsForReceivableUpdate", E::Caller, kFalse},
    {"GetHowAdmittedText", E::Box, kEmpty},
    {"GetPatientsMedFlag", E::Caller, kFalse},
    // Payer and class.
    {"CheckIfHMO", E::Box, kFalse},
    {"IsVAAccount", E::Box, kFalse},
    {"IsValidPHICPatient", E::Box, kFalse},
    {"IsInternationalPatient", E::Box, kFalse},
    {"IsSeniorCitizen", E::Caller, kFalse},
    {"IsCompanyClassS", E::Caller, kFalse},
    {"GetPatientClass", E::Silent, kEmpty},
    {"GetOPDClassificationRateType", E::Caller, kEmpty},
    {"IsOPDRateTypeH", E::Box, kFalse},
    // Clinical flags.
    {"GetPatientPrecautions", E::Box, kEmpty},
    {"GetPatientProblemText", E::Caller, kEmpty},
    {"AllowsSeparateClaim", E::Box, kFalse},
    {"IsCF4Required", E::Box, kFalse},
    {"IsEmergencyCase", E::Caller, kFalse},
    {"IsTaggedForOR", E::Box, kFalse},
    // Registration asks it before anyone is registered: a blacklist that cannot be read must stop the
    // registration, not let the person through as if untagged.
    {"IsBlacklistedPatient", E::Caller, kFalse},
    // Packages and the chart's tags.
    {"HasPackage", E::Silent, kFalse},
    {"GetPatientPackageName", E::Caller, kEmpty},
    {"GetLastZPackageTransaction", E::Box, kFalse},
    {"LoadPatientTags", E::Box, nullptr},
    {"SaveOtherInfo", E::Box, nullptr},
}};

}  // namespace

const std::array<LookupRule, kLookupCount>& PatientLookupRules()
{
    return kRules;
}

const LookupRule& PatientLookupRule(const char* name)
{
    for (const LookupRule& rule : kRules)
        if (std::strcmp(rule.name, name) == 0)
            return rule;
    throw std::logic_error(std::string("no look-up rule for ") + name);
}

}  // namespace modGlobals
