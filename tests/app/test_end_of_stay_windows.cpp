// The windows that end a stay work for the stay they were opened with, whatever another window loads
// meanwhile: the discharge orders, the station discharge and the hemodialysis notice opened from one
// patient's chart after the OR schedule request was opened for another from the Patient List, and the ER
// record opened from the toolbar after another patient's chart. Driven as the nurse works: the Patient
// List's rows clicked, the menu and toolbar commands, the chart's buttons, the real windows and their
// message boxes, wired as the program wires them.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <memory>

#include "app/ProgramWiring.h"
#include "chart/bar/ChartLinks.h"
#include "chart/window/frmFinal.h"
#include "discharge_order/plain/frmHBPS.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "er_record/discharge/frmDischargeMenu.h"
#include "er_record/record/frmUpdateERRecord.h"
#include "operating_room/scheduler/frmScheduler.h"
#include "requests/hemodialysis/frmNotificationforHemodialysis.h"
#include "session/core/FormInstance.h"
#include "session/mainwindow/ToolbarCommands.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/shared/MenuCommands.h"
#include "tests/app/StayWalk.h"
#include "tests/app/WiredChartTest.h"
#include "tests/chart/ChartFixture.h"

namespace {

using namespace stay_walk;

// Two admissions and two ER visits, each of a patient of her own and differing in every value the windows
// show or write: REYES's admission A1 (attending doctor DA1, then DB1; pneumonia) and CRUZ's B1 (attending
// DB1; appendicitis); REYES's visit R1B and CRUZ's C1B. The program wired; the nurse holds every right.
class EndOfStayWindowsTest : public WiredChartTest {
protected:
    void SetUp() override
    {
        WiredChartTest::SetUp();
        WireProgramWithEveryRight();
        SetSwitch("EnableDischargeOrderOPD", "1");

        InsertRow("BUILD_FILE..tbCoStation", {{"StationID", "2F"}, {"Station", "MEDICAL WARD"}});
        InsertRow("BUILD_FILE..tbCoRoom", {{"RoomID", "201"}, {"RoomClassID", "SP"}, {"StationID", "2F"}, {"RoomRate", 1800}});
        InsertRow("BUILD_FILE..tbCoRoom", {{"RoomID", "305"}, {"RoomClassID", "SP"}, {"StationID", "2F"}, {"RoomRate", 1800}});
        build::AddDoctor(Db(), {.DoctorID = "DA1", .LastName = "SANTOS", .FirstName = "PEDRO"});
        build::AddDoctor(Db(), {.DoctorID = "DB1", .LastName = "LIM", .FirstName = "ROSA"});
        reyes_ = build::AddPatient(Db(), {.HospNum = "H100", .LastName = "REYES", .FirstName = "ANA", .MiddleName = "CRUZ"});
        cruz_ = build::AddPatient(Db(), {.HospNum = "H200", .LastName = "CRUZ", .FirstName = "JOSE", .MiddleName = "LIM"});
        build::AddAdmission(Db(), {.IdNum = "A1", .HospNum = reyes_, .AdmDate = FixedNow().addDays(-3),
                                   .patient = {{"RoomID", "201"}, {"AttendingDr1", "DA1"}, {"AttendingDr2", "DB1"}}});
        build::AddAdmission(Db(), {.IdNum = "B1", .HospNum = cruz_, .AdmDate = FixedNow().addDays(-2),
                                   .patient = {{"RoomID", "305"}, {"AttendingDr1", "DB1"}}});
        Db().Execute("UPDATE PATIENT_DATA..tbPatientHistory SET FinalDiagnosis = 'PNEUMONIA', Procedures = 'THORACENTESIS' WHERE IDNum = 'A1'");
        Db().Execute("UPDATE PATIENT_DATA..tbPatientHistory SET FinalDiagnosis = 'APPENDICITIS', Procedures = 'APPENDECTOMY' WHERE IDNum = 'B1'");
        build::AddErVisit(Db(), {.visit = {.IdNum = "R1B", .HospNum = reyes_, .AdmDate = FixedNow().addSecs(-3600)}});
        build::AddErVisit(Db(), {.visit = {.IdNum = "C1B", .HospNum = cruz_, .AdmDate = FixedNow().addSecs(-7200)}});
    }

