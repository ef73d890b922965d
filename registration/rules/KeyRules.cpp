#include "registration/rules/KeyRules.h"

#include <QChar>
#include <QHash>

#include "platform/ui/KeyFilters.h"

namespace registration {

namespace {

constexpr int kBackspace = 8;
// Delete types no character: Qt hands it over as one, so every filter lets it through.
constexpr int kDelete = 127;

using F = KeyFilter;
using E = EnterAction;

}  // namespace

const std::vector<BoxKeyRule>& KeyRuleTable()
{
    static const std::vector<BoxKeyRule> table = {
        // Free text, upper-cased; Enter moves on.
        {"txtStreet", F::UpperCase, E::NextField},
        {"txtBarangay", F::UpperCase, E::NextField},
        {"txtBirthPlace", F::UpperCase, E::NextField},
        {"txtOccupation", F::UpperCase, E::NextField},
        {"txtEducAttainment", F::UpperCase, E::NextField},
        {"txtTitle", F::UpperCase, E::NextField},
        {"txtSuffix", F::UpperCase, E::NextField},
        {"txtChief", F::UpperCase, E::NextField},
        {"txtTrauma(0)", F::UpperCase, E::NextField},
        {"txtTrauma(1)", F::UpperCase, E::NextField},
        {"txtTrauma(2)", F::UpperCase, E::NextField},
        {"txtTrauma(3)", F::UpperCase, E::NextField},
        {"txtSeafarer", F::UpperCase, E::NextField},
        {"txtBedNumber", F::UpperCase, E::NextField},
        {"txtInformantName", F::UpperCase, E::NextField},
        {"txtInformantAddress", F::UpperCase, E::NextField},
        {"txtInformantRelation", F::UpperCase, E::NextField},
        {"txtBroughtByName", F::UpperCase, E::NextField},
        {"txtBroughtByAddress", F::UpperCase, E::NextField},
        {"txtBroughtByTel", F::UpperCase, E::NextField},
        {"txtBroughtByRelation", F::UpperCase, E::NextField},
        {"txtEmergencyName", F::UpperCase, E::NextField},
        {"txtEmergencyAddress", F::UpperCase, E::NextField},
        {"txtEmergencyReltoPx", F::UpperCase, E::NextField},
        {"txtFather", F::UpperCase, E::NextField},
        {"txtFatherAddress", F::UpperCase, E::NextField},
        {"txtMother", F::UpperCase, E::NextField},
        {"txtMotherAddress", F::UpperCase, E::NextField},
        {"txtSpousename", F::UpperCase, E::NextField},
        {"txtSpouseAddress", F::UpperCase, E::NextField},
        {"txtSpouseEmployer", F::UpperCase, E::NextField},
        {"txtSpouseEmployerAddress", F::UpperCase, E::NextField},
        {"txtEmployer", F::UpperCase, E::NextField},
        {"txtEmployerAddress", F::UpperCase, E::NextField},
        {"txtDependent", F::UpperCase, E::NextField},
        // Telephone, fax and e-mail: kept as typed; Enter moves on.
        {"txtTelNo", F::AsTyped, E::NextField},
        {"txtMobile", F::AsTyped, E::NextField},
        {"txtEmail", F::AsTyped, E::NextField},
        {"txtEmergencyTelNo", F::AsTyped, E::NextField},
        {"txtFatherTelNo", F::AsTyped, E::NextField},
        {"txtMotherTelNo", F::AsTyped, E::NextField},
        {"txtSpouseTelNo", F::AsTyped, E::NextField},
        {"txtSpouseEmail", F::AsTyped, E::NextField},
        {"txtSpouseEmployerTelNo", F::AsTyped, E::NextField},
        {"txtSpouseEmployerFax", F::AsTyped, E::NextField},
        {"txtEmployerTelNo", F::AsTyped, E::NextField},
        {"txtEmployerFax", F::AsTyped, E::NextField},
        {"txtEmployerEmail", F::AsTyped, E::NextField},
        // Numbers.
        {"txtHousehold", F::NumericOnly, E::NextField},
        {"dtpEmbarkment", F::NumericOnly, E::Discarded},
        // Lists.
        {"cboClass", F::DiscardAll, E::Discarded},
        {"cboType", F::DiscardAll, E::Discarded},
        // Names: the last name starts the patient search.
        {"txtName(0)", F::UpperCase, E::LastName},
        {"txtName(1)", F::UpperCase, E::NextField},
        {"txtName(2)", F::UpperCase, E::NextField},
        {"mskBirthDate", F::AsTyped, E::BirthDate},
        // Code boxes, looked up on Enter; codes are not upper-cased.
        {"txtCivil", F::AsTyped, E::CodeLookUp},
        {"txtNationality", F::AsTyped, E::CodeLookUp},
        {"txtReligion", F::AsTyped, E::CodeLookUp},
        {"txtTown", F::AsTyped, E::CodeLookUp},
        {"txtDoctor(0)", F::AsTyped, E::CodeLookUp},
        {"txtDoctor(1)", F::AsTyped, E::CodeLookUp},
        {"txtDoctor(2)", F::AsTyped, E::CodeLookUp},
        {"txtDoctor(3)", F::AsTyped, E::CodeLookUp},
        {"txtDoctor(4)", F::AsTyped, E::CodeLookUp},
        {"txtService(0)", F::AsTyped, E::CodeLookUp},
        {"txtService(1)", F::AsTyped, E::CodeLookUp},
        {"txtService(2)", F::AsTyped, E::CodeLookUp},
        {"txtService(3)", F::AsTyped, E::CodeLookUp},
        {"txtService(4)", F::AsTyped, E::CodeLookUp},
        {"txtChiefID(0)", F::ChiefCode, E::CodeLookUp},
        {"txtChiefID(1)", F::ChiefCode, E::CodeLookUp},
        {"txtChiefID(2)", F::ChiefCode, E::CodeLookUp},
        {"txtChiefID(3)", F::ChiefCode, E::CodeLookUp},
        {"txtChiefID(4)", F::ChiefCode, E::CodeLookUp},
        {"txtVesselName", F::UpperCase, E::Vessel},
        {"txtReferred", F::ReferralName, E::NextField},
        {"txtAdmissionType(0)", F::AsTyped, E::AdmissionType},
        {"txtAdmissionType(1)", F::AsTyped, E::AdmissionType},
        // Vital signs.
        {"txtBP(0)", F::NumericOnly, E::BloodPressure},
        {"txtBP(1)", F::NumericOnly, E::BloodPressure},
        {"txtTemperature", F::NumericOnly, E::Temperature},
        {"txtPulse", F::NumericOnly, E::NextField},
        {"txtRespiratory", F::NumericOnly, E::NextField},
        {"txtWeight", F::UpperCase, E::NextField},
        {"txtHeight", F::AsTyped, E::NextField},
        {"txtOxygenSat", F::AsTyped, E::NextField},
        {"txtWaist", F::AsTyped, E::NextField},
        // Account and insurance.
        {"txtAccount", F::AsTyped, E::Company},
        {"txtMembership", F::UpperCase, E::Membership},
        {"txtLOANum", F::AsTyped, E::NextField},
        {"txtActionSlipNo", F::NumericOnly, E::Discarded},
    };
    return table;
}

const BoxKeyRule* FindKeyRule(const QString& box)
{
    static const QHash<QString, const BoxKeyRule*> byBox = [] {
        QHash<QString, const BoxKeyRule*> index;
        for (const BoxKeyRule& rule : KeyRuleTable())
            index.insert(QString::fromLatin1(rule.box), &rule);
        return index;
    }();
    return byBox.value(box);
}

int FilterKey(KeyFilter filter, int keyAscii, bool fromHospitalList)
{
    if (keyAscii == kDelete && filter != KeyFilter::DiscardAll)
        return keyAscii;
    switch (filter) {
    case KeyFilter::AsTyped:
    case KeyFilter::ChiefCode:
        return keyAscii;
    case KeyFilter::UpperCase:
        return modGlobals::UpperCaseKey(keyAscii);
    case KeyFilter::NumericOnly:
        return keyAscii == 0 || keyAscii == kBackspace || (keyAscii >= '.' && keyAscii <= '9') ? keyAscii : 0;
    case KeyFilter::DiscardAll:
        return 0;
    case KeyFilter::ReferralName:
        if (fromHospitalList)
            return keyAscii == kBackspace ? keyAscii : 0;
        return modGlobals::UpperCaseKey(keyAscii);
    }
    return keyAscii;
}

}  // namespace registration
