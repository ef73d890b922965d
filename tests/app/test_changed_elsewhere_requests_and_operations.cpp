// The walk of two workstations over the chart's requests (their send and revocation, the tissue request form)
// and the operating room's windows: the OR schedule request from the chart and from its own window, the list
// of OR schedule requests, the OR tag and the operation record.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimeEdit>

#include "chart/schedule/ScheduleRules.h"
#include "chart/window/frmFinal.h"
#include "chart/bar/BarRules.h"
#include "operating_room/index/frmPatientIndexOR.h"
#include "operating_room/record/frmChart.h"
#include "operating_room/requests/frmScheduleRequestStatus.h"
#include "operating_room/scheduler/frmScheduler.h"
#include "operating_room/tagging/frmORTag.h"
#include "requests/cytology/frmCytology.h"
#include "requests/details/frmRemarks.h"
#include "requests/details/frmRequestingDoctor.h"
#include "session/orders/CatalogueLine.h"
#include "session/orders/CatalogueListModel.h"
#include "session/settings/HospitalSettings.h"
#include "session/shared/MenuCommands.h"
#include "tests/app/ChangedElsewhereWalk.h"
#include "tests/operating_room/AppendectomyEntries.h"

namespace changed_elsewhere {
namespace {

using stay_walk::Chart;

// The laboratory's complete blood count (L001), listed among the chart's common exams.
void LaboratoryCatalogue(WalkTest& t)
{
    t.InsertRow("LABORATORY..tbLabSection", {{"SectionID", "HE"}, {"SectionName", "HEMATOLOGY"}});
    t.InsertRow("BUILD_FILE..tbCoLabExam",
                {{"LabExamID", "L001"}, {"LabExam", "COMPLETE BLOOD COUNT"}, {"LabSectionID", "HE"}, {"RateA", 150}, {"Unrestricted", 1}});
    t.InsertRow("STATION..tbNurse_CommonExams", {{"RevenueID", "LB"}, {"ExamID", "L001"}, {"Common", "Y"}});
}

// A hospital setting, as the settings row holds it and the program reads it.
void HospitalSetting(WalkTest& t, const char* column)
{
    t.Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET %1 = 1").arg(QLatin1String(column)));
    LoadHospitalSettings();
}

QStringList BasketCodes();

// The walk's visit's chart opened, and the complete blood count ticked on its laboratory list, the request's
// details given with Continue.
void OrderCompleteBloodCount(WalkTest& t)
{
    LaboratoryCatalogue(t);
    t.OpenChart();
    t.Ui().OnModal(QStringLiteral("frmRemarks"), [](QDialog& dialog) { static_cast<frmRemarks&>(dialog).Command1_Click(); });
    orders::CatalogueListModel& laboratory = Chart().LaboratoryList();
    for (int i = 0; i < laboratory.Count(); ++i)
        if (orders::ParseExamLine(laboratory.Line(i)).code == QLatin1String("L001"))
            laboratory.setData(laboratory.index(i), Qt::Checked, Qt::CheckStateRole);
    ASSERT_EQ(BasketCodes(), QStringList{"L001"});
}

// The save's requesting doctor: the one the dialog offers (the visit's attending doctor), with OK.
void RequestingDoctorAsOffered(WalkTest& t)
{
    t.Ui().OnModal(QStringLiteral("frmRequestingDoctor"), [](QDialog& dialog) { static_cast<frmRequestingDoctor&>(dialog).cmdOK->click(); });
}

QStringList BasketCodes()
{
    QStringList codes;
    for (const orders::OrderRow& row : Chart().Basket().Rows())
        if (!row.Code.trimmed().isEmpty())
            codes << row.Code.trimmed();
    return codes;
}

// The visit's request of the complete blood count, sent earlier from this chart.
QString SentRequest(WalkTest& t)
{
    return t.Db().Open("SELECT RequestNum FROM STATION..tbNurseCommunicationFile WHERE IDNum = 'R1B' AND ItemID = 'L001'").Text(0);
}

int PendingRow(const QString& requestNum)
{
    const QTableWidget& grid = *Chart().mshflexProcessed[1];
    for (int row = 0; row < grid.rowCount(); ++row)
        if (grid.item(row, 12) && grid.item(row, 12)->text().trimmed() == requestNum)
            return row;
    return -1;
}

// The OR's procedure and the surgeon typed on a schedule request entry, on call this afternoon.
template <class Entry>
void TypeScheduleRequest(Entry& entry)
{
    entry.txtOperation[0]->setText(QStringLiteral("O003"));
    entry.txtOperation[1]->setText(QStringLiteral("APPENDECTOMY"));
    entry.txtSurgeon[0]->setText(QStringLiteral("D001"));
    entry.txtSurgeon[1]->setText(QStringLiteral("VILLAREAL, ANTONIO"));
    entry.cboStartTime->setEditText(QStringLiteral("On Call PM"));
}
template <class Entry>
void ExpectScheduleRequestKept(Entry& entry)
{
    EXPECT_EQ(entry.txtOperation[0]->text(), "O003");
    EXPECT_EQ(entry.txtSurgeon[0]->text(), "D001");
}
int ScheduleRequests(WalkTest& t)
{
    return t.Db().Open("SELECT COUNT(*) FROM SCHEDULE..tbORScheduleRequest WHERE IDNum = 'R1B'").Int(0);
}

// The operating room's catalogue, rooms and nurses the operation record's checks look up.
void OperatingRoomCatalogue(WalkTest& t)
{
    t.SetSwitch("ClinicalOperationWithNoPostCharge", "1");
    t.InsertRow("SCHEDULE..tbORRoom", {{"RoomName", "OR 1"}, {"STATUS", "Y"}, {"SORTORDER", 1}});
    t.InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "EA01"}, {"OtherSectionID", "EA"}, {"OtherRevenue", "GENERAL ANESTHESIA"}});
    t.InsertRow("BUILD_FILE..tbCoOtherRevenue",
                {{"OtherRevenueID", "O003"}, {"OtherSectionID", "OR"}, {"OtherRevenue", "APPENDECTOMY"}, {"FixRate", "Y"}});
    t.AddUser(QStringLiteral("ORN01"), QStringLiteral("BAUTISTA"), QStringLiteral("ROSARIO"), QStringLiteral("CRUZ"), QStringLiteral("x1"));
    t.AddUser(QStringLiteral("ORN02"), QStringLiteral("VILLANUEVA"), QStringLiteral("MARK"), QStringLiteral("SANTOS"), QStringLiteral("x2"));
}

