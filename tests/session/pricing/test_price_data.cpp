// The pricing statements against the embedded server, and the rules over the session's look-ups.
#include "platform/db/Connection.h"
#include "platform/server/EmbeddedServer.h"
#include "session/checks/ValueConversions.h"
#include "session/pricing/ExamPriceVariants.h"
#include "session/pricing/PriceData.h"
#include "session/core/ProgramState.h"
#include "tests/support/ErTest.h"
#include "session/settings/HospitalSettings.h"

using namespace pricing;

namespace {

class PriceDataTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        InsertRow(QStringLiteral("BUILD_FILE..tbCoLabExam"),
                  {{"LabExamID", "L001"}, {"LabExam", "CBC"}, {"RateA", 350}, {"RateB", 385}, {"RateH", 1000}, {"HMORate", 400}});
        InsertRow(QStringLiteral("BUILD_FILE..tbCoLabExam"), {{"LabExamID", "L002"}, {"LabExam", "PLATELETS"}, {"RateA", QVariant()}});
        InsertRow(QStringLiteral("BUILD_FILE..tbCoCTExam"), {{"CTExamID", "C001"}, {"CTExam", "CT HEAD"}, {"RateB", 5200}});
        InsertRow(QStringLiteral("BUILD_FILE..tbCoNeuroExam"), {{"NeuroExamID", "N001"}, {"NeuroExam", "EEG"}, {"RateA", 2500}});
        InsertRow(QStringLiteral("BUILD_FILE..tbCoOtherRevenue"),
                  {{"OtherRevenueID", "M001"}, {"OtherRevenue", "MRI BRAIN"}, {"OtherSectionID", "MI"}, {"RateA", 9000}});
    }
};

TEST_F(PriceDataTest, ExamAmountIsTheCataloguesRateColumnOrNone)
{
    struct Case {
        const char* dept;
        const char* letter;
        const char* exam;
        const char* amount;  // empty: no row
    };
    for (const Case& c : {Case{"LB", "A", "L001", "350"}, Case{"LB", "b", "L001", "385"}, Case{"LB", "H", "L001", "1000"},
                          Case{"CT", "B", "C001", "5200"}, Case{"NE", "A", "N001", "2500"}, Case{"MI", "A", "M001", "9000"},
                          Case{"NE", "A", "M001", ""}, Case{"LB", "A", "L999", ""},
                          Case{"LB", "Z", "L001", ""}, Case{"LB", "AB", "L001", ""}, Case{"LB", "A", "L002", ""},
                          Case{"XR", "A", "L001", ""}}) {
        SCOPED_TRACE(std::string(c.dept) + c.letter + c.exam);
        EXPECT_EQ(data::ExamAmount(c.dept, c.letter, c.exam).Text(), c.amount);
    }
}

TEST_F(PriceDataTest, CompanyPricesAndAccounts)
{
    InsertRow(QStringLiteral("INVENTORY..tbInvCompanyPrice"), {{"ItemID", "S0001"}, {"LocationID", "21"}, {"CompanyPrice", 90}});
    EXPECT_EQ(data::CompanyPrice("S0001", "21").Text(), "90");
    EXPECT_FALSE(data::CompanyPrice("S0001", "20").Known());

    InsertRow(QStringLiteral("BUILD_FILE..tbCoCompany"), {{"AccountNum", "CO0001"}, {"Class", "C"}});
    const QString own = build::AddErVisit(Db());
    const QString company = build::AddErVisit(Db(), {.visit = {.AccountNum = "CO0001"}});
    const QString ownAdmission = build::AddAdmission(Db(), {.patient = {{"MedicareType", "NN"}}});
    const QString medicare = build::AddAdmission(Db(), {.patient = {{"MedicareType", "IP"}}});
    // An account left NULL is not the patient's own number: it takes the company price too.
    const QString noAccount = build::AddErVisit(Db());
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET AccountNum = NULL WHERE IDNum = ?"), {noAccount});
    const QString noAccountAdmission = build::AddAdmission(Db(), {.patient = {{"MedicareType", "NN"}}});
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AccountNum = NULL WHERE IDNum = ?"), {noAccountAdmission});
    const struct {
        const char* what;
        QString idNum;
        bool company;
    } cases[] = {{"own account", own, false},
                 {"company account", company, true},
                 {"own admission, NN", ownAdmission, false},
                 {"admission of another medicare type", medicare, true},
                 {"visit without an account", noAccount, true},
                 {"admission without an account", noAccountAdmission, true},
                 {"no such visit", "2699999B", false}};
    for (const auto& c : cases)
        EXPECT_EQ(data::IsCompanyAccount(c.idNum), c.company) << c.what;
}

