// The OR schedule request entry: its header for an admission or a visit, the request's refusals and the
// values it sends, the clearance details kept with their stay, the cleared guard, reopening for another
// visit, and the read-only day view of the rooms.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "chart/bar/ChartLinks.h"
#include "chart/ChartHooks.h"
#include "chart/window/ChartCommands.h"
#include "chart/window/frmFinal.h"
#include "operating_room/scheduler/frmOthers.h"
#include "operating_room/scheduler/frmScheduler.h"
#include "patients/list/PatientListCommands.h"
#include "patients/list/frmSearch.h"
#include "platform/ui/controls/DayView.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/settings/clsParameters.h"
#include "tests/operating_room/OperatingRoomFixture.h"
#include "tests/patients/PatientListFixture.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using operating_room::frmOthers;
using operating_room::frmScheduler;

class SchedulerTest : public OperatingRoomTest {
public:
    using ErTest::SetSwitch;

protected:
    void TearDown() override
    {
        session::FormInstance<frmScheduler>::Unload();
        OperatingRoomTest::TearDown();
    }

    // The stay of a visit as the Patient List's pick hands it to the window.
    static session::StayValues StayOf(const QString& hosp, const QString& id)
    {
        session::StayValues stay;
        stay.HospNum = hosp;
        stay.IdNum = id;
        return stay;
    }
    frmScheduler& Opened(const QString& hosp, const QString& id)
    {
        frmScheduler::Open(StayOf(hosp, id));
        return frmScheduler::Instance();
    }
    frmScheduler& Opened() { return Opened(hospNum, idNum); }

    // A request the nurse has filled in: appendectomy by the surgeon, today at 2 PM.
    frmScheduler& Filled()
    {
        frmScheduler& form = Opened();
        form.txtOperation[0]->setText(QStringLiteral("O003"));
        form.txtOperation[1]->setText(QStringLiteral("APPENDECTOMY"));
        form.txtSurgeon[0]->setText(surgeon);
        form.txtSurgeon[1]->setText(QStringLiteral("GARCIA, MARIA"));
        form.cboStartTime->setEditText(QStringLiteral("2:00:00 PM"));
        form.txtScheduleRemarks->setPlainText(QStringLiteral("patient's consent signed"));
        return form;
    }

    // The clearance dialog's next opening: the choices made in it, then Accept or a close without it.
    void ScriptClearance(std::function<void(frmOthers&)> choose, bool accept)
    {
        Ui().OnModal(QStringLiteral("frmOthers"), [=](QDialog& dialog) {
            auto& others = static_cast<frmOthers&>(dialog);
            choose(others);
            if (accept)
                others.cmdExit->click();
            else
                others.reject();
        });
    }

    db::Recordset LastRequest()
    {
        return Db().Open(QStringLiteral("SELECT * FROM SCHEDULE..tbORScheduleRequest ORDER BY RequestID DESC"));
    }
    // The nurse sends an on-call appendectomy by the surgeon and signs it; the request as the server keeps it.
    db::Recordset SendOnCallRequest(frmScheduler& form)
    {
        form.txtOperation[0]->setText(QStringLiteral("O003"));
        form.txtSurgeon[0]->setText(surgeon);
        form.cboStartTime->setEditText(QStringLiteral("On Call PM"));
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        form.cmdSaveSchedule_Click(0);
        return LastRequest();
    }
    static QString Marks(const db::Recordset& rs)
    {
        return rs.Text("ClearanceCON") + rs.Text("ClearanceBO") + rs.Text("ClearanceBlood") + rs.Text("ClearanceCPP") + u'/' +
               rs.Text("BloodText") + u'/' + rs.Text("BOText");
    }
    static QString Marks(const chart::ORClearance& c)
    {
        return QStringLiteral("%1%2%3%4/%5/%6").arg(c.con).arg(c.bo).arg(c.blood).arg(c.cpp).arg(c.strBlood, c.strBO);
    }
    void ClearedByTheOR(const QString& visit)
    {
        InsertRow(QStringLiteral("STATION..tbNurseDepartmentClearance"),
                  {{"IDNum", visit}, {"RevenueID", "OR"}, {"ClearDate", "2026-12-14 08:00:00"}});
    }
    void AddBooking(const QString& room, const QString& start, int length, const QVariant& description, const QVariant& category)
    {
        InsertRow(QStringLiteral("SCHEDULE..tbORSchedule"),
                  {{"RoomName", room}, {"StartTime", start}, {"Length", length}, {"Description", description}, {"CategoryID", category}});
    }
};