    void TearDown() override
    {
        session::FormInstance<operating_room::frmScheduler>::Unload();
        session::FormInstance<chart::frmFinal>::Unload();
        session::FormInstance<frmSearch>::Unload();
        menu_.reset();
        WiredChartTest::TearDown();
    }

    // The list's option clicked, as the nurse clicks it (not only set, as the chart's fixture sets it).
    static void ListShows(bool inPatients) { stay_walk::ListShows(inPatients); }
    // A double click on the stay's row; the chart that opens runs its header load, as its timer would.
    static void DoubleClickRow(const QString& idNum)
    {
        grid_input::DoubleClick(*List().mshflexList, RowOf(idNum));
        ASSERT_TRUE(chart::frmFinal::Loaded());
        RunHeaderLoad();
    }
    QString LastBox() const { return BoxTexts().isEmpty() ? QString() : BoxTexts().last(); }

    // REYES's chart of A1 open, then CRUZ's B1 clicked in the list and its OR schedule request opened
    // from the menu, which loads him wherever it loads a patient.
    void ReyesChartThenCruzsORRequest()
    {
        ListShows(true);
        DoubleClickRow("A1");
        ASSERT_EQ(Chart().ChartIdNum(), "A1");
        ClickRow("B1");
        session::WiredCommand(QStringLiteral("mnuORSchedule"))();
        ASSERT_TRUE(operating_room::frmScheduler::Loaded());
        ASSERT_EQ(operating_room::frmScheduler::Instance().txtID->text(), "B1");
    }

    QString Stored(const QString& sql) { return Db().Open(sql).Text(0); }

    session::mdiERMenu& Menu() { return *menu_; }

