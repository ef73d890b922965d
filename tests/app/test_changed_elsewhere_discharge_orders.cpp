// The walk of two workstations over the saves, sends, resets and revocations that end an ER visit: the
// discharge orders with and without case rates, the list of ER patients for admission, and the revocation of
// an ER discharge.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "discharge_order/OrderGuard.h"
#include "discharge_order/data/DischargeOrderRevocation.h"
#include "discharge_order/data/DischargeOrderSave.h"
#include "discharge_order/plain/frmHBPS.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "er_record/discharge/ERDischargeRevocation.h"
#include "er_record/discharge/frmRevokeDischarge.h"
#include "er_record/record/ERRecordData.h"
#include "patients/lookups/frmListERAdmission.h"
#include "platform/ui/GridHelpers.h"
#include "session/dialogs/frmSupervisorAccessCode.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/shared/MenuCommands.h"
#include "tests/app/ChangedElsewhereWalk.h"
#include "tests/support/Keys.h"

namespace changed_elsewhere {
namespace {

// The order's bar button opens the order with case rates (its Save button shown) or the order without.
void OrderWithCaseRates(WalkTest& t, bool caseRates)
{
    t.SetSwitch("EnableDischargeOrderOPD", "1");
    t.InsertRow("STATION..tbNursing_Settings", {{"ERDOrderCaseRate", caseRates ? 1 : 0}, {"ERSaveButtonDischargeOrder", 1}});
    LoadDischargeOrderSettings();
}

// The visit's order as billing received it when it was sent final, before the window opened.
void OrderSentBefore(WalkTest& t)
{
    t.InsertRow("STATION..tbNurseDischargeNotice", {{"IDNUM", WalkTest::Visit()}, {"HOSPNUM", WalkTest::Person()},
                                                    {"NoticeDate", WalkTest::FixedNow().addSecs(-600)}, {"UserID", "ERNURSE2"},
                                                    {"RECORDSTATUS", "F"}, {"FinalDiagnosis", "LACERATION"}});
}

// The order window of the walk's visit opened from its chart's bar, the work typed there, and the rest of the
// walk run within it.
template <class Order>
void OpenOrder(WalkTest& t, const QString& name, std::function<void(Order&)> type)
{
    t.Ui().OnModal(name, [&t, type](QDialog& dialog) {
        type(static_cast<Order&>(dialog));
        t.WalkWithin(dialog);
    });
    t.OpenChart();
    stay_walk::ClickBar(6);
}

QString NoticeState()
{
    return QStringLiteral("SELECT ISNULL(RECORDSTATUS, '') FROM STATION..tbNurseDischargeNotice WHERE IDNUM = 'R1B'");
}

Change AdmissionRequested()
{
    return {"request to admit made",
            [](WalkTest&, db::Connection& other) { at_other::RequestAdmission(other, WalkTest::Person(), WalkTest::Visit()); },
            modGlobals::AdmissionRequestedWords().text};
}
Change SentFinalElsewhere(const QString& words)
{
    return {"order sent final", [](WalkTest&, db::Connection& other) { at_other::SendOrderFinal(other, WalkTest::Person(), WalkTest::Visit()); },
            words};
}
Change ProcessedByBilling()
{
    return {"order processed by billing", [](WalkTest&, db::Connection& other) { at_other::ProcessOrder(other, WalkTest::Visit()); },
            discharge_order::NotRevocableText()};
}

// The ER visit discharged for admission, its request to admit waiting in the list.
void DischargedForAdmission(WalkTest& t)
{
    t.Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = ?, OPDStatus = 'A' WHERE IDNum = 'R1B'", {WalkTest::FixedNow().addSecs(-300)});
    t.Db().Execute("UPDATE PATIENT_DATA..tbERMaster SET DcrDate = ? WHERE IDNum = 'R1B'", {WalkTest::FixedNow().addSecs(-300)});
    t.InsertRow("PATIENT_DATA..tbER_Admitting_Communication",
                {{"HospNum", WalkTest::Person()}, {"OPDIDNum", WalkTest::Visit()}, {"RecordStatus", ""}, {"RequestDate", WalkTest::FixedNow().addSecs(-300)}});
}

bool GridHolds(const QTableWidget& grid, const QString& text)
{
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column)
            if (grid.item(row, column) && grid.item(row, column)->text().trimmed() == text)
                return true;
    return false;
}

bool ERRecordDischarged(WalkTest& t)
{
    return !t.Db().Open("SELECT 1 FROM PATIENT_DATA..tbERMaster WHERE IDNum = 'R1B' AND DcrDate IS NOT NULL").Eof();
}

// The Revoke of an order sent final, in either order window: the question, the signature with its reason, and
// the order taken back from billing; refused once billing has taken it up.
template <class Order>
Window OrderRevocation(const char* name, bool caseRates, const QString& windowName)
{
    return {name,
            [caseRates, windowName](WalkTest& t) {
                OrderWithCaseRates(t, caseRates);
                OrderSentBefore(t);
                OpenOrder<Order>(t, windowName, [](Order& order) { ASSERT_TRUE(order.cmdRevoke->isEnabled()); });
            },
            [](WalkTest& t) {
                t.Ui().Answer(ui::Button::Yes);
                t.Sign();
            },
            [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
            [](WalkTest& t) { t.Modal<Order>().cmdRevoke->click(); },
            [](WalkTest& t) { EXPECT_TRUE(t.Modal<Order>().cmdRevoke->isEnabled()); },
            [](WalkTest& t) { EXPECT_NE(t.Db().Open(NoticeState()).Text(0), "F"); },
            {Control(), ProcessedByBilling()},
            true};
}

const std::vector<Window>& DischargeOrderWindows()
{
    using discharge_order::ChangedElsewhereText;
    static const std::vector<Window> windows = {
        {"Discharge order with case rates, Save",
         [](WalkTest& t) {
             OrderWithCaseRates(t, true);
             OpenOrder<frmHBPSCaseRate>(t, QStringLiteral("frmHBPSCaseRate"),
                                        [](frmHBPSCaseRate& order) { order.txtRemarks->setPlainText(QStringLiteral("FOR FOLLOW-UP")); });
         },
         [](WalkTest& t) { t.Sign(); },
         [](WalkTest& t) { t.Ui().OnModal(QStringLiteral("frmCustomMessage"), [](QDialog& message) { message.accept(); }); },
         [](WalkTest& t) { t.Modal<frmHBPSCaseRate>().Command1_Click(0); },
         [](WalkTest& t) { EXPECT_EQ(t.Modal<frmHBPSCaseRate>().txtRemarks->toPlainText(), "FOR FOLLOW-UP"); },
         [](WalkTest& t) { EXPECT_EQ(t.Db().Open(NoticeState()).Text(0), "S"); },
         {Control(), Revoked(modGlobals::RevokedWords().text), AdmissionRequested(), SentFinalElsewhere(ChangedElsewhereText())},
         true},
        {"Discharge order with case rates, Send Final with the ER fee",
         [](WalkTest& t) {
             OrderWithCaseRates(t, true);
             t.SetSwitch("ERFeeOnDCRNotice", "1");
             t.InsertRow("STATION..tbERAdditionalFee", {{"ItemID", "E050"}, {"Amount", 300}});
             OpenOrder<frmHBPSCaseRate>(t, QStringLiteral("frmHBPSCaseRate"),
                                        [](frmHBPSCaseRate& order) { order.txtRemarks->setPlainText(QStringLiteral("FOR FOLLOW-UP")); });
         },
         [](WalkTest& t) {
             t.Ui().Answer(ui::Button::Yes);
             t.Sign();
         },
         nullptr,
         [](WalkTest& t) { t.Modal<frmHBPSCaseRate>().Command1_Click(1); },
         [](WalkTest& t) { EXPECT_EQ(t.Modal<frmHBPSCaseRate>().txtRemarks->toPlainText(), "FOR FOLLOW-UP"); },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open(NoticeState()).Text(0), "F");
             EXPECT_EQ(t.Db().Open("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IDNum = 'R1B' AND ItemID = 'E050'").Int(0), 1);
         },
         {Control(), Revoked(modGlobals::RevokedWords().text), AdmissionRequested(), SentFinalElsewhere(ChangedElsewhereText())},
         true},
        {"Discharge order with case rates, Reset of the doctors",
         [](WalkTest& t) {
             OrderWithCaseRates(t, true);
             t.InsertRow("STATION..tbNurseProfFees", {{"IDNUM", WalkTest::Visit()}, {"DOCTORID", "D001"}, {"DOCTORNAME", "VILLAREAL, ANTONIO"},
                                                      {"PF", 1500}, {"ORDERNUMBER", 1}, {"CASETYPE", ""}});
             OpenOrder<frmHBPSCaseRate>(t, QStringLiteral("frmHBPSCaseRate"), [](frmHBPSCaseRate&) {});
         },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Yes); },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest& t) { t.Modal<frmHBPSCaseRate>().cmdResetDoctors->click(); },
         [](WalkTest& t) { EXPECT_TRUE(GridHolds(*t.Modal<frmHBPSCaseRate>().mshflxPF, QStringLiteral("1,500"))) << "the fee stays listed"; },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT COUNT(*) FROM STATION..tbNurseProfFees WHERE IDNUM = 'R1B'").Int(0), 0);
             EXPECT_EQ(t.Db().Open("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Remarks = 'Reset doctors'").Int(0), 1);
         },
         {Control(), SentFinalElsewhere(discharge_order::AlreadySentWords().text), Revoked(modGlobals::RevokedWords().text)},
         true},
        OrderRevocation<frmHBPSCaseRate>("Discharge order with case rates, Revoke", true, QStringLiteral("frmHBPSCaseRate")),
        {"Discharge order, Send",
         [](WalkTest& t) {
             OrderWithCaseRates(t, false);
             t.SetSwitch("ERFeeOnDCRNotice", "1");
             t.InsertRow("STATION..tbERAdditionalFee", {{"ItemID", "E050"}, {"Amount", 300}});
             OpenOrder<frmHBPS>(t, QStringLiteral("frmHBPS"), [](frmHBPS& order) { order.txtMedDiagnosis->setPlainText(QStringLiteral("LACERATION")); });
         },
         [](WalkTest& t) { t.Sign(); },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest& t) { t.Modal<frmHBPS>().Command1_Click(1); },
         [](WalkTest& t) { EXPECT_EQ(t.Modal<frmHBPS>().txtMedDiagnosis->toPlainText(), "LACERATION"); },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open(NoticeState()).Text(0), "F");
             EXPECT_EQ(t.Db().Open("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IDNum = 'R1B' AND ItemID = 'E050'").Int(0), 1);
         },
         {Control(), Revoked(modGlobals::RevokedWords().text), AdmissionRequested(), SentFinalElsewhere(ChangedElsewhereText())},
         true},
        OrderRevocation<frmHBPS>("Discharge order, Revoke", false, QStringLiteral("frmHBPS")),
        {"List of ER Patients for Admission, Revoke",
         [](WalkTest& t) {
             DischargedForAdmission(t);
             t.Ui().OnModal(QStringLiteral("frmListERAdmission"), [&t](QDialog& dialog) {
                 auto& list = static_cast<frmListERAdmission&>(dialog);
                 for (int row = 0; row < list.mshflexList->rowCount(); ++row)
                     if (modGlobals::CellText(*list.mshflexList, row, 3).trimmed() == WalkTest::Visit())
                         list.mshflexList->setCurrentCell(row, 1);
                 list.mshflexList_Click();
                 ASSERT_TRUE(list.cmdOption[0]->isEnabled());
                 t.WalkWithin(dialog);
             });
             session::WiredCommand(QStringLiteral("mnuERPatientAdmission"))();
         },
         [](WalkTest& t) {
             t.Ui().Answer(ui::Button::Yes);
             t.Sign();
         },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest& t) { t.Modal<frmListERAdmission>().cmdOption[0]->click(); },
         [](WalkTest& t) { EXPECT_FALSE(t.Modal<frmListERAdmission>().cmdOption[0]->isEnabled()) << "the list is read again"; },
         [](WalkTest& t) {
             EXPECT_FALSE(ERRecordDischarged(t)) << "the visit is open in the ER again";
             EXPECT_EQ(t.Db().Open("SELECT RecordStatus FROM PATIENT_DATA..tbER_Admitting_Communication WHERE OPDIDNum = 'R1B'").Text(0), "R");
         },
         {Control(),
          {"request admitted",
           [](WalkTest&, db::Connection& other) { at_other::AnswerAdmissionRequest(other, WalkTest::Visit(), QStringLiteral("A")); },
           QStringLiteral("Can't revoke this record. Patient is already been admitted.")},
          {"request closed",
           [](WalkTest&, db::Connection& other) { at_other::AnswerAdmissionRequest(other, WalkTest::Visit(), QStringLiteral("S")); },
           QStringLiteral("This admission request was closed meanwhile. Nothing was revoked.")},
          // The ER record saved at another workstation with a disposition other than "For Admission" takes the
          // waiting request back.
          {"request taken back by the ER record",
           [](WalkTest&, db::Connection& other) { er_record::data::DeletePendingAdmissionRequests(other, WalkTest::Person(), WalkTest::Visit()); },
           QStringLiteral("This admission request no longer exists. Nothing was revoked.")}},
         true},
        {"Revoke ER Discharge Record",
         [](WalkTest& t) {
             t.SetSwitch("ERValidAdmRevokeAdm", "1");
             t.Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = ? WHERE IDNum = 'R1B'", {WalkTest::FixedNow().addSecs(-300)});
             t.Db().Execute("UPDATE PATIENT_DATA..tbERMaster SET DcrDate = ? WHERE IDNum = 'R1B'", {WalkTest::FixedNow().addSecs(-300)});
             // The supervisor signs in for the command.
             t.Ui().OnModal(QStringLiteral("frmSupervisorAccessCode"), [](QDialog& dialog) {
                 auto& sign = static_cast<frmSupervisorAccessCode&>(dialog);
                 sign.txtUserID->setText(WalkTest::TestUser());
                 sign.txtAccessCode->setText(WalkTest::TestAccessCode());
                 sign.cmdOption_Click(0);
             });
             t.Ui().OnModal(QStringLiteral("frmRevokeDischarge"), [&t](QDialog& dialog) {
                 auto& window = static_cast<er_record::frmRevokeDischarge&>(dialog);
                 window.txtIDNum->setText(WalkTest::Visit());
                 Press(*window.txtIDNum, Qt::Key_Return, QStringLiteral("\r"));
                 ASSERT_TRUE(window.cmdRevoke[0]->isEnabled());
                 t.WalkWithin(dialog);
             });
             session::WiredCommand(QStringLiteral("mnuRevoke"))();
         },
         [](WalkTest& t) {
             t.Ui().Answer(ui::Button::Yes);
             t.ChangeWhileAsked(QStringLiteral("Are you sure you want to revoke this ER discharge record?"));
         },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest& t) { t.Modal<er_record::frmRevokeDischarge>().cmdRevoke[0]->click(); },
         [](WalkTest&) {},
         [](WalkTest& t) { EXPECT_FALSE(ERRecordDischarged(t)); },
         {Control(),
          {"discharge revoked",
           [](WalkTest&, db::Connection& other) {
               other.Call(QStringLiteral("PATIENT_DATA..sp_ER_RevokeDischarge"), {WalkTest::Person(), WalkTest::Visit(), QStringLiteral("ERNURSE2")});
           },
           er_record::RevokedElsewhereWords().text},
          {"patient admitted", [](WalkTest&, db::Connection& other) { at_other::AdmitFromVisit(other, WalkTest::Person(), WalkTest::Visit()); },
           er_record::AlreadyAdmittedWords().text}},
         true},
    };
    return windows;
}

class DischargeOrdersChangedElsewhere : public WalkTest {};

TEST_P(DischargeOrdersChangedElsewhere, SaveOntoTheVisitAsItStands)
{
    Walk();
}

INSTANTIATE_TEST_SUITE_P(Walk, DischargeOrdersChangedElsewhere, ::testing::ValuesIn(CasesOf(DischargeOrderWindows())), CaseName);

}  // namespace
}  // namespace changed_elsewhere