// A new operation record of the visit, filled in and saved once, as the nurse opens it from the operation
// patient index of the Patient List's pick; then its remarks typed again and the rest of the walk run within.
void OpenSavedOperationRecord(WalkTest& t)
{
    OperatingRoomCatalogue(t);
    t.Ui().OnModal(QStringLiteral("frmPatientIndexOR"), [&t](QDialog& dialog) {
        auto& index = static_cast<operating_room::frmPatientIndexOR&>(dialog);
        t.Ui().OnModal(QStringLiteral("frmChart"), [&t](QDialog& window) {
            auto& record = static_cast<operating_room::frmChart&>(window);
            TypeAppendectomy(record, QStringLiteral("D001"));
            t.ScriptValidation(true);
            t.Ui().Answer(ui::Button::Ok);
            ASSERT_TRUE(record.SaveOperationChart()) << t.BoxTexts().join(u'|').toStdString();
            record.txtRemarks->setText(QStringLiteral("SPECIMEN TO PATHOLOGY"));
            t.WalkWithin(window);
        });
        index.Form_Activate();
        ASSERT_FALSE(index.cmdNew->isHidden());
        index.cmdNew->click();
    });
    stay_walk::ListShows(false);
    stay_walk::ClickRow(WalkTest::Visit());
    session::WiredCommand(QStringLiteral("mnuClinOperation"))();
}

QString StoredRemarks(WalkTest& t)
{
    return t.Db().Open("SELECT ISNULL(Remarks, '') FROM STATION..tbORMasterFile WHERE IDNUM = 'R1B'").Text(0);
}

// The visit's operation record as another workstation leaves it: reset (deleted), or saved with other remarks.
Change ORRecordReset(const QString& words)
{
    return {"record reset", [](WalkTest&, db::Connection& other) { other.Execute("DELETE FROM STATION..tbORMasterFile WHERE IDNUM = 'R1B'"); },
            words};
}
Change ORRecordSaved(const QString& words)
{
    return {"record saved",
            [](WalkTest&, db::Connection& other) {
                other.Execute("UPDATE STATION..tbORMasterFile SET Remarks = 'FROZEN SECTION' WHERE IDNUM = 'R1B'");
            },
            words};
}

