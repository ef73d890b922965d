// The File menu's administration: the gates of User Settings, User Logs and Build File, the user rights
// window, the resident-to-doctor link, the user logs and the restoring of a discharged registration.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "menu_reports/ReportCommands.h"
#include "menu_reports/pickers/ReportPicker.h"
#include "platform/reports/Report.h"
#include "menu_reports/admin/AdminData.h"
#include "menu_reports/admin/FileCommands.h"
#include "menu_reports/admin/StationUserSearch.h"
#include "menu_reports/admin/frmBuildFile.h"
#include "menu_reports/admin/frmUserLogs.h"
#include "menu_reports/admin/frmUserRights.h"
#include "platform/server/EmbeddedServer.h"
#include "platform/ui/GridHelpers.h"
#include "session/core/ProgramState.h"
#include "session/shared/MenuCommands.h"
#include "session/shared/database/StationLog.h"
#include "tests/menu_reports/ReportLines.h"
#include "tests/support/ErTest.h"
#include "tests/support/FailingStatements.h"

namespace {

using namespace menu_reports::admin;

class FileAdminTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        SetClock(FixedNow());
        server::LoadDemoData(Db());
        session::App().session.StationCode = QStringLiteral("ER");
        menu_reports::WireReportCommands();
    }

    void Run(const char* control)
    {
        const session::Command command = session::WiredCommand(QLatin1String(control));
        ASSERT_TRUE(command) << control;
        command();
    }

    // A log grid's cell as it is drawn.
    static QString Cell(const QTableView& grid, int row, int column) { return grid.model()->index(row, column).data().toString(); }

    QString RightsOf(const char* employee) { return EmployeeRights(Db(), QLatin1String(employee)); }
    // The employee's rights text, whatever the employee held before.
    void SetRights(const QString& employee, const QString& rights)
    {
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), {employee});
        GrantRights(employee, rights);
    }
};

// Each File command's gate: what stands between the user and the window, as one table of who asks and
// what they hold; the window shown or the refusal.
TEST_F(FileAdminTest, FileGatesShowTheWindowOrTheRefusal)
{
    AddUser(QStringLiteral("ERSUP"), QStringLiteral("CRUZ"), QStringLiteral("ROSA"), QString(), QStringLiteral("sup-code"));
    AddUser(QStringLiteral("ERPLAIN"), QStringLiteral("LIM"), QStringLiteral("JOSE"), QString(), QStringLiteral("plain-code"));
    GrantRights(QStringLiteral("ERSUP"), QStringLiteral("|26"));
    struct Case {
        const char* name;
        const char* control;
        std::function<void()> script;
        const char* window;  // the window shown, or nothing
        QString refusal;
    };
    const QString noBuild = QStringLiteral("Sorry, you don't have access right for Build File.");
    const std::vector<Case> cases = {
        {"password confirmed", "mnuUser", [this] { Ui().OnModal("frmLogin", [](QDialog& w) { w.accept(); }); }, "frmUserRights", {}},
        {"password refused", "mnuUser", [this] { Ui().OnModal("frmLogin", [](QDialog& w) { w.reject(); }); }, nullptr, "Invalid password."},
        {"logs with right 32", "mnuLogs", [this] { SetRights(TestUser(), "|32"); }, "frmUserLogs", {}},
        {"logs without it", "mnuLogs", [this] { SetRights(TestUser(), "|26"); }, nullptr,
         "Sorry, you don't have access right to this function."},
        {"validation cancelled, though the signed-in user holds 26", "mnuBuild",
         [this] {
             SetRights(TestUser(), "|26");
             ScriptValidation(false);
         },
         nullptr, noBuild},
        {"validated user without 26", "mnuBuild", [this] { ScriptValidationAs("ERPLAIN", "plain-code"); }, nullptr, noBuild},
        {"validated user with 26", "mnuBuild", [this] { ScriptValidationAs("ERSUP", "sup-code"); }, "frmBuildFile", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype boxes = Ui().Boxes().size();
        const qsizetype modals = Ui().ModalsRun().size();
        c.script();
        if (c.window)
            Ui().OnModal(QLatin1String(c.window), [](QDialog& w) { w.reject(); });
        else
            Ui().Answer(ui::Button::Ok);
        Run(c.control);
        const QStringList run = Ui().ModalsRun().mid(modals);
        EXPECT_EQ(c.window != nullptr, run.contains(QLatin1String(c.window ? c.window : "-")));
        const QList<ui::BoxRecord> shown = Ui().Boxes().mid(boxes);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty());
        } else {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(shown[0].text, c.refusal);
        }
        EXPECT_TRUE(Ui().PendingModals().isEmpty());
    }
}

