// The CDF fund beside the visit's bill, as Post Charges shows it behind its CDF button: billing's grouping
// of transaction rows, the figures and their signs, the worked bill of a visit, and the view.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "receivables/CdfFund.h"
#include "tests/support/ErTest.h"
#include "tests/support/FailingStatements.h"

namespace {

using receivables::CdfGroup;
using G = CdfGroup;

// Each row's group: the first rule its trimmed, upper-cased codes meet.
TEST(CdfGroupingTest, EachRowFallsIntoTheGroupOfTheFirstRuleItMeets)
{
    const struct {
        receivables::CdfRow row;
        CdfGroup group;
    } cases[] = {
        {{" cp"}, G::FundPayment},
        {{"RA"}, G::X1},
        {{"PH", "114"}, G::Other},
        {{"PH", "93"}, G::X8},
        {{"PC", "110"}, G::X8},
        {{"X2", "113"}, G::Y5},
        {{"PH", "103"}, G::X4},
        {{"PH", "093"}, G::X2},  // not location "93"
        {{"CS", "22", 1}, G::X7},  // a hemodialysis request whatever the location
        {{"CS", "22"}, G::Other},
        {{"CC", "100"}, G::X4},
        {{"NS", "26"}, G::X8},
        {{"CS", "41"}, G::X7},
        {{"CS", "31"}, G::Y5},
        {{"CS", "36"}, G::X4},
        {{"X3", "99"}, G::X3},
        {{"OR"}, G::X4},
        {{"lb "}, G::Y1},
        {{"HS"}, G::Y4},
        {{"PN"}, G::Y6},
        {{"XR", "", 0, "", "P"}, G::X8},  // a listed code keeps its group whatever the doctor's mark
        {{"SS", "", 0, "ss3"}, G::Z3},
        {{"SS", "", 0, "SS9"}, G::NotCounted},
        {{"Z2"}, G::Z2},
        {{"PY"}, G::Z5},
        {{"CD"}, G::Z6},
        {{"PP"}, G::Z7},
        {{"QF"}, G::Z8},
        {{"MD"}, G::MD},
        {{"ER", "", 0, "SS2", "P"}, G::Z2},
        {{"ER", "", 0, "", "p"}, G::MD},
        {{"ER", "", 0, "", "", " d"}, G::Z6},
        {{"ER"}, G::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(receivables::GroupOf(c.row), c.group) << c.row.RevenueID.toStdString() << " " << c.row.LocationID.toStdString();
}

// The figures from the bill, the fund and the used amount: deductions count whatever their sign, the used
// amount takes the sign of the fund payments, and a used amount of 0 or below adds nothing.
TEST(CdfGroupingTest, TheFiguresAndTheirSigns)
{
    receivables::CdfBill credit, debit;
    credit.Add({"LB"}, 2000);
    credit.Add({"PY"}, -500);
    debit.Add({"LB"}, 2000);
    debit.Add({"PY"}, 500);
    EXPECT_DOUBLE_EQ(credit.HospBill(), 1500);
    EXPECT_DOUBLE_EQ(debit.HospBill(), 1500);

    const struct {
        double fundPayments, totalCDF, used;
        double paid, balance, net;
    } cases[] = {
        {100, 5000, 400, 500, 4500, 1000 - 5000 - 500},
        {-100, 0, 400, -500, 500, 1000 + 500},
        {100, 100, 0, 100, 0, 1000 - 200},
        {100, 50, -40, 100, -50, 1000 - 150},
        {0, 1000, 0, 0, 1000, 0},
    };
    for (const auto& c : cases) {
        const receivables::CdfFigures f = receivables::FiguresOf(1000, c.fundPayments, c.totalCDF, c.used);
        EXPECT_DOUBLE_EQ(f.HospBill, 1000);
        EXPECT_DOUBLE_EQ(f.PaidCDF, c.paid) << c.fundPayments << " " << c.used;
        EXPECT_DOUBLE_EQ(f.CDFBalance, c.balance);
        EXPECT_DOUBLE_EQ(f.NetHospBill, c.net);
    }
    EXPECT_EQ(receivables::CdfAmountText(-3800), "(3,800.00)");
    EXPECT_EQ(receivables::CdfAmountText(1234567.5), "1,234,567.50");
    EXPECT_EQ(receivables::CdfAmountText(-0.001), "0.00");
}

class CdfFundTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        person = build::AddPatient(Db(), {.LastName = "VILLANUEVA", .FirstName = "ROSARIO", .MiddleName = "DIAZ"});
        visit = build::AddErVisit(Db(), {.visit = {.HospNum = person}});
    }
    void Bill(const QString& idNum, const QString& code, double amount, const QString& item = {})
    {
        InsertRow(idNum.trimmed().endsWith('B') ? "BILLING..tbBillOPDailyOut" : "BILLING..tbBillDailyBill",
                  {{"IDNum", idNum}, {"RefNum", "C1T"}, {"RevenueID", code}, {"ItemID", item}, {"Amount", amount}});
    }
    void Fund(double amount) { InsertRow("BILLING..tbParsCDFTransaction", {{"HospNum", person}, {"Amount", amount}}); }
    void Used(double amount) { InsertRow("BILLING..tbParsCDFUtilized", {{"HospNum", person}, {"Amount", amount}}); }
    const receivables::CdfFigures& Shown() { return receivables::frmCdfViewing::Display(); }

    QString person, visit;
};

// The worked bill: laboratory 1,000.00, a medicine of location 93 on the stock card 250.00, a doctor 500.00,
// a deduction of -150.00 and a fund payment of 100.00, against a fund of 5,000.00 of which 400.00 is used.
TEST_F(CdfFundTest, TheWorkedBillOfAVisitAgainstItsFund)
{
    Bill(visit, "LB", 1000, "L001");
    InsertRow("INVENTORY..tbInvStockcard", {{"IDNum", visit}, {"RevenueID", "PH"}, {"LocationID", "93"}, {"ItemId", "M1"}, {"Amount", 250}});
    Bill(visit, "MD", 500, "D001");
    Bill(visit, "Z6", -150);
    Bill(visit, "CP", 100);
    Bill(build::AddErVisit(Db(), {.visit = {.HospNum = person}}), "LB", 9000);  // another visit's bill
    Fund(5000);
    Used(400);

    EXPECT_TRUE(receivables::ComputeCDF(visit + "  ", person));  // blanks after the "B" keep it a visit
    EXPECT_DOUBLE_EQ(Shown().HospBill, 1700);
    EXPECT_DOUBLE_EQ(Shown().TotalCDF, 5000);
    EXPECT_DOUBLE_EQ(Shown().PaidCDF, 500);
    EXPECT_DOUBLE_EQ(Shown().CDFBalance, 4500);
    EXPECT_DOUBLE_EQ(Shown().NetHospBill, -3800);

    Ui().OnModal("frmCdfViewing", [](QDialog& dialog) {
        auto& view = static_cast<receivables::frmCdfViewing&>(dialog);
        EXPECT_EQ(view.windowTitle(), "CDF");
        EXPECT_EQ(view.lblHeading->text(), "CDF Details");
        const QStringList shown{view.txtHospBill->text(), view.txtTotalCDF->text(), view.txtPaidCDF->text(),
                                view.txtCDFBalance->text(), view.txtNetHospBill->text()};
        EXPECT_EQ(shown, (QStringList{"1,700.00", "5,000.00", "500.00", "4,500.00", "(3,800.00)"}));
        EXPECT_TRUE(view.txtNetHospBill->isReadOnly());
        EXPECT_EQ(view.cmdClose->text(), "&Close");
    });
    receivables::frmCdfViewing::ShowValues();
}

// An admission's bill is its own (a number ending in a lower-case "b" is one); the fund's rows are added by
// the server; the button shows only for a fund with rows and a balance other than 0.
TEST_F(CdfFundTest, TheAdmissionsBillAndWhenTheButtonShows)
{
    const QString admission = QStringLiteral("2650777b");
    Bill(admission, "XR", 800);
    Bill(visit, "LB", 300);
    Used(250);
    EXPECT_FALSE(receivables::ComputeCDF(admission, person));  // no fund row, whatever was used
    EXPECT_DOUBLE_EQ(Shown().HospBill, 800);
    EXPECT_DOUBLE_EQ(Shown().TotalCDF, 0);
    EXPECT_DOUBLE_EQ(Shown().NetHospBill, 800 - 250);

    Fund(1000);
    Fund(2500);
    EXPECT_TRUE(receivables::ComputeCDF(QStringLiteral("NOBILL"), person));  // no rows: a bill of 0
    EXPECT_DOUBLE_EQ(Shown().HospBill, 0);
    EXPECT_DOUBLE_EQ(Shown().TotalCDF, 3500);
    EXPECT_DOUBLE_EQ(Shown().NetHospBill, -3500 - 250);

    Used(3250);
    EXPECT_FALSE(receivables::ComputeCDF(visit, person));  // used up exactly
    Used(100);
    EXPECT_TRUE(receivables::ComputeCDF(visit, person));   // overdrawn
    EXPECT_DOUBLE_EQ(Shown().CDFBalance, -100);
}

// A fund the server cannot work out leaves the previous figures for the caller to report.
TEST_F(CdfFundTest, AFailingServerLeavesThePreviousFigures)
{
    Fund(700);
    ASSERT_TRUE(receivables::ComputeCDF(visit, person));
    FailingStatements failing(Db(), QStringLiteral("UtilizedCDF"));
    EXPECT_ANY_THROW(receivables::ComputeCDF(visit, person));
    EXPECT_DOUBLE_EQ(Shown().TotalCDF, 700);
}

}  // namespace