Change ORCleared(const QString& words)
{
    return {"operating room cleared",
            [](WalkTest&, db::Connection& other) { at_other::ClearDepartment(other, WalkTest::Visit(), QStringLiteral("OR")); }, words};
}
Change ORRequestMarked(const char* name, const QString& status, const QString& words)
{
    return {name, [status](WalkTest&, db::Connection& other) { at_other::SetORRequestStatus(other, WalkTest::Visit(), status); }, words};
}

const std::vector<Window>& RequestAndOperationWindows()
{
    static const std::vector<Window> windows = {
        {"Send Requests with the laboratory charging",
         [](WalkTest& t) {
             HospitalSetting(t, "IsLBDirectCharging");
             t.InsertRow("STATION..tbNursing_Settings", {{"NoRequestingAfterFinalNotice", 1}});
             LoadHospitalSettings();
             OrderCompleteBloodCount(t);
         },
         [](WalkTest& t) {
             RequestingDoctorAsOffered(t);
             t.Sign();
         },
         nullptr,
         [](WalkTest&) { Chart().cmdSave->click(); },
         [](WalkTest&) {
             EXPECT_EQ(BasketCodes(), QStringList{"L001"});
             EXPECT_TRUE(Chart().cmdSave->isEnabled());
         },
         [](WalkTest& t) {
             EXPECT_FALSE(SentRequest(t).isEmpty());
             EXPECT_EQ(t.Db().Open("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE IDNum = 'R1B' AND RevenueID = 'LB'").Int(0), 1)
                 << "charged as sent";
         },
         {Control(), Revoked(modGlobals::RevokedWords().text),
          Cleared("LB", QStringLiteral("Patient is already cleared by (Laboratory Department). If you have requests to make, please notify "
                                       "the Billing staff immediately for further instructions.")),
          AccountClosed(modGlobals::AccountClosedWords().text),
          {"discharge order sent final",
           [](WalkTest&, db::Connection& other) { at_other::SendOrderFinal(other, WalkTest::Person(), WalkTest::Visit()); },
           QStringLiteral("Final discharge order was already sent for REYES, ANA CRUZ.\r\n\r\nYou have to revoke the discharge order to "
                          "send additional requests.")}}},
        {"Request Status, cancelling a pending request",
         [](WalkTest& t) {
             // Sent earlier from the chart, now listed as pending on its request status.
             OrderCompleteBloodCount(t);
             RequestingDoctorAsOffered(t);
             t.ScriptValidation(true);
             Chart().cmdSave->click();
             Chart().tabSSTab1->setCurrentIndex(chart::kTabRequestStatus);
             ASSERT_GE(PendingRow(SentRequest(t)), 0);
         },
         [](WalkTest& t) {
             t.Ui().Answer(ui::Button::Yes);
             t.Sign();
         },
         nullptr,
         [](WalkTest& t) { Chart().mshflexProcessed_DblClick(1, PendingRow(SentRequest(t))); },
         // Nothing typed: the lists are read again, the request where the department left it.
         [](WalkTest&) {},
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT RecordStatus FROM STATION..tbNurseCommunicationFile WHERE ItemID = 'L001'").Text(0), "R");
         },
         {Control(),
          {"request processed",
           [](WalkTest&, db::Connection& other) {
               at_other::ProcessRequest(other, other.Open("SELECT RequestNum FROM STATION..tbNurseCommunicationFile WHERE IDNum = 'R1B'").Text(0));
           },
           QStringLiteral("Item(s)/exam(s) requested has been processed or revoked at another workstation meanwhile. It was not revoked.")}}},
        {"Cytology request form",
         [](WalkTest& t) {
             t.SetSwitch("EnableCytologyButton", "1");
             t.MakeFamilyComponentsAgain();
             t.Ui().OnModal(QStringLiteral("frmCytology"), [&t](QDialog& dialog) {
                 static_cast<requests::frmCytology&>(dialog).txtSpecimen->setPlainText(QStringLiteral("PLEURAL FLUID"));
                 t.WalkWithin(dialog);
             });
             t.OpenChart();
             stay_walk::ClickBar(9);
         },
         [](WalkTest&) {},
         nullptr,
         [](WalkTest& t) { t.Modal<requests::frmCytology>().cmdSave->click(); },
         [](WalkTest& t) { EXPECT_EQ(t.Modal<requests::frmCytology>().txtSpecimen->toPlainText(), "PLEURAL FLUID"); },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT COUNT(*) FROM LABORATORY..tbLabRequestForm_Cytology WHERE IDNum = 'R1B'").Int(0), 1);
         },
         {Control(), Revoked(modGlobals::RevokedWords().text)},
         true},
        {"Schedule Operation on the chart",
         [](WalkTest& t) {
             HospitalSetting(t, "IsShowSOP");
             t.OpenChart();
             Chart().tabSSTab1->setCurrentIndex(chart::kTabScheduleOperation);
             TypeScheduleRequest(Chart());
         },
         [](WalkTest& t) { t.Sign(); },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest&) { Chart().cmdSaveSchedule[0]->click(); },
         [](WalkTest&) { ExpectScheduleRequestKept(Chart()); },
         [](WalkTest& t) { EXPECT_EQ(ScheduleRequests(t), 1); },
         {Control(), Revoked(modGlobals::RevokedWords().text), ORCleared(chart::ClearanceRefusal(QStringLiteral("OR")))}},
        {"OR Schedule Request Entry",
         [](WalkTest& t) {
             stay_walk::ListShows(false);
             stay_walk::ClickRow(WalkTest::Visit());
             session::WiredCommand(QStringLiteral("mnuORSchedule"))();
             ASSERT_TRUE(operating_room::frmScheduler::Loaded());
             t.OnTearDown([] { session::FormInstance<operating_room::frmScheduler>::Unload(); });
             TypeScheduleRequest(operating_room::frmScheduler::Instance());
         },
         [](WalkTest& t) { t.Sign(); },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest&) { operating_room::frmScheduler::Instance().cmdSaveSchedule[0]->click(); },
         [](WalkTest&) { ExpectScheduleRequestKept(operating_room::frmScheduler::Instance()); },
         [](WalkTest& t) { EXPECT_EQ(ScheduleRequests(t), 1); },
         {Control(), Revoked(modGlobals::RevokedWords().text),
          ORCleared(QStringLiteral("Patient was already cleared by (Operating Room Department). If you have requests to make, please "
                                   "notify the Billing staff immediately for further instructions."))}},
        {"List of OR Schedule Requests, Revoke",
         [](WalkTest& t) {
             t.InsertRow("SCHEDULE..tbORScheduleRequest",
                         {{"ScheduleDate", "12/14/2026 00:00:00"}, {"IDNum", WalkTest::Visit()}, {"ProcedureID", "O003"},
                          {"ProcedureName", "APPENDECTOMY"}, {"SurgeonID", "D001"}, {"HospNum", WalkTest::Person()}, {"StationID", "ER"},
                          {"UserID", WalkTest::TestUser()}});
             t.Ui().OnModal(QStringLiteral("frmScheduleRequestStatus"), [&t](QDialog& dialog) {
                 auto& list = static_cast<operating_room::frmScheduleRequestStatus&>(dialog);
                 list.mshflexPending->setCurrentIndex(list.mshflexPending->model()->index(0, 1));
                 list.mshflexPending_Click();
                 ASSERT_TRUE(list.cmdPending[1]->isEnabled());
                 t.WalkWithin(dialog);
             });
             stay_walk::ListShows(false);
             stay_walk::ClickRow(WalkTest::Visit());
             session::WiredCommand(QStringLiteral("mnuORSchedule"))();
             t.OnTearDown([] { session::FormInstance<operating_room::frmScheduler>::Unload(); });
             operating_room::frmScheduler::Instance().cmdSaveSchedule[3]->click();
         },
         [](WalkTest& t) {
             t.Ui().Answer(ui::Button::Yes);
             t.Sign();
         },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest& t) { t.Modal<operating_room::frmScheduleRequestStatus>().cmdPending[1]->click(); },
         [](WalkTest& t) {
             EXPECT_EQ(t.Modal<operating_room::frmScheduleRequestStatus>().mshflexPending->model()->rowCount(), 1) << "listed again";
         },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT Status FROM SCHEDULE..tbORScheduleRequest WHERE IDNum = 'R1B'").Text(0), "Revoked");
         },
         {Control(), ORRequestMarked("request confirmed", QStringLiteral("Confirmed"), QStringLiteral("Can't revoke this request. It is already CONFIRMED.")),
          ORRequestMarked("request revoked", QStringLiteral("Revoked"), QStringLiteral("Can't revoke this request. It is already REVOKED."))},
         true},
        {"Tag for Operation",
         [](WalkTest& t) {
             t.Ui().OnModal(QStringLiteral("frmORTag"), [&t](QDialog& dialog) {
                 static_cast<operating_room::frmORTag&>(dialog).txtRemarks->setText(QStringLiteral("FOR APPENDECTOMY"));
                 t.WalkWithin(dialog);
             });
             // The visit is untagged: the right button on its row names the command "Tag for Operation".
             stay_walk::ListShows(false);
             t.Menu().SetMenuVisible(QStringLiteral("mnuTagOR"), true);  // as start-up shows it with TagforOR
             grid_input::Press(*stay_walk::List().mshflexList, stay_walk::RowOf(WalkTest::Visit()), Qt::RightButton);
             stay_walk::List().mshflexList_RightClick();
             t.Menu().Submenu(QStringLiteral("mnuInquiry"))->close();
             session::WiredCommand(QStringLiteral("mnuTagOR"))();
         },
         [](WalkTest& t) { t.Sign(); },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest& t) { t.Modal<operating_room::frmORTag>().cmdSave_Click(); },
         [](WalkTest& t) { EXPECT_EQ(t.Modal<operating_room::frmORTag>().txtRemarks->text(), "FOR APPENDECTOMY"); },
         [](WalkTest& t) { EXPECT_EQ(t.Db().Open("SELECT Remarks FROM PATIENT_DATA..tbERForOR WHERE IDNum = 'R1B'").Text(0), "FOR APPENDECTOMY"); },
         {Control(), Revoked(modGlobals::RevokedWords().text)},
         true},
        {"Operation record, Save of a saved record",
         [](WalkTest& t) { OpenSavedOperationRecord(t); },
         [](WalkTest& t) { t.Sign(); },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest& t) { t.Modal<operating_room::frmChart>().cmdOption[0]->click(); },
         [](WalkTest& t) { EXPECT_EQ(t.Modal<operating_room::frmChart>().txtRemarks->text(), "SPECIMEN TO PATHOLOGY"); },
         [](WalkTest& t) { EXPECT_EQ(StoredRemarks(t), "SPECIMEN TO PATHOLOGY"); },
         {Control(), Revoked(modGlobals::RevokedWords().text),
          ORRecordSaved(QStringLiteral("The operation record was not saved.\n\nThe operation record was changed at another workstation since "
                                       "this window opened. Nothing was saved; close the window and open the operation again.")),
          ORRecordReset(QStringLiteral("The operation record was not saved.\n\nThe operation record was reset at another workstation since "
                                       "this window opened. Nothing was saved."))},
         true},
        {"Operation record, Reset",
         [](WalkTest& t) { OpenSavedOperationRecord(t); },
         [](WalkTest& t) {
             t.Ui().Answer(ui::Button::Yes);
             t.Sign();
         },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest& t) { t.Modal<operating_room::frmChart>().cmdReset->click(); },
         [](WalkTest&) {},
         [](WalkTest& t) { EXPECT_EQ(t.Db().Open("SELECT COUNT(*) FROM STATION..tbORMasterFile WHERE IDNUM = 'R1B'").Int(0), 0); },
         {Control(), ORRecordReset(QStringLiteral("This operation record has already been reset at another workstation."))},
         true},
    };
    return windows;
}

class RequestsAndOperationsChangedElsewhere : public WalkTest {};

TEST_P(RequestsAndOperationsChangedElsewhere, SaveOntoTheVisitAsItStands)
{
    Walk();
}

INSTANTIATE_TEST_SUITE_P(Walk, RequestsAndOperationsChangedElsewhere, ::testing::ValuesIn(CasesOf(RequestAndOperationWindows())), CaseName);

}  // namespace
}  // namespace changed_elsewhere
