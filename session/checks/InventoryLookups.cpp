#include "session/checks/InventoryLookups.h"

#include <cmath>

#include "session/checks/CheckRules.h"
#include "session/checks/ValueConversions.h"

namespace modGlobals {

using checks::Exists;
using checks::FindCheck;
using checks::Read;

namespace {

constexpr int kCreditMemoDescriptionLength = 90;

// Money keeps four decimals.
double AsMoney(double amount)
{
    return std::round(amount * 10000.0) / 10000.0;
}

}  // namespace

double GetDrugOnHand(const QString& locationId, const QString& itemCode)
{
    db::Recordset rs = Read(FindCheck("GetDrugOnHand"), {locationId, itemCode});
    return rs.Eof() ? 0 : checks::NumberOrFail(rs.Value(QStringLiteral("OnHand")));
}

QString GetLocationInventoryType(const QString& locationId)
{
    db::Recordset rs = Read(FindCheck("GetLocationInventoryType"), {locationId.trimmed()});
    return rs.Eof() ? QString() : rs.Text(QStringLiteral("InventoryType"));
}

bool IsPNFItem(const QString& itemCode)
{
    const checks::CheckDef& def = FindCheck("IsPNFItem");
    return checks::Guarded<bool>(def, [&] { return Exists(def, {itemCode}); });
}

bool GetItemPNF(const QString& itemCode)
{
    const checks::CheckDef& def = FindCheck("GetItemPNF");
    return checks::Guarded<bool>(def, [&] {
        db::Recordset rs = Read(def, {itemCode});
        return !rs.Eof() && checks::BooleanOrFail(rs.Value(QStringLiteral("PNF")));
    });
}

bool IsInventorySwitch89On()
{
    db::Recordset rs = Read(FindCheck("IsInventorySwitch89On"), {});
    return !rs.Eof() && rs.Number(QStringLiteral("KeyValue")) != 0;
}

bool IsZPackageCaseRateItem(const QString& itemCode)
{
    const checks::CheckDef& def = FindCheck("IsZPackageCaseRateItem");
    return checks::Guarded<bool>(def, [&] { return Exists(def, {itemCode}); });
}

bool RefNumExists(const QString& refNum)
{
    const QString number = refNum.trimmed();
    return Exists(FindCheck("RefNumExists"), {number, number, number});
}

bool RefNumItemExists(const QString& refNum, const QString& itemCode)
{
    const checks::CheckDef& def = FindCheck("RefNumItemExists");
    return checks::Guarded<bool>(def, [&] { return Exists(def, {refNum, itemCode, refNum, itemCode, refNum, itemCode}); });
}

bool CreditMemoNumExists(const QString& creditMemoNum)
{
    return Exists(FindCheck("CreditMemoNumExists"), {creditMemoNum.trimmed()});
}

void PharmacyEraseCreditMemo(const QString& userCode, const QString& IdNum, const QString& refNum)
{
    Read(FindCheck("PharmacyEraseCreditMemo"), {userCode, IdNum, refNum});
}

void PharmacyAppendCreditMemo(const QString& userCode, const QString& refNum, const QString& description, double quantity,
                              double amount, const QString& chargeSlip, qint16 quantityIssued, const QString& IdNum)
{
    Read(FindCheck("PharmacyAppendCreditMemo"),
         {userCode, refNum, description.left(kCreditMemoDescriptionLength), quantity, AsMoney(amount), chargeSlip,
          int(quantityIssued), IdNum});
}

}  // namespace modGlobals