struct HeaderCase {
    const char* name;
    bool admission;
    bool sameChecking;      // OutInPHICSameChecking
    QVariant philhealth;    // the person's tbMaster2.Philhealth; invalid: no tbMaster2 row
    QString membership;     // the admission's PhilHealth membership; empty: none
    QString label;
    QString discharged;
    QString room;
    QString roomClass, roomId, station;
};

// What the header shows and the stay values it finds for the window, for an admission and for a visit.
TEST_F(SchedulerTest, TheHeaderShowsTheStayAndItsPhilhealthType)
{
    InsertRow(QStringLiteral("MEDICARE..tbAdmPHICTable"), {{"PHICCode", "E"}, {"PHICDescription", "MEMBER-EMPLOYED"}});
    const QDateTime discharged(QDate(2026, 12, 14), QTime(8, 15, 0));
    const std::vector<HeaderCase> cases = {
        {"visit without PhilHealth", false, false, QVariant(), {}, " NON-PHIC", "12/14/2026", "ER/OPD", "A", "OPD", "ER/OP Department"},
        {"visit with PhilHealth", false, false, QVariant("1"), {}, " WITH-PHIC", "12/14/2026", "ER/OPD", "A", "OPD", "ER/OP Department"},
        {"visit, one rule for all", false, true, QVariant("1"), {}, " NON-PHIC", "12/14/2026", "ER/OPD", "A", "OPD", "ER/OP Department"},
        {"admission without membership", true, false, QVariant("1"), {}, " NON-PHIC", "12/14/2026 08:15:00 AM", "", "", "", ""},
        {"admission of a member", true, false, QVariant(), "E", " MEMBER-EMPLOYED", "12/14/2026 08:15:00 AM", "", "", "", ""},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetSwitch(QStringLiteral("OutInPHICSameChecking"), c.sameChecking ? QStringLiteral("1") : QStringLiteral("0"));
        const QString person = build::AddPatient(Db(), {.LastName = QStringLiteral("CRUZ "), .FirstName = QStringLiteral("ANA"),
                                                        .withMaster2 = c.philhealth.isValid(), .Philhealth = c.philhealth.toString()});
        const QString stay = c.admission ? build::AddAdmission(Db(), {.HospNum = person, .DcrDate = discharged,
                                                                      .patient = {{"MedicareType", c.membership}}})
                                         : build::AddErVisit(Db(), {.visit = {.HospNum = person, .DcrDate = discharged}});
        frmScheduler& form = Opened(person, stay);
        EXPECT_EQ(form.txtPatient->text(), QStringLiteral("CRUZ, ANA REYES"));
        EXPECT_EQ(form.lblPhilhealth[1]->text(), c.label);
        EXPECT_EQ(form.txtDateDischarged->text(), c.discharged);
        EXPECT_EQ(form.txtRoom->text(), c.room);
        EXPECT_EQ(form.txtAccount->text(), QStringLiteral("PERSONAL"));
        const session::StayValues& current = form.Stay();
        EXPECT_EQ(current.RoomClassID, c.roomClass);
        EXPECT_EQ(current.RoomID, c.roomId);
        EXPECT_EQ(current.DaysAdmitted, c.admission ? 1 : 0);
        if (!c.admission) {
            EXPECT_EQ(current.StationDescription, c.station);
        }
        EXPECT_EQ(current.AccountNumber, person);
        session::FormInstance<frmScheduler>::Unload();
    }
}

struct SaveCase {
    const char* name;
    std::function<void(SchedulerTest&, frmScheduler&)> change;
    QString box;          // the refusal; empty: the request goes
    QString schedule;     // values 1 and 3
    QString procedureId;  // value 6
    QString special;      // value 27
};

