#pragma once
#include "charges/posting/LineRevocation.h"
#include "charges/posting/RevocationData.h"
#include "tests/charges/PostChargesFixture.h"

// Lines posted straight into the visit's billing table and stock card, as a save leaves them, so the
// posted list and its revocation are tested apart from the save.
class PostedLinesTest : public PostChargesTest {
protected:
    void SetUp() override
    {
        PostChargesTest::SetUp();
        InsertRow("BILLING..tbBillARCodes", {{"RevenueID", "ER"}, {"ModuleCode", "ERM"}, {"TransType", "2"}, {"ARCode", "1120-ER"}});
        InsertRow("BILLING..tbBillARCodes", {{"RevenueID", "MD"}, {"ModuleCode", "ERM"}, {"TransType", "2"}, {"ARCode", "1140-MD"}});
    }

    charges::RevocationLine PostService(const QString& slip, const QString& item, double quantity, double amount,
                                        const QString& dept = QStringLiteral("ER"))
    {
        InsertRow("BILLING..tbBillOPDailyOut", {{"IDNum", idNum}, {"RefNum", slip}, {"RevenueID", dept}, {"ItemID", item},
                                                {"Quantity", quantity}, {"Amount", amount}, {"TransDate", NextPostingTime()},
                                                {"UserID", "ERTEST"}});
        return {dept, item, "SERVICE " + item, QString::number(quantity), QString::number(amount), slip, {}, {}, {}};
    }
    charges::RevocationLine PostStock(const QString& slip, const QString& item, const QString& location, double quantity,
                                      double amount, const QString& package = {})
    {
        const QString dept = location == QLatin1String("21") ? QStringLiteral("CS") : QStringLiteral("PH");
        InsertRow("INVENTORY..tbInvStockcard", {{"HospNum", hospNum}, {"IDNum", idNum}, {"ItemId", item}, {"LocationID", location},
                                                {"RevenueID", dept}, {"RefNum", slip}, {"TransDate", NextPostingTime()},
                                                {"Quantity", quantity}, {"Amount", amount}, {"DosageID", "TID"},
                                                {"PackageID", package.isEmpty() ? QVariant() : QVariant(package)}});
        return {dept, item, "ITEM " + item, QString::number(quantity), QString::number(amount), slip, location, package, "TID"};
    }
    // Each line a second after the one before, so the list shows them in the order they were posted.
    QDateTime NextPostingTime() { return FixedNow().addSecs(-600 + posted_++); }

    // Whether the server still has something of the line to revoke.
    bool Left(const charges::RevocationLine& line)
    {
        return charges::data::RemainingAmount(Db(), idNum, line.ItemID, line.ChargeSlip, line.RevenueID).has_value();
    }
    // The rows that record a revocation, on the bill and the stock card together.
    int Reversals()
    {
        return int(Db().Open("SELECT (SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE Quantity < 0) + "
                             "(SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE Quantity < 0) AS N")
                       .Number(0));
    }

private:
    int posted_ = 0;
};
