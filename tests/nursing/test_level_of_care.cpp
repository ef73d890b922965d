#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <functional>

#include "nursing/levelcare/LevelOfCareData.h"
#include "nursing/levelcare/frmLevelCare.h"
#include "tests/nursing/NursingFixture.h"
#include "tests/support/ChildProcess.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using nursing::levelcare::frmLevelCare;

class LevelOfCareTest : public NursingTest {
protected:
    void SetUp() override
    {
        NursingTest::SetUp();
        for (const char* shift : {"6AM-2PM", "2PM-10PM", "10PM-6AM"})
            InsertRow(QStringLiteral("STATION..tbNurseShifts"), {{"Shift", shift}, {"Status", "1"}});
        InsertRow(QStringLiteral("BUILD_FILE..tbCoRoom"), {{"RoomID", "201"}, {"StationID", "2F"}});
    }
    void TearDown() override
    {
        session::FormInstance<frmLevelCare>::Unload();
        NursingTest::TearDown();
    }

    // The window opened by its command for the patient picked in the Patient List.
    frmLevelCare& OpenFor(const QString& idNum)
    {
        session::App().patient.CurrentPatient(PickKeyForTests()).IdNum = idNum;
        session::App().patient.CurrentPatient(PickKeyForTests()).RoomID = QStringLiteral("201");
        session::WiredCommand(QLatin1String(nursing::kLevelOfCareCommand))();
        return frmLevelCare::Instance();
    }

    // Picks the date, shift and level and saves, validated by the test user.
    void SaveEntry(frmLevelCare& window, const QDate& date, const QString& shift, int level, bool expectSaved = true)
    {
        window.dtpTransdate->setDate(date);
        window.cboShift->setCurrentText(shift);
        if (level > 0)
            window.optLevel[std::size_t(level - 1)]->click();
        if (expectSaved) {
            ScriptValidation(true);
            Ui().Answer(ui::Button::Ok);
        }
        window.cmdSave_Click();
        if (expectSaved) {
            EXPECT_EQ(Ui().Boxes().back().text, "Level of care of updated.");
        }
    }

    QString AdmissionLevel(const QString& idNum)
    {
        return Db().Open(QStringLiteral("SELECT LevelOfCare FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"), {idNum}).Text(0);
    }
    db::Recordset Entries()
    {
        return Db().Open(QStringLiteral("SELECT Shift, LevelOfCare, NurseID, RoomID, StationID, Transdate FROM STATION..TBNURSELOC "
                                        "ORDER BY Transdate, Shift"));
    }
};

// A new entry of an admission: the entry with its room and station, the admission's level and a log line
// of the clicks of this entry only; the history shows it with its level's colour.
TEST_F(LevelOfCareTest, NewEntryOfAnAdmission)
{
    const QString admission = build::AddAdmission(Db());
    frmLevelCare& window = OpenFor(admission);
    EXPECT_EQ(window.windowTitle(), "Level of Care");
    window.optLevel[0]->click();
    SaveEntry(window, FixedNow().date(), "2PM-10PM", 3);
    db::Recordset rs = Entries();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Text(0), "2PM-10PM");
    EXPECT_EQ(rs.Text(1), "3");
    EXPECT_EQ(rs.Text(2), TestUser());
    EXPECT_EQ(rs.Text(3), "201");
    EXPECT_EQ(rs.Text(4), "2F");
    EXPECT_EQ(AdmissionLevel(admission), "3");
    EXPECT_EQ(LogRemarks(), QStringList{"UPDATE LEVEL OF CARE: ;Click Level 1;Click Level 3"});

    // The next entry starts with no clicks and no level chosen.
    EXPECT_TRUE(window.LevelClickLog.isEmpty());
    EXPECT_FALSE(window.optLevel[2]->isChecked());
    SaveEntry(window, FixedNow().date(), "10PM-6AM", 2);
    EXPECT_EQ(LogRemarks().last(), "UPDATE LEVEL OF CARE: ;Click Level 2");
    EXPECT_EQ(window.grdLOC->item(0, 0)->background().color(), frmLevelCare::LevelColour(1));
    EXPECT_EQ(window.grdLOC->item(1, 0)->background().color(), frmLevelCare::LevelColour(2));
}

