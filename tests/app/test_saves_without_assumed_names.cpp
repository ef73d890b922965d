// The saves and lists of the program on a hospital's server that holds none of the tables and columns the
// program assumes beyond those the hospital's databases are documented to hold (assumed_names.txt): each
// works as it does on a server that holds them, or stops, having written nothing, with the one message that
// names what the server lacks. None fails with the server's raw words for an unknown table or column. (The
// embedded server's procedures, which stand in for the hospital's own, write the assumed columns of their
// rows only where the file holds them; a table of their own that the file lacks stops the save. What each
// save's own guards do without their columns is tested with the save.)
#include "bedside/dialogs/HeightWeightSave.h"
#include "bedside/dialogs/PrecautionsSave.h"
#include "bedside/doctors/DoctorsSave.h"
#include "charges/posting/SlipPosting.h"
#include "chart/ordering/RequestSave.h"
#include "chart/schedule/ScheduleData.h"
#include "components/drugs/DrugCatalog.h"
#include "components/login/SharedConnection.h"
#include "components/personfinder/PersonRecord.h"
#include "discharge_order/data/DischargeOrderData.h"
#include "discharge_order/data/DischargeOrderSave.h"
#include "er_record/record/ERRecordSave.h"
#include "assessment/core/AssessmentSave.h"
#include "medication/WardRequestSave.h"
#include "medication/returns/ReturnPosting.h"
#include "operating_room/requests/ScheduleRequests.h"
#include "platform/db/Catalogue.h"
#include "platform/db/DbError.h"
#include "platform/db/ServerClock.h"
#include "registration/data/RegistrationSave.h"
#include "registration/data/VisitGuards.h"
#include "session/core/ProgramState.h"
#include "tests/app/WiredProgram.h"
#include "tests/support/Builders.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

// What a save or list came to: "done", or the message it stopped with.
const QString kDone = QStringLiteral("done");

QString Lacks(const char* table, const char* column = nullptr)
{
    return column ? db::LacksColumnText(QLatin1String(table), QLatin1String(column)) : db::LacksTableText(QLatin1String(table));
}

class SavesWithoutAssumedNamesTest : public wiring_test::WiredProgramTest {
protected:
    // Fresh visits for the saves that need one of their own, made while the server still holds every
    // column the builders fill; then, the user signed in (the sign-in reads names of the list too), the
    // server loses every assumed table and column.
    void SetUp() override
    {
        WiredProgramTest::SetUp();
        components::OfferConnection(&drug_, QStringLiteral("stripped"), &Db());
        drug_.InitConnect(QStringLiteral("stripped"));
        hospNum_ = Db().Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum_}).Text(0);
        freshVisit_ = build::AddErVisit(Db(), {});
        freshHospNum_ = Db().Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {freshVisit_}).Text(0);
        revokedVisit_ = build::AddErVisit(Db(), {});
        revokedHospNum_ = Db().Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {revokedVisit_}).Text(0);
        newPerson_ = build::AddPatient(Db(), {.LastName = "NEWCOMER"});
        build::StripAssumedNames(Db());
    }

    // Runs the save or list; "done", or what stopped it.
    static QString Outcome(const std::function<void()>& run)
    {
        try {
            run();
            return kDone;
        } catch (const db::DbError& error) {
            return error.ServerText();
        } catch (const session::Refusal& refusal) {
            return refusal.Text();
        } catch (const registration::SaveStepError& error) {
            return error.Description();
        } catch (const medication::returns::ReturnLineFailed& error) {
            return error.reason;
        } catch (const std::exception& error) {
            return QString::fromStdString(error.what());
        }
    }

    void TearDown() override
    {
        components::WithdrawConnection(&drug_);
        WiredProgramTest::TearDown();
    }

    // The drug component, on the hospital of the test.
    DrugCatalog::DrugRecord& Drug() { return drug_.Drug; }

    charges::SlipPostingInput Slip() const
    {
        charges::SlipPostingInput in;
        in.hospNum = hospNum_;
        in.idNum = idNum_;
        in.room = QStringLiteral("ER");
        in.station = QStringLiteral("ER");
        in.patientType = QStringLiteral("O");
        in.user = TestUser();
        in.workstation = db::WorkstationName();
        charges::SlipLine drug;
        drug.row = 1;
        drug.department = QStringLiteral("PH");
        drug.itemCode = QStringLiteral("M0002");
        drug.description = QStringLiteral("AMOXICILLIN");
        drug.quantity = QStringLiteral("7");
        drug.amount = QStringLiteral("98");
        drug.location = QStringLiteral("20");
        drug.stockRevenue = QStringLiteral("PH");
        charges::SlipLine service = drug;
        service.row = 2;
        service.department = QStringLiteral("ER");
        service.itemCode = QStringLiteral("E003");
        service.description = QStringLiteral("NEBULIZATION");
        service.quantity = QStringLiteral("1");
        service.amount = QStringLiteral("250");
        service.location.clear();
        in.lines = {drug, service};
        return in;
    }

    DrugCatalog::clsDrug drug_;
    const QString idNum_ = QStringLiteral("2600002B");
    QString hospNum_;
    QString freshVisit_;
    QString freshHospNum_;
    QString revokedVisit_;
    QString revokedHospNum_;
    QString newPerson_;
};

