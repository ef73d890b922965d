#pragma once
#include <QString>

// Stock, the national formulary, the inventory module's switch 89, reference and credit-memo numbers in
// use, and the credit-memo lines a user stages for a return's slip. How each fails and what it answers
// when nothing is found is its row in LookupTable.cpp.
namespace modGlobals {

// The item's stock on hand at the location, part of a box or bottle included (2.5 stays 2.5); 0 when the
// location does not stock it.
double GetDrugOnHand(const QString& locationId, const QString& itemCode);
// The location's inventory type ("C" central supply; any other is taken as a pharmacy).
QString GetLocationInventoryType(const QString& locationId);
// Whether the item is on the national formulary, as the server's list has it.
bool IsPNFItem(const QString& itemCode);
// The item's own formulary flag. A flag that is no truth value shows the error box and answers False.
bool GetItemPNF(const QString& itemCode);
// Whether the inventory module prices drugs and supplies by the patient's room class (switch 89).
bool IsInventorySwitch89On();
bool IsZPackageCaseRateItem(const QString& itemCode);

// Whether the number is a reference (slip) number of a charge or of a stock movement already; and whether
// the item stands under it.
bool RefNumExists(const QString& refNum);
bool RefNumItemExists(const QString& refNum, const QString& itemCode);
bool CreditMemoNumExists(const QString& creditMemoNum);

// Clears the user's staged lines of the credit memo of the visit.
void PharmacyEraseCreditMemo(const QString& userCode, const QString& IdNum, const QString& refNum);
// Stages one line of the credit memo: the first 90 characters of the description, the quantity as a
// number with a fraction, the amount as money (four decimals).
void PharmacyAppendCreditMemo(const QString& userCode, const QString& refNum, const QString& description, double quantity,
                              double amount, const QString& chargeSlip, qint16 quantityIssued, const QString& IdNum);

}  // namespace modGlobals