// Each refusal comes before anything is sent and keeps every entry; a request that goes carries the
// start as the operating room reads it.
TEST_F(SchedulerTest, TheSaveRefusesOrSendsTheStartAsEntered)
{
    const auto freeTyping = [](SchedulerTest& t, frmScheduler& f, const QString& name) {
        t.SetSwitch(QStringLiteral("ORScheduleProcedureFreeTyping"), QStringLiteral("1"));
        f.txtOperation[0]->clear();
        f.txtOperation[1]->setText(name);
    };
    const QString invalidStart = QStringLiteral("You have entered an invalid Starting Time for the operation.");
    const std::vector<SaveCase> cases = {
        {"no procedure", [](SchedulerTest&, frmScheduler& f) { f.txtOperation[0]->clear(); }, "Please enter operation procedure."},
        {"typed procedure of five characters", [&](SchedulerTest& t, frmScheduler& f) { freeTyping(t, f, QStringLiteral(" I & D ")); },
         "Please enter operation procedure."},
        {"surgeon typed, never looked up", [](SchedulerTest&, frmScheduler& f) { f.txtSurgeon[0]->clear(); }, "Please enter surgeon."},
        {"the current hour, begun already", [](SchedulerTest&, frmScheduler& f) { f.cboStartTime->setEditText(QStringLiteral("9:00:00 AM")); },
         invalidStart},
        {"neither special nor a time", [](SchedulerTest&, frmScheduler& f) { f.cboStartTime->setEditText(QStringLiteral("AFTER LUNCH")); },
         invalidStart},
        {"on call", [](SchedulerTest&, frmScheduler& f) { f.cboStartTime->setEditText(QStringLiteral("On Call AM")); }, {},
         "12/14/2026 00:00:00", "O003", "On Call AM"},
        {"emergency typed in small letters, tomorrow",
         [](SchedulerTest&, frmScheduler& f) {
             f.dtpSchedule->setDate(QDate(2026, 12, 15));
             f.cboStartTime->setEditText(QStringLiteral("emergency"));
         },
         {}, "12/15/2026 00:00:00", "O003", "emergency"},
        {"a typed time on a later day",
         [](SchedulerTest&, frmScheduler& f) {
             f.dtpSchedule->setDate(QDate(2026, 12, 16));
             f.cboStartTime->setEditText(QStringLiteral("8:30 PM"));
         },
         {}, "12/16/2026 8:30 PM", "O003", ""},
        {"typed procedure of six characters", [&](SchedulerTest& t, frmScheduler& f) { freeTyping(t, f, QStringLiteral("I & D.")); }, {},
         "12/14/2026 2:00:00 PM", "", ""},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
        Db().Execute(QStringLiteral("DELETE FROM SCHEDULE..tbORScheduleRequest"));
        session::Switches().LoadParameters();
        frmScheduler& form = Filled();
        c.change(*this, form);
        const QString procedureName = form.txtOperation[1]->text();
        if (c.box.isEmpty())
            ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        form.cmdSaveSchedule_Click(0);
        if (!c.box.isEmpty()) {
            EXPECT_EQ(Ui().Boxes().back().text, c.box);
            EXPECT_EQ(Ui().Boxes().back().icon, ui::Icon::Critical);
            EXPECT_EQ(CountRows(QStringLiteral("SCHEDULE..tbORScheduleRequest")), 0);
            EXPECT_EQ(form.txtScheduleRemarks->toPlainText(), QStringLiteral("patient's consent signed"));
        } else {
            EXPECT_EQ(Ui().Boxes().back().text, QStringLiteral("Request for schedule of operation saved."));
            const db::Recordset rs = LastRequest();
            ASSERT_FALSE(rs.Eof());
            EXPECT_EQ(rs.Text("ScheduleDate"), c.schedule);
            EXPECT_EQ(rs.Text("ScheduleEnd"), c.schedule);
            EXPECT_EQ(rs.Text("ProcedureID"), c.procedureId);
            EXPECT_EQ(rs.Text("SpecialTime"), c.special);
            EXPECT_EQ(rs.Text("ProcedureName"), procedureName);
            EXPECT_EQ(rs.Text("Description"), QStringLiteral("Patient Name :SANTOS, JUAN REYES Procedure :%1 Surgeon:GARCIA, MARIA "
                                                             "Anesthesiologist : ")
                                                  .arg(procedureName));
            EXPECT_EQ(rs.Text("IDNum") + u'/' + rs.Text("HospNum") + u'/' + rs.Text("UserID") + u'/' + rs.Text("StationID"),
                      idNum + u'/' + hospNum + u'/' + TestUser() + QStringLiteral("/ER"));
            EXPECT_EQ(rs.Text("Remarks"), QStringLiteral("patient's consent signed"));
            // Ready for the next request, proposing the next whole hour of today.
            EXPECT_TRUE(form.txtOperation[1]->text().isEmpty());
            EXPECT_TRUE(form.txtScheduleRemarks->toPlainText().isEmpty());
            EXPECT_EQ(form.cboStartTime->currentText(), QStringLiteral("10:00:00 AM"));
            EXPECT_EQ(form.dtpSchedule->date(), FixedNow().date());
        }
        session::FormInstance<frmScheduler>::Unload();
    }
}

