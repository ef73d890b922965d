// A name registered with an apostrophe is stored with a backquote (D`SOUZA). Every patient search finds
// it as the user types it, D'SOUZA, and as the lists show it, D`SOUZA.
#include "components/personfinder/PersonFinder.h"
#include "patients/list/PatientListData.h"
#include "patients/lookups/PatientIndexData.h"
#include "patients/lookups/RegisteredPatientsData.h"
#include "patients/search/MasterSearchData.h"
#include "receivables/BillingLookupData.h"
#include "tests/support/ErTest.h"

namespace {

class PatientSearchTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        // As registration stores the person, with a visit still in the ER and a discharged one.
        hospNum_ = build::AddPatient(Db(), {.LastName = QStringLiteral("D`SOUZA"), .FirstName = QStringLiteral("MARIA")});
        openVisit_ = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum_}});
        dischargedVisit_ = build::AddErVisit(
            Db(), {.visit = {.HospNum = hospNum_, .AdmDate = FixedNow().addDays(-3), .DcrDate = FixedNow().addDays(-3).addSecs(3600)}});
        // Whom a search that drops the apostrophe, or keeps it as typed, would meet instead.
        build::AddPatient(Db(), {.LastName = QStringLiteral("DSOUZA"), .FirstName = QStringLiteral("MARIA")});
    }

    // Whether any field of any row holds the value.
    static bool Holds(db::Recordset rows, const QString& value)
    {
        for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext())
            for (int field = 0; field < rows.FieldCount(); ++field)
                if (rows.Text(field).trimmed() == value)
                    return true;
        return false;
    }

    QString hospNum_;
    QString openVisit_;
    QString dischargedVisit_;
};

TEST_F(PatientSearchTest, EverySearchFindsTheNameAsRegistrationStoresIt)
{
    const struct {
        const char* search;
        std::function<QString(const QString& typed)> found;  // the number it finds for the last name typed
        QString expected;
    } searches[] = {
        {"Patient List",
         [&](const QString& typed) {
             return Holds(patients::GetPatientList({.lastName = typed}), openVisit_) ? openVisit_ : QString();
         },
         openVisit_},
        {"master patient search",
         [&](const QString& typed) {
             return Holds(patients::SearchMasterFile({.lastName = typed, .firstName = QStringLiteral("MARIA")}), hospNum_) ? hospNum_
                                                                                                                           : QString();
         },
         hospNum_},
        {"ER patient index", [](const QString& typed) { return patients::FindPersons(typed, QString(), QString()).join(u','); }, hospNum_},
        {"ER patient index's pick list",
         [](const QString& typed) { return patients::PersonPickCriteria(typed, QStringLiteral("MARIA"), QString()); },
         QStringLiteral("D`SOUZA, MARIA")},
        {"registered ER patients",
         [&](const QString& typed) { return Holds(patients::RegisteredERPatients(false, typed, {}, {}), openVisit_) ? openVisit_ : QString(); },
         openVisit_},
        {"past ER patients",
         [&](const QString& typed) {
             return Holds(patients::RegisteredERPatients(true, typed, {}, {}), dischargedVisit_) ? dischargedVisit_ : QString();
         },
         dischargedVisit_},
        {"receivable search",
         [&](const QString& typed) {
             return Holds(receivables::data::ReceivablePatients(Db(), QStringLiteral("O"), typed, {}, {}), dischargedVisit_) ? dischargedVisit_
                                                                                                                             : QString();
         },
         dischargedVisit_},
        {"patient component (registration, OR patient index)",
         [&](const QString& typed) {
             PersonFinder::clsPatientSearch search;
             QString mts;
             search.InitConnection(&Db(), mts);
             return search.ValidatePatient(typed, QStringLiteral("MARIA"), QString()) ? search.PatientMaster.HospitalNumber.trimmed()
                                                                                      : QString();
         },
         hospNum_},
    };
    for (const auto& search : searches) {
        for (const QString& typed : {QStringLiteral("D'SOUZA"), QStringLiteral("D`SOUZA")}) {
            SCOPED_TRACE(std::string(search.search) + ", typed " + typed.toStdString());
            EXPECT_EQ(search.found(typed), search.expected);
        }
    }
}

// The master patient search and the patient component take an apostrophe in a first or middle name as in
// the last: as the backquote registration stored, never as typed, never dropped.
TEST_F(PatientSearchTest, AFirstOrMiddleNameIsFoundAsRegistrationStoresIt)
{
    const QString person =
        build::AddPatient(Db(), {.LastName = QStringLiteral("CRUZ"), .FirstName = QStringLiteral("D`ANGELO"), .MiddleName = QStringLiteral("O`NEIL")});
    const QString apostrophesDropped =
        build::AddPatient(Db(), {.LastName = QStringLiteral("CRUZ"), .FirstName = QStringLiteral("DANGELO"), .MiddleName = QStringLiteral("ONEIL")});
    const struct {
        const char* first;
        const char* middle;
    } typed[] = {{"D'ANGELO", ""}, {"", "O'NEIL"}, {"D'ANGELO", "O'NEIL"}, {"D`ANGELO", "O`NEIL"}};
    for (const auto& t : typed) {
        const QString first = QString::fromLatin1(t.first);
        const QString middle = QString::fromLatin1(t.middle);
        SCOPED_TRACE(("first " + first + ", middle " + middle).toStdString());
        const db::Recordset found = patients::SearchMasterFile({.lastName = QStringLiteral("CRUZ"), .firstName = first, .middleName = middle});
        EXPECT_TRUE(Holds(found, person)) << "master patient search";
        EXPECT_FALSE(Holds(found, apostrophesDropped)) << "master patient search";

        PersonFinder::clsPatientSearch search;
        QString mts;
        search.InitConnection(&Db(), mts);
        EXPECT_TRUE(search.ValidatePatient(QStringLiteral("CRUZ"), first, middle)) << "patient component";
        EXPECT_EQ(search.PatientMaster.HospitalNumber.trimmed(), person) << "patient component";
    }
    EXPECT_TRUE(Ui().ModalsRun().isEmpty()) << "each finds the one person, with no list to pick from";
}

}  // namespace