// An ER visit keeps its level in its entries only.
TEST_F(LevelOfCareTest, AVisitWritesItsEntryOnly)
{
    const QString visit = build::AddErVisit(Db());
    frmLevelCare& window = OpenFor(visit);
    SaveEntry(window, FixedNow().date(), "6AM-2PM", 4);
    EXPECT_EQ(CountRows(QStringLiteral("STATION..TBNURSELOC")), 1);
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient2 WHERE LevelOfCare IS NOT NULL")).Int(0), 0);
}

// Editing an entry changes its level; the admission takes it only from an entry of its latest date.
TEST_F(LevelOfCareTest, EditingAnOldEntryLeavesTheCurrentLevel)
{
    const QString admission = build::AddAdmission(Db());
    frmLevelCare& window = OpenFor(admission);
    SaveEntry(window, FixedNow().date().addDays(-1), "6AM-2PM", 1);
    SaveEntry(window, FixedNow().date(), "6AM-2PM", 2);
    ASSERT_EQ(AdmissionLevel(admission), "2");

    for (const auto& [date, level, expected] : {std::tuple{FixedNow().date().addDays(-1), 4, "2"}, std::tuple{FixedNow().date(), 3, "3"}}) {
        const int row = RowOf(*window.grdLOC, 1, date.toString("MM/dd/yyyy"));
        ASSERT_GE(row, 0);
        window.grdLOC->setCurrentCell(row, 1);
        window.cmdEdit_Click();
        EXPECT_EQ(window.frmNewEntry->title(), "Edit Entry");
        EXPECT_FALSE(window.cmdDelete->isEnabled());
        EXPECT_EQ(window.LevelClickLog, ";Click Level " + QString::number(level == 4 ? 1 : 2));
        SaveEntry(window, date, "6AM-2PM", level);
        EXPECT_EQ(AdmissionLevel(admission), QLatin1String(expected));
    }
    EXPECT_EQ(CountRows(QStringLiteral("STATION..TBNURSELOC")), 2);
    EXPECT_EQ(window.frmNewEntry->title(), "New Entry");
}

