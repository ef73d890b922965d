// The pricing rules' look-ups over the session connection, and the settings as the program holds them.
#include "session/checks/RateLookups.h"
#include "session/lookups/PatientLookups.h"
#include "session/pricing/PriceData.h"
#include "session/pricing/PriceLookups.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"
#include "session/settings/HospitalSettings.h"
#include "session/checks/CheckValues.h"

namespace pricing {

namespace {

class SessionLookups final : public PriceLookups {
public:
    bool IsEmergencyCase(const QString& IdNum) const override { return modGlobals::IsEmergencyCase(IdNum); }
    bool CheckIfHMO(const QString& IdNum) const override { return modGlobals::CheckIfHMO(IdNum); }
    bool IsInternationalPatient(const QString& IdNum) const override { return modGlobals::IsInternationalPatient(IdNum); }
    QString GetRoomClassification(const QString& roomCode) const override
    {
        return modGlobals::GetRoomClassification(roomCode);
    }
    QString GetPatientRateClass(const QString& IdNum, const QString& patientType, const QString& roomCode) const override
    {
        return modGlobals::GetPatientRateClass(IdNum, patientType, roomCode);
    }
    QString GetOPDClassificationRateType(const QString& IdNum) const override
    {
        return modGlobals::GetOPDClassificationRateType(IdNum);
    }
    double RateAtClass(const QString& revenueId, const QString& itemCode, const QString& rateClass) const override
    {
        return modGlobals::GetRateAtClass(revenueId, itemCode, rateClass);
    }
    double HMORateAtClass(const QString& revenueId, const QString& itemCode, const QString& rateClass) const override
    {
        return modGlobals::GetHMORateAtClass(revenueId, itemCode, rateClass);
    }
    double GetVAMarkUp(const QString& patientType, const QString& itemKind, const QString& itemCode) const override
    {
        return modGlobals::GetVAMarkUp(patientType, itemKind, itemCode);
    }
    Price ExamAmount(const QString& revenueId, const QString& rateClass, const QString& examCode) const override
    {
        return data::ExamAmount(revenueId, rateClass, examCode);
    }
    bool IsCompanyAccount(const QString& IdNum) const override { return data::IsCompanyAccount(IdNum); }
    Price CompanyPrice(const QString& itemCode, const QString& locationId) const override
    {
        return data::CompanyPrice(itemCode, locationId);
    }
    bool DoctorHasBillRate(const QString& doctorCode) const override { return modGlobals::DoctorHasBillRate(doctorCode); }
    double GetDoctorRate(const QString& doctorCode, const QString& rateClass) const override
    {
        return modGlobals::GetDoctorRate(doctorCode, rateClass);
    }
    std::optional<QString> AdmissionTypeOf(const QString& IdNum) const override { return data::AdmissionTypeOf(IdNum); }
    QString AdmissionTypeMarkUpText() const override { return data::AdmissionTypeMarkUpText(); }
};

}  // namespace

PriceSwitches CurrentPriceSwitches(const session::StayValues& stay)
{
    const session::ProgramState& app = session::App();
    const auto& s = session::SiteSettings();
    const auto& p = session::Switches();
    PriceSwitches switches;
    switches.SiteCode = app.site.SiteCode;
    switches.ERRateI = s.ERRateI;
    switches.ERSuppliesSellingPriceIn = s.ERSuppliesSellingPriceIn;
    switches.isCompanyPrice = s.isCompanyPrice;
    switches.isMarkUp = s.isMarkUp;
    switches.IsShowAmount = s.IsShowAmount;
    switches.IsListCost = s.IsListCost;
    switches.IsTesnova = s.IsTesnova;
    switches.ERRateAUrgentCare = p.ERRateAUrgentCare();
    switches.EnableERHMORate = p.EnableERHMORate();
    switches.ERHMORateByRoomClass = p.ERHMORateByRoomClass();
    switches.AllowInternationalRate = p.AllowInternationalRate();
    switches.SupplyRateBasePType = p.SupplyRateBasePType();
    switches.InventoryRoomClassRate = p.InventoryRoomClassRate();
    switches.UseBFileFixRate = p.UseBFileFixRate();
    switches.UseNewERMarkUp = p.UseNewERMarkUp();
    switches.ERExcludeCashInRateI = p.ERExcludeCashInRateI();
    switches.IsERPhicCharge = stay.IsERPhicCharge;
    return switches;
}

const PriceLookups& DatabasePriceLookups()
{
    static const SessionLookups lookups;
    return lookups;
}

}  // namespace pricing
