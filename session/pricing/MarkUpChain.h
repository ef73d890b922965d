#pragma once
#include <QList>
#include <QString>
#include <functional>

#include "session/pricing/RateRules.h"

// The mark-ups of a Post Charges line, in the order the billing office applies them: the mark-up type
// of an "ER" line, the list-cost or admission-type mark-up (or the oxygen reading's price), the stat or
// holiday surcharge, and the amount typed last. Each step works on the line as the step before left it,
// so one function decides the line's unit price and amount; the stat or holiday answer, though, replaces
// the amount the list-cost step made (an oxygen reading's amount excepted), as billing prices it.
namespace pricing {

// The settings and switches the mark-ups read.
struct MarkUpSwitches {
    bool IsListCost = false;
    bool isMarkUp = false;  // the flat mark-up of 50 per unit
    bool isstat = false;
    double CashStatRate = 0;  // percent
    int PSIOxygenComputationType = 0;
    bool ERInputMarkUpPostCharge = false;
};
MarkUpSwitches CurrentMarkUpSwitches();

enum class ChargeLineKind {
    Stock,            // a drug or supply: its department has an inventory location
    Service,          // any other line but oxygen
    OxygenByHand,     // an oxygen line whose quantity was typed
    OxygenByReading,  // an oxygen line taken by its tank reading
};

enum class MarkUpStep { MarkUpType, ListCost, StatHoliday, InputAmount };
// The order the steps run in.
const QList<MarkUpStep>& PostChargesMarkUpOrder();

struct ChargeLineToMark {
    ChargeLineKind kind = ChargeLineKind::Service;
    double quantity = 1;
    double unitPrice = 0;  // the price the steps start from
    int psiReading = 0;    // OxygenByReading: the quantity the reading gave, 0 when none was taken
    AdmissionTypeMarkUp admissionType;
};

// The dialogs, asked when their step comes. An absent one leaves its step out: the mark-up type is asked
// only for an "ER" line with UseNewERMarkUp, at its item code.
struct MarkUpQuestions {
    std::function<MarkUpAnswer()> markUpType;
    std::function<bool()> statHoliday;  // "Is it Stat/Holiday?": true for Yes
    std::function<double()> inputAmount;
};

struct MarkedChargeLine {
    double unitPrice = 0;
    double amount = 0;
    QString markUpText;      // column 16, from the mark-up type
    double inputShare = 0;   // what the typed amount added to the unit price
};

MarkedChargeLine PostChargesMarkUps(const MarkUpSwitches& switches, const ChargeLineToMark& line,
                                    const MarkUpQuestions& questions);

// The amount of an oxygen line by its tank reading: by the reading's hundreds of PSI, one unit price for a
// reading below 100, quantity x price with PSIOxygenComputationType 1 or without a reading.
double OxygenReadingAmount(int computationType, double quantity, double price, int reading);

}  // namespace pricing