TEST_F(SavesWithoutAssumedNamesTest, EachSaveAndListWorksOrNamesWhatTheServerLacks)
{
    QString postedSlip;
    const struct Case {
        const char* name;
        std::function<void()> run;
        QString expected;
    } cases[] = {
        {"the chart's request save",
         [&] {
             chart::RequestSaveInput in;
             in.hospNum = hospNum_;
             in.idNum = idNum_;
             in.patientType = QStringLiteral("O");
             in.user = TestUser();
             in.doctorCode = QStringLiteral("D001");
             in.doctorName = QStringLiteral("VILLAREAL, ANTONIO");
             in.stationCode = QStringLiteral("ER");
             orders::OrderRow row;
             row.Dept = QStringLiteral("LB");
             row.Code = QStringLiteral("L001");
             row.Description = QStringLiteral("COMPLETE BLOOD COUNT");
             row.Qty = QStringLiteral("1");
             row.Amount = QStringLiteral("350");
             row.Stat = QStringLiteral("N");
             row.List = QStringLiteral("lstListLaboratory");
             row.AMPickUp = QStringLiteral("0");
             row.Section = QStringLiteral("HEMA");
             row.Specimen = QStringLiteral("S01");
             in.rows.push_back(row);
             ASSERT_EQ(chart::SaveRequestTransaction(Db(), in).requestNums.size(), 1u);
         },
         kDone},
        {"the ER record's save",
         [&] {
             er_record::ERRecordValues v;
             v.hospNum = freshHospNum_;
             v.idNum = freshVisit_;
             v.category = QStringLiteral("E");
             v.classification = QStringLiteral("0");
             v.user = TestUser();
             v.site = QStringLiteral("DEMO");
             v.services = {QStringLiteral("IM"), "", "", "", ""};
             v.doctors = {QStringLiteral("D001"), "", "", "", ""};
             v.diagnoses = {QStringLiteral("A90"), "", "", "", ""};
             v.complaints = QStringLiteral("FEVER");
             v.admission = FixedNow().addSecs(-3600);
             v.discharge = FixedNow();
             v.complaintIds = {"", "", ""};
             v.loaded = er_record::data::ReadRecordAsLoaded(Db(), freshHospNum_, freshVisit_);
             v.accountMustBeClosed = true;
             v.noPendingRequests = true;
             er_record::SaveERRecord(Db(), v);
         },
         kDone},
        {"the discharge order's save",
         [&] {
             discharge_order::DischargeOrderRecord order;
             order.Notice.IdNum = freshVisit_;
             order.Notice.ValidatedEmployeeCode = TestUser();
             order.Notice.PName = QStringLiteral("PATIENT, TEST");
             order.Notice.PatientType = QStringLiteral("O");
             order.Notice.Ordered = FixedNow();
             order.Notice.BillUpTo = FixedNow();
             order.Notice.FinalDiagnosisBox = QStringLiteral("FEVER");
             order.Notice.Mode = QStringLiteral("S");
             order.Notice.UseICDNurseDischarge = true;
             order.Notice.Coded = {{"", "R50.9", "", "FEVER", "", "FEVER", "", "", "", discharge_order::CaseRateTag::None}};
             discharge_order::WriteDischargeOrder(Db(), order);
             discharge_order::data::AdmissionBillingDate(Db(), freshVisit_);
         },
         kDone},
        {"Post Charges",
         [&] {
             charges::SlipPostingInput in = Slip();
             in.appendStockCard = [this](const QVariantList& values) { Drug().AppendStockCard(values); };
             postedSlip = charges::PostChargeSlip(Db(), in).slipNumber;
         },
         // The stock card and the slip's print buffer take the line with what the server keeps of them.
         kDone},
        {"the return of part of the slip",
         [&] {
             medication::returns::ReturnPostingInput in;
             in.hospNum = hospNum_;
             in.idNum = idNum_;
             in.room = QStringLiteral("ER");
             in.user = TestUser();
             in.remarks = QStringLiteral("NOT USED");
             in.stationCode = QStringLiteral("ER");
             in.lines = {{1, postedSlip, QStringLiteral("M0002"), QStringLiteral("AMOXICILLIN"), QStringLiteral("7"), QStringLiteral("2"),
                          QStringLiteral("28.00")}};
             medication::returns::PostReturn(Db(), Drug(), in);
         },
         Lacks("INVENTORY..tbPharmaCMPrint")},
        {"the cash assessment",
         [&] {
             assessment::AssessmentSaveInput in;
             in.hospNum = hospNum_;
             in.idNum = idNum_;
             in.user = TestUser();
             in.workstation = db::WorkstationName();
             in.now = FixedNow();
             in.lines = {{.row = 1, .department = "ER", .itemCode = "E003", .description = "NEBULIZATION", .quantity = "1", .amount = "250"}};
             assessment::SaveAssessment(Db(), in);
         },
         kDone},
        {"the ward's pharmacy request",
         [&] {
             medication::WardRequestInput in;
             in.hospNum = hospNum_;
             in.idNum = idNum_;
             in.revenueId = QStringLiteral("PH");
             in.patientType = QStringLiteral("O");
             in.user = TestUser();
             in.doctorCode = QStringLiteral("D001");
             in.doctorName = QStringLiteral("VILLAREAL, ANTONIO");
             in.stationCode = QStringLiteral("ER");
             in.lines.push_back({"M0002", "14", "1", "TID", "", "AMOXICILLIN", "N", ""});
             ASSERT_EQ(medication::SaveWardRequests(Db(), in).requestNums.size(), 1u);
         },
         kDone},
        {"the registration of a new visit",
         [&] {
             db::Connection* connection = &Db();
             PersonFinder::PersonRecord master(connection);
             master.LoadPatient(newPerson_);
             registration::RegistrationRecord record;
             record.hospNum = newPerson_;
             record.registered = FixedNow();
             record.user = TestUser();
             registration::WriteRegistration(Db(), master, record, {});
         },
         Lacks("PATIENT_DATA..tbMaster", "BirthPlace")},
        {"the revocation of a registration",
         [&] { registration::RevokeVisit(Db(), revokedHospNum_, revokedVisit_, {}); },
         Lacks("BILLING..tbBillOPDailyOut", "Amount")},
        {"the doctors' bedside form",
         [&] {
             bedside::DoctorsValues doctors;
             doctors.idNum = freshVisit_;
             doctors.codes = QStringList(27);
             doctors.codes[0] = QStringLiteral("D002");
             doctors.loaded = QList<bool>(27, false);
             doctors.loadedCodes = QStringList(27);
             doctors.user = TestUser();
             doctors.station = QStringLiteral("ER");
             bedside::SaveDoctors(Db(), doctors);
         },
         kDone},
        {"the height and weight",
         [&] { bedside::SaveHeightWeight(Db(), {.idNum = freshVisit_, .height = "170", .weight = "65", .user = TestUser(), .station = "ER"}); },
         kDone},
        {"the precautions",
         [&] { bedside::SavePrecautions(Db(), {.idNum = freshVisit_, .text = "FALL RISK", .user = TestUser(), .station = "ER"}); },
         kDone},
        // The embedded server keeps the requests in a table of its own, which its procedures need.
        {"the OR schedule request's save",
         [&] {
             QStringList values(27);
             values[3] = idNum_;
             values[4] = TestUser();
             chart::data::SaveRequestORSchedule({}, values);
         },
         Lacks("SCHEDULE..tbORScheduleRequest")},
        {"the OR schedule requests' list",
         [&] { operating_room::ScheduleRequests(Db(), QStringLiteral("ER")); },
         Lacks("SCHEDULE..tbORScheduleRequest")},
        {"the OR schedule request's revocation",
         [&] { operating_room::RevokeScheduleRequest(Db(), {idNum_, QStringLiteral("P001"), TestUser(), QStringLiteral("1")}); },
         Lacks("SCHEDULE..tbORScheduleRequest")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString outcome = Outcome(c.run);
        EXPECT_EQ(outcome.toStdString(), c.expected.toStdString());
        EXPECT_TRUE(build::RawNameFailures({outcome}).isEmpty()) << outcome.toStdString();
    }
}

}  // namespace
