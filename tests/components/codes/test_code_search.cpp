// The code look-ups as the windows call them: every kind finds its catalogue's row by code and fills its
// record, answers False with an empty record for a code it lacks, and offers its pick list for a text
// that names no code.
#include <functional>

#include "tests/components/FamilyComponentsFixture.h"

namespace {

using CodeFinder::clsCodeSearch;

class CodeSearchTest : public FamilyComponentsTest {};

struct KindCase {
    qint32 kind;
    const char* table;
    QVariantMap row;              // one catalogue row, code "K1"
    std::function<QString(const clsCodeSearch&)> code;         // the record's ResultCode
    std::function<QString(const clsCodeSearch&)> description;  // the record's description member
    const char* expected;
};

QVariantMap Priced(const char* idColumn, const char* nameColumn, const char* name)
{
    return {{idColumn, "K1"}, {nameColumn, name}, {"RateA", 150.5}, {"RateI", 200}, {"FixRate", "Y"}};
}

TEST_F(CodeSearchTest, EveryKindFindsItsCodeAndLacksAnUnknownOne)
{
    const QList<KindCase> cases = {
        {CodeFinder::kTowns, "BUILD_FILE..tbCoAddress", {{"ZipCode", "K1"}, {"Town", "MARIKINA"}, {"Province", "METRO MANILA"}},
         [](auto& s) { return s.AddressRecord.ResultCode; }, [](auto& s) { return s.AddressRecord.Town + "/" + s.AddressRecord.Province; },
         "MARIKINA/METRO MANILA"},
        {CodeFinder::kDoctors, "BUILD_FILE..tbCoDoctor", {{"DoctorID", "K1"}, {"LastName", "TAN"}, {"FirstName", "MICHELLE"}, {"MiddleName", "YU"}},
         [](auto& s) { return s.DoctorRecord.ResultCode; },
         [](auto& s) { return s.DoctorRecord.LastName + ", " + s.DoctorRecord.FirstName + " " + s.DoctorRecord.MiddleName; },
         "TAN, MICHELLE YU"},
        {CodeFinder::kReligions, "BUILD_FILE..tbCoReligion", {{"ReligionID", "K1"}, {"Religion", "BAPTIST"}},
         [](auto& s) { return s.ReligionRecord.ResultCode; }, [](auto& s) { return s.ReligionRecord.religion; }, "BAPTIST"},
        {CodeFinder::kCompanies, "BUILD_FILE..tbCoCompany", {{"AccountNum", "K1"}, {"Company", "AMIHAN CARE HMO"}},
         [](auto& s) { return s.CompanyRecord.AccountNumber; }, [](auto& s) { return s.CompanyRecord.CompanyName; }, "AMIHAN CARE HMO"},
        {CodeFinder::kDiets, "BUILD_FILE..tbCoDiet", {{"DietID", "K1"}, {"Diet", "SOFT DIET"}, {"Remark", "LOW SALT"}},
         [](auto& s) { return s.DietRecord.ResultCode; }, [](auto& s) { return s.DietRecord.Diet + "/" + s.DietRecord.Remarks; },
         "SOFT DIET/LOW SALT"},
        {CodeFinder::kNationalities, "BUILD_FILE..tbCoNationality", {{"NationalityID", "K1"}, {"Nationality", "KOREAN"}},
         [](auto& s) { return s.NationalityRecord.ResultCode; }, [](auto& s) { return s.NationalityRecord.Nationality; }, "KOREAN"},
        {CodeFinder::kServices, "BUILD_FILE..tbCoService", {{"ServiceID", "K1"}, {"Service", "PEDIATRICS"}},
         [](auto& s) { return s.ServiceRecord.ResultCode; }, [](auto& s) { return s.ServiceRecord.Service; }, "PEDIATRICS"},
        {CodeFinder::kStations, "BUILD_FILE..tbCoStation", {{"StationID", "K1"}, {"Station", "SURGICAL WARD"}},
         [](auto& s) { return s.StationRecord.ResultCode; }, [](auto& s) { return s.StationRecord.Station; }, "SURGICAL WARD"},
        {CodeFinder::kCivilStatus, "BUILD_FILE..tbCoCivilStatus", {{"CivilStatusID", "K1"}, {"CivilStatus", "WIDOWED"}},
         [](auto& s) { return s.CivilStatusRecord.ResultCode; }, [](auto& s) { return s.CivilStatusRecord.CivilStatus; }, "WIDOWED"},
        {CodeFinder::kCTExams, "BUILD_FILE..tbCoCTExam", Priced("CTExamID", "CTExam", "CT HEAD PLAIN"),
         [](auto& s) { return s.CTExamRecord.ResultCode; },
         [](auto& s) { return s.CTExamRecord.CTExam + QString::number(s.CTExamRecord.ratea) + s.CTExamRecord.Fixrate; },
         "CT HEAD PLAIN150.5Y"},
        {CodeFinder::kDosages, "BUILD_FILE..tbCoDosage", {{"DosageID", "K1"}, {"Dosage", "THREE TIMES A DAY"}, {"Frequency", 3}},
         [](auto& s) { return s.DosageRecord.ResultCode; }, [](auto& s) { return QString::number(s.DosageRecord.Frequency); }, "3"},
        {CodeFinder::kHeartStation, "BUILD_FILE..tbCoHSExam", Priced("HSExamID", "HSExam", "ECG 12 LEADS"),
         [](auto& s) { return s.HSExamRecord.ResultCode; },
         [](auto& s) { return s.HSExamRecord.HSExam + QString::number(s.HSExamRecord.RateI); }, "ECG 12 LEADS200"},
        {CodeFinder::kLaboratory, "BUILD_FILE..tbCoLabExam",
         {{"LabExamID", "K1"}, {"LabExam", "CBC"}, {"LabSectionID", "HEMA"}, {"RateA", 250}},
         [](auto& s) { return s.LABExamRecord.ResultCode; },
         [](auto& s) { return s.LABExamRecord.LabExam + "/" + s.LABExamRecord.LabSectionID + QString::number(s.LABExamRecord.ratea); },
         "CBC/HEMA250"},
        {CodeFinder::kNuclear, "BUILD_FILE..tbCoNucExam", Priced("NucExamID", "NucExam", "THYROID SCAN"),
         [](auto& s) { return s.NuclearExamRecord.ResultCode; }, [](auto& s) { return s.NuclearExamRecord.NuclearExam; }, "THYROID SCAN"},
        {CodeFinder::kOtherRevenues, "BUILD_FILE..tbCoOtherRevenue",
         {{"OtherRevenueID", "K1"}, {"OtherSectionID", "ER"}, {"OtherRevenue", "SUTURING"}, {"RateA", 500}},
         [](auto& s) { return s.OtherRevenueRecord.ResultCode; },
         [](auto& s) { return s.OtherRevenueRecord.OtherRevenue + QString::number(s.OtherRevenueRecord.ratea); }, "SUTURING500"},
        {CodeFinder::kPhysicalTherapy, "BUILD_FILE..tbCoPTExam", Priced("PTExamID", "PTExam", "ULTRASOUND THERAPY"),
         [](auto& s) { return s.PTExamRecord.ResultCode; }, [](auto& s) { return s.PTExamRecord.PTExam; }, "ULTRASOUND THERAPY"},
        {CodeFinder::kRespiratory, "BUILD_FILE..tbCoRTSExam", Priced("RTSExamID", "RTSExam", "NEBULIZATION"),
         [](auto& s) { return s.RTSExamRecord.ResultCode; }, [](auto& s) { return s.RTSExamRecord.RTSExam; }, "NEBULIZATION"},
        {CodeFinder::kUltrasound, "BUILD_FILE..tbCoUltraExam", Priced("UltraExamID", "UltraExam", "WHOLE ABDOMEN"),
         [](auto& s) { return s.UltraSoundRecord.ResultCode; }, [](auto& s) { return s.UltraSoundRecord.UltraExam; }, "WHOLE ABDOMEN"},
        {CodeFinder::kXRay, "BUILD_FILE..tbCoXrayExam", Priced("XrayExamID", "XrayExam", "CHEST PA"),
         [](auto& s) { return s.XRayExamRecord.ResultCode; }, [](auto& s) { return s.XRayExamRecord.XrayExam; }, "CHEST PA"},
    };
    auto& search = CodeSearch();
    ASSERT_TRUE(search.SearchMode);  // as start-up leaves it
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.table);
        InsertRow(c.table, c.row);
        ASSERT_TRUE(search.SearchListing(QStringLiteral(" k1 "), c.kind));  // trimmed, any letter case
        EXPECT_EQ(c.code(search), "K1");
        EXPECT_EQ(c.description(search), c.expected);
        // A code the catalogue lacks: no list, False, and the record empty.
        EXPECT_FALSE(search.SearchListing(QStringLiteral("NOPE'); DELETE FROM x; --"), c.kind));
        EXPECT_TRUE(c.code(search).isEmpty());
    }
    EXPECT_TRUE(Ui().ModalsRun().isEmpty());
    EXPECT_FALSE(search.SearchListing(QStringLiteral("K1"), 99));  // no such kind
}

