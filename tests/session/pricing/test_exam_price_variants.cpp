// The exam price of each window that adds exams to the chart's order list, each its own steps: the same
// patient and catalogue row priced by the three variants, as tables.
#include <gtest/gtest.h>

#include "session/pricing/ExamPriceVariants.h"
#include "tests/session/pricing/FakePriceLookups.h"

using namespace pricing;

namespace {

// Visits: a personal ER visit, an HMO visit, a VA visit of a foreign national, a patient on the special
// rate, an admission in a room of class B and one in a room without a class.
class ExamPriceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        lookups.hmoVisits = {"2600002B"};
        lookups.internationalVisits = {"2600003B", "2600004B", "2600002B"};
        lookups.patientRateClasses = {{"2600004B", "F"}};
        lookups.roomClasses = {{"201", "B"}};
        lookups.vaMarkUps = {{FakePriceLookups::Key("O", "PRC", ""), 0.2}, {FakePriceLookups::Key("I", "PRC", ""), 0.2}};
        lookups.examAmounts = {{FakePriceLookups::Key("LB", "A", "L001"), 350}, {FakePriceLookups::Key("LB", "H", "L001"), 1000},
                               {FakePriceLookups::Key("LB", "B", "L001"), 385}, {FakePriceLookups::Key("CT", "A", "C001"), 4500},
                               {FakePriceLookups::Key("CT", "H", "C001"), 5000}};
        lookups.hmoRates = {{FakePriceLookups::Key("LB", "L001", "A"), 400}, {FakePriceLookups::Key("LB", "L001", "B"), 420},
                            {FakePriceLookups::Key("CT", "C001", "A"), 4800}};
    }

    FakePriceLookups lookups;
};

struct Patient {
    const char* IdNum;
    const char* type;
    const char* room;
    bool va;
    const char* letter;  // the chart header's letter
};
const Patient personal{"2600001B", "O", "", false, "A"};
const Patient hmo{"2600002B", "O", "", false, "H"};
const Patient vaForeign{"2600003B", "O", "", true, "H"};
const Patient special{"2600004B", "O", "", false, "A"};
const Patient specialHmo{"2600004B", "O", "", false, "H"};
const Patient inPatient{"2650001", "I", "201", false, "B"};
const Patient inPatientHmo{"2650001", "I", "201", false, "H"};

struct Switches {
    bool hmoByRoom = false;
    bool international = false;
};

struct VariantCase {
    const char* what;
    Patient patient;
    Switches switches;
    const char* exam;
    const char* price;  // as the amount cell holds it; empty: no price
};

ExamToPrice Exam(const Patient& p, const char* dept, const char* exam)
{
    return {{p.IdNum, p.room, p.type, p.va}, p.letter, dept, exam};
}

PriceSwitches SwitchesOf(const Switches& s)
{
    PriceSwitches switches;
    switches.ERHMORateByRoomClass = s.hmoByRoom;
    switches.AllowInternationalRate = s.international;
    return switches;
}

TEST_F(ExamPriceTest, ChartListsPriceAtTheHeadersLetterThenHMOInternationalAndVA)
{
    const VariantCase cases[] = {
        {"catalogue price at A", personal, {}, "L001", "350"},
        {"room class of an admission", inPatient, {}, "L001", "385"},
        {"no catalogue row: no price", personal, {}, "L999", ""},
        {"no price stays none for a foreign VA patient", vaForeign, {.international = true}, "L999", ""},
        {"HMO at H without the room-class switch", hmo, {}, "L001", "1000"},
        {"HMO by room class", hmo, {.hmoByRoom = true}, "L001", "400"},
        {"HMO by room class without a rate row gives 0", hmo, {.hmoByRoom = true}, "L002", "0"},
        {"HMO by room class of an admission takes its room's class", inPatientHmo, {.hmoByRoom = true}, "L001", "420"},
        {"HMO, international", hmo, {.hmoByRoom = true, .international = true}, "L001", "440"},
        {"VA with international: 1000 x 1.1 x 1.2", vaForeign, {.international = true}, "L001", "1320"},
        {"VA without international", vaForeign, {}, "L001", "1200"},
    };
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChartListExamPrice(SwitchesOf(c.switches), lookups, Exam(c.patient, "LB", c.exam)).Text(), c.price);
    }
}

