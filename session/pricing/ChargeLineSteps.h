#pragma once
#include <QList>
#include <QString>
#include <functional>

#include "components/codes/CodeFinder.h"
#include "session/pricing/RateRules.h"

// The steps a charge line's price is made of when its item is resolved, shared by the price variants of
// the windows that post charges: each variant lists, per item kind, which steps it takes and in which
// order, and runs them here. What a step reads beyond the item (the letter a service is priced at) the
// variant gives.
namespace pricing {

enum class ItemKind {
    Stock,         // a drug or supply: a department with an inventory location
    Doctor,        // "MD" or "SN"
    HeartStation,  // "HS"
    OtherRevenue,  // any other department
};

enum class PriceStep {
    SellingPrice,     // the drug's selling price In or Out
    CompanyPrice,     // the company price replaces it when one is kept
    StockVAMarkUp,    // a VA patient: (1 + mark-up) x selling price, replacing both
    DoctorFee,        // the fee list's pick, or the doctor's rate without a fee list
    LetterPrice,      // the record's price at the variant's letter
    International,    // x 1.1
    Amount,           // quantity 1, base price, amount = price
    FlatMarkUp,       // the amount with the flat mark-up
    ERMarkUp,         // the mark-up dialog, department "ER" only
    FixedRate,        // the fixed-rate flag
};
struct KindSteps {
    ItemKind kind;
    QList<PriceStep> steps;
};
// The steps a variant's table gives the kind; a kind the table lacks is a fault of the table.
const QList<PriceStep>& StepsOfKind(const QList<KindSteps>& table, ItemKind kind);

// What the grid knows of the item when it is priced.
struct ChargeItem {
    QString revenueId;
    QString itemCode;
    bool hasInventoryLocation = false;
    CodeFinder::Rates record;  // a service's or heart-station exam's catalogue record
    double sellingPriceIn = 0;
    double sellingPriceOut = 0;
    QString locationId;        // the inventory location of a drug or supply
    // The fee the user picks from the doctor's fee list (frmDoctorsFee).
    std::function<double()> pickDoctorFee;
    // The mark-up dialog (frmMarkUp) of an "ER" line with UseNewERMarkUp.
    std::function<MarkUpAnswer()> askMarkUp;
};

// The line's columns as the rules leave them: 4 quantity, 5 unit price, 6 amount, 10 base price, 16
// mark-up text, 18 fixed-rate flag (left as it is for drugs, supplies and doctors: fixRateSet false).
struct ChargeLinePrice {
    double quantity = 1;
    double unitPrice = 0;
    double amount = 0;
    double basePrice = 0;
    QString markUpText;
    bool fixRateSet = false;
    QString fixRate;
    // The DUV admission-type mark-up that the quantity step applies.
    AdmissionTypeMarkUp admissionType;
};

// The steps run in order over the line as the variant starts it; `letter` is asked when a service or exam
// is priced, once.
ChargeLinePrice RunPriceSteps(const QList<PriceStep>& steps, ChargeLinePrice line, const PriceSwitches& switches,
                              const PriceLookups& lookups, const PricedVisit& visit, const ChargeItem& item,
                              const std::function<QString()>& letter);

}  // namespace pricing
