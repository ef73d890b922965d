// The family's components over the demo hospital: its visits open with every code named by a catalogue,
// and its catalogues answer the look-ups the windows make.
#include "components/drugs/DrugCatalog.h"
#include "components/drugs/DrugLists.h"
#include "components/visits/WardTasks.h"
#include "platform/db/Connection.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/components/FamilyComponentsFixture.h"

namespace {

class DemoComponentsTest : public FamilyComponentsTest {
protected:
    void SetUp() override
    {
        FamilyComponentsTest::SetUp();
        server::LoadDemoData(Db());
    }
};

TEST_F(DemoComponentsTest, EveryDemoVisitAndAdmissionOpensWithItsCodesNamed)
{
    db::Recordset visits = Db().Open("SELECT IDNum, HospNum FROM PATIENT_DATA..tbOutPatient");
    ASSERT_GT(visits.RecordCount(), 30);
    auto& visit = PatientSearch().PatientClass.clsOutPatient;
    for (; !visits.Eof(); visits.MoveNext()) {
        SCOPED_TRACE(visits.Text("IDNum").toStdString());
        ASSERT_TRUE(visit.OpenOutPatient(visits.Text("IDNum"), visits.Text("HospNum")));
        EXPECT_FALSE(visit.Patient.LastName.isEmpty());
        EXPECT_FALSE(visit.Patient.Age.isEmpty());
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(visit.Doctor(n).Code.isEmpty(), visit.Doctor(n).CompleteName.isEmpty());
            EXPECT_EQ(visit.Service(n).Code.isEmpty(), visit.Service(n).Description.isEmpty());
        }
    }
    db::Recordset admissions = Db().Open("SELECT IDNum FROM PATIENT_DATA..tbPatient");
    for (; !admissions.Eof(); admissions.MoveNext()) {
        SCOPED_TRACE(admissions.Text("IDNum").toStdString());
        ASSERT_TRUE(PatientSearch().ValidateAdmission(admissions.Text("IDNum")));
        EXPECT_FALSE(PatientSearch().Admission.Room.Station.Description.isEmpty());
        EXPECT_FALSE(PatientSearch().Admission.AttendingDoctor1.CompleteName.isEmpty());
    }
}

TEST_F(DemoComponentsTest, TheDemoCataloguesAnswerTheWindowsLookUps)
{
    auto& search = CodeSearch();
    // The chief complaints the demo visits were registered with are codes of section AA.
    search.OtherSectionID = QStringLiteral("AA");
    db::Recordset complaints = Db().Open("SELECT DISTINCT ChiefComplaintID1 FROM PATIENT_DATA..tbOutPatientHistory "
                                         "WHERE ISNULL(ChiefComplaintID1, '') <> ''");
    ASSERT_FALSE(complaints.Eof());
    for (; !complaints.Eof(); complaints.MoveNext())
        EXPECT_TRUE(search.SearchListing(complaints.Text(0), CodeFinder::kOtherRevenues)) << complaints.Text(0).toStdString();
    // The admitting requests' diets, the ER fee registration charges, a zip code of the demo's towns.
    EXPECT_TRUE(search.SearchListing(QStringLiteral("DT02"), CodeFinder::kDiets));
    search.OtherSectionID = QStringLiteral("ER");
    ASSERT_TRUE(search.SearchListing(QStringLiteral("5914"), CodeFinder::kOtherRevenues));
    EXPECT_EQ(search.OtherRevenueRecord.OtherRevenue, "EMERGENCY ROOM FEE");
    EXPECT_TRUE(search.SearchListing(QStringLiteral("1800"), CodeFinder::kTowns));
    EXPECT_EQ(search.AddressRecord.Town, "MARIKINA CITY");

    auto& drug = Components().DrugItem->Drug;
    ASSERT_TRUE(drug.SearchDrug(QStringLiteral("M0004"), QStringLiteral("20")));
    EXPECT_EQ(drug.GenericName, "CEFTRIAXONE");
    EXPECT_TRUE(drug.SearchDrug(QStringLiteral("S0001"), QStringLiteral("21")));
    // The stock the item entry checks is the one the stock look-ups count: the opened box of IV fluid.
    ASSERT_TRUE(drug.SearchDrug(QStringLiteral("S0004"), QStringLiteral("21")));
    EXPECT_DOUBLE_EQ(drug.Invent.StockOnHand, 12.5);

    // The dengue suspect's open requests are listed by their descriptions.
    db::Recordset pending = Components().NurseRequestList->GetRequests(CurrentUser().ConnectionString(), "2600001B", "2");
    QStringList described;
    for (; !pending.Eof(); pending.MoveNext())
        described << pending.Text("ITEM DESCRIPTION");
    EXPECT_EQ(described, QStringList({"DENGUE NS1 ANTIGEN", "PLATELET COUNT"}));

    // A new person of the demo gets the number after the demo's own.
    auto& master = PatientSearch().PatientMaster;
    master.Clear();
    master.LastName = QStringLiteral("BAGO");
    master.Update();
    EXPECT_EQ(master.HospitalNumber, "100061");
}

// The pharmacy request's drug list, given no location as the request grid calls it, shows each item's stock
// and price at the pharmacy: what Post Charges' list of the pharmacy shows, and what the request line then
// takes when the item is looked up there.
TEST_F(DemoComponentsTest, ThePharmacyRequestsListShowsThePharmacysStockAndPrice)
{
    // The rows a list offers for "PARA": code, on hand, price.
    const auto offered = [this](components::ItemPickList& list, const QString& window, const QString& location) {
        QStringList rows;
        Ui().OnModal(window, [&rows](QDialog& dialog) {
            const auto& list = static_cast<components::frmPickList&>(dialog);
            for (int r = 0; r < list.Rows(); ++r)
                rows << list.Text(r, 0) + u'|' + list.Text(r, 4) + u'|' + list.Text(r, 5);
            dialog.reject();
        });
        EXPECT_EQ(list.ShowList(QStringLiteral("PARA"), false, location), "");
        return rows;
    };
    DrugLister::clsListDrugs items;
    GenericLister::clsListGeneric generics;
    for (components::ItemPickList* list : {static_cast<components::ItemPickList*>(&items), static_cast<components::ItemPickList*>(&generics)})
        ASSERT_TRUE(list->InitConnection(CurrentUser().ConnectionString()));
    DrugCatalog::DrugRecord& drug = Components().DrugItem->Drug;
    for (auto [list, window] : {std::pair<components::ItemPickList*, const char*>{&items, "frmDrugList"}, {&generics, "frmGenericList"}}) {
        SCOPED_TRACE(window);
        const QStringList request = offered(*list, QLatin1String(window), QString());
        EXPECT_TRUE(request.contains(QStringLiteral("M0001|1200|6.00"))) << request.join(u' ').toStdString();
        const QStringList postCharges = offered(*list, QLatin1String(window), QStringLiteral("20"));
        ASSERT_FALSE(postCharges.isEmpty());
        for (const QString& row : postCharges) {
            EXPECT_TRUE(request.contains(row)) << row.toStdString();
            ASSERT_TRUE(drug.SearchDrug(row.section(u'|', 0, 0), QStringLiteral("20")));
            EXPECT_EQ(row, QStringLiteral("%1|%2|%3").arg(drug.DrugCode).arg(drug.Invent.StockOnHand).arg(drug.Invent.SellingPriceOut, 0, 'f', 2));
        }
    }
}

}  // namespace
