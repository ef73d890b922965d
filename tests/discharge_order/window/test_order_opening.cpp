// What the order window shows and allows at its opening: by settings, switches, site and user; by the
// order's state; the operation as the order keeps it; when a send asks for the 24-hour stay; and the
// window itself: the new order's automatic time, the status bar, the clock and the common diagnoses report.
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>

#include "discharge_order/OrderOpening.h"
#include "platform/reports/Report.h"
#include "tests/discharge_order/CaseRateWindowFixture.h"
#include "tests/support/FailingStatements.h"

using namespace discharge_order;

namespace {

TEST(OrderOpening, LayoutBySettingsSwitchesAndUser)
{
    struct Case {
        const char* name;
        OpeningInputs in;
        // expected
        bool feeGrids, diagnosisGrid, checkList, caseRateGrids, withOperation, roles;
        const char* case1;
        const char* others;
        bool doctorMode, sendShown, saveShown, diagnosisEnabled, dcrInfoEnabled, autoTime, pickers;
    } cases[] = {
        {"plain new order", {.ERDOrderCaseRate = true, .UseICDNurseDischarge = true},
         true, true, true, true, false, false, "Case Rate 1 Doctor:", "Other Doctors:", false, true, false, true, true, true, true},
        {"several doctors, save button, order on file, auto time",
         {.ERDOrderCaseRate = true, .MultipleDxNurseCaseRate = true, .ERSaveButtonDischargeOrder = true,
          .IsAutoSavingOfDischargeOrderDateTime = true, .OrderOnFile = true},
         true, false, true, true, false, false, "Case Rate 1 Doctors:", "Other Doctors:", false, true, true, true, true, false, false},
        {"case rates hidden, roles shown, no checklist",
         {.ERDOrderCaseRate = true, .HideBillingCheckList = true, .HideCaseRateOptions = true, .ShowDoctorRoles = true},
         true, false, false, false, true, true, "Case Rate 1 Doctor:", "Doctors", false, true, false, true, true, true, true},
        {"roles need the case rates hidden", {.ERDOrderCaseRate = true, .ShowDoctorRoles = true},
         true, false, true, true, false, false, "Case Rate 1 Doctor:", "Other Doctors:", false, true, false, true, true, true, true},
        {"doctor", {.ERDOrderCaseRate = true, .ERSaveButtonDischargeOrder = true, .HBPSDoctorAccess = true, .DoctorUser = true},
         true, false, true, true, false, false, "Case Rate 1 Doctor:", "Other Doctors:", true, false, true, true, false, true, true},
        {"doctor without save button", {.ERDOrderCaseRate = true, .HBPSDoctorAccess = true, .DoctorUser = true},
         true, false, true, true, false, false, "Case Rate 1 Doctor:", "Other Doctors:", true, false, false, true, false, true, true},
        {"validated non-doctor", {.ERDOrderCaseRate = true, .HBPSDoctorAccess = true},
         true, false, true, true, false, false, "Case Rate 1 Doctor:", "Other Doctors:", false, true, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OpeningLayout out = LayOutOpening(c.in);
        EXPECT_EQ(out.FeeGrids, c.feeGrids);
        EXPECT_EQ(out.DiagnosisGrid, c.diagnosisGrid);
        EXPECT_EQ(out.CheckList, c.checkList);
        EXPECT_EQ(out.CaseRateGrids, c.caseRateGrids);
        EXPECT_EQ(out.CaseRateLegend, c.caseRateGrids);
        EXPECT_EQ(out.WithOperationArea, c.withOperation);
        EXPECT_EQ(out.LoadRoles, c.roles);
        EXPECT_EQ(out.CaseRate1Caption, c.case1);
        EXPECT_EQ(out.OtherDoctorsCaption, c.others);
        EXPECT_EQ(out.DoctorMode, c.doctorMode);
        EXPECT_EQ(out.SendShown, c.sendShown);
        EXPECT_EQ(out.RevokeShown, c.sendShown);
        EXPECT_EQ(out.ResetShown, c.sendShown);
        EXPECT_EQ(out.MainFeeGridEnabled, c.sendShown);
        EXPECT_EQ(out.RemarksLocked, !c.sendShown);
        EXPECT_EQ(out.SaveShown, c.saveShown);
        EXPECT_EQ(out.DiagnosisFrameEnabled, c.diagnosisEnabled);
        EXPECT_EQ(out.DischargeInfoEnabled, c.dcrInfoEnabled);
        EXPECT_EQ(out.AutoTimeLabel, c.autoTime);
        EXPECT_EQ(out.OrderTimeShown, !c.autoTime);
        EXPECT_EQ(out.OrderPickersEnabled, c.pickers);
    }
}

TEST(OrderOpening, ButtonsByStateSiteAndDoctor)
{
    struct Case {
        const char* state;
        bool onFile, gyf, doctor, passed;
        bool save, send, revoke, amend, panel6;
    } cases[] = {
        {"", false, false, false, false, true, true, false, false, false},
        {"P", true, false, false, false, false, false, false, false, true},
        {"P", true, true, false, false, true, false, false, false, true},
        {"F", true, false, false, false, false, false, true, false, true},
        {"F", true, true, false, false, true, false, true, false, true},
        {"F", true, false, true, false, true, true, true, true, true},
        {"F", true, false, true, true, false, false, true, false, true},
        {"R", true, false, false, false, true, false, false, false, false},
        {"Y", true, false, false, false, true, true, false, false, false},
        {"", true, false, false, false, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.gyf ? " GYF" : "") + (c.doctor ? " doctor" : "") + (c.passed ? " past the limit" : ""));
        const StateButtons out = ButtonsForState(QString::fromLatin1(c.state), c.onFile, c.gyf, true, c.doctor, c.passed);
        EXPECT_EQ(out.Save, c.save);
        EXPECT_EQ(out.Send, c.send);
        EXPECT_EQ(out.Revoke, c.revoke);
        EXPECT_EQ(out.DoctorMayAmendFinal, c.amend);
        EXPECT_EQ(out.DoctorMode, c.doctor && QString::fromLatin1(c.state) == "F");
        EXPECT_EQ(out.NoticeDateShown, c.panel6);
    }
}

TEST(OrderOpening, OperationAsTheOrderKeepsIt)
{
    struct Case {
        const char* name;
        bool date, null;
        const char* procedures;
        bool with, none, enabled, shown;
    } cases[] = {
        {"no date", false, false, "APPENDECTOMY", false, false, false, false},
        {"Null procedures", true, true, "", true, false, true, true},
        {"empty procedures", true, false, "", false, true, false, true},
        {"none in small letters", true, false, "none", false, true, false, true},
        {"an operation", true, false, "APPENDECTOMY", true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OperationShown out = OperationOfOrder(c.date, c.null, QString::fromLatin1(c.procedures));
        EXPECT_EQ(out.WithOperation, c.with);
        EXPECT_EQ(out.NoneTicked, c.none);
        EXPECT_EQ(out.ControlsEnabled, c.enabled);
        EXPECT_EQ(out.DateShown, c.shown);
    }
}

TEST(OrderOpening, StayCheckOnlyForACaseRateWithoutOverride)
{
    const auto rows = [](std::initializer_list<const char*> caseRates) {
        QList<CodedRow> list;
        for (const char* caseRate : caseRates) {
            CodedRow row;
            row.CaseRate = QString::fromLatin1(caseRate);
            list << row;
        }
        return list;
    };
    EXPECT_TRUE(NeedsStayCheck(true, false, rows({"", "PNEUMONIA"})));
    EXPECT_FALSE(NeedsStayCheck(true, false, rows({"", "No Case Rate.", "NO CASE RATE."})));
    EXPECT_FALSE(NeedsStayCheck(true, true, rows({"PNEUMONIA"})));
    EXPECT_FALSE(NeedsStayCheck(false, false, rows({"PNEUMONIA"})));
}

class OrderOpeningTest : public CaseRateWindowTest {};

// A new order shows the automatic time in the time's place; one on file its time, the billing date and,
// sent, the notice date; the operation an order states as "none" keeps its date and ticks "NONE".
TEST_F(OrderOpeningTest, NewAndSavedOrdersOpen)
{
    Open();
    EXPECT_FALSE(W().lblAuto->isHidden());
    EXPECT_TRUE(W().dtpOrderTime->isHidden());
    EXPECT_TRUE(W().optWithOperation[1]->isChecked());
    EXPECT_EQ(W().StatusPanels[0]->text(), "USERID");
    EXPECT_EQ(W().StatusPanels[2]->text(), "BILLING DATE");
    EXPECT_EQ(W().StatusPanels[3]->text(), "");
    EXPECT_EQ(W().lblServerDateTime->text(), " SERVER DATE/TIME: " + FixedNow().toString("MM/dd/yyyy hh:mm:ss AP"));
    window.reset();

    SetSwitch("HideCaseRateOptions", "1");
    Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = ? WHERE IDNum = ?", {FixedNow().addSecs(-600), idNum});
    InsertRow("STATION..tbNurseDischargeNotice", {{"IDNUM", idNum}, {"RECORDSTATUS", "F"}, {"NoticeDate", FixedNow().addSecs(-300)},
                                                  {"OperationDate", FixedNow().addDays(-1)}, {"Procedures", "none"}});
    Open();
    EXPECT_TRUE(W().lblAuto->isHidden());
    EXPECT_FALSE(W().dtpOrderTime->isHidden());
    EXPECT_EQ(W().StatusPanels[3]->text(), FixedNow().addSecs(-600).toString("MM/dd/yyyy hh:mm:ss AP"));
    EXPECT_EQ(W().StatusPanels[5]->text(), FixedNow().addSecs(-300).toString("MM/dd/yyyy hh:mm:ss AP"));
    EXPECT_FALSE(W().fraOperationBRLO->isHidden());
    EXPECT_TRUE(W().optWithOperation[1]->isChecked());
    EXPECT_TRUE(W().chkNoOperation->isChecked());
    EXPECT_EQ(W().dtpOperation->date(), FixedNow().addDays(-1).date());
    EXPECT_FALSE(W().txtOperation->isEnabled());
    EXPECT_TRUE(W().lblHF->isHidden());
    EXPECT_TRUE(W().cmdRevoke->isEnabled());
}

// The clock keeps its last time when the server cannot be read, and the window goes on; a tick while a
// save holds its transaction reads nothing.
TEST_F(OrderOpeningTest, ClockSurvivesALostServer)
{
    Open();
    const QString shown = W().lblServerDateTime->text();
    {
        FailingStatements failing(Db(), QStringLiteral("GETDATE"));
        W().tmrServerDateTime_Timer();
        EXPECT_EQ(failing.Failures(), 1);
    }
    EXPECT_EQ(W().lblServerDateTime->text(), shown);
    EXPECT_TRUE(Shown().isEmpty());
    const QDateTime earlier = FixedNow().addDays(-5);
    session::App().session.ServerNow = earlier;
    {
        db::Transaction transaction(Db());
        W().tmrServerDateTime_Timer();
        EXPECT_EQ(session::App().session.ServerNow, earlier);
    }
    W().tmrServerDateTime_Timer();
    EXPECT_EQ(session::App().session.ServerNow, FixedNow());
    EXPECT_TRUE(W().tmrServerDateTime->isActive());
    W().reject();
    EXPECT_FALSE(W().tmrServerDateTime->isActive());
    EXPECT_FALSE(W().Timer1->isActive());
}

// The commonest coded diagnoses per service, the commonest first.
TEST_F(OrderOpeningTest, CommonDiagnosesReport)
{
    InsertRow("BUILD_FILE..tbCoService", {{"ServiceID", "IM"}, {"Service", "INTERNAL MEDICINE"}});
    InsertRow("BUILD_FILE..tbCoService", {{"ServiceID", "PE"}, {"Service", "PEDIATRICS"}});
    const QString im = idNum;
    Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET ServiceID1 = 'IM' WHERE IDNum = ?", {im});
    const QString pe = build::AddErVisit(Db(), {.visit = {.outPatient = {{"ServiceID1", "PE"}}}});
    const QString pe2 = build::AddErVisit(Db(), {.visit = {.outPatient = {{"ServiceID1", "PE"}}}});
    for (const auto& [visit, code] : {std::pair{im, "J18.9"}, std::pair{pe, "A91"}, std::pair{pe2, "A91"}, std::pair{pe2, "R50.9"}})
        InsertRow("PATIENT_DATA..tbPatientDiagnosis", {{"IDNUM", visit}, {"DIAGNOSISID", code}, {"ORDERNUMBER", 1}, {"PRIMARYDIAGNOSIS", "Y"}});
    Open();
    W().cmdCommon->click();
    ASSERT_EQ(Reports().Openings().size(), 1);
    EXPECT_EQ(Reports().Openings()[0].caption, "Most Common ICD10's per Sub-specialty");
    const QString pdf = QDir(ProgramFolder()).filePath("top.pdf");
    Reports().Openings()[0].report->WritePdf(pdf);
    const QString text = PdfText(pdf).simplified();
    const auto at = [&](const char* what) { return text.indexOf(QString::fromLatin1(what)); };
    EXPECT_GE(at("INTERNAL MEDICINE"), 0);
    EXPECT_LT(at("INTERNAL MEDICINE"), at("J18.9"));
    EXPECT_LT(at("J18.9"), at("PEDIATRICS"));
    EXPECT_LT(at("PEDIATRICS"), at("A91"));
    EXPECT_LT(at("A91"), at("R50.9"));
}

}  // namespace