    QString reyes_, cruz_;

private:
};

// A new plain discharge order of REYES's admission starts from her admission's diagnosis and operation,
// and Send writes hers; CRUZ, whom the OR schedule request loaded last, gives nothing to it.
TEST_F(EndOfStayWindowsTest, ANewPlainDischargeOrderStartsFromItsOwnAdmission)
{
    ReyesChartThenCruzsORRequest();
    session::DischargeOrder().ERDOrderCaseRate = false;
    QStringList opened;
    Ui().OnModal(QStringLiteral("frmHBPS"), [&](QDialog& dialog) {
        auto& order = static_cast<frmHBPS&>(dialog);
        opened = {order.txtMedDiagnosis->toPlainText(), order.txtOperation->text()};
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        order.Command1_Click(1);
    });
    ClickBar(6);
    EXPECT_EQ(opened, (QStringList{"PNEUMONIA", "THORACENTESIS"}));
    EXPECT_EQ(LastBox(), "Discharge order successfully saved");
    EXPECT_EQ(Stored("SELECT FinalDiagnosis FROM STATION..tbNurseDischargeNotice WHERE IDNUM = 'A1'"), "PNEUMONIA");
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM STATION..tbNurseDischargeNotice WHERE IDNUM = 'B1'"), "0");
}

// The order with case rates marks REYES's attending doctor in blue, and not CRUZ's, who also attends her
// but is the attending doctor of the admission the OR schedule request loaded.
TEST_F(EndOfStayWindowsTest, TheCaseRateOrderMarksItsOwnStaysAttendingDoctor)
{
    ReyesChartThenCruzsORRequest();
    session::DischargeOrder().ERDOrderCaseRate = true;
    QMap<QString, QColor> colours;
    Ui().OnModal(QStringLiteral("frmHBPSCaseRate"), [&](QDialog& dialog) {
        auto& order = static_cast<frmHBPSCaseRate&>(dialog);
        for (QTableWidget* grid : {order.flxCaseRate1Dr, order.mshflxPF})
            for (int row = 0; row < grid->rowCount(); ++row)
                if (grid->item(row, 0) && !grid->item(row, 0)->text().trimmed().isEmpty())
                    colours[grid->item(row, 0)->text().trimmed()] = grid->item(row, 0)->foreground().color();
        dialog.reject();
    });
    ClickBar(6);
    ASSERT_TRUE(colours.contains("DA1") && colours.contains("DB1")) << QStringList(colours.keys()).join(u',').toStdString();
    EXPECT_EQ(colours["DA1"], QColor(Qt::blue));
    EXPECT_NE(colours["DB1"], QColor(Qt::blue));
}

// The station discharge of REYES's admission records her attending doctor as the discharging doctor.
TEST_F(EndOfStayWindowsTest, TheStationDischargeRecordsItsOwnStaysDoctor)
{
    InsertRow("STATION..tbNurseDischargeNotice", {{"IDNUM", "A1"}, {"HOSPNUM", reyes_}, {"RECORDSTATUS", "P"}});
    ReyesChartThenCruzsORRequest();
    DischargeWhenItOpens(Ui());
    ASSERT_TRUE(chart::OpenLinked(chart::Links().StationDischarge, QStringLiteral("Discharge Patient/Room Transfer")));
    EXPECT_EQ(LastBox(), "Patient successfully discharged.");
    EXPECT_EQ(Stored("SELECT DcrDoctorID FROM PATIENT_DATA..tbPatient WHERE IDNum = 'A1'"), "DA1");
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient WHERE IDNum = 'B1' AND DcrDate IS NOT NULL"), "0");
}

// The hemodialysis notice from an admission's chart reads the admission, the ward and the room, though the
// Patient List has since been turned to its ER patients.
TEST_F(EndOfStayWindowsTest, TheHemodialysisNoticeReadsTheChartsAdmissionWhateverTheListShowsNow)
{
    ListShows(true);
    DoubleClickRow("A1");
    ListShows(false);
    ClickRow("C1B");
    QStringList shown;
    Ui().OnModal(QStringLiteral("frmNotificationforHemodialysis"), [&](QDialog& dialog) {
        auto& notice = static_cast<requests::frmNotificationforHemodialysis&>(dialog);
        shown = {notice.lblData[6]->text(), notice.lblData[7]->text()};
        dialog.reject();
    });
    ClickBar(8);
    EXPECT_EQ(shown, (QStringList{"2F", "201"}));
    EXPECT_FALSE(BoxTexts().contains("No records found."));
}

// The toolbar's result entry checks the pending returns of the visit it opens the ER record for, not of
// the chart opened last; the ER record's title and its body are both of that visit.
TEST_F(EndOfStayWindowsTest, TheERRecordChecksAndShowsItsOwnVisit)
{
    SetSwitch("NurseDcrOrderPendingReturn", "1");
    const struct {
        const char* returnsOf;
        bool opens;
    } cases[] = {{"R1B", true}, {"C1B", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.returnsOf);
        Db().Execute("DELETE FROM INVENTORY..TBPHARMACOMMUNICATION");
        InsertRow("INVENTORY..TBPHARMACOMMUNICATION", {{"IDNUM", c.returnsOf}, {"RECORDSTATUS", ""}});
        ListShows(false);
        DoubleClickRow("R1B");
        session::FormInstance<chart::frmFinal>::Unload();
        ClickRow("C1B");
        QStringList shown;
        const qsizetype boxes = BoxTexts().size();
        if (c.opens)
            Ui().OnModal(QStringLiteral("frmUpdateERRecord"), [&](QDialog& dialog) {
                auto& record = static_cast<frmUpdateERRecord&>(dialog);
                shown = {record.windowTitle().section(QStringLiteral(" - "), -1), record.lblPatientName[0]->text(),
                         record.lblAdmissionNo->text()};
                dialog.reject();
            });
        else
            Ui().Answer(ui::Button::Ok);
        session::RunToolbarCommand(Menu(), QStringLiteral("Toolbar1.Result"));
        if (c.opens) {
            EXPECT_EQ(shown, (QStringList{"CRUZ, JOSE LIM", "CRUZ", "C1B"}));
        } else {
            ASSERT_EQ(BoxTexts().size(), boxes + 1);
            EXPECT_EQ(LastBox(), "You can't send discharge order at this time. There are still pending requests for returned items.");
        }
    }
}

}  // namespace