// Without a validated user the nurse is asked; No sends nothing. A request the server refuses is told and
// every entry stays for another try.
TEST_F(SchedulerTest, NothingIsSentWithoutAUserAndAFailedSaveKeepsTheEntries)
{
    frmScheduler& form = Filled();
    ScriptValidation(false);
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(false);
    Ui().Answer(ui::Button::No);
    form.cmdSaveSchedule_Click(0);
    EXPECT_EQ(BoxTexts().back(), QStringLiteral("Selected charge(s) will not be saved! \r\nAre you sure you want to request schedule?"));
    EXPECT_EQ(Ui().ModalsRun().size(), 2);
    EXPECT_EQ(CountRows(QStringLiteral("SCHEDULE..tbORScheduleRequest")), 0);

    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    {
        FailingStatements failing(Db(), QStringLiteral("sp_Save_RequestORSchedule"));
        form.cmdSaveSchedule_Click(0);
    }
    EXPECT_TRUE(BoxTexts().back().startsWith(FailingStatements::Text()));
    EXPECT_EQ(CountRows(QStringLiteral("SCHEDULE..tbORScheduleRequest")), 0);
    EXPECT_EQ(form.txtOperation[0]->text(), QStringLiteral("O003"));
    EXPECT_EQ(form.txtSurgeon[0]->text(), surgeon);
    EXPECT_EQ(form.cboStartTime->currentText(), QStringLiteral("2:00:00 PM"));
    EXPECT_EQ(form.txtScheduleRemarks->toPlainText(), QStringLiteral("patient's consent signed"));
}

// For a visit the operating room has cleared, each of the three buttons tells so and does nothing else.
TEST_F(SchedulerTest, AClearedVisitStopsAllThreeButtons)
{
    ClearedByTheOR(idNum);
    for (int index : {0, 2, 3}) {
        SCOPED_TRACE(index);
        frmScheduler& form = Filled();
        form.pictSchedule->show();
        Ui().Answer(ui::Button::Ok);
        form.cmdSaveSchedule_Click(index);
        EXPECT_EQ(BoxTexts().back(), QStringLiteral("Patient was already cleared by (Operating Room Department). If you have requests to "
                                                    "make, please notify the Billing staff immediately for further instructions."));
        EXPECT_TRUE(Ui().ModalsRun().isEmpty());
        EXPECT_TRUE(form.pictSchedule->isVisibleTo(&form));
        EXPECT_EQ(CountRows(QStringLiteral("SCHEDULE..tbORScheduleRequest")), 0);
        session::FormInstance<frmScheduler>::Unload();
    }
}

// The dialog's B.O and blood choices count at once, Accept keeps what was not chosen again and takes both
// remarks, unticking forgets the stay's marks; another stay never sees them.
TEST_F(SchedulerTest, ClearanceMarksAreKeptWithTheirStayUntilUnticked)
{
    frmScheduler& form = Opened();
    ScriptClearance([](frmOthers& d) { d.opt2[1]->click(); }, false);
    form.chkClearance->setChecked(true);
    EXPECT_EQ(Marks(operating_room::ClearanceOf(idNum)), QStringLiteral("0200//"));
    EXPECT_TRUE(form.chkClearance->isChecked());

    form.chkClearance->setChecked(false);
    ScriptClearance([](frmOthers& d) { d.opt3[0]->click(); }, false);
    form.chkClearance->setChecked(true);
    ScriptClearance(
        [](frmOthers& d) {
            EXPECT_FALSE(d.opt3[0]->isChecked());  // every opening starts empty
            d.opt1[0]->click();
            d.opt4[1]->click();
            d.txtBlood->setText(QStringLiteral("2 UNITS PRBC"));
        },
        true);
    operating_room::ClearanceDetails(idNum, true);
    EXPECT_EQ(Marks(operating_room::ClearanceOf(idNum)), QStringLiteral("1012/2 UNITS PRBC/"));
    EXPECT_EQ(Marks(operating_room::ClearanceOf(QStringLiteral("OTHER"))), QStringLiteral("0000//"));

    form.chkClearance->setChecked(false);
    EXPECT_EQ(Marks(operating_room::ClearanceOf(idNum)), QStringLiteral("0000//"));
}

