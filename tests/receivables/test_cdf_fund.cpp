// The CDF fund beside the visit's bill, as Post Charges shows it behind its CDF button.
#include <QLineEdit>

#include "receivables/CdfFund.h"
#include "tests/support/ErTest.h"

namespace {

class CdfFundTest : public ErTest {};

TEST_F(CdfFundTest, TheFundAndTheBillOfTheVisit)
{
    const QString visit = build::AddErVisit(Db());
    const QString person = Db().Open("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?", {visit}).Text(0);
    EXPECT_FALSE(receivables::ComputeCDF(visit, person));  // no fund at all

    InsertRow("BILLING..tbBillOPDailyOut", {{"IDNum", visit}, {"RefNum", "C1T"}, {"Amount", 1500}});
    InsertRow("INVENTORY..tbInvStockcard", {{"IDNum", visit}, {"RefNum", "C1T"}, {"Amount", 500}});
    InsertRow("BILLING..tbBillOPDailyOut", {{"IDNum", build::AddErVisit(Db())}, {"RefNum", "C2T"}, {"Amount", 9000}});
    InsertRow("BILLING..tbParsCDFTransaction", {{"HospNum", person}, {"TransType", "F"}, {"Amount", 5000}});
    InsertRow("BILLING..tbParsCDFTransaction", {{"HospNum", person}, {"TransType", "U"}, {"Amount", 3800}});
    EXPECT_TRUE(receivables::ComputeCDF(visit, person));
    const auto& shown = receivables::frmCdfViewing::Display();
    EXPECT_DOUBLE_EQ(shown.HospBill, 2000);
    EXPECT_DOUBLE_EQ(shown.TotalCDF, 5000);
    EXPECT_DOUBLE_EQ(shown.PaidCDF, 3800);
    EXPECT_DOUBLE_EQ(shown.CDFBalance, 1200);
    EXPECT_DOUBLE_EQ(shown.NetHospBill, 800);
    Ui().OnModal("frmCdfViewing", [](QDialog& dialog) {
        EXPECT_EQ(static_cast<receivables::frmCdfViewing&>(dialog).txtCDFBalance->text(), "1200.00");
    });
    receivables::frmCdfViewing::ShowValues();

    // A fund used up shows no button.
    InsertRow("BILLING..tbParsCDFTransaction", {{"HospNum", person}, {"TransType", "U"}, {"Amount", 1200}});
    EXPECT_FALSE(receivables::ComputeCDF(visit, person));
}

}  // namespace
