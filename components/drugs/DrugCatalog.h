#pragma once
#include <QString>
#include <QVariantList>

#include "components/Component.h"
#include "platform/db/Recordset.h"

// The family's drug component: one drug or supply item of the inventory (INVENTORY..tbInvMaster with its
// stock at a location, tbInvent), its stock card (tbInvStockcard) and the credit memo counter.
//
//     auto& drug = App().components.DrugItem->Drug;
//     if (!drug.SearchDrug(code, "20")) ... "Code does not exist."
//     if (drug.Status) ... inactive;  price = drug.Invent.SellingPriceOut;
//
// It works on the session's connection (the one offered under the connection string start-up gave it),
// so its posting takes part in the caller's transaction. Errors of the server reach the caller as DbError.
namespace DrugCatalog {

class clsDrug;

// A generic name of the catalogue.
class GenericItem {
public:
    explicit GenericItem(const clsDrug& owner) : owner_(owner) {}
    QString GenericName;
    QString ClassificationName;
    // The generic named by the text (trimmed, any letter case); false, and both names empty, when none is.
    bool Search(const QString& text);

private:
    const clsDrug& owner_;
};

struct ClassificationValue {
    QString Classification;
    QString ClassificationCode;
};

// The item's stock and prices at the location searched.
struct InventValue {
    double StockOnHand = 0;
    double SellingPriceIn = 0;   // the in-patient price
    double SellingPriceOut = 0;  // the ER and out-patient price
};

// The slip numbers the returns and adjustments stamp, as text ("CM000001", "AS000001").
class SlipCounters {
public:
    explicit SlipCounters(const clsDrug& owner) : owner_(owner) {}
    QString CurrentCreditMemo() const;
    QString CurrentAdjustmentSlip() const;
    // Advances the credit memo counter inside the caller's transaction: the next read gives the next number.
    void UpdateCreditMemo();
    // Takes the credit memo counter for the caller's transaction before its number is read, so that no other
    // workstation reads the same number until the transaction ends.
    void HoldCreditMemo();

private:
    const clsDrug& owner_;
};

// The component's Drug: the item last found, kept until the next search.
class DrugRecord {
public:
    explicit DrugRecord(const clsDrug& owner) : Generic(owner), ChargeSlip(owner), owner_(owner) {}
    DrugRecord(const DrugRecord&) = delete;
    DrugRecord& operator=(const DrugRecord&) = delete;

    QString DrugCode;
    QString DrugName;
    QString Description;
    QString GenericName;
    bool Status = false;  // true: the item is inactive
    GenericItem Generic;
    ClassificationValue Classification;
    InventValue Invent;
    SlipCounters ChargeSlip;

    // The item of that code (trimmed, any letter case) at the location ("20" the pharmacy, "21" central
    // supply; the pharmacy when none is given). True when the location stocks it; false, and the record
    // empty, otherwise. The calls that price for a visit pass its IdNum: the embedded inventory keeps one
    // price pair per location, so the visit changes nothing here.
    bool SearchDrug(const QString& itemCode, const QString& locationID = {}, const QString& idNum = {});

    // What the visit or admission holds of the item now: charged, less revoked, less returned; 0 for an
    // empty code.
    double QuantityIssued(const QString& idNum, const QString& itemCode) const;

    // The medicines (pharmacy locations), or the supplies (central-supply locations), posted to the visit or
    // admission, in posting order. Fields by position: 0 "Reference" (the charge slip, or the credit memo of
    // a return), 1 "Date" (as the store keeps it), 2 "Item", 3 "Code", 4 "Transaction" ("Issued", "Returned" or
    // "Adjusted"), 5 "Qty", 6 "Amount" (a number, as the stock card keeps it), 7 "Dept", 8 "Location", 9 "Dosage", 10 "Encoded By",
    // 11 "Slip", 12 "Remarks". `kind` is the callers' constant 2, the only list there is.
    db::Recordset ListPostedDrugs(const QString& idNum, int kind = 2) const;
    db::Recordset ListPostedCSR(const QString& idNum, int kind = 2) const;

    // Posts one stock-card movement of an item, inside the caller's posting. The values are positional, as
    // the charge, revocation and return windows give them (26 or 28; an omitted one is an invalid QVariant):
    //  1 HospNum   2 IdNum   3 item code   4 date and time (text, any form the server reads)   5 charge slip
    //  6 quantity  7 quantity issued   8 amount   9 user   10 dosage (or package)   11 doctor
    //  12 location   14 room   16 revenue   17 department   19 kind ("" a charge, "D" a revocation,
    //  "C" a return)   22 patient type   25 credit memo   28 the validating user.
    // The other positions carry the callers' constants and are not kept. A return also writes its row of the
    // nurses' log book (revenue, item, the charge slip as its reference), which the station then stamps.
    // Beyond the visit, item, slip and credit memo (and the log book's visit, revenue, item and reference),
    // each value goes only where the hospital's file keeps its column.
    void AppendStockCard(const QVariantList& positional);

private:
    bool Load(const QString& itemCode, const QString& locationID);
    db::Recordset Posted(const QString& idNum, bool supplies) const;

    const clsDrug& owner_;
};

class clsDrug : public components::ConnectedComponent {
public:
    static constexpr const char* ProgId = "DrugCatalog.clsDrug";
    clsDrug() : ConnectedComponent(QString::fromLatin1(ProgId)), Drug(*this) {}

    virtual bool InitConnect(const QString& connectionString) { return Connect(connectionString); }

    DrugRecord Drug;
};

// The statement of the posted lists (visit, 1 for supplies or 0).
QString PostedListSql();

}  // namespace DrugCatalog