TEST_F(CodeSearchTest, ATextThatNamesNoCodeOffersThePickList)
{
    build::AddDoctor(Db(), {.DoctorID = "D001", .LastName = "VILLAREAL", .FirstName = "ANTONIO"});
    build::AddDoctor(Db(), {.DoctorID = "D002", .LastName = "VILLANUEVA", .FirstName = "MARK"});
    build::AddDoctor(Db(), {.DoctorID = "D003", .LastName = "SANTIAGO", .FirstName = "LUISA"});
    build::AddDoctor(Db(), {.DoctorID = "D004", .LastName = "VILLARAMA", .FirstName = "OLD", .more = {{"Status", "0"}}});
    auto& search = CodeSearch();

    QStringList offered;
    ScriptPick(QStringLiteral("frmCodeSearchList"), QStringLiteral("D002"), &offered);
    ASSERT_TRUE(search.SearchListing(QStringLiteral("villa"), CodeFinder::kDoctors));
    EXPECT_EQ(offered, QStringList({"D002", "D001"}));  // active doctors only, by last name
    EXPECT_EQ(search.DoctorRecord.LastName, "VILLANUEVA");

    // An empty text offers the whole catalogue; closing the list takes nothing.
    offered.clear();
    ScriptPick(QStringLiteral("frmCodeSearchList"), QString(), &offered);
    EXPECT_FALSE(search.SearchListing(QString(), CodeFinder::kDoctors));
    EXPECT_EQ(offered.size(), 3);
    EXPECT_TRUE(search.DoctorRecord.ResultCode.isEmpty());

    // Nothing matches: False at once, no list.
    EXPECT_FALSE(search.SearchListing(QStringLiteral("ZZZ"), CodeFinder::kDoctors));

    // Checking a typed code (the operation record's save): never a list.
    search.SearchMode = false;
    EXPECT_FALSE(search.SearchListing(QStringLiteral("villa"), CodeFinder::kDoctors));
    EXPECT_TRUE(search.SearchListing(QStringLiteral("D003"), CodeFinder::kDoctors));
    EXPECT_EQ(search.DoctorRecord.FirstName, "LUISA");
    EXPECT_EQ(Ui().ModalsRun().size(), 2);
}