// Marks accepted through the chart's clearance box for a stay travel with this window's request for that
// stay, and with no other stay's request.
TEST_F(SchedulerTest, TheChartsBoxAndThisWindowShareOneStaysMarks)
{
    const QString other = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    ScriptClearance([](frmOthers& d) { d.opt1[0]->click(); d.txtBO->setText(QStringLiteral("NPO SINCE 6AM")); }, true);
    chart::Links().ORClearanceDetails = operating_room::ClearanceDetails;  // as the program plugs the chart's box
    chart::Links().ORClearanceDetails(idNum, true);

    for (const auto& [stay, expected] : {std::pair{other, QStringLiteral("0000//")}, std::pair{idNum, QStringLiteral("1000//NPO SINCE 6AM")}}) {
        SCOPED_TRACE(stay.toStdString());
        frmScheduler& form = Filled();
        if (stay != idNum) {
            Ui().Answer(ui::Button::Yes);  // the typed request goes to the other stay
            frmScheduler::Open(StayOf(hospNum, stay));
        }
        const db::Recordset rs = SendOnCallRequest(form);
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.Text("IDNum"), stay);
        EXPECT_EQ(Marks(rs), expected);
        session::FormInstance<frmScheduler>::Unload();
    }
}

// Opened again for another visit, the window asks before it drops what was typed: No keeps the visit and
// the entry, Yes shows that visit and starts a fresh entry; opened again for the same visit it keeps what
// was typed. The menu command does nothing without a current patient.
TEST_F(SchedulerTest, ReopeningForAnotherVisitReloadsTheHeaderAndTheEntry)
{
    const QString otherPerson = build::AddPatient(Db(), {.LastName = QStringLiteral("LIM"), .FirstName = QStringLiteral("ROSA")});
    const QString otherVisit = build::AddErVisit(Db(), {.visit = {.HospNum = otherPerson}});
    frmScheduler& form = Filled();
    frmScheduler::Open(StayOf(hospNum, idNum));
    EXPECT_EQ(form.txtOperation[1]->text(), QStringLiteral("APPENDECTOMY"));
    EXPECT_TRUE(BoxTexts().isEmpty());

    session::App().patient.CurrentPatient(PickKeyForTests()).IdNum = otherVisit;
    session::App().patient.CurrentPatient(PickKeyForTests()).HospNum = otherPerson;
    Ui().Answer(ui::Button::No);
    operating_room::mnuORSchedule_Click();
    EXPECT_EQ(BoxTexts(), QStringList{"Entered data will be cleared. Do you want to continue?"});
    EXPECT_EQ(form.txtID->text(), idNum);
    EXPECT_EQ(form.txtOperation[1]->text(), QStringLiteral("APPENDECTOMY"));
    EXPECT_EQ(form.txtSurgeon[0]->text(), surgeon);

    Ui().Answer(ui::Button::Yes);
    operating_room::mnuORSchedule_Click();
    EXPECT_EQ(&frmScheduler::Instance(), &form);
    EXPECT_EQ(form.txtID->text(), otherVisit);
    EXPECT_EQ(form.txtPatient->text(), QStringLiteral("LIM, ROSA REYES"));
    EXPECT_TRUE(form.txtOperation[1]->text().isEmpty());
    EXPECT_TRUE(form.txtSurgeon[0]->text().isEmpty());

    session::FormInstance<frmScheduler>::Unload();
    session::App().patient.CurrentPatient(PickKeyForTests()).HospNum.clear();
    const qsizetype asked = BoxTexts().size();
    operating_room::mnuORSchedule_Click();
    EXPECT_FALSE(frmScheduler::Loaded());
    EXPECT_EQ(BoxTexts().size(), asked);
}