TEST_F(ExamPriceTest, RequestEntryTakesTheRecordsRateColumnAndVAReplacesTheRest)
{
    CodeFinder::Rates record;
    record.ratea = 350;
    record.RateB = 385;
    record.RateH = 1000;
    record.RateI = 315;
    lookups.rates = {{FakePriceLookups::Key("LB", "L001", "A"), 333}};
    Patient phicRate = personal;
    phicRate.letter = "I";
    Patient unknownLetter = personal;
    unknownLetter.letter = "Q";
    const VariantCase cases[] = {
        {"rate A", personal, {}, "L001", "350"},
        {"rate I", phicRate, {}, "L001", "315"},
        {"an admission's room class", inPatient, {}, "L001", "385"},
        {"any other letter: the rate by the visit's class", unknownLetter, {}, "L001", "333"},
        {"HMO without the room-class switch: RateH", hmo, {}, "L001", "1000"},
        {"HMO by room class without a rate row gives 0", hmo, {.hmoByRoom = true}, "L002", "0"},
        {"HMO by room class, international", hmo, {.hmoByRoom = true, .international = true}, "L001", "440"},
        // The VA price replaces the class price and the international surcharge.
        {"VA with international: RateH x 1.2 only", vaForeign, {.hmoByRoom = true, .international = true}, "L001", "1200"},
    };
    for (const VariantCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RequestEntryExamPrice(SwitchesOf(c.switches), lookups, Exam(c.patient, "LB", c.exam), record).Text(), c.price);
    }
}

TEST_F(ExamPriceTest, PickersPriceTheSpecialRateFromTheMembersQueryThenHMOVAAndInternational)
{
    const std::function<Price()> rateF = [] { return Price::Of(3600); };
    const std::function<Price()> noRateF = [] { return Price::None(); };
    struct PickerCase {
        VariantCase c;
        const std::function<Price()>* special;
    };
    const PickerCase cases[] = {
        {{"catalogue price at A", personal, {}, "C001", "4500"}, &rateF},
        {{"no catalogue row: no price", personal, {}, "C999", ""}, &rateF},
        {{"special rate F from the member's query", special, {}, "C001", "3600"}, &rateF},
        {{"special rate without a row: no price", special, {.international = true}, "C001", ""}, &noRateF},
        {{"special rate, foreign: x 1.1", special, {.international = true}, "C001", "3960"}, &rateF},
        {{"HMO by room class, for a special patient too", specialHmo, {.hmoByRoom = true}, "C001", "4800"}, &rateF},
        {{"VA with international: 5000 x 1.2 x 1.1", vaForeign, {.international = true}, "C001", "6600"}, &rateF},
    };
    for (const PickerCase& p : cases) {
        SCOPED_TRACE(p.c.what);
        EXPECT_EQ(DepartmentPickerExamPrice(SwitchesOf(p.c.switches), lookups, Exam(p.c.patient, "CT", p.c.exam), *p.special).Text(),
                  p.c.price);
    }
}

// The emergency rule decides the class the HMO rate is asked at for an ER visit.
TEST_F(ExamPriceTest, HMORateOfAnERVisitIsAskedAtTheEmergencyRuleLetter)
{
    lookups.hmoRates.insert(FakePriceLookups::Key("LB", "L001", "I"), 390);
    PriceSwitches switches;
    switches.ERHMORateByRoomClass = true;
    EXPECT_EQ(ChartListExamPrice(switches, lookups, Exam(hmo, "LB", "L001")).Text(), "400");
    switches.IsERPhicCharge = true;
    EXPECT_EQ(ChartListExamPrice(switches, lookups, Exam(hmo, "LB", "L001")).Text(), "390");
}

}  // namespace