TEST_F(CodeSearchTest, OtherRevenuesKeepToTheSectionAndDoctorsToTheAffiliatedWhenAsked)
{
    InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "CC01"}, {"OtherSectionID", "AA"}, {"OtherRevenue", "FEVER"}});
    InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "CC01"}, {"OtherSectionID", "ER"}, {"OtherRevenue", "ER FEE"}});
    build::AddDoctor(Db(), {.DoctorID = "D006", .LastName = "TAN", .more = {{"isAffiliated", 0}}});
    auto& search = CodeSearch();

    search.OtherSectionID = QStringLiteral("AA");
    ASSERT_TRUE(search.SearchListing(QStringLiteral("CC01"), CodeFinder::kOtherRevenues));
    EXPECT_EQ(search.OtherRevenueRecord.OtherRevenue, "FEVER");
    search.OtherSectionID = QStringLiteral("ER");
    ASSERT_TRUE(search.SearchListing(QStringLiteral("CC01"), CodeFinder::kOtherRevenues));
    EXPECT_EQ(search.OtherRevenueRecord.OtherRevenue, "ER FEE");
    search.OtherSectionID = QStringLiteral("OR");
    EXPECT_FALSE(search.SearchListing(QStringLiteral("CC01"), CodeFinder::kOtherRevenues));

    EXPECT_TRUE(search.SearchListing(QStringLiteral("D006"), CodeFinder::kDoctors));
    SetSwitch(QStringLiteral("SearchAffiliatedOnly"), QStringLiteral("1"));
    session::GetAffiliatedOnly(true);
    EXPECT_FALSE(search.SearchListing(QStringLiteral("D006"), CodeFinder::kDoctors));
}

