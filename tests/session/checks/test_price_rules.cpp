// Rate classes and prices: the classes of a patient and of a visit by site and setting, prices that cannot
// be read, package prices as text and the VA mark-up.
#include "platform/db/Connection.h"
#include "session/checks/RateLookups.h"
#include "session/checks/ValueConversions.h"
#include "tests/session/checks/CheckFixture.h"
#include "session/settings/HospitalSettings.h"
#include "session/checks/CheckValues.h"

using namespace modGlobals;

namespace {

class PriceRuleTest : public CheckTest {
protected:
    void SetUp() override
    {
        CheckTest::SetUp();
        for (const auto& [roomClass, rate] : {std::pair{"SP", "B"}, std::pair{"NC", ""}})
            InsertRow(QStringLiteral("BUILD_FILE..tbCoRoomClass"), {{"RoomClassID", roomClass}, {"RateClass", rate}});
        for (const auto& [room, roomClass] : {std::pair{"201", "SP"}, std::pair{"ANNEX", "NC"}})
            InsertRow(QStringLiteral("BUILD_FILE..tbCoRoom"), {{"RoomID", room}, {"RoomClassID", roomClass}});
        for (const auto& [account, kind] : {std::pair{"HMO001", "P"}, std::pair{"EMP001", "S"}, std::pair{"CO0001", "C"}})
            InsertRow(QStringLiteral("BUILD_FILE..tbCoCompany"), {{"AccountNum", account}, {"Class", kind}});
        build::AddErVisit(Db(), {.visit = {.IdNum = "2600001B"}});
        build::AddErVisit(Db(), {.visit = {.IdNum = "2600002B", .AccountNum = "HMO001"}});
        build::AddErVisit(Db(), {.visit = {.IdNum = "2600003B", .AccountNum = "EMP001"}});
        build::AddErVisit(Db(), {.visit = {.IdNum = "2600004B"}, .isEmergencyCase = 0});
        build::AddAdmission(Db(), {.IdNum = "2650001", .patient = {{"RoomID", "201"}}});
        build::AddAdmission(Db(), {.IdNum = "2650002", .VIP = 1});
        AddLabExam("L001", "COMPLETE BLOOD COUNT", {{"RateA", 350}, {"RateB", 385}, {"RateI", 315}, {"HMORate", 400}});
    }
};

TEST_F(PriceRuleTest, RateClassOfAPatientBySite)
{
    struct Case {
        const char* what;
        const char* site;
        const char* IdNum;
        const char* type;
        const char* room;
        const char* rateClass;
    };
    const Case cases[] = {
        {"visit of an HMO's account at KORBY", "KORBY", "2600002B", "O", "", "H"},
        {"visit of an HMO's account elsewhere", "DEMO", "2600002B", "O", "", "A"},
        {"personal visit at KORBY", "KORBY", "2600001B", "O", "", "A"},
        {"a lower-case o is no out-patient", "KORBY", "2600002B", "o", "201", "B"},
        {"employees' medicine", "DEMO", "2600003B", "O", "", "F"},
        {"VIP admission", "DEMO", "2650002", "I", "201", "F"},
        {"admission", "DEMO", "2650001", "I", " 201 ", "B"},
        {"admission in a room without a class", "DEMO", "2650001", "I", "ANNEX", ""},
        {"unknown visit", "KORBY", "2699999B", "O", "201", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session::App().site.SiteCode = QString::fromLatin1(c.site);
        EXPECT_EQ(GetPatientRateClass(c.IdNum, c.type, c.room), c.rateClass);
    }
}

TEST_F(PriceRuleTest, RateClassOfAVisitByTheERsSettings)
{
    struct Case {
        const char* what;
        bool rateI;
        bool urgentCareAtA;
        bool phicCharge;
        const char* IdNum;
        const char* rateClass;
    };
    const Case cases[] = {
        {"emergency case with urgent care at A", true, true, false, "2600001B", "A"},
        {"no emergency case with urgent care at A", true, true, false, "2600004B", "I"},
        {"emergency case without urgent care at A", true, false, false, "2600001B", "I"},
        {"PhilHealth charges without rate I", false, false, true, "2600001B", "I"},
        {"cash charges without rate I", false, true, false, "2600004B", "A"},
        {"admission", true, true, true, "2650001", "B"},
        // Only an upper-case B marks a visit.
        {"a lower-case b is an admission", false, false, false, "2600001b", "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session::SiteSettings().ERRateI = c.rateI;
        SetSwitch(QStringLiteral("ERRateAUrgentCare"), c.urgentCareAtA ? "1" : "0");
        session::StayValues stay;
        stay.IsERPhicCharge = c.phicCharge;
        EXPECT_EQ(RateClassOfVisit(stay, c.IdNum, "201"), c.rateClass);
    }
}

TEST_F(PriceRuleTest, PricesAtTheVisitsClass)
{
    session::StayValues stay;
    stay.IsERPhicCharge = true;
    EXPECT_EQ(GetRateByClass(stay, "2600001B", "", "LB", "L001"), 315);
    EXPECT_EQ(GetRateByClass(stay, "2650001", "201", "LB", "L001"), 385);
    EXPECT_EQ(GetHMORateByClass(stay, "2600001B", "", "LB", "L001"), 400);
    EXPECT_EQ(GetRateByClass(stay, "2650001", "201", "LB", "L999"), 0);
}

// A room without a class asks for no price at all: with the catalogue gone, nothing fails.
TEST_F(PriceRuleTest, NoClassNoPriceAskedFor)
{
    Db().Execute(QStringLiteral("DROP TABLE BUILD_FILE..tbCoLabExam"));
    EXPECT_EQ(GetRateByClass({}, "2650001", "ANNEX", "LB", "L001"), 0);
    EXPECT_EQ(GetHMORateByClass({}, "2650001", "ANNEX", "LB", "L001"), 0);
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// A price that cannot be read is told to the user, not taken as 0 in silence.
TEST_F(PriceRuleTest, APriceThatCannotBeReadShowsTheErrorBox)
{
    AddLabExam("L002", "PLATELET COUNT", {{"RateA", QVariant()}, {"HMORate", QVariant()}});
    Ui().Answer(ui::Button::Ok);
    EXPECT_EQ(GetRateByClass({}, "2600001B", "", "LB", "L002"), 0);
    Ui().Answer(ui::Button::Ok);
    EXPECT_EQ(GetHMORateByClass({}, "2600001B", "", "LB", "L002"), 0);
    Db().Execute(QStringLiteral("DROP TABLE BUILD_FILE..tbCoLabExam"));
    Ui().Answer(ui::Button::Ok);
    EXPECT_EQ(GetRateByClass({}, "2600001B", "", "LB", "L001"), 0);

    ASSERT_EQ(Ui().Boxes().size(), 3);
    EXPECT_EQ(Ui().Boxes()[0].text, "Invalid use of Null\n\nPlease notify your IT department.");
    EXPECT_EQ(Ui().Boxes()[1].text, "Invalid use of Null\n\nPlease notify your IT department.");
    EXPECT_EQ(Ui().Boxes()[2].text, "Invalid object name 'BUILD_FILE..tbCoLabExam'.\n\nPlease notify your IT department.");
}

TEST_F(PriceRuleTest, PackagePriceAsTheAssessmentGridHoldsIt)
{
    InsertRow(QStringLiteral("INVENTORY..tbInvPackage"),
              {{"PackageID", "IPK01"}, {"RateA", 1500}, {"RateB", 0.5}, {"RateC", 1250.5}, {"RateD", -0.25}, {"RateE", 0}});
    InsertRow(QStringLiteral("INVENTORY..tbInvPackage"), {{"PackageID", "IPK02"}, {"RateA", QVariant()}});
    struct Case {
        const char* letter;
        const char* text;
    };
    for (const Case& c : {Case{"A", " 1500"}, Case{" B ", " .5"}, Case{"C", " 1250.5"}, Case{"D", "-.25"}, Case{"E", " 0"},
                          Case{"F", ""}, Case{"a", ""}, Case{"", ""}}) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(GetPackageRate("IPK01", c.letter), c.text);
    }
    EXPECT_EQ(GetPackageRate("IPK09", "A"), "");
    EXPECT_THROW(GetPackageRate("IPK02", "A"), std::runtime_error);
}

TEST_F(PriceRuleTest, DoctorsFeeWithoutAnAmountReachesTheCaller)
{
    InsertRow(QStringLiteral("BUILD_FILE..tbCoDoctorRate"), {{"DoctorID", "D001"}, {"RateClass", "A"}, {"Amount", 500}});
    InsertRow(QStringLiteral("BUILD_FILE..tbCoDoctorRate"), {{"DoctorID", "D001"}, {"RateClass", "B"}, {"Amount", QVariant()}});
    EXPECT_EQ(GetDoctorRate("D001", "A"), 500);
    EXPECT_EQ(GetDoctorRate("D001", "C"), 0);
    EXPECT_THROW(GetDoctorRate("D001", "B"), std::runtime_error);
}

TEST_F(PriceRuleTest, VAMarkUpOfAnItemBeforeItsKind)
{
    for (const auto& [item, markUp] : {std::pair{"", QVariant(0.1)}, std::pair{"M0004", QVariant(0.15)}})
        InsertRow(QStringLiteral("PATIENT_DATA..tbVAMarkUp"), {{"PatientType", "I"}, {"ItemKind", "INV"}, {"ItemID", item}, {"MarkUp", markUp}});
    InsertRow(QStringLiteral("PATIENT_DATA..tbVAMarkUp"), {{"PatientType", "O"}, {"ItemKind", "INV"}, {"ItemID", ""}, {"MarkUp", QVariant()}});
    EXPECT_EQ(GetVAMarkUp("I", "INV", "M0004"), 0.15);
    EXPECT_EQ(GetVAMarkUp(" I ", "INV", "M0001"), 0.1);
    EXPECT_EQ(GetVAMarkUp("O", "INV", "M0001"), 0);  // Null
    EXPECT_EQ(GetVAMarkUp("O", "PRC", ""), 0);       // none kept
}

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith)
{
    struct Case {
        const char* text;
        double number;
    };
    for (const Case& c : {Case{"0.2", 0.2}, Case{"  12.5", 12.5}, Case{"12.5%", 12.5}, Case{"-3", -3}, Case{".5", 0.5},
                          Case{"1E2", 100}, Case{"1E", 1}, Case{"abc", 0}, Case{"", 0}, Case{"- 3", 0}, Case{"7,5", 7}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(checks::LeadingNumber(c.text), c.number);
    }
}

}  // namespace
