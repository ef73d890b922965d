// The demo hospital holds a case for every check and look-up: each answers on the demo's own rows.
#include <QRadioButton>
#include <QTableWidget>

#include "platform/server/EmbeddedServer.h"
#include "session/checks/CatalogueLookups.h"
#include "session/checks/ExamChecks.h"
#include "session/checks/InventoryLookups.h"
#include "session/checks/ProfileChecks.h"
#include "session/checks/RateLookups.h"
#include "session/checks/RequestChecks.h"
#include "tests/session/checks/CheckFixture.h"
#include "session/checks/CheckValues.h"

using namespace modGlobals;

namespace {

class DemoCaseTest : public CheckTest {
protected:
    void SetUp() override
    {
        CheckTest::SetUp();
        server::LoadDemoData(Db());
    }
};

TEST_F(DemoCaseTest, EveryCheckHasADemoCase)
{
    struct Case {
        const char* what;
        std::function<QVariant()> call;
        const char* answer;
        QList<ui::Button> answers = {};
    };
    const QList<Case> cases = {
        // Requests of the shift.
        {"the dengue suspect's NS1 antigen is pending", [] { return QVariant(WarnPendingExamRequest("2600001B", "L040", "LB")); },
         "True", {ui::Button::Ok}},
        {"her CBC was processed today", [] { return QVariant(ConfirmExamPostedToday("2600001B", "L001", "LB")); }, "True",
         {ui::Button::No}},
        {"the nebulization was charged today", [] { return QVariant(ConfirmItemPostedToday("2600002B", "E003", "ER")); }, "True",
         {ui::Button::No}},
        {"the ward's troponin request cannot be revoked here",
         [] {
             QString item;
             return QVariant(ShowRequestStatusMessage("5", item));
         },
         "True", {ui::Button::Ok}},
        {"the pharmacy cleared the patient for admission", [] { return QVariant(IsDepartmentCleared("2600014B", "PH")); }, "True"},
        {"the laboratory has not dated its clearance", [] { return QVariant(IsDepartmentCleared("2600015B", "LB")); }, "False"},
        {"open requests", [] { return QVariant(HasOpenNurseRequest("2600001B")); }, "True"},
        {"pending discharge order", [] { return QVariant(HasPendingDischargeNotice("2600014B")); }, "True"},
        {"revoked discharge order", [] { return QVariant(HasPendingDischargeNotice("2600015B")); }, "False"},
        {"open cash assessment", [] { return QVariant(HasActiveCashAssessment("2600007B")); }, "True"},
        {"unpaid assessment", [] { return QVariant(HasUnpaidAssessments("2600007B", "ER")); }, "True"},
        {"paid assessment", [] { return QVariant(HasUnpaidAssessments("2600008B", "ER")); }, "False"},
        {"pending return",
         [] { return QVariant(HasPendingReturnRequests(QStringLiteral("2600006B"))); },
         "True", {ui::Button::Ok}},
        {"platelet count on the sample sent", [] { return QVariant(CommunicationToInclude("3")); }, "True"},
        {"ceftriaxone not yet charted", [] { return QVariant(HasNotAdministeredMeds("2600006B", "M0004", 2)); }, "True"},
        // Exams.
        {"electrolytes is a profile",
         [] {
             QTableWidget members(1, 5);
             return QVariant(GetExamProfileList("P001", members));
         },
         "True"},
        {"blood culture twice", [] { return QVariant(GetLabExamMaxQty("L050")); }, "2"},
        {"both hands", [] { return QVariant(GetXrayExamMaxQty("X030")); }, "2"},
        {"trauma scan once", [] { return QVariant(GetUltraExamMaxQty("U010")); }, "1"},
        {"blood typing needs no specimen",
         [] {
             QString code;
             return QVariant(GetLabExamSpecimen("L030", code));
         },
         "None"},
        {"sugar on serum or plasma",
         [] {
             QString code;
             GetLabExamSpecimen("L010", code);
             return QVariant(session::Checks().MultipleSpecimens);
         },
         "True"},
        {"troponin is always STAT",
         [] {
             QWidget window;
             QRadioButton routine(&window), stat(&window);
             routine.setChecked(true);
             SetLabStatOption("L060", routine, stat);
             return QVariant(stat.isChecked());
         },
         "True"},
        // Prices.
        {"semi-private room", [] { return QVariant(GetRoomClassification("201")); }, "B"},
        {"employees' medicine", [] { return QVariant(GetPatientRateClass("2600013B", "O", "")); }, "F"},
        {"VIP admission", [] { return QVariant(GetPatientRateClass("2650002", "I", "305")); }, "F"},
        {"CBC in a semi-private room", [] { return QVariant(GetRateByClass({}, "2650001", "201", "LB", "L001")); }, "385"},
        {"suturing to an HMO", [] { return QVariant(GetHMORateByClass({}, "2600003B", "", "ER", "E001")); }, "920"},
        {"animal bite package at A", [] { return QVariant(GetPackageRate("IPK02", "A")); }, " 1250.5"},
        {"surgeon's fee at C", [] { return QVariant(GetDoctorRate("D004", "C")); }, "1600"},
        {"family physician's fee list is worth nothing", [] { return QVariant(DoctorHasBillRate("D006")); }, "False"},
        {"VA mark-up on drugs", [] { return QVariant(GetVAMarkUp("O", "INV", "M0001")); }, "0.1"},
        {"AR code of late ER charges", [] { return QVariant(GetARCode("ER", "ERM", "3")); }, "1203-ER"},
        // Catalogues.
        {"doctor", [] { return QVariant(DoctorExists("D010")); }, "True"},
        {"service", [] { return QVariant(ServiceExists("OB")); }, "True"},
        {"chief complaint", [] { return QVariant(ChiefComplaintExists("CC10")); }, "True"},
        {"chief complaint text", [] { return QVariant(GetChiefComplaintText("CC10")); }, "ANIMAL BITE"},
        {"family physician's licence expired", [] { return QVariant(IsPRCExpired("D006")); }, "True"},
        {"anaesthesiologist's licence not kept", [] { return QVariant(IsPRCExpired("D009")); }, "False"},
        {"incision and drainage", [] { return QVariant(IsORProcedureRevenue("O001")); }, "True"},
        {"ECG is no ER procedure", [] { return QVariant(IsERProcedureRevenue("E004")); }, "False"},
        {"pharmacy returns", [] { return QVariant(IsPharmacyStockRevenue("PC")); }, "True"},
        {"central supply's location", [] { return QVariant(GetRevenueLocation("CS")); }, "True"},
        {"ICU room's station", [] { return QVariant(GetStationOfRoom("ICU-1")); }, "ICU"},
        // Stock.
        {"opened box of IV fluid", [] { return QVariant(GetDrugOnHand("21", "S0004")); }, "12.5"},
        {"central supply", [] { return QVariant(GetLocationInventoryType("21")); }, "C"},
        {"branded multivitamins are off the formulary", [] { return QVariant(IsPNFItem("M0006")); }, "False"},
        {"paracetamol is on it", [] { return QVariant(GetItemPNF("M0001")); }, "True"},
        {"room-class prices of stock", [] { return QVariant(IsInventorySwitch89On()); }, "True"},
        {"dialysis solution", [] { return QVariant(IsZPackageCaseRateItem("S0010")); }, "True"},
        {"a medicine slip's number is in use", [] { return QVariant(RefNumExists("C1004T")); }, "True"},
        {"the CBC's slip", [] { return QVariant(RefNumItemExists("C1001T", "L001")); }, "True"},
        {"credit memo", [] { return QVariant(CreditMemoNumExists("CM00012")); }, "True"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (ui::Button answer : c.answers)
            Ui().Answer(answer);
        EXPECT_EQ(Written(c.call()), c.answer);
    }
}

}  // namespace
