#include <gtest/gtest.h>

#include "discharge_order/data/CaseRateLookups.h"
#include "discharge_order/dialogs/DescriptionChoice.h"
#include "tests/discharge_order/DischargeOrderFixture.h"

namespace {

using namespace discharge_order;

// The hospital's case rates (fixture) and the codes that stand in one table only: an RVS code the
// procedures lack, a procedure the scale lacks, a code whose description is Null.
class CaseRateLookupsTest : public DischargeOrderTest {
protected:
    void SetUp() override
    {
        DischargeOrderTest::SetUp();
        InsertRow("MEDICARE..tbMedRVS", {{"node_key", "12001"}, {"description", "Simple repair of wounds"}, {"Unit", "8"}});
        InsertRow("MEDICARE..tbMed_Procedures", {{"RVSCode", "47562"}, {"Description", "Laparoscopic cholecystectomy"}, {"PackageID", "PCR-APPX"}});
        InsertRow("MEDICARE..tbMed_MedicalCaseRates", {{"ICDCode", "Z99"}, {"PackageID", "MCR-PNEU"}});
        InsertRow("MEDICARE..tbMedPackage", {{"PackageID", "PCR-HALF"}, {"Package", "Half"}, {"Amount", 10000}, {"PF", 3000},
                                              {"HCIPercentage", 35}, {"PFPercentage", 15}, {"CaseRatePercentage", 50}});
        InsertRow("MEDICARE..tbMedPackage", {{"PackageID", "O'NEIL"}, {"Package", "Package with an apostrophe"}, {"Amount", 100}});
        InsertRow("STATION..tbPxICDRVS", {{"IDNUM", idNum}, {"ICD", "J18.9"}, {"RVS", "44950"}, {"ICDDescription", "Pneumonia, as saved"},
                                          {"RVSDescription", "Appendectomy, as saved"}});
    }
};

// Each look-up by what it finds: a row, no row, a Null column, with the descriptions upper-cased unless
// the site keeps their letter case (read at each call) while codes, units and fees stay as stored.
TEST_F(CaseRateLookupsTest, LookUpsByWhatTheyFind)
{
    auto& conn = Db();
    for (const bool keepCase : {false, true}) {
        SCOPED_TRACE(keepCase ? "letter case kept" : "upper-cased");
        SetSwitch("DisableAutoUCaseHBPS", keepCase ? "1" : "");
        const auto shown = [&](const char* text) { return keepCase ? QString::fromLatin1(text) : QString::fromLatin1(text).toUpper(); };
        const struct {
            const char* name;
            QString got;
            QString expected;
        } cases[] = {
            {"package of a code", data::GetICDPackageID(conn, "J18.9"), "MCR-PNEU"},
            {"code without case rate", data::GetICDPackageID(conn, "K35.8"), ""},
            {"case rate without package", data::GetICDPackageID(conn, "B99"), ""},
            {"package name", data::GetPackageName(conn, "MCR-PNEU"), shown("Pneumonia, moderate risk")},
            {"unknown package", data::GetPackageName(conn, "NONE"), ""},
            {"package id with an apostrophe", data::GetPackageName(conn, "O'NEIL"), shown("Package with an apostrophe")},
            {"case-rate description", data::GetCaseRateDescription(conn, "J18.9"), shown("Pneumonia, unspecified organism")},
            {"Null case-rate description", data::GetCaseRateDescription(conn, "Z99"), ""},
            {"catalogue description", data::GetICDDescription(conn, "R50.9"), "FEVER, UNSPECIFIED"},
            {"code not in the catalogue", data::GetICDDescription(conn, "B99"), ""},
            {"RVS in both tables: the procedure's", data::GetRVSDescription(conn, "44950"), shown("Appendectomy")},
            {"RVS in the scale only", data::GetRVSDescription(conn, "12001"), shown("Simple repair of wounds")},
            {"RVS among the procedures only", data::GetRVSDescription(conn, "47562"), shown("Laparoscopic cholecystectomy")},
            {"unknown RVS", data::GetRVSDescription(conn, "99999"), ""},
            {"unit", data::GetRVSUnit(conn, "44950"), "90"},
            {"no unit without a scale row", data::GetRVSUnit(conn, "47562"), ""},
            {"RVS package", data::GetRVSPackageID(conn, "47562"), "PCR-APPX"},
            {"RVS package name", data::GetRVSPackageName(conn, "44950"), shown("Appendectomy")},
            {"RVS package name without a procedure row", data::GetRVSPackageName(conn, "12001"), ""},
            {"hospital fee, first", data::GetHospitalFee(conn, "PCR-APPX", 1), "7000"},
            {"hospital fee, second at 50%", data::GetHospitalFee(conn, "PCR-HALF", 2), "3500"},
            {"professional fee, second at 50%", data::GetProfessionalFee(conn, "PCR-HALF", 2), "1500"},
            {"professional fee, first", data::GetProfessionalFee(conn, "PCR-HALF", 1), "3000"},
            {"fee of no package", data::GetHospitalFee(conn, "NONE", 1), ""},
            {"saved ICD description: code, then visit", data::GetSavedICDDescription(conn, "J18.9", idNum), shown("Pneumonia, as saved")},
            {"saved RVS description", data::GetSavedRVSDescription(conn, "44950", idNum), shown("Appendectomy, as saved")},
            {"never saved", data::GetSavedICDDescription(conn, "J18.9", "OTHER"), ""},
        };
        for (const auto& c : cases)
            EXPECT_EQ(c.got, c.expected) << c.name;
    }
    const struct {
        const char* code;
        bool valid;
    } codes[] = {{"K35.8", true} /* catalogue only */, {"B99", true} /* case rates only */, {"J18.9", true}, {"X00", false}, {"J18'9", false}};
    for (const auto& c : codes)
        EXPECT_EQ(data::IsValidICD(conn, c.code), c.valid) << c.code;
    EXPECT_TRUE(data::AllowsSecondCaseRate(conn, "MCR-DENG"));
    EXPECT_FALSE(data::AllowsSecondCaseRate(conn, "PCR-APPX"));
    EXPECT_FALSE(data::AllowsSecondCaseRate(conn, "NONE"));
}

// The wordings offered for a diagnosis: sub-description rows win; otherwise the ";" parts of the case
// rate's description, a choice only with two non-empty parts, and a single wording listed only when the
// caller fills the list rather than asking whether to.
TEST(DescriptionChoice, SubDescriptionsOrTheWordings)
{
    const QStringList rows{"FIRST", "SECOND", "THIRD"};
    const struct {
        const char* name;
        QStringList rows;
        const char* text;
        int mode;
        bool offer;
        QStringList list;
    } cases[] = {
        {"rows, whatever the text", rows, "ONE WORDING", kDecideOnly, true, rows},
        {"rows, filling", rows, "A; B", 0, true, rows},
        {"two wordings, asking", {}, "PNEUMONIA ; LUNG INFECTION", kDecideOnly, true, {"PNEUMONIA", "LUNG INFECTION"}},
        {"two wordings, filling", {}, "PNEUMONIA ; LUNG INFECTION", 0, true, {"PNEUMONIA", "LUNG INFECTION"}},
        {"one wording, asking", {}, " PNEUMONIA ", kDecideOnly, false, {}},
        {"one wording, filling", {}, " PNEUMONIA ", 0, false, {"PNEUMONIA"}},
        {"three parts, one not empty, asking", {}, "PNEUMONIA; ;", kDecideOnly, false, {"PNEUMONIA"}},
        {"three parts, one not empty, filling", {}, "PNEUMONIA; ;", 0, false, {"PNEUMONIA"}},
        {"nothing, filling", {}, "", 0, false, {}},
        {"only separators", {}, " ; ", 0, false, {}},
    };
    for (const auto& c : cases) {
        const DescriptionChoice choice = ChooseDescriptions(c.rows, QString::fromLatin1(c.text), c.mode);
        EXPECT_EQ(choice.Offer, c.offer) << c.name;
        EXPECT_EQ(choice.Descriptions, c.list) << c.name;
    }
}

}  // namespace