// The window beside the Patient List and the chart, wired as the program wires them.
class SchedulerBesideChartTest : public SchedulerTest {
protected:
    void SetUp() override
    {
        SchedulerTest::SetUp();
        // The family's components as start-up makes them (the chart reads its request lists through them),
        // the patient and code look-ups on the test's hospital.
        auto patients = session::App().components.PatientSearch(PickKeyForTests());
        auto codes = session::App().components.CodeSearch;
        session::CreateFamilyComponents();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        session::App().components.PatientSearch(PickKeyForTests()) = patients;
        session::App().components.CodeSearch = codes;
        chart::WireChartCommands();
        chart::Links().ORClearanceDetails = operating_room::ClearanceDetails;
        chart::Links().ORClearanceOf = operating_room::ClearanceOf;
    }
    void TearDown() override
    {
        session::FormInstance<chart::frmFinal>::Unload();
        session::FormInstance<frmSearch>::Unload();
        patients::SetChartOpener({});
        chart::ClearHooks();
        SchedulerTest::TearDown();
    }

    // The row of the visit in the Patient List, as the nurse finds it there.
    static int RowOf(const QString& visit)
    {
        const int row = ListRowOf(visit);
        EXPECT_GT(row, 0) << "no row of " << visit.toStdString();
        return row;
    }
};

// Left open on one visit with its clearance box ticked, the window is opened from the menu for the patient
// picked next, whose chart has recorded clearance marks: the box is unticked for the visit it was ticked for,
// and the next visit's request goes with that visit's own marks.
TEST_F(SchedulerBesideChartTest, OpenedForTheNextVisitItSendsThatVisitsMarks)
{
    const QString otherPerson = build::AddPatient(Db(), {.LastName = QStringLiteral("LIM"), .FirstName = QStringLiteral("ROSA")});
    const QString other = build::AddErVisit(Db(), {.visit = {.HospNum = otherPerson}});

    grid_input::Press(*ShownPatientList().mshflexList, RowOf(idNum));
    operating_room::mnuORSchedule_Click();
    frmScheduler& form = frmScheduler::Instance();
    ScriptClearance([](frmOthers& d) { d.opt1[0]->click(); }, true);
    form.chkClearance->setChecked(true);
    ASSERT_EQ(Marks(operating_room::ClearanceOf(idNum)), QStringLiteral("1000//"));

    // The next patient's chart, opened from the list: the clearance details given in its schedule tab.
    grid_input::DoubleClick(*ShownPatientList().mshflexList, RowOf(other));
    chart::frmFinal& chart = chart::frmFinal::Instance();
    if (chart.Timer1->isActive())
        chart.Timer1_Timer();
    ASSERT_EQ(chart.ChartIdNum(), other);
    chart.EnsureTabPage(chart::kTabScheduleOperation);
    ScriptClearance(
        [](frmOthers& d) {
            d.opt3[1]->click();
            d.txtBlood->setText(QStringLiteral("2 UNITS PRBC"));
        },
        true);
    chart.chkClearance->setChecked(true);

    operating_room::mnuORSchedule_Click();
    ASSERT_EQ(form.txtID->text(), other);
    const db::Recordset rs = SendOnCallRequest(form);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Text("IDNum"), other);
    EXPECT_EQ(Marks(rs), QStringLiteral("0020/2 UNITS PRBC/"));
    EXPECT_EQ(Marks(operating_room::ClearanceOf(idNum)), QStringLiteral("0000//"));
}