// Refused entries: no level, no shift, a date and shift already entered (by another workstation too).
TEST_F(LevelOfCareTest, RefusedEntries)
{
    const QString admission = build::AddAdmission(Db());
    frmLevelCare& window = OpenFor(admission);
    struct Case {
        QString shift;
        int level;
        const char* title;
        const char* text;
    };
    SaveEntry(window, FixedNow().date(), "6AM-2PM", 2);
    window.cboShift->addItem(QString());
    const Case cases[] = {
        {"2PM-10PM", 0, "Incomplete Data", "Please choose level of care."},
        {"", 1, "Incomplete Data", "Please choose nurse shift."},
        {"6AM-2PM", 1, "Notification",
         "Level of care for this date and shift was previously entered.\n\nPlease refer to history and use the Edit function to make changes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Ui().Answer(ui::Button::Ok);
        SaveEntry(window, FixedNow().date(), c.shift, c.level, false);
        EXPECT_EQ(Ui().Boxes().back().title, QLatin1String(c.title));
        EXPECT_EQ(Ui().Boxes().back().text, QLatin1String(c.text));
        window.ClearLevelOptions();
    }
    EXPECT_EQ(CountRows(QStringLiteral("STATION..TBNURSELOC")), 1);
    // The history the window holds is older than what another workstation saved meanwhile.
    nursing::levelcare::LevelOfCareEntry entry{admission, FixedNow().date(), "6am-2pm", "4", TestUser(), "201", "2F", "", "ER"};
    EXPECT_EQ(nursing::levelcare::SaveLevelOfCare(Db(), entry), nursing::WriteOutcome::Duplicate);
    EXPECT_EQ(AdmissionLevel(admission), "2");
}

// With no active shift on file the shift box offers none and takes no typing: the entry is saved without a
// shift rather than never.
TEST_F(LevelOfCareTest, WithoutAnyActiveShiftTheEntryIsSavedWithoutOne)
{
    Db().Execute(QStringLiteral("UPDATE STATION..tbNurseShifts SET Status = '0'"));
    const QString admission = build::AddAdmission(Db());
    frmLevelCare& window = OpenFor(admission);
    ASSERT_EQ(window.cboShift->count(), 0);
    SaveEntry(window, FixedNow().date(), QString(), 3);
    db::Recordset entry = Entries();
    ASSERT_EQ(entry.RecordCount(), 1);
    EXPECT_EQ(entry.Text("Shift"), "");
    EXPECT_EQ(entry.Text("LevelOfCare"), "3");
    EXPECT_FALSE(entry.IsNull("Shift"));
    EXPECT_EQ(AdmissionLevel(admission), "3");
    // A second entry of the day without a shift is the same date and shift.
    Ui().Answer(ui::Button::Ok);
    SaveEntry(window, FixedNow().date(), QString(), 2, false);
    EXPECT_EQ(Ui().Boxes().back().title, "Notification");
    EXPECT_EQ(CountRows(QStringLiteral("STATION..TBNURSELOC")), 1);
}

// A fault in the second statement of a save or a delete leaves nothing written: the entry, the admission's
// level and the log line commit together.
TEST_F(LevelOfCareTest, SaveAndDeleteStandOrFallWhole)
{
    const QString admission = build::AddAdmission(Db());
    nursing::levelcare::LevelOfCareEntry entry{admission, FixedNow().date(), "6AM-2PM", "3", TestUser(), "201", "2F", ";Click Level 3", "ER"};
    for (const char* fault : {"tbPatient2", "tbStationLogs"}) {
        SCOPED_TRACE(fault);
        FaultAt faulty(Db(), QLatin1String(fault));
        EXPECT_THROW(nursing::levelcare::SaveLevelOfCare(faulty, entry), db::DbError);
        EXPECT_EQ(CountRows(QStringLiteral("STATION..TBNURSELOC")), 0);
        EXPECT_EQ(AdmissionLevel(admission), "");
        EXPECT_TRUE(LogRemarks().isEmpty());
    }
    ASSERT_EQ(nursing::levelcare::SaveLevelOfCare(Db(), entry), nursing::WriteOutcome::Done);
    const QString date = FixedNow().date().toString("MM/dd/yyyy");
    {
        FaultAt faulty(Db(), QStringLiteral("tbStationLogs"));
        EXPECT_THROW(nursing::levelcare::DeleteLevelOfCare(faulty, admission, date, "6AM-2PM", TestUser(), "ER"), db::DbError);
    }
    EXPECT_EQ(CountRows(QStringLiteral("STATION..TBNURSELOC")), 1);
    EXPECT_EQ(nursing::levelcare::DeleteLevelOfCare(Db(), admission, date, "6AM-2PM", TestUser(), "ER"), nursing::WriteOutcome::Done);
    EXPECT_EQ(LogRemarks().last(), "DELETE LOC: DATE - " + date + "; SHIFT - 6AM-2PM");
    EXPECT_EQ(nursing::levelcare::DeleteLevelOfCare(Db(), admission, date, "6AM-2PM", TestUser(), "ER"),
              nursing::WriteOutcome::ChangedElsewhere);
    EXPECT_EQ(LogRemarks().size(), 2);
}

// Delete asks first and validates; closing while an edit is open asks too.
TEST_F(LevelOfCareTest, DeleteAndCloseAskFirst)
{
    const QString visit = build::AddErVisit(Db());
    frmLevelCare& window = OpenFor(visit);
    SaveEntry(window, FixedNow().date(), "6AM-2PM", 1);
    window.grdLOC->setCurrentCell(0, 1);
    Ui().Answer(ui::Button::No);
    window.cmdDelete_Click();
    EXPECT_EQ(Ui().Boxes().back().text, "Are you sure to delete record for " + FixedNow().date().toString("MM/dd/yyyy") + " 6AM-2PM?");
    ScriptValidation(false);
    Ui().Answer(ui::Button::Yes);
    window.cmdDelete_Click();
    EXPECT_EQ(CountRows(QStringLiteral("STATION..TBNURSELOC")), 1);

    EXPECT_TRUE(window.Close_Click());
    window.cmdEdit_Click();
    Ui().Answer(ui::Button::No);
    EXPECT_FALSE(window.Close_Click());
    EXPECT_EQ(Ui().Boxes().back().text, "Unsaved changes will be lost.\n\nWould you like to close this window?");
    window.cmdEdit_Click();  // Cancel
    EXPECT_EQ(window.frmNewEntry->title(), "New Entry");

    window.grdLOC->setCurrentCell(0, 1);
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    window.cmdDelete_Click();
    EXPECT_EQ(Ui().Boxes().back().text, "Record successfully deleted.");
    EXPECT_EQ(CountRows(QStringLiteral("STATION..TBNURSELOC")), 0);
}

// Close drops what the window holds unsaved: a level picked for a new entry as much as an open edit. With
// either, Close (and the close box, which runs it) asks; No keeps the window and the pick, Yes closes.
TEST_F(LevelOfCareTest, CloseAsksWhileALevelPickedOrAnEditIsUnsaved)
{
    const QString visit = build::AddErVisit(Db());
    const struct {
        const char* what;
        std::function<void(frmLevelCare&)> work;
        bool asks;
    } cases[] = {
        {"nothing picked", [](frmLevelCare&) {}, false},
        {"a level picked for a new entry", [](frmLevelCare& w) { w.optLevel[2]->click(); }, true},
        {"an entry open for editing",
         [this](frmLevelCare& w) {
             SaveEntry(w, FixedNow().date(), "6AM-2PM", 1);
             w.grdLOC->setCurrentCell(0, 1);
             w.cmdEdit_Click();
         },
         true},
        {"a new entry just saved", [this](frmLevelCare& w) { SaveEntry(w, FixedNow().date(), "2PM-10PM", 2); }, false},
    };
    const QString question = QStringLiteral("Unsaved changes will be lost.\n\nWould you like to close this window?");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Db().Execute(QStringLiteral("DELETE FROM STATION..TBNURSELOC"));
        frmLevelCare& window = OpenFor(visit);
        window.show();
        c.work(window);
        const auto picked = [&window] {
            QString levels;
            for (QRadioButton* option : window.optLevel)
                levels += option->isChecked() ? u'1' : u'0';
            return levels;
        };
        const QString pick = picked();
        const qsizetype before = Ui().Boxes().size();
        if (c.asks) {
            Ui().Answer(ui::Button::No);
            window.Close->click();
            ASSERT_EQ(Ui().Boxes().size(), before + 1);
            EXPECT_EQ(Ui().Boxes().back().text, question);
            EXPECT_TRUE(window.isVisible()) << "closed on No";
            EXPECT_EQ(picked(), pick);
            Ui().Answer(ui::Button::Yes);
        }
        window.Close->click();
        EXPECT_EQ(Ui().Boxes().size(), before + (c.asks ? 2 : 0));
        EXPECT_FALSE(window.isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// (file, IdNum, nurse): one workstation's new entry for today's first shift; says its outcome.
int SaveTodaysEntry(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    nursing::levelcare::LevelOfCareEntry entry{args.value(1), QDate(2026, 12, 14), "6AM-2PM", "2", args.value(2), "201", "2F", "", "ER"};
    Say(QStringLiteral("outcome %1").arg(int(nursing::levelcare::SaveLevelOfCare(*conn, entry))));
    return 0;
}
const ChildRoutineRegistration kSaveTodaysEntry("save-todays-level-of-care", SaveTodaysEntry);

// Two workstations saving the same date and shift at once: one entry, one log line.
TEST_F(LevelOfCareTest, TwoWorkstationsAddTheSameEntryOnce)
{
    const QString admission = build::AddAdmission(Db());
    std::vector<std::unique_ptr<QProcess>> children;
    for (const QString& nurse : {TestUser(), OtherNurse()})
        children.push_back(StartChild(QStringLiteral("save-todays-level-of-care"), {HospitalPath(), admission, nurse}));
    QStringList outcomes;
    for (auto& child : children) {
        const QStringList lines = FinishChild(*child);
        EXPECT_EQ(child->exitCode(), 0) << lines.join(u'\n').toStdString();
        outcomes += lines.filter(QStringLiteral("outcome"));
    }
    outcomes.sort();
    EXPECT_EQ(outcomes, (QStringList{QStringLiteral("outcome %1").arg(int(nursing::WriteOutcome::Done)),
                                     QStringLiteral("outcome %1").arg(int(nursing::WriteOutcome::Duplicate))}));
    EXPECT_EQ(CountRows(QStringLiteral("STATION..TBNURSELOC")), 1);
    EXPECT_EQ(LogRemarks().size(), 1);
}

}  // namespace
