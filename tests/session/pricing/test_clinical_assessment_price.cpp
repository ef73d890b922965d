// A clinical departments' assessment line priced: its item by the window's own rules (rate A or rate I,
// rate B at TAVEN, the portable machine, the laboratory's professional fee, packages, the mark-ups) and
// its quantity and typed price with the stat or holiday answer.
#include <gtest/gtest.h>

#include "session/pricing/ClinicalAssessmentPrice.h"
#include "tests/session/pricing/FakePriceLookups.h"

using namespace pricing;

namespace clinical_assessment_price_test {

const PricedVisit erVisit{"2600001B", "ER", "O", false};
const PricedVisit admission{"2650002", "305", "I", false};

class ClinicalAssessmentPriceTest : public ::testing::Test {
public:
    void SetUp() override
    {
        exam.ratea = 500;
        exam.RateB = 450;
        exam.RateI = 520;
        exam.Fixrate = QStringLiteral("N");
        lookups.opdRateTypes = {{"2600001B", "A"}};
    }
    ClinicalItem Exam(const char* dept) const
    {
        ClinicalItem in;
        in.kind = ClinicalLineKind::Exam;
        in.item.revenueId = QString::fromLatin1(dept);
        in.item.itemCode = QStringLiteral("X001");
        in.item.record = exam;
        return in;
    }
    ClinicalItem Drug(const char* code) const
    {
        ClinicalItem in;
        in.kind = ClinicalLineKind::Stock;
        in.item.revenueId = QStringLiteral("PH");
        in.item.itemCode = QString::fromLatin1(code);
        in.item.hasInventoryLocation = true;
        in.item.sellingPriceIn = 18;
        in.item.sellingPriceOut = 20;
        in.roomClassLetter = QStringLiteral("B");
        in.packageRate = [](const QString& id, const QString& letter) {
            return id == QLatin1String("PK01P") && letter == QLatin1String("B") ? QStringLiteral(" 1650") : QString();
        };
        return in;
    }
    ClinicalLinePrice Price(const ClinicalItem& in, const PricedVisit& visit = erVisit) const
    {
        return ClinicalAssessmentPrice(switches, clinical, lookups, visit, in);
    }

