#pragma once
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "session/settings/HospitalSettings.h"
#include "components/visits/WardTasks.h"
#include "nursing/NursingPages.h"
#include "nursing/notes/NursesNotesTab.h"
#include "nursing/vitals/VitalSignsTab.h"
#include "platform/db/DbError.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/shared/MenuCommands.h"
#include "tests/chart/ChartFixture.h"
#include "tests/support/FailingStatements.h"

// The chart with the nursing pages plugged in as the program plugs them, over a test hospital whose
// stations has a second nurse besides the test user.
class NursingTest : public ChartTest {
protected:
    static QString OtherNurse() { return QStringLiteral("NURSE2"); }
    static QString OtherCode() { return QStringLiteral("other-code"); }

    void SetUp() override
    {
        ChartTest::SetUp();
        session::App().components.NurseRequestList = std::make_shared<WardTasks::clsRequest>();
        nursing::WireNursingPages();
        AddUser(OtherNurse(), QStringLiteral("DIZON"), QStringLiteral("CARLA"), QStringLiteral("LOPEZ"), OtherCode());
        SetRights(QStringLiteral("|24"));
        InsertRow(QStringLiteral("STATION..tbNursing_Settings"), {{"AllowEditDeleteVitalSigns", 0}, {"EditVSByAuthor", 0}});
    }

    // The nursing settings' vital-sign switches, loaded as the chart loads them.
    void SetVitalSignSettings(bool allowEditDelete, bool byAuthor)
    {
        Db().Execute(QStringLiteral("UPDATE STATION..tbNursing_Settings SET AllowEditDeleteVitalSigns = ?, EditVSByAuthor = ?"),
                     {allowEditDelete ? 1 : 0, byAuthor ? 1 : 0});
        LoadHospitalSettings();
    }

    void TearDown() override
    {
        session::UnwireAll();
        ChartTest::TearDown();
    }

    // The next user validation window signs the other nurse in.
    void ValidateAsOther() { ScriptValidationAs(OtherNurse(), OtherCode()); }

    // A new ER visit's chart, opened from a Patient List whose "In Patient" option is as given: that option,
    // not the stay's number, sets the chart's mode.
    chart::frmFinal& OpenStay(bool inPatientMode)
    {
        ListShows(inPatientMode);
        stay_ = build::AddErVisit(Db());
        return Open(Db().Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {stay_}).Text(0), stay_);
    }

    nursing::vitals::VitalSignsTab& Vitals(chart::frmFinal& chart)
    {
        chart.tabSSTab1->setCurrentIndex(chart::kTabVitalSigns);
        return *qobject_cast<nursing::vitals::VitalSignsTab*>(chart.TabPage(chart::kTabVitalSigns));
    }
    nursing::notes::NursesNotesTab& Notes(chart::frmFinal& chart)
    {
        chart.tabSSTab1->setCurrentIndex(chart::kTabNursesNotes);
        return *qobject_cast<nursing::notes::NursesNotesTab*>(chart.TabPage(chart::kTabNursesNotes));
    }

    // A stored vital sign of the stay; answers its number.
    QString AddVitalSign(const QString& idNum, const QString& nurse, const QString& bp = QStringLiteral("120/80"))
    {
        InsertRow(QStringLiteral("STATION..tbNurseVitalSigns"),
                  {{"IDNum", idNum}, {"TransDate", FixedNow().addSecs(-3600)}, {"BP", bp}, {"Temperature", "37.0"},
                   {"PulseRate", "80"}, {"RespRate", "20"}, {"O2Sat", "98"}, {"NInitial", nurse}, {"Protocol", "Every Hour"},
                   {"ProcItemID", "2"}});
        return Db().Open(QStringLiteral("SELECT MAX(TransNum) FROM STATION..tbNurseVitalSigns")).Text(0);
    }
    QString AddNote(const QString& idNum, const QString& nurse, const QString& text = QStringLiteral("RESTING"))
    {
        InsertRow(QStringLiteral("STATION..tbNurseNotes"), {{"IDNum", idNum}, {"Transdate", FixedNow().addSecs(-1800)}, {"Dayshift", "6AM-2PM"},
                                                           {"Notes", text}, {"UserID", nurse}, {"StationID", "ER"}});
        return Db().Open(QStringLiteral("SELECT MAX(TransNum) FROM STATION..tbNurseNotes")).Text(0);
    }

    // A list grid as the user sees it: its rows, a cell's text, the row whose column holds a text (-1
    // when none does), and a click that makes a row the current one.
    static int Rows(const QTableView& grid) { return grid.model()->rowCount(); }
    static QString CellOf(const QTableView& grid, int row, int column) { return grid.model()->index(row, column).data().toString(); }
    static int RowOf(const QTableView& grid, int column, const QString& text)
    {
        for (int row = 0; row < Rows(grid); ++row)
            if (CellOf(grid, row, column) == text)
                return row;
        return -1;
    }
    static void Pick(QTableView& grid, int row) { grid.setCurrentIndex(grid.model()->index(row, 1)); }

    QString stay_;  // the stay OpenStay made

    QStringList LogRemarks()
    {
        QStringList remarks;
        for (db::Recordset rs = StationLog(); !rs.Eof(); rs.MoveNext())
            remarks << rs.Text(QStringLiteral("Remarks"));
        return remarks;
    }
};

// A fault in the middle of a save: every statement or call whose text names the fragment fails, and the
// save's transaction is the hospital's, so what it wrote before the fault must be rolled back there.
class FaultAt final : public FailingStatements {
public:
    FaultAt(db::Connection& hospital, QString fragment) : FailingStatements(hospital, std::move(fragment), Transactions::Pass) {}
};
