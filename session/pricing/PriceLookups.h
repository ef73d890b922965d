#pragma once
#include <QString>

#include "session/pricing/Price.h"
#include "session/shared/Stay.h"

// What the pricing rules ask the hospital database, and the settings and switches they read, as plain
// inputs: the rules are pure functions of these, so each caller's variant is tested with a table-driven
// stand-in and runs in the program over the session's look-ups (DatabasePriceLookups).
namespace pricing {

// The site settings and switches the rules read, taken afresh for each item (CurrentPriceSwitches).
struct PriceSwitches {
    QString SiteCode;
    // Station settings.
    bool ERRateI = false;
    bool ERSuppliesSellingPriceIn = false;
    // Hospital settings.
    bool isCompanyPrice = false;
    bool isMarkUp = false;
    bool IsShowAmount = false;
    bool IsListCost = false;
    bool IsTesnova = false;  // charity programme: late charges priced at "F" (admission) or "B" (visit)
    // Switches.
    bool ERRateAUrgentCare = false;
    bool EnableERHMORate = false;
    bool ERHMORateByRoomClass = false;
    bool AllowInternationalRate = false;
    bool SupplyRateBasePType = false;
    bool InventoryRoomClassRate = false;
    bool UseBFileFixRate = false;
    bool UseNewERMarkUp = false;
    bool ERExcludeCashInRateI = false;  // the assessments price cash patients as if ERRateI were off
    // Whether the chart visit's ER charges go to PhilHealth (set by the chart's header load).
    bool IsERPhicCharge = false;
};

// The settings and switches as the program holds them now, with the PhilHealth charge flag of the stay priced.
PriceSwitches CurrentPriceSwitches(const session::StayValues& stay);

// The database questions of the rules. Prices the catalogue does not keep come back as 0 where the
// hospital's procedures answer 0, and as a missing price where no row is a price of its own.
class PriceLookups {
public:
    virtual ~PriceLookups() = default;

    virtual bool IsEmergencyCase(const QString& IdNum) const = 0;
    virtual bool CheckIfHMO(const QString& IdNum) const = 0;
    virtual bool IsInternationalPatient(const QString& IdNum) const = 0;
    virtual QString GetRoomClassification(const QString& roomCode) const = 0;
    virtual QString GetPatientRateClass(const QString& IdNum, const QString& patientType, const QString& roomCode) const = 0;
    virtual QString GetOPDClassificationRateType(const QString& IdNum) const = 0;
    // The item's price, and its HMO price, at a rate class; 0 for an empty class or no row.
    virtual double RateAtClass(const QString& revenueId, const QString& itemCode, const QString& rateClass) const = 0;
    virtual double HMORateAtClass(const QString& revenueId, const QString& itemCode, const QString& rateClass) const = 0;
    // The VA mark-up as a fraction (0.2 for a fifth); 0 when none is kept.
    virtual double GetVAMarkUp(const QString& patientType, const QString& itemKind, const QString& itemCode) const = 0;
    // The exam's price at the rate letter from its department's catalogue; missing when it has no row.
    virtual Price ExamAmount(const QString& revenueId, const QString& rateClass, const QString& examCode) const = 0;
    // Whether the visit is billed to an account other than the patient's own (or, for an admission, also
    // to a Medicare type other than "NN").
    virtual bool IsCompanyAccount(const QString& IdNum) const = 0;
    // The company price of the item at the inventory location; missing when none is kept.
    virtual Price CompanyPrice(const QString& itemCode, const QString& locationId) const = 0;
    virtual bool DoctorHasBillRate(const QString& doctorCode) const = 0;
    virtual double GetDoctorRate(const QString& doctorCode, const QString& rateClass) const = 0;
    // The admission type of the visit's tbPatient2 row; missing (std::nullopt as an empty optional) when
    // the visit has no row.
    virtual std::optional<QString> AdmissionTypeOf(const QString& IdNum) const = 0;
    // The mark-up kept for admissions of type 9, as its text; empty when none is kept.
    virtual QString AdmissionTypeMarkUpText() const = 0;
};

// The look-ups over the session connection (session/checks and session/lookups, and the pricing
// statements of PriceData.cpp).
const PriceLookups& DatabasePriceLookups();

}  // namespace pricing
