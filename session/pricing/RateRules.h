#pragma once
#include <QString>

#include "components/codes/CodeFinder.h"
#include "session/pricing/PriceLookups.h"

// The rate class and price rules of charge posting, each a function of its inputs. The exam request
// windows take some of them into their own variants (ExamPriceVariants.h).
namespace pricing {

// The visit being priced: its number (ending in an upper-case "B" for an ER or out-patient visit, any
// other an admission), its room, the patient type of the current patient ("I" for an admission) and
// whether it is priced with the VA mark-up.
struct PricedVisit {
    QString IdNum;
    QString room;
    QString patientType;
    bool vaPatient = false;
};

bool IsErVisit(const QString& IdNum);

// The letter of an ER visit: with ERRateI, "A" for an emergency case when urgent care is priced at "A",
// else "I"; without it "I" when the visit's charges go to PhilHealth, else "A". The emergency flag is
// asked whenever ERRateI is on, whatever the urgent-care switch says.
QString EmergencyRateRule(const PriceSwitches& switches, const PriceLookups& lookups, const QString& IdNum);

// The class the rates by class price a visit at: an admission its room's class, an ER visit the
// EmergencyRateRule letter.
QString VisitRateClass(const PriceSwitches& switches, const PriceLookups& lookups, const QString& IdNum,
                       const QString& roomCode);

// The letter of a service or heart-station line: the visit's class (an admission's room class, "B" to
// "G" among them, as the chart header prices it), then "H" for an HMO account with EnableERHMORate, then
// "V" for a VA patient, which wins over "H".
QString LineLetter(const PriceSwitches& switches, const PriceLookups& lookups, const PricedVisit& visit);

// The catalogue record's price at the letter: "A" ratea, "B" to "G" and "I" their rate, "H" RateH (the
// HMO rate by the visit's class with ERHMORateByRoomClass), "V" RateH x (1 + the VA mark-up of services),
// any other letter the rate by the visit's class.
double ServicePrice(const PriceSwitches& switches, const PriceLookups& lookups, const PricedVisit& visit,
                    const CodeFinder::Rates& record, const QString& letter, const QString& revenueId,
                    const QString& itemCode);

// The price times 1.1 for an international patient with AllowInternationalRate on.
Price InternationalRate(const PriceSwitches& switches, const PriceLookups& lookups, const QString& IdNum, Price price);

// Whether the drug search is given the visit, so that the drug component prices the item by the
// patient's room class: at site JXP when the inventory's switch 89 is on, elsewhere with the switch
// InventoryRoomClassRate. The selling prices it returns then go through DrugSellingPriceRule as they are.
bool PriceDrugByVisit(const PriceSwitches& switches, bool inventorySwitch89);

enum class SellingPrice { In, Out };
// Which of a drug's selling prices the visit pays: an ER visit Out when its OPD rate type is "A" or with
// SupplyRateBasePType, unless ERSuppliesSellingPriceIn; an admission In.
SellingPrice DrugSellingPriceRule(const PriceSwitches& switches, const PriceLookups& lookups, const QString& IdNum);

// The company price of a drug or supply for a company account with isCompanyPrice on; missing otherwise
// and when the item has none, so the selling price stays.
Price CompanyPriceRule(const PriceSwitches& switches, const PriceLookups& lookups, const QString& IdNum,
                       const QString& itemCode, const QString& locationId);

// The price times (1 + the VA mark-up of the kind): "INV" with the item code for drugs and supplies,
// "PRC" with an empty code for services and exams.
double VAMarkUp(const PriceLookups& lookups, const QString& patientType, const QString& itemKind, const QString& itemCode,
                double basePrice);

// The fee of a doctor priced without the fee list: the rate at the visit's OPD rate type (ER visit) or
// its room's class (admission).
double DoctorRate(const PriceLookups& lookups, const QString& doctorCode, const QString& IdNum, const QString& roomCode);

inline constexpr double kFlatMarkUp = 50;

// The amount of a new service line: quantity x price, and 50 more with isMarkUp (the flat mark-up goes
// on the amount, not on the unit price).
double FlatMarkUpAmount(const PriceSwitches& switches, double quantity, double unitPrice);

// What the mark-up dialog answered: its value and operation (1 multiply, 2 add, 0 none).
struct MarkUpAnswer {
    double value = 0;
    int operation = 0;
};
// A line's unit price, amount and mark-up text after the ER mark-up dialog.
struct MarkedUpLine {
    double unitPrice = 0;
    double amount = 0;
    QString markUpText;
};
// With a value above 0: operation 2 adds it (text the value), 1 multiplies by (1 + value) (text a blank,
// value x 100 and "%"), 0 keeps the price; in all three the amount becomes quantity x price, dropping the
// flat mark-up. A value of 0 changes nothing.
MarkedUpLine ERMarkUp(const MarkUpAnswer& answer, double quantity, double unitPrice, double amount);

// The fixed-rate flag of a service or heart-station line: the record's with UseBFileFixRate, else "Y".
QString FixedRateFlag(const PriceSwitches& switches, const CodeFinder::Rates& record);

// The admission-type mark-up of site DUV, read afresh for each item: a visit whose admission type is "9"
// takes the kept mark-up; any other visit, one without a row included, has none.
struct AdmissionTypeMarkUp {
    bool type9 = false;
    QString markUp;
};
AdmissionTypeMarkUp ReadAdmissionTypeMarkUp(const PriceSwitches& switches, const PriceLookups& lookups, const QString& IdNum);

// The amount when a line's quantity is confirmed: quantity x price, plus price x quantity x mark-up / 100
// for a drug or supply line of a type-9 admission with IsListCost on.
double QuantityAmount(const PriceSwitches& switches, const AdmissionTypeMarkUp& admissionType, bool stockLine,
                      double quantity, double unitPrice);

}  // namespace pricing
