// The rate, catalogue and stock look-ups as a table: each found, with nothing found, and on an error.
#include "platform/db/Connection.h"
#include "session/checks/CatalogueLookups.h"
#include "session/checks/InventoryLookups.h"
#include "session/checks/RateLookups.h"
#include "tests/session/checks/CheckFixture.h"

using namespace modGlobals;
using build::InsertRow;

namespace {

// An ER visit that is priced at class "A": ERRateI is off and its charges do not go to PhilHealth.
const QString kVisit = QStringLiteral("2612345B");

std::function<void(db::Connection&)> Rows(const char* table, QList<QVariantMap> rows)
{
    return [table, rows](db::Connection& conn) {
        for (const QVariantMap& row : rows)
            InsertRow(conn, QString::fromLatin1(table), row);
    };
}

const QList<CheckCase>& LookupCases()
{
    static const QList<CheckCase> cases = {
        {"GetRoomClassification",
         [](db::Connection& conn) {
             InsertRow(conn, "BUILD_FILE..tbCoRoomClass", {{"RoomClassID", "SP"}, {"RateClass", "B"}});
             InsertRow(conn, "BUILD_FILE..tbCoRoom", {{"RoomID", "201"}, {"RoomClassID", "SP"}});
         },
         [] { return QVariant(GetRoomClassification(" 201 ")); }, "B"},
        {"GetPatientRateClass",
         [](db::Connection& conn) {
             InsertRow(conn, "BUILD_FILE..tbCoCompany", {{"AccountNum", "EMP001"}, {"Class", "S"}});
             build::AddErVisit(conn, {.visit = {.IdNum = kVisit, .AccountNum = "EMP001"}});
         },
         [] { return QVariant(GetPatientRateClass(kVisit, "O", "")); }, "F"},
        {"GetRateByClass", Rows("BUILD_FILE..tbCoLabExam", {{{"LabExamID", "L001"}, {"RateA", 350}, {"HMORate", 400}}}),
         [] { return QVariant(GetRateByClass({}, kVisit, "", "LB", "L001")); }, "350"},
        {"GetHMORateByClass", Rows("BUILD_FILE..tbCoLabExam", {{{"LabExamID", "L001"}, {"RateA", 350}, {"HMORate", 400}}}),
         [] { return QVariant(GetHMORateByClass({}, kVisit, "", "LB", "L001")); }, "400"},
        {"GetPackageRate", Rows("INVENTORY..tbInvPackage", {{{"PackageID", "IPK01"}, {"RateA", 1500}, {"RateB", 1650}}}),
         [] { return QVariant(GetPackageRate(" IPK01 ", "B")); }, " 1650"},
        {"GetPFAmountByClass",
         [](db::Connection& conn) {
             InsertRow(conn, "BUILD_FILE..tbCoRoomClass", {{"RoomClassID", "SP"}, {"RateClass", "B"}});
             InsertRow(conn, "BUILD_FILE..tbCoRoom", {{"RoomID", "201"}, {"RoomClassID", "SP"}});
             InsertRow(conn, "BUILD_FILE..tbCoLabExamPF", {{"LabExamID", "L001"}, {"RateClass", "B"}, {"Rate", 200}});
         },
         [] { return QVariant(GetPFAmountByClass("201", " L001")); }, "200"},
        {"GetDoctorRate", Rows("BUILD_FILE..tbCoDoctorRate", {{{"DoctorID", "D001"}, {"RateClass", "C"}, {"Amount", 1000}}}),
         [] { return QVariant(GetDoctorRate(" D001", "C ")); }, "1000"},
        {"DoctorHasBillRate",
         Rows("BUILD_FILE..tbCoDoctorBill", {{{"DoctorID", "D001"}, {"Description", "ER CONSULTATION"}, {"Amount", 500}, {"Status", 1}}}),
         [] { return QVariant(DoctorHasBillRate("D001 ")); }, "True"},
        {"GetVAMarkUp",
         Rows("PATIENT_DATA..tbVAMarkUp", {{{"PatientType", "O"}, {"ItemKind", "PRC"}, {"ItemID", ""}, {"MarkUp", 0.2}}}),
         [] { return QVariant(GetVAMarkUp(" O ", "PRC", "")); }, "0.2"},
        {"GetARCode",
         Rows("BILLING..tbBillARCodes", {{{"RevenueID", "LB"}, {"ModuleCode", "ERM"}, {"TransType", "1"}, {"ARCode", "1201-LB"}}}),
         [] { return QVariant(GetARCode("LB", "ERM", "1")); }, "1201-LB"},
        {"DoctorExists", [](db::Connection& conn) { build::AddDoctor(conn, {.DoctorID = "D001"}); },
         [] { return QVariant(DoctorExists(" D001")); }, "True"},
        {"ServiceExists", Rows("BUILD_FILE..tbCoService", {{{"ServiceID", "IM"}, {"Service", "INTERNAL MEDICINE"}}}),
         [] { return QVariant(ServiceExists("IM")); }, "True"},
        {"ChiefComplaintExists",
         Rows("BUILD_FILE..tbCoChiefComplaint", {{{"ChiefComplaintID", "CC01"}, {"ChiefComplaint", "FEVER"}}}),
         [] { return QVariant(ChiefComplaintExists("CC01")); }, "True"},
        {"GetChiefComplaintText",
         Rows("BUILD_FILE..tbCoChiefComplaint", {{{"ChiefComplaintID", "CC01"}, {"ChiefComplaint", "FEVER"}}}),
         [] { return QVariant(GetChiefComplaintText("CC01")); }, "FEVER"},
        {"CivilStatusExists", Rows("BUILD_FILE..tbCoCivilStatus", {{{"CivilStatusID", "S"}, {"CivilStatus", "SINGLE"}}}),
         [] { return QVariant(CivilStatusExists(" S ")); }, "True"},
        {"NationalityExists", Rows("BUILD_FILE..tbCoNationality", {{{"NationalityID", "FIL"}, {"Nationality", "FILIPINO"}}}),
         [] { return QVariant(NationalityExists("FIL ")); }, "True"},
        {"ReligionExists", Rows("BUILD_FILE..tbCoReligion", {{{"ReligionID", "RC"}, {"Religion", "ROMAN CATHOLIC"}}}),
         [] { return QVariant(ReligionExists(" RC")); }, "True"},
        {"ZipCodeExists", Rows("BUILD_FILE..tbCoAddress", {{{"ZipCode", "6000"}, {"Town", "CEBU CITY"}, {"Province", "CEBU"}}}),
         [] { return QVariant(ZipCodeExists("6000")); }, "True"},
        {"IsPRCExpired",
         [](db::Connection& conn) {
             build::AddDoctor(conn, {.DoctorID = "D006", .more = {{"PRCExpireDate", QDateTime(QDate(2026, 12, 13), QTime(0, 0))}}});
         },
         [] { return QVariant(IsPRCExpired("D006")); }, "True"},
        {"IsORProcedureRevenue",
         Rows("BUILD_FILE..tbCoOtherRevenue", {{{"OtherRevenueID", "O001"}, {"OtherSectionID", "OR"}, {"SectionID", "PRC "}}}),
         [] { return QVariant(IsORProcedureRevenue(" O001")); }, "True"},
        {"IsERProcedureRevenue",
         Rows("BUILD_FILE..tbCoOtherRevenue", {{{"OtherRevenueID", "E001"}, {"OtherSectionID", "ER"}, {"SectionID", "PRC"}}}),
         [] { return QVariant(IsERProcedureRevenue("E001")); }, "True"},
        {"IsPharmacyStockRevenue",
         Rows("BUILD_FILE..tbCoRevenueCode", {{{"RevenueID", "PC"}, {"LocationID", "20"}, {"StockCardRevenueID", "PH"}}}),
         [] { return QVariant(IsPharmacyStockRevenue("PC")); }, "True"},
        {"GetRevenueLocation", Rows("BUILD_FILE..tbCoRevenueCode", {{{"RevenueID", "PH"}, {"LocationID", "20"}}}),
         [] { return QVariant(GetRevenueLocation(" PH ")); }, "True"},
        {"GetStationOfRoom", Rows("BUILD_FILE..tbCoRoom", {{{"RoomID", "201"}, {"RoomClassID", "SP"}, {"StationID", "2F"}}}),
         [] { return QVariant(GetStationOfRoom(201)); }, "2F"},
        {"GetDrugOnHand", Rows("INVENTORY..tbInvent", {{{"LocationID", "21"}, {"ItemID", "S0004"}, {"OnHand", 12.5}}}),
         [] { return QVariant(GetDrugOnHand("21", "S0004")); }, "12.5"},
        {"GetLocationInventoryType",
         Rows("INVENTORY..tbInvLocation", {{{"LocationID", "21"}, {"Location", "CENTRAL SUPPLY"}, {"InventoryType", "C"}}}),
         [] { return QVariant(GetLocationInventoryType(" 21")); }, "C"},
        {"IsPNFItem", Rows("INVENTORY..tbInvMaster", {{{"ItemID", "M0001"}, {"PNF", "1"}}}),
         [] { return QVariant(IsPNFItem("M0001")); }, "True"},
        {"GetItemPNF", Rows("INVENTORY..tbInvMaster", {{{"ItemID", "M0001"}, {"PNF", "1"}}}),
         [] { return QVariant(GetItemPNF("M0001")); }, "True"},
        {"IsInventorySwitch89On", Rows("INVENTORY..tbInvSwitch", {{{"IDKey", "89"}, {"KeyValue", 1}}}),
         [] { return QVariant(IsInventorySwitch89On()); }, "True"},
        {"IsZPackageCaseRateItem",
         Rows("CAPD..tbcapdware_Invent", {{{"ItemID", "S0010"}, {"TransType", "ZPACKAGE AND CASERATE"}}}),
         [] { return QVariant(IsZPackageCaseRateItem("S0010")); }, "True"},
        // A number that stands only on the stock card is in use.
        {"RefNumExists", Rows("INVENTORY..tbInvStockcard", {{{"ItemId", "M0005"}, {"RefNum", "CM00012"}}}),
         [] { return QVariant(RefNumExists(" CM00012 ")); }, "True"},
        {"RefNumItemExists", Rows("BILLING..tbBillOPDailyOut", {{{"RefNum", "C1001T"}, {"ItemID", "L001"}}}),
         [] { return QVariant(RefNumItemExists("C1001T", "L001")); }, "True"},
        {"CreditMemoNumExists",
         Rows("INVENTORY..tbInvStockcard", {{{"ItemId", "M0005"}, {"RefNum", "CM00012"}, {"CreditMemoNum", "CM00012"}}}),
         [] { return QVariant(CreditMemoNumExists("CM00012 ")); }, "True"},
        {"PharmacyEraseCreditMemo", [](db::Connection&) {},
         [] {
             PharmacyEraseCreditMemo("ERTEST", kVisit, "CM00013");
             return QVariant(QStringLiteral("nothing"));
         },
         "nothing"},
        {"PharmacyAppendCreditMemo", [](db::Connection&) {},
         [] {
             PharmacyAppendCreditMemo("ERTEST", "CM00013", "CEFTRIAXONE 1 G VIAL", 1, 440, "C1003T", 0, kVisit);
             return QVariant(QStringLiteral("nothing"));
         },
         "nothing"},
    };
    return cases;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(PriceAndStockLookups, CheckTableTest, ::testing::ValuesIn(LookupCases()), CaseName);

TEST(PriceAndStockLookupTable, HasOneCasePerLookup)
{
    ExpectOneCasePerRule(LookupCases(), checks::PriceAndStockLookups());
    EXPECT_EQ(checks::PriceAndStockLookups().size(), 35);
}
