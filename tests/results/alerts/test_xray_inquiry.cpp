// The radiology examination inquiry: one section per command, every visit of the current patient, the
// interpretation of the row clicked; and the result alerts' procedures answering on the embedded server.
#include <QTableWidget>
#include <QTextEdit>

#include "results/alerts/ResultAlertCommands.h"
#include "results/alerts/frmXray.h"
#include "session/shared/MenuCommands.h"
#include "tests/results/ResultAlertsFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace {

class XrayInquiryTest : public ResultAlertsTest {};

TEST_F(XrayInquiryTest, EachCommandListsItsSectionForThePatientAcrossVisits)
{
    results::WireResultAlertWindows();
    const QString earlier = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum_}});
    AddRadiologyResult("RADIOLOGY..tbXRResult", "XR-1", "X001");
    AddRadiologyResult("RADIOLOGY..tbXRResult", "XR-0", "X001", {{"IDNum", earlier}, {"ResultDate", FixedNow().addDays(-30)}});
    AddRadiologyResult("RADIOLOGY..tbUlResult", "US-1", "U001");
    AddRadiologyResult("RADIOLOGY..tbCTResult", "CT-1", "C001");
    session::App().patient.CurrentPatient(PickKeyForTests()).HospNum = hospNum_;
    // The procedures carry no database name: they are found whatever database the session last used.
    Db().Execute("USE PATIENT_DATA");

    const struct {
        const char* command;
        const char* caption;
        QStringList requests;
    } cases[] = {{"ShowXrayInquiry", "Xray Examination Inquiry", {"XR-1", "XR-0"}},
                 {"ShowUltrasoundInquiry", "Ultrasound Examination Inquiry", {"US-1"}},
                 {"ShowCTInquiry", "Ct-Scan Examination Inquiry", {"CT-1"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        QString caption;
        QStringList requests;
        QString interpretation;
        Ui().OnModal(QStringLiteral("frmXray"), [&](QDialog& dialog) {
            auto& window = static_cast<frmXray&>(dialog);
            caption = window.windowTitle();
            requests = Column(*window.mshflexXray, 1);
            EXPECT_EQ(window.mshflexXray->columnCount(), 9);
            ClickRow(*window.mshflexXray, 0);
            interpretation = window.txtXrayInterp->toPlainText();
        });
        session::WiredCommand(QLatin1String(c.command))();
        EXPECT_EQ(caption, QLatin1String(c.caption));
        EXPECT_EQ(requests, c.requests);
        EXPECT_EQ(interpretation, "READING OF " + c.requests.first());
    }
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(XrayInquiryTest, AnUnknownSectionRunsNoQueryAndAPatientWithoutResultsGetsNoRows)
{
    session::App().patient.CurrentPatient(PickKeyForTests()).HospNum = hospNum_;
    for (const char* kind : {"MR", "XR"}) {
        int rows = -1;
        Ui().OnModal(QStringLiteral("frmXray"), [&](QDialog& dialog) {
            auto& window = static_cast<frmXray&>(dialog);
            EXPECT_EQ(window.mshflexXray->columnCount(), 9);
            rows = window.mshflexXray->rowCount();
            if (rows > 0) {
                ClickRow(*window.mshflexXray, 0);
                EXPECT_EQ(window.txtXrayInterp->toPlainText(), "");
            }
        });
        frmXray::ShowInquiry(QLatin1String(kind), QStringLiteral("Inquiry"));
        EXPECT_EQ(rows, QLatin1String(kind) == QLatin1String("MR") ? 1 : 0) << kind;
    }
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// Every procedure the alert windows call answers on the embedded server, and a marked request leaves the
// lists and the alert's poll.
TEST_F(XrayInquiryTest, TheAlertProceduresAnswerAndAMarkedRequestLeavesTheLists)
{
    AddRadiologyResult("RADIOLOGY..tbCTResult", "CT-1", "C001");
    AddToPrint("CT-1", "CT", 10);
    AddLabResult("LB-1", "L014", FixedNow(), "CS-1");
    AddToPrint("LB-1", "LB", 10);
    namespace data = results::alerts_data;
    EXPECT_EQ(data::RadiologyResultsToPrint(2).RecordCount(), 1);
    EXPECT_EQ(data::RadiologyResultsToPrint(2).FieldCount(), 14);
    EXPECT_EQ(data::RadiologyResultsToPrint(1).RecordCount(), 0);
    EXPECT_EQ(data::LabResultsToPrint().Text(3), "CS-1");
    EXPECT_EQ(data::PanicValues().FieldCount(), 12);
    EXPECT_EQ(data::LabResultsOfState("1").FieldCount(), 10);
    EXPECT_EQ(data::LabResultsOfState("2").FieldCount(), 9);
    for (const char* procedure : {"Nurse_GetXray", "Nurse_GetUltra", "Nurse_GetCT"})
        EXPECT_GE(data::PatientExaminations(QLatin1String(procedure), hospNum_).FieldCount(), 8) << procedure;
    EXPECT_EQ(Db().Call("STATION..sp_Nurse_Get_ResultsAutoPrint", {"ER"}).rows.RecordCount(), 2);
    data::MarkPrinted("CT-1", "CT");
    data::MarkPrinted("LB-1", "XR");  // another section's mark leaves it
    EXPECT_EQ(data::RadiologyResultsToPrint(2).RecordCount(), 0);
    EXPECT_EQ(NotPrinted(), QStringList({"LB-1"}));
    EXPECT_EQ(Db().Call("STATION..sp_Nurse_Get_ResultsAutoPrint", {"ER"}).rows.RecordCount(), 1);
}

}  // namespace