    CodeFinder::Rates exam;
    FakePriceLookups lookups;
    PriceSwitches switches;
    ClinicalSwitches clinical;
};

// Exams of each department: the rate rule, rate B at TAVEN for LB, XR and US of a visit not ending "B",
// the portable machine (XR its amount, US a fixed 100), the laboratory's fee by room class.
TEST_F(ClinicalAssessmentPriceTest, ExamsByDepartmentSiteAndQuestions)
{
    struct Case {
        const char* what;
        const char* dept;
        std::function<void(ClinicalAssessmentPriceTest&, ClinicalItem&)> arrange;
        PricedVisit visit;
        double price;
        const char* fixRate;
    } cases[] = {
        {"rate A for an ER visit without rate I", "CT", nullptr, erVisit, 500, "Y"},
        {"rate I when charged to PhilHealth", "CT", [](auto& t, auto&) { t.switches.IsERPhicCharge = true; }, erVisit, 520, "Y"},
        {"the catalogue's flag with UseBFileFixRate", "CT", [](auto& t, auto&) { t.switches.UseBFileFixRate = true; }, erVisit, 500,
         "N"},
        {"TAVEN: a lab exam of an admission at rate B", "LB", [](auto& t, auto&) { t.switches.SiteCode = "TAVEN"; }, admission, 450,
         "Y"},
        {"TAVEN: an ultrasound of a B visit keeps the rule's price", "US", [](auto& t, auto&) { t.switches.SiteCode = "TAVEN"; },
         erVisit, 500, "Y"},
        {"TAVEN: a CT exam keeps the rule's price", "CT", [](auto& t, auto&) { t.switches.SiteCode = "TAVEN"; }, admission, 500, "Y"},
        {"portable X-ray adds PortableAmount", "XR",
         [](auto& t, auto& in) {
             t.clinical.PortableAmount = 150;
             in.askPortable = [] { return true; };
         },
         erVisit, 650, "Y"},
        {"portable ultrasound adds 100 whatever PortableAmount says", "US",
         [](auto& t, auto& in) {
             t.clinical.PortableAmount = 150;
             in.askPortable = [] { return true; };
         },
         erVisit, 600, "Y"},
        {"no portable machine", "XR", [](auto&, auto& in) { in.askPortable = [] { return false; }; }, erVisit, 500, "Y"},
        {"the question hidden", "XR",
         [](auto& t, auto& in) {
             t.clinical.HidePortableClinAss = true;
             in.askPortable = [] { return true; };
         },
         erVisit, 500, "Y"},
        {"a lab exam with its professional fee", "LB",
         [](auto& t, auto& in) {
             t.clinical.NurseClinicalAssessmentGetPF = true;
             in.professionalFee = [](const QString&) { return 120.0; };
         },
         erVisit, 620, "Y"},
        {"the fee only with the switch", "LB", [](auto&, auto& in) { in.professionalFee = [](const QString&) { return 120.0; }; },
         erVisit, 500, "Y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switches = {};
        clinical = {};
        ClinicalItem in = Exam(c.dept);
        if (c.arrange)
            c.arrange(*this, in);
        const ChargeLinePrice line = Price(in, c.visit).line;
        EXPECT_EQ(line.unitPrice, c.price);
        EXPECT_EQ(line.amount, c.price);
        EXPECT_EQ(line.fixRate, QString::fromLatin1(c.fixRate));
    }
}

// The completion of a catalogue line: the flat mark-up on the amount, and the mark-up dialog on every
// department with UseNewERMarkUp (its text without a leading blank).
TEST_F(ClinicalAssessmentPriceTest, FlatMarkUpAndTheMarkUpDialog)
{
    ClinicalItem in = Exam("XR");
    switches.isMarkUp = true;
    EXPECT_EQ(Price(in).line.amount, 550);

    switches.UseNewERMarkUp = true;
    in.item.askMarkUp = [] { return MarkUpAnswer{0.2, 1}; };
    ChargeLinePrice line = Price(in).line;
    EXPECT_EQ(line.unitPrice, 600);
    EXPECT_EQ(line.amount, 600);
    EXPECT_EQ(line.markUpText, "20%");

    in.kind = ClinicalLineKind::OtherRevenue;
    in.item.askMarkUp = [] { return MarkUpAnswer{75, 2}; };
    line = Price(in).line;
    EXPECT_EQ(line.unitPrice, 575);
    EXPECT_EQ(line.markUpText, "75");
    EXPECT_FALSE(line.fixRateSet);  // an other-revenue line leaves its flag alone
}

// Drugs and supplies: the selling price rule, packages by the room class letter, KORBY's pharmacy, and the
// flag "Y" whatever an earlier search left.
TEST_F(ClinicalAssessmentPriceTest, DrugsPackagesAndKorby)
{
    struct Case {
        const char* what;
        const char* code;
        const char* site;
        const char* letter;
        double price;
        bool unpriced;
    } cases[] = {
        {"a drug of a B visit of OPD type A at Out", "1208", "", "B", 20, false},
        {"a package at the room class letter", "PK01P", "", "B", 1650, false},
        {"a package without a rate at the letter", "PK01P", "", "F", 0, true},
        {"KORBY: the pharmacy's package at Out", "PK01P", "KORBY", "F", 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switches.SiteCode = QString::fromLatin1(c.site);
        ClinicalItem in = Drug(c.code);
        in.roomClassLetter = QString::fromLatin1(c.letter);
        const ClinicalLinePrice priced = Price(in);
        EXPECT_EQ(priced.line.unitPrice, c.price);
        EXPECT_EQ(priced.unpriced, c.unpriced);
        EXPECT_EQ(priced.line.fixRate, "Y");
    }
    ClinicalItem noLocation = Drug("1208");
    noLocation.kind = ClinicalLineKind::StockWithoutLocation;
    noLocation.item.hasInventoryLocation = false;
    switches = {};
    switches.isMarkUp = true;
    const ChargeLinePrice line = Price(noLocation, admission).line;
    EXPECT_EQ(line.unitPrice, 18);
    EXPECT_EQ(line.amount, 68);  // a catalogue-like line: the flat mark-up on its amount
}

// The quantity's amount: flat mark-up, stat or holiday per unit (also with isMarkUp), oxygen by its tank
// reading, and the stat step on a reading's amount.
TEST_F(ClinicalAssessmentPriceTest, QuantityAmounts)
{
    struct Case {
        const char* what;
        bool isMarkUp, isstat;
        std::optional<bool> stat;  // the answer given
        ChargeLineKind kind;
        double quantity, price;
        int reading;
        double amount;
    } cases[] = {
        {"plain", false, false, {}, ChargeLineKind::Service, 2, 100, 0, 200},
        {"isMarkUp: 50 more a unit", true, false, {}, ChargeLineKind::Service, 2, 100, 0, 300},
        {"stat Yes at 30%", false, true, true, ChargeLineKind::Service, 2, 100, 0, 260},
        {"stat No", false, true, false, ChargeLineKind::Service, 2, 100, 0, 200},
        {"stat Yes replaces the flat mark-up", true, true, true, ChargeLineKind::Service, 2, 100, 0, 260},
        {"stat No replaces it too", true, true, false, ChargeLineKind::Service, 2, 100, 0, 200},
        {"oxygen typed by hand takes no mark-up", true, false, {}, ChargeLineKind::OxygenByHand, 3, 10, 0, 30},
        {"a reading of 80 costs one unit price", false, false, {}, ChargeLineKind::OxygenByReading, 80, 200, 80, 200},
        {"a reading of 250 by its hundreds", false, false, {}, ChargeLineKind::OxygenByReading, 250, 200, 250, 500},
        {"no reading saved: one unit price", false, false, {}, ChargeLineKind::OxygenByReading, 0, 200, 0, 200},
        {"stat Yes on a reading adds to its amount", false, true, true, ChargeLineKind::OxygenByReading, 250, 200, 250, 650},
        {"stat No keeps the reading's amount", false, true, false, ChargeLineKind::OxygenByReading, 250, 200, 250, 500},
        {"stat Yes without a reading keeps one unit price", false, true, true, ChargeLineKind::OxygenByReading, 0, 200, 0, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarkUpSwitches sw;
        sw.isMarkUp = c.isMarkUp;
        sw.isstat = c.isstat;
        sw.CashStatRate = 30;
        ChargeLineToMark line;
        line.kind = c.kind;
        line.quantity = c.quantity;
        line.unitPrice = c.price;
        line.psiReading = c.reading;
        int asked = 0;
        const AssessmentQuantityPrice priced = ClinicalAssessmentQuantityPrice(sw, line, [&] {
            ++asked;
            return c.stat.value_or(false);
        });
        EXPECT_EQ(priced.amount, c.amount);
        EXPECT_EQ(asked, c.isstat ? 1 : 0);
        EXPECT_EQ(priced.statHoliday, c.isstat ? c.stat : std::nullopt);
    }
}

// The typed unit price goes by the line's own stat answer: Yes at 10% on 2 x 50 is 110.
TEST_F(ClinicalAssessmentPriceTest, TypedPriceByTheLinesStatAnswer)
{
    MarkUpSwitches sw;
    sw.CashStatRate = 10;
    sw.isMarkUp = true;  // never on a typed price
    EXPECT_EQ(ClinicalUnitPriceAmount(sw, 2, 50, "Y"), 110);
    EXPECT_EQ(ClinicalUnitPriceAmount(sw, 2, 50, "N"), 100);
    EXPECT_EQ(ClinicalUnitPriceAmount(sw, 2, 50, ""), 100);
}

}  // namespace clinical_assessment_price_test