TEST_F(PriceDataTest, AdmissionTypeAndItsMarkUp)
{
    const QString type9 = build::AddAdmission(Db(), {.patient2 = {{"AdmissiontypeID", "9"}}});
    const QString without = build::AddAdmission(Db(), {.withPatient2 = false});
    EXPECT_EQ(data::AdmissionTypeOf(type9), std::optional<QString>("9"));
    EXPECT_EQ(data::AdmissionTypeOf(without), std::nullopt);
    EXPECT_EQ(data::AdmissionTypeMarkUpText(), "");
    InsertRow(QStringLiteral("STATION..tbCoMarkUp"), {{"Markup", "10"}});
    EXPECT_EQ(data::AdmissionTypeMarkUpText(), "10");

    auto& app = session::App();
    app.site.SiteCode = QStringLiteral("DUV");
    session::SiteSettings().IsListCost = true;
    const AdmissionTypeMarkUp markUp = ReadAdmissionTypeMarkUp(CurrentPriceSwitches({}), DatabasePriceLookups(), type9);
    EXPECT_DOUBLE_EQ(QuantityAmount(CurrentPriceSwitches({}), markUp, true, 2, 100), 220);
}

// A VA patient of foreign nationality with an HMO account, priced by the chart's lists through the
// session's own look-ups: 1000 x 1.1 x 1.2.
TEST_F(PriceDataTest, ChartListPriceOverTheSessionsLookUps)
{
    InsertRow(QStringLiteral("BUILD_FILE..tbCoNationality"), {{"NationalityID", "JPN"}, {"Nationality", "JAPANESE"}, {"isInternational", 1}});
    const QString hospNum = build::AddPatient(Db(), {.more = {{"NationalityID", "JPN"}}});
    const QString idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    InsertRow(QStringLiteral("PATIENT_DATA..tbVAMarkUp"), {{"PatientType", "O"}, {"ItemKind", "PRC"}, {"ItemID", ""}, {"MarkUp", 0.2}});
    SetSwitch(QStringLiteral("ERAllowInternationalRate"), "1");

    const ExamToPrice exam{{idNum, "", "O", true}, "H", "LB", "L001"};
    EXPECT_EQ(ChartListExamPrice(CurrentPriceSwitches({}), DatabasePriceLookups(), exam).Text(), "1320");
    const ExamToPrice none{{idNum, "", "O", true}, "H", "LB", "L999"};
    EXPECT_EQ(ChartListExamPrice(CurrentPriceSwitches({}), DatabasePriceLookups(), none).Text(), "");
}

TEST(PlainNumberText, FifteenSignificantDigitsWithoutExponent)
{
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c : {Case{1000 * 1.1 * 1.2, "1320"}, Case{0.1 * 3, "0.3"}, Case{1250.5, "1250.5"}, Case{-12.25, "-12.25"},
                          Case{0, "0"}, Case{1e20, "100000000000000000000"}, Case{0.00001, "0.00001"},
                          Case{123456789.123456789, "123456789.123457"}, Case{-0.0, "0"}, Case{-4500, "-4500"},
                          Case{999999999999999, "999999999999999"}, Case{1e15, "1000000000000000"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(modGlobals::checks::PlainNumberText(c.value), c.text);
        EXPECT_DOUBLE_EQ(modGlobals::checks::LeadingNumber(modGlobals::checks::PlainNumberText(c.value)),
                         QString::fromLatin1(c.text).toDouble());
    }
}

}  // namespace

namespace {

// The demo hospital prices what the charge entry and the request windows show: catalogue prices by
// letter, a company price, the DUV admission of type 9 and the dialog's mark-ups.
class DemoPricesTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        server::LoadDemoData(Db());
    }
};

TEST_F(DemoPricesTest, DemoHospitalPrices)
{
    EXPECT_EQ(data::ExamAmount("LB", "A", "L001").Text(), "350");
    EXPECT_EQ(data::ExamAmount("XR", "I", "X001").Text(), "405");
    EXPECT_EQ(data::CompanyPrice("M0004", "20").Text(), "400");
    EXPECT_EQ(data::AdmissionTypeOf("2650003"), std::optional<QString>("9"));
    EXPECT_EQ(data::AdmissionTypeMarkUpText(), "10");
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(*) FROM STATION..tbERMarkUp WHERE Status = 'A'")).Number(0), 3);
}

}  // namespace