TEST_F(CodeSearchTest, TheIcdSearchAcceptsACodeOrOffersTheCodesOfAKeyword)
{
    InsertRow("BUILD_FILE..tbicddiagmain", {{"code", "J18.9"}, {"Description", "PNEUMONIA, UNSPECIFIED"}});
    InsertRow("BUILD_FILE..tbicddiagmain", {{"code", "J15.9"}, {"Description", "BACTERIAL PNEUMONIA"}});
    InsertRow("BUILD_FILE..tbicddiagmain", {{"code", "A09"}, {"Description", "INFECTIOUS GASTROENTERITIS"}});
    auto& icd = *Components().ICDSearch;

    ASSERT_TRUE(icd.ValidateICDCode(QStringLiteral("j18.9"), QStringLiteral("Diagnosis")));
    EXPECT_EQ(icd.clsICD.ICDCode, "J18.9");
    EXPECT_EQ(icd.clsICD.Description, "PNEUMONIA, UNSPECIFIED");

    QStringList offered;
    ScriptPick(QStringLiteral("frmICDSearchList"), QStringLiteral("J15.9"), &offered);
    ASSERT_TRUE(icd.ValidateICDCode(QStringLiteral("pneumonia"), QStringLiteral("Diagnosis")));
    EXPECT_EQ(offered, QStringList({"J15.9", "J18.9"}));
    EXPECT_EQ(icd.clsICD.ICDCode, "J15.9");

    EXPECT_FALSE(icd.ValidateICDCode(QStringLiteral("MALARIA"), QStringLiteral("Diagnosis")));
    EXPECT_TRUE(icd.clsICD.ICDCode.isEmpty());

    // The chart's F10 opens the whole catalogue.
    offered.clear();
    ScriptPick(QStringLiteral("frmICDSearchList"), QString(), &offered);
    EXPECT_FALSE(icd.ValidateICDCode());
    EXPECT_EQ(offered.size(), 3);
}

TEST_F(CodeSearchTest, TheKeyFilterUpperCasesLettersAndKnowsDigits)
{
    auto& keys = *Components().KeyPressFilter;
    const struct {
        qint16 typed, upper;
        bool digit;
    } cases[] = {{'a', 'A', false}, {'Z', 'Z', false}, {0xF1, 0xD1, false}, {'7', '7', true},
                 {'\'', '\'', false}, {13, 13, false}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        qint16 key = c.typed;
        EXPECT_EQ(keys.AllUppers(key), c.upper);
        EXPECT_EQ(key, c.upper);
        EXPECT_EQ(keys.IsNumber(c.typed), c.digit);
    }
}

}  // namespace