// Case of two patients: the chart of an ER visit stays open while the request entry is opened from the menu
// for an admission picked next, of another doctor and address. The entry loads the admission into a patient
// search of its own (the person another window loaded into the program's one search stays there) and keeps
// the admission's doctor and address in its own stay; it still leaves them in the current-patient values,
// and the open chart goes on with its own visit's doctor and address.
TEST_F(SchedulerBesideChartTest, TheRequestForTheNextPatientLeavesTheOpenChartItsOwnDoctorAndAddress)
{
    const QString doctorA = build::AddDoctor(Db(), {.DoctorID = QStringLiteral("D-ER"), .LastName = QStringLiteral("REYES")});
    const QString doctorB = build::AddDoctor(Db(), {.DoctorID = QStringLiteral("D-IN"), .LastName = QStringLiteral("TAN")});
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DoctorID1 = ? WHERE IDNum = ?"), {doctorA, idNum});
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET HouseStreet = '12 RIZAL ST' WHERE HospNum = ?"), {hospNum});
    const QString lim = build::AddPatient(Db(), {.LastName = QStringLiteral("LIM"), .FirstName = QStringLiteral("ROSA"),
                                                 .more = {{"HouseStreet", "7 MABINI AVE"}}});
    const QString admission = build::AddAdmission(Db(), {.HospNum = lim, .patient = {{"AttendingDr1", doctorB}}});

    grid_input::DoubleClick(*ShownPatientList().mshflexList, RowOf(idNum));
    chart::frmFinal& chart = chart::frmFinal::Instance();
    if (chart.Timer1->isActive())
        chart.Timer1_Timer();
    ASSERT_EQ(chart.ChartIdNum(), idNum);
    const session::StayValues chartStay = chart.StayValuesOf();
    ASSERT_EQ(chartStay.AttendingDoctorCode, doctorA);
    // The program's one patient search holds the ER patient, as another window loaded him there.
    PersonFinder::clsPatientSearch& shared = *session::App().components.PatientSearch(PickKeyForTests());
    ASSERT_TRUE(shared.PatientMaster.LoadPatient(hospNum));

    ShownPatientList().optPatientType[0]->click();
    grid_input::Press(*ShownPatientList().mshflexList, RowOf(admission));
    operating_room::mnuORSchedule_Click();
    frmScheduler& form = frmScheduler::Instance();
    ASSERT_EQ(form.txtID->text(), admission);
    EXPECT_EQ(form.txtPatient->text(), QStringLiteral("LIM, ROSA REYES"));
    EXPECT_EQ(form.Stay().AttendingDoctorCode, doctorB);
    EXPECT_TRUE(form.Stay().ChartAddress.contains(QLatin1String("7 MABINI AVE"))) << form.Stay().ChartAddress.toStdString();
    EXPECT_EQ(shared.PatientMaster.HospitalNumber.trimmed(), hospNum);
    const session::CurrentPatientValues& current = session::App().patient.CurrentPatient(PickKeyForTests());
    EXPECT_EQ(current.AttendingDoctorCode, doctorB);
    EXPECT_TRUE(current.ChartAddress.contains(QLatin1String("7 MABINI AVE")));

    EXPECT_EQ(chart.StayValuesOf().AttendingDoctorCode, doctorA);
    EXPECT_EQ(chart.StayValuesOf().ChartAddress, chartStay.ChartAddress);
    EXPECT_TRUE(chartStay.ChartAddress.contains(QLatin1String("12 RIZAL ST"))) << chartStay.ChartAddress.toStdString();

    // Another patient loaded elsewhere afterwards changes nothing the entry sends: its request is the admission's.
    ASSERT_TRUE(shared.PatientMaster.LoadPatient(hospNum));
    const db::Recordset rs = SendOnCallRequest(form);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Text("IDNum") + u'/' + rs.Text("HospNum"), admission + u'/' + lim);
    EXPECT_TRUE(rs.Text("Description").startsWith(QLatin1String("Patient Name :LIM, ROSA REYES "))) << rs.Text("Description").toStdString();
}