// The rights window on the demo catalogue: a pick shows the stored codes the list carries (a code it does
// not carry is dropped at the next save), the save writes the selected codes in list order; Select All
// gives every listed code; a user without a row starts with none and gets one.
TEST_F(FileAdminTest, RightsLoadAndSaveInListOrder)
{
    SetRights(QStringLiteral("ERNURSE2"), QStringLiteral("|14|12|2|99"));
    struct Case {
        const char* name;
        const char* employee;
        std::function<void(frmUserRights&)> choose;
        QStringList shownAtPick;  // codes selected after the pick
        QString saved;
    };
    const auto codes = [](const frmUserRights& window) {
        QStringList selected;
        for (int row = 0; row < window.lstRights->count(); ++row)
            if (window.lstRights->item(row)->isSelected())
                selected << window.lstRights->item(row)->text().right(2).trimmed();
        return selected;
    };
    const std::vector<Case> cases = {
        {"codes kept in list order, the unknown ones dropped", "ERNURSE2",
         [](frmUserRights& w) { w.lstRights->item(0)->setSelected(true); }, {"2", "14"}, "|1|2|14"},
        {"select all", "ERNURSE2",
         [](frmUserRights& w) {
             w.chkSelectAll->setChecked(true);
             w.chkSelectAll_Click();
         },
         {"1", "2", "14"}, "|1|2|3|6|9|10|11|13|14|15|18|19|21|22|24|25|26|29|31|32|36|37|38|39|40"},
        {"nothing selected", "ERNURSE2", [](frmUserRights& w) { w.lstRights->clearSelection(); }, {"1", "2", "3", "6", "9", "10", "11", "13", "14", "15", "18", "19", "21", "22", "24", "25", "26", "29", "31", "32", "36", "37", "38", "39", "40"}, ""},
        {"a user without a row", "ERRES01", [](frmUserRights& w) { w.lstRights->item(3)->setSelected(true); }, {}, "|6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList shown;
        Ui().Answer(ui::Button::Ok);
        Ui().OnModal("frmUserRights", [&](QDialog& dialog) {
            auto& window = static_cast<frmUserRights&>(dialog);
            EXPECT_EQ(window.lstRights->count(), 25) << "the inactive right is listed";
            EXPECT_FALSE(window.cmdSave->isEnabled());
            window.users->txtEmployeeID->setText(QLatin1String(c.employee));
            window.SearchUsers();
            ASSERT_TRUE(window.users->grdUsers->isEnabled());
            window.users->Pick();
            EXPECT_EQ(window.users->txtEmployeeID->text(), QLatin1String(c.employee));
            EXPECT_TRUE(window.cmdSave->isEnabled());
            shown = codes(window);
            c.choose(window);
            window.cmdSave_Click();
        });
        Ui().OnModal("frmLogin", [](QDialog& w) { w.accept(); });
        Run("mnuUser");
        EXPECT_EQ(shown, c.shownAtPick);
        EXPECT_EQ(RightsOf(c.employee), c.saved);
        EXPECT_EQ(Ui().Boxes().last().text, "User rights updated");
    }
}

// An ID typed over the picked user's names nobody: Save waits for the next pick, and the picked user's
// The rights list shows each right's description whole, even at the window's smallest, and cuts the entry
// after it: the code stays out of sight and no ellipsis stands in its place.
TEST_F(FileAdminTest, TheRightsListShowsEachDescriptionWholeAndNoEllipsis)
{
    frmUserRights window;
    window.Form_Load();
    window.show();
    window.resize(window.minimumSizeHint());
    QApplication::processEvents();
    QListWidget& list = *window.lstRights;
    ASSERT_GT(list.count(), 20);
    EXPECT_EQ(list.textElideMode(), Qt::ElideNone);
    for (int row = 0; row < list.count(); ++row) {
        const QString description = list.item(row)->text().section(QString(120, u' '), 0, 0);
        EXPECT_LE(list.fontMetrics().horizontalAdvance(description), list.viewport()->width()) << description.toStdString();
        EXPECT_GT(list.fontMetrics().horizontalAdvance(list.item(row)->text()), list.viewport()->width()) << "the code in sight";
    }
}

// rights never reach the typed ID. A search that finds nobody leaves the grid empty and disabled.
TEST_F(FileAdminTest, ATypedIdAfterAPickSavesNothing)
{
    SetRights(QStringLiteral("ERNURSE2"), QStringLiteral("|2"));
    frmUserRights window;
    window.Form_Load();
    window.users->txtEmployeeID->setText(QStringLiteral("nobody"));
    window.SearchUsers();
    EXPECT_FALSE(window.users->grdUsers->isEnabled());
    EXPECT_FALSE(window.users->fmeUsers->isEnabled());
    window.users->txtEmployeeID->setText(QStringLiteral("dizon"));
    window.SearchUsers();
    window.users->Pick();
    EXPECT_EQ(window.users->txtEmployee->text(), "DIZON, CARLA");
    ASSERT_TRUE(window.cmdSave->isEnabled());
    window.users->txtEmployeeID->setText(QStringLiteral("ERRES01"));
    Q_EMIT window.users->txtEmployeeID->textEdited(QStringLiteral("ERRES01"));
    EXPECT_FALSE(window.cmdSave->isEnabled());
    window.cmdSave_Click();
    EXPECT_EQ(RightsOf("ERRES01"), "");
    EXPECT_EQ(RightsOf("ERNURSE2"), "|2");
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// The build file's save: the five trimmed values, the resident's earlier link replaced; it waits for both
// codes; a save the server refuses keeps the window and what was typed.
TEST_F(FileAdminTest, BuildFileLinksTheResidentToTheDoctor)
{
    // File > Build File, a supervisor signing in for it: each link is added by him.
    AddUser(QStringLiteral("ERSUP"), QStringLiteral("CRUZ"), QStringLiteral("ROSA"), QString(), QStringLiteral("sup-code"));
    GrantRights(QStringLiteral("ERSUP"), QStringLiteral("|26"));
    const auto inBuildFile = [this](const std::function<void(frmBuildFile&)>& work) {
        ScriptValidationAs(QStringLiteral("ERSUP"), QStringLiteral("sup-code"));
        Ui().OnModal(QStringLiteral("frmBuildFile"), [&](QDialog& window) { work(static_cast<frmBuildFile&>(window)); });
        Run("mnuBuild");
    };
    const auto link = [this] {
        const db::Recordset rows = Db().Open(QStringLiteral("SELECT DoctorID, DoctorName, EmployeeName, AddedBy FROM STATION..tbERResidentDoctor "
                                                            "WHERE EmployeeID = 'ERRES01'"));
        return rows.Eof() ? QStringList() : QStringList{rows.Text("DoctorID"), rows.Text("DoctorName"), rows.Text("EmployeeName"), rows.Text("AddedBy")};
    };
    for (const char* doctor : {"D002", "D001"}) {
        inBuildFile([&](frmBuildFile& window) {
            window.users->txtEmployeeID->setText(QStringLiteral("ERRES01"));
            window.users->Search();
            window.users->Pick();
            window.txtDoctorID->setText(QLatin1String(doctor) + QStringLiteral(" "));
            window.txtDoctorName->setText(QStringLiteral(" SOMEONE, DR "));
            Ui().Answer(ui::Button::Ok);
            window.cmdSave_Click();
            EXPECT_EQ(window.result(), QDialog::Accepted);
        });
        EXPECT_EQ(Ui().Boxes().last().text, "Added to Build File.");
    }
    EXPECT_EQ(link(), (QStringList{"D001", "SOMEONE, DR", "SANTOS, MIGUEL", "ERSUP"}));
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbERResidentDoctor")), 1);

    inBuildFile([&](frmBuildFile& window) {
        window.users->txtEmployeeID->setText(QStringLiteral("ERNURSE2"));
        window.users->Search();
        window.users->Pick();
        Ui().Answer(ui::Button::Ok);
        window.cmdSave_Click();
        EXPECT_EQ(Ui().Boxes().last().text, "Please select the doctor.");
        window.txtDoctorID->setText(QStringLiteral("D003"));
        window.txtDoctorName->setText(QStringLiteral("SOMEONE, DR"));
        {
            FailingStatements failing(Db(), QStringLiteral("spERSave"));
            Ui().Answer(ui::Button::Ok);
            window.cmdSave_Click();
        }
        EXPECT_NE(window.result(), QDialog::Accepted);
        EXPECT_EQ(window.txtDoctorID->text(), "D003");
        EXPECT_TRUE(Ui().Boxes().last().text.endsWith(QLatin1String("Please notify your IT department.")));
        window.reject();
    });
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbERResidentDoctor")), 1);
}

// The user logs on the demo's week of station log: each kind with and without the day, and a user with and
// without the day: the rows found and their count.
TEST_F(FileAdminTest, UserLogsByKindAndByUser)
{
    frmUserLogs window;
    window.Form_Load();
    EXPECT_EQ(window.dtpFilterTransactions->date(), FixedNow().date());
    EXPECT_TRUE(window.fTransactions->isVisibleTo(&window));
    EXPECT_FALSE(window.fUsers->isVisibleTo(&window));
    struct Case {
        const char* kind;
        int daysAgo;  // the day filtered on; -1: every day
        int count;
        const char* remark;  // in the first row's Details
    };
    const std::vector<Case> cases = {
        {"Send Request", -1, 2, "SEND REQUEST: CHEST PA"},
        {"Send Request", 6, 1, "SEND REQUEST: CBC"},
        {"Cancel Request", -1, 1, "CANCEL REQUEST: CBC"},
        {"Revoke Discharge", 3, 1, "REVOKE DISCHARGE"},
        {"Revoke Discharge", 2, 0, nullptr},
        {"Edit Patient Profile", -1, 1, "UPDATE PROFILE: ALLERGIES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.daysAgo));
        window.chkFilterTransactions->setChecked(c.daysAgo >= 0);
        if (c.daysAgo >= 0)
            window.dtpFilterTransactions->setDate(FixedNow().date().addDays(-c.daysAgo));
        window.cboTransactions->setCurrentText(QLatin1String(c.kind));
        window.lblSearch_Click();
        EXPECT_EQ(window.lblRecords->text(), QStringLiteral("No. of Records: %1").arg(c.count));
        // The rows found, or the one blank row of an empty search (no rows of the search before).
        EXPECT_EQ(window.mshTransactions->model()->rowCount(), std::max(c.count, 1));
        EXPECT_EQ(Cell(*window.mshTransactions, 0, 3), QLatin1String(c.remark));
    }
    EXPECT_EQ(window.mshTransactions->model()->headerData(3, Qt::Horizontal).toString(), "Details");
    EXPECT_EQ(window.mshTransactions->columnWidth(0), 0);  // the marker column stays out of sight
    // Ticking the filter with a kind chosen searches again at once: today's one request.
    window.cboTransactions->setCurrentText(QStringLiteral("Send Request"));
    window.dtpFilterTransactions->setDate(FixedNow().date());
    ASSERT_FALSE(window.chkFilterTransactions->isChecked());
    window.chkFilterTransactions->click();
    EXPECT_EQ(window.lblRecords->text(), "No. of Records: 1");

    window.Option1[1]->click();
    EXPECT_TRUE(window.fUsers->isVisibleTo(&window));
    window.users->txtEmployeeID->setText(QStringLiteral("   "));
    Ui().Answer(ui::Button::Ok);
    window.cmdSearchUser_Click();
    EXPECT_EQ(Ui().Boxes().last().text, "Please select user to filter search.");
    window.users->txtEmployeeID->setText(QStringLiteral("ERNURSE2"));
    window.chkUser->setChecked(false);
    window.cmdSearchUser_Click();
    EXPECT_EQ(window.lblUserRecords->text(), "No. of Records: 3");
    window.dtpUser->setDate(FixedNow().date().addDays(-5));
    window.chkUser->click();  // ticked: that day only, searched at once
    EXPECT_EQ(window.lblUserRecords->text(), "No. of Records: 1");
    EXPECT_EQ(Cell(*window.mshUsers, 0, 3), "CANCEL REQUEST: CBC");
    EXPECT_EQ(window.mshUsers->model()->rowCount(), 1);
}

// A row with no patient (the sign-in line, keyed by the user) shows no patient; a visit's row its patient.
TEST_F(FileAdminTest, UserLogsShowNoPatientForARowWithoutOne)
{
    modGlobals::WriteStationLog(TestUser(), QStringLiteral("Log In: Version: 1.0"), TestUser(), QStringLiteral("ER"));
    modGlobals::WriteStationLog(QStringLiteral("2600002B"), QStringLiteral("SEND REQUEST: CBC"), TestUser(), QStringLiteral("ER"));
    frmUserLogs window;
    window.Form_Load();
    window.Option1[1]->click();
    window.users->txtEmployeeID->setText(TestUser());
    window.cmdSearchUser_Click();
    ASSERT_EQ(window.lblUserRecords->text(), "No. of Records: 2");
    QStringList rows;
    for (int row = 0; row < 2; ++row)
        rows << Cell(*window.mshUsers, row, 1) + u'|' + Cell(*window.mshUsers, row, 3);
    rows.sort();
    const QString patient = Db().Open(QStringLiteral("SELECT LastName + ', ' + FirstName + ' ' + MiddleName FROM PATIENT_DATA..tbMaster "
                                                     "WHERE HospNum = '100003'")).Text(0);
    EXPECT_EQ(rows, (QStringList{patient + "|SEND REQUEST: CBC", "|Log In: Version: 1.0"}));
}

// What the window sends: the kind's code ("Send Request" D, "Cancel Request" C) and the day or an empty text.
TEST_F(FileAdminTest, UserLogsSendTheKindCodeAndTheDay)
{
    struct Recording : FailingStatements {
        explicit Recording(db::Connection& hospital) : FailingStatements(hospital, QStringLiteral("never named")) {}
        db::ProcResult Call(const QString& name, const db::Params& args, const QStringList& outputs) override
        {
            if (name.contains(QLatin1String("GetLogs")))
                calls << args.value(0).toString() + u'/' + args.value(1).toString();
            return FailingStatements::Call(name, args, outputs);
        }
        QStringList calls;
    } recording(Db());
    frmUserLogs window;
    window.Form_Load();
    for (const char* kind : {"Send Request", "Cancel Request", "Registration", "Edit Patient Profile"}) {
        window.cboTransactions->setCurrentText(QLatin1String(kind));
        window.lblSearch_Click();
    }
    window.chkFilterTransactions->click();
    EXPECT_EQ(recording.calls, (QStringList{"D/12/14/2026", "C/12/14/2026", "A/12/14/2026", "H/12/14/2026", "H/"}));
}

// Restoring a registration: only today's discharge, after the question; both writes or neither.
TEST_F(FileAdminTest, RestoreRegistrationOnlyTodayAndWhole)
{
    const auto discharged = [this](const char* idNum) {
        return !Db().Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ? AND DcrDate IS NOT NULL"), {QLatin1String(idNum)}).Eof();
    };
    const auto events = [this] { return CountRows(QStringLiteral("PATIENT_DATA..tbERRecordUpdate")); };
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = ? WHERE IDNum = '2600001B'"), {FixedNow().addSecs(-600)});
    session::StayValues stay;
    stay.HospNum = QStringLiteral("100004 ");
    stay.IdNum = QStringLiteral("2600001B");
    const int before = events();

    Ui().Answer(ui::Button::Ok);
    RestoreERRegistrationOf(stay, QStringLiteral("12/13/2026 11:00:00 PM"));
    EXPECT_EQ(Ui().Boxes().last().text,
              "Sorry, it is not allowed to restore an ER Registration if discharge date is not equal to the current date.");
    EXPECT_TRUE(discharged("2600001B"));

    {
        FailingStatements failing(Db(), QStringLiteral("sp_ER_UpdateProfile"), FailingStatements::Transactions::Pass);
        Ui().Answer(ui::Button::Yes);
        Ui().Answer(ui::Button::Ok);
        RestoreERRegistrationOf(stay, QStringLiteral("12/14/2026 09:20:00 AM"));
        EXPECT_EQ(failing.Failures(), 1);
    }
    EXPECT_TRUE(discharged("2600001B")) << "the first write stayed after the second failed";
    EXPECT_EQ(events(), before);

    Ui().Answer(ui::Button::No);
    RestoreERRegistrationOf(stay, QStringLiteral("12/14/2026 09:20:00 AM"));
    EXPECT_TRUE(discharged("2600001B"));

    Ui().Answer(ui::Button::Yes);
    Ui().Answer(ui::Button::Ok);
    RestoreERRegistrationOf(stay, QStringLiteral("12/14/2026 09:20:00 AM"));
    EXPECT_EQ(Ui().Boxes().last().text, "ER Registration successfully restored.");
    EXPECT_FALSE(discharged("2600001B"));
    EXPECT_EQ(events(), before + 1);
}

// The oxygen pipe report behind right 18 with its own refusal, then the period; it prints the pipes of
// the demo's ER patients.
TEST_F(FileAdminTest, OxygenPipeReportNeedsTheDetailedIncomeRight)
{
    Ui().Answer(ui::Button::Ok);
    PrintOxygenPipeReport();
    EXPECT_EQ(Ui().Boxes().last().text, "Sorry, you don't have access right to view this report.");
    EXPECT_TRUE(Reports().Openings().isEmpty());

    GrantRights(TestUser(), QStringLiteral("|18"));
    Ui().OnModal(QStringLiteral("frmReport"), [](QDialog& window) { static_cast<ReportPicker&>(window).cmdOption_Click(0); });
    PrintOxygenPipeReport();
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& opening = Reports().Openings()[0];
    EXPECT_EQ(report_lines::Line(opening), "rptOpenCloseOxygenReport.rpt[12/14/2026,12/14/2026,ER,False] \"Oxygen Pipe Report\" viewer 125");
    EXPECT_EQ(report_lines::RowCount(opening.report->Rendered()), 2);
}

}  // namespace