// The view takes the server's rooms and the day's settings; with no settings row it keeps its own. Only the
// day's bookings show, a Null as an empty text; a booking with details opens the panel, one without hands
// the event back. A failed room read is told and leaves the rooms as they were.
TEST_F(SchedulerTest, TheDayViewShowsTheRoomsSettingsAndTheDaysBookings)
{
    AddBooking(QStringLiteral("OR 1"), QStringLiteral("2026-12-14 08:00:00"), 120, QStringLiteral("CHOLECYSTECTOMY"), 1);
    AddBooking(QStringLiteral("OR 2"), QStringLiteral("2026-12-14 13:30:00"), 45, QVariant(), QVariant());
    AddBooking(QStringLiteral("OR 1"), QStringLiteral("2026-12-15 08:00:00"), 60, QStringLiteral("TOMORROW"), 1);
    InsertRow(QStringLiteral("SCHEDULE..tbORCategory"), {{"CategoryID", 1}, {"CategoryName", "Major"}});

    frmScheduler& form = Opened();
    ui::DayView& view = *form.Schedule1;
    EXPECT_EQ(view.Rooms(), (QStringList{"OR 1", "MINOR OR", "OR 2"}));
    EXPECT_EQ(view.ScheduleIncrement(), 6);
    ASSERT_EQ(view.Bookings().size(), 2);
    EXPECT_EQ(view.Bookings()[0].category, QStringLiteral("Major"));
    EXPECT_EQ(view.Bookings()[1].description + view.Bookings()[1].category, QString());
    EXPECT_EQ(view.Bookings()[1].day, FixedNow().date());

    view.ChooseBooking(1);
    EXPECT_FALSE(form.pictSchedule->isVisibleTo(&form));
    EXPECT_FALSE(view.CurrentBooking().has_value());
    view.ChooseBooking(0);
    EXPECT_TRUE(form.pictSchedule->isVisibleTo(&form));
    EXPECT_EQ(QStringList({form.txtScheduleRoom2->text(), form.txtDuration[5]->text(), form.txtDuration[2]->text(),
                           form.txtDuration[3]->text(), form.txtDetails->toPlainText()}),
              (QStringList{"OR 1", "12/14/2026", "12/14/2026 8:00:00 AM", "120", "CHOLECYSTECTOMY"}));
    form.cmdSaveSchedule_Click(2);
    EXPECT_FALSE(form.pictSchedule->isVisibleTo(&form));

    InsertRow(QStringLiteral("SCHEDULE..tbORApplication"), {{"StartTime", "2026-01-01 06:00:00"}, {"DayLength", 14}, {"ScheduleIncrement", 30}});
    form.LoadORRoomsAndDaySettings();
    EXPECT_EQ(view.StartTime().time(), QTime(6, 0));
    EXPECT_EQ(view.DayLength(), 14);
    EXPECT_EQ(view.ScheduleIncrement(), 30);

    Ui().Answer(ui::Button::Ok);
    {
        FailingStatements failing(Db(), QStringLiteral("sp_List_ORRooms"));
        form.LoadORRoomsAndDaySettings();
    }
    EXPECT_TRUE(BoxTexts().back().startsWith(FailingStatements::Text()));
    EXPECT_EQ(view.Rooms().size(), 3);
}

// The start the entry proposes is the next whole hour, which the save takes as it stands (the current hour
// has begun and would be refused); past 11 PM it is midnight of the next day.
TEST_F(SchedulerTest, TheProposedStartIsTheNextWholeHourAndIsSavedAsProposed)
{
    const struct {
        QDateTime now;
        const char* proposed;
        QDate day;
        const char* stored;
    } cases[] = {
        {QDateTime(QDate(2026, 12, 14), QTime(2, 21)), "3:00:00 AM", QDate(2026, 12, 14), "12/14/2026 3:00:00 AM"},
        {QDateTime(QDate(2026, 12, 14), QTime(23, 21)), "12:00:00 AM", QDate(2026, 12, 15), "12/15/2026 12:00:00 AM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proposed);
        Db().Execute(QStringLiteral("DELETE FROM SCHEDULE..tbORScheduleRequest"));
        SetClock(c.now);
        frmScheduler& form = Opened();
        EXPECT_EQ(form.cboStartTime->currentText(), QLatin1String(c.proposed));
        EXPECT_EQ(form.dtpSchedule->date(), c.day);
        form.txtOperation[0]->setText(QStringLiteral("O003"));
        form.txtOperation[1]->setText(QStringLiteral("APPENDECTOMY"));
        form.txtSurgeon[0]->setText(surgeon);
        form.txtSurgeon[1]->setText(QStringLiteral("GARCIA, MARIA"));
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        form.cmdSaveSchedule_Click(0);
        EXPECT_EQ(Ui().Boxes().back().text, QStringLiteral("Request for schedule of operation saved."));
        EXPECT_EQ(LastRequest().Text("ScheduleDate"), QLatin1String(c.stored));
        session::FormInstance<frmScheduler>::Unload();
    }
}

}  // namespace
