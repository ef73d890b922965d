#include <QComboBox>
#include <QDateTimeEdit>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/reports/Report.h"

#include "tests/nursing/NursingFixture.h"
#include "tests/support/Keys.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

using nursing::notes::NursesNotesTab;

class NotesTest : public NursingTest {
protected:
    NursesNotesTab& OpenNotes(bool inPatientMode = false)
    {
        return Notes(OpenStay(inPatientMode));
    }

    QStringList Items(const QComboBox& box)
    {
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        return items;
    }

    // Clicks the past note of that number.
    void Show(NursesNotesTab& tab, const QString& transNum)
    {
        Pick(*tab.mshflexPrevNotes, RowOf(*tab.mshflexPrevNotes, 5, transNum));
        tab.mshflexPrevNotes_Click();
    }
};

// The shift lists: the station's shifts when it has some (the first one shown, no hour rule); otherwise
// the starting names, with the site's own behind them at VQ, never twice, and the shift by the server's hour.
TEST_F(NotesTest, ShiftListsAndTheShiftOfANewNote)
{
    SetClock(QDateTime(FixedNow().date(), QTime(18, 30)));
    session::App().site.SiteCode = QStringLiteral("VQ");
    NursesNotesTab& tab = OpenNotes();
    EXPECT_FALSE(tab.ShiftsFromTable);
    EXPECT_EQ(Items(*tab.cboShift[0]), (QStringList{"6AM-2PM", "2PM-10PM", "10PM-6AM", "6AM-6PM", "6PM-6AM", "7AM-3PM", "3PM-11PM", "11PM-7PM"}));
    EXPECT_EQ(tab.cboShift[0]->currentText(), "6PM-6AM");
    chart::frmFinal& chart = chart::frmFinal::Instance();
    chart.tabSSTab1->setCurrentIndex(0);
    chart.tabSSTab1->setCurrentIndex(chart::kTabNursesNotes);
    EXPECT_EQ(Items(*tab.cboShift[1]).size(), 8);

    InsertRow(QStringLiteral("STATION..tbNurseShifts"), {{"Shift", "7AM-7PM"}, {"Status", "1"}});
    InsertRow(QStringLiteral("STATION..tbNurseShifts"), {{"Shift", "OLD"}, {"Status", "0"}});
    chart.tabSSTab1->setCurrentIndex(0);
    chart.tabSSTab1->setCurrentIndex(chart::kTabNursesNotes);
    EXPECT_TRUE(tab.ShiftsFromTable);
    EXPECT_EQ(Items(*tab.cboShift[0]), QStringList{"7AM-7PM"});
    EXPECT_EQ(Items(*tab.cboShift[1]), QStringList{"7AM-7PM"});
    EXPECT_EQ(tab.cboShift[0]->currentText(), "7AM-7PM");
}

// A note is saved with the validated user as author, its apostrophes as backquotes, through the procedure
// with the problem line when notes carry one; the entry page is then empty again.
TEST_F(NotesTest, SaveWithAndWithoutTheProblemLine)
{
    for (bool withProblem : {false, true}) {
        SCOPED_TRACE(withProblem);
        SetSwitch(QStringLiteral("EREnterNursesNotesProblem"), withProblem ? "1" : "0");
        SetSwitch(QStringLiteral("EREditNotes"), QStringLiteral("1"));
        NursesNotesTab& tab = OpenNotes();
        EXPECT_TRUE(tab.cmdSaveNotes[0]->isEnabled());
        if (withProblem) {
            Ui().OnModal(QStringLiteral("InputBox"), [](QDialog& box) {
                // The prompt opens wide enough for its caption to be read in the title bar, beside the
                // window's own icon and buttons, though its question (the problem so far) is empty.
                EXPECT_EQ(box.windowTitle(), "Nurse's Note Problem");
                box.adjustSize();
                QFont caption = box.font();
                caption.setBold(true);
                EXPECT_GE(box.width(), QFontMetrics(caption).horizontalAdvance(box.windowTitle()) + 100);
                box.findChild<QLineEdit*>(QStringLiteral("txtInput"))->setText(QStringLiteral("PATIENT'S PAIN"));
                box.accept();
            });
            tab.txtNotesEntry_Click();
            EXPECT_EQ(tab.lblInfo[5]->text(), " PATIENT'S PAIN");
        }
        tab.txtNotesEntry->setPlainText(QStringLiteral("GAVE PATIENT'S MEDS"));
        ValidateAsOther();
        tab.cmdSaveNotes_Click(0);

        db::Recordset rs = Db().Open(QStringLiteral("SELECT Notes, UserID, Problem, Dayshift FROM STATION..tbNurseNotes WHERE IDNum = ?"), {stay_});
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.Text(0), "GAVE PATIENT`S MEDS");
        EXPECT_EQ(rs.Text(1), OtherNurse());
        EXPECT_EQ(rs.IsNull(QStringLiteral("Problem")), !withProblem);
        if (withProblem) {
            EXPECT_EQ(rs.Text(2), "PATIENT`S PAIN");
        }
        EXPECT_EQ(rs.Text(3), "6AM-6PM");
        EXPECT_TRUE(tab.txtNotesEntry->toPlainText().isEmpty());
        EXPECT_TRUE(tab.NotesProblem.isEmpty());
        EXPECT_EQ(Rows(*tab.mshflexPrevNotes), 1);
        EXPECT_EQ(CellOf(*tab.mshflexPrevNotes, 0, 3), "DIZON, CARLA");
        session::FormInstance<chart::frmFinal>::Unload();
    }
}

// An empty note is not saved and Save goes off; a validation given up and answered No saves nothing.
TEST_F(NotesTest, NothingToSaveOrNobodyValidated)
{
    SetSwitch(QStringLiteral("EREditNotes"), QStringLiteral("1"));
    NursesNotesTab& tab = OpenNotes();
    Ui().Answer(ui::Button::Ok);
    tab.cmdSaveNotes_Click(0);
    EXPECT_EQ(Ui().Boxes().back().text, "No data to save?");
    EXPECT_FALSE(tab.cmdSaveNotes[0]->isEnabled());
    tab.txtNotesEntry->setPlainText(QStringLiteral("X"));
    EXPECT_TRUE(tab.cmdSaveNotes[0]->isEnabled());
    ScriptValidation(false);
    Ui().Answer(ui::Button::No);
    tab.cmdSaveNotes_Click(0);
    EXPECT_EQ(Ui().Boxes().back().text, "Unable to continue this transaction. \nAre you sure you want to save this note?");
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseNotes")), 0);
}

struct NoteOwnerCase {
    bool authorIsTestUser;
    bool otherValidates;
    bool done;
};

// Only a note's author may edit or delete it, the one who signs in at Edit or at the delete; a delete asks
// first and logs the note's text.
TEST_F(NotesTest, OwnershipOfEditUpdateAndDelete)
{
    const NoteOwnerCase cases[] = {{true, false, true}, {true, true, false}, {false, true, true}, {false, false, false}};
    SetSwitch(QStringLiteral("EREditNotes"), QStringLiteral("1"));
    for (const NoteOwnerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.authorIsTestUser << c.otherValidates);
        NursesNotesTab& tab = OpenNotes();
        const QString number = AddNote(stay_, c.authorIsTestUser ? TestUser() : OtherNurse(), "FIRST");
        tab.LoadNotes();
        Show(tab, number);
        EXPECT_EQ(tab.txtPrevNotes->toPlainText(), "FIRST");
        EXPECT_TRUE(tab.cmdSaveNotes[1]->isEnabled());

        // Edit, then Update.
        c.otherValidates ? ValidateAsOther() : ScriptValidation(true);
        if (!c.done)
            Ui().Answer(ui::Button::Ok);
        tab.cmdSaveNotes_Click(1);
        EXPECT_EQ(tab.cmdSaveNotes[2]->isEnabled(), c.done);
        if (c.done) {
            tab.txtPrevNotes->setPlainText(QStringLiteral("CHANGED"));
            Ui().Answer(ui::Button::Ok);
            tab.cmdSaveNotes_Click(2);
            EXPECT_EQ(Ui().Boxes().back().text, "Nurses notes successfully updated.");
        } else {
            EXPECT_TRUE(Ui().Boxes().back().text.startsWith("You are not allowed to edit this notes entered by: "));
        }
        EXPECT_EQ(Db().Open(QStringLiteral("SELECT Notes FROM STATION..tbNurseNotes")).Text(0), c.done ? "CHANGED" : "FIRST");

        // Delete: asked first, then validated.
        Show(tab, number);
        Ui().Answer(ui::Button::No);
        tab.NotesOptions_Click(2);
        EXPECT_EQ(Ui().Boxes().back().text, "Are you sure you want to delete this note?");
        EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseNotes")), 1);
        Ui().Answer(ui::Button::Yes);
        c.otherValidates ? ValidateAsOther() : ScriptValidation(true);
        if (!c.done)
            Ui().Answer(ui::Button::Ok);
        tab.NotesOptions_Click(2);
        EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseNotes")), c.done ? 0 : 1);
        EXPECT_EQ(LogRemarks(), c.done ? QStringList{"DELETED NURSE NOTES: CHANGED"} : QStringList{});
        session::FormInstance<chart::frmFinal>::Unload();
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseNotes"));
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbStationLogs"));
    }
}

// A fault in the second statement of the update and of the delete leaves the note as it was; a note
// changed at another workstation since it was shown is not overwritten.
TEST_F(NotesTest, UpdateAndDeleteStandOrFallWhole)
{
    const QString stay = build::AddErVisit(Db());
    const QString number = AddNote(stay, TestUser(), "FIRST");
    const QString taken = Db().Open(QStringLiteral("SELECT Transdate FROM STATION..tbNurseNotes")).Text(0);
    const nursing::notes::ShownNote shown{number, taken, "6AM-2PM", "FIRST"};
    const nursing::notes::NoteChange change{"2PM-10PM", "12/14/2026 02:00:00 PM", "CHANGED"};
    {
        FaultAt faulty(Db(), QStringLiteral("sp_Nurse_Update_NurseNotes_New"));
        EXPECT_THROW(nursing::notes::UpdateNote(faulty, shown, change, TestUser()), db::DbError);
    }
    {
        FaultAt faulty(Db(), QStringLiteral("tbStationLogs"));
        EXPECT_THROW(nursing::notes::DeleteNote(faulty, number, stay, TestUser(), "ER", "FIRST"), db::DbError);
    }
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT Notes FROM STATION..tbNurseNotes")).Text(0), "FIRST");
    EXPECT_TRUE(LogRemarks().isEmpty());

    Db().Execute(QStringLiteral("UPDATE STATION..tbNurseNotes SET Notes = 'ELSEWHERE'"));
    EXPECT_EQ(nursing::notes::UpdateNote(Db(), shown, change, TestUser()), nursing::WriteOutcome::ChangedElsewhere);
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT Notes FROM STATION..tbNurseNotes")).Text(0), "ELSEWHERE");
}

// A hospital whose notes keep no visit of their own: a note goes by its number alone, with its log line.
TEST_F(NotesTest, WhereTheNotesKeepNoVisitANoteIsDeletedByItsNumber)
{
    const QString stay = build::AddErVisit(Db());
    const QString number = AddNote(stay, TestUser(), "FIRST");
    build::DropColumn(Db(), QStringLiteral("STATION..tbNurseNotes"), QStringLiteral("IDNum"));
    EXPECT_EQ(nursing::notes::DeleteNote(Db(), number, stay, TestUser(), "ER", "FIRST"), nursing::WriteOutcome::Done);
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbNurseNotes")), 0);
    EXPECT_EQ(LogRemarks(), QStringList{"DELETED NURSE NOTES: FIRST"});
}

// An apostrophe typed into either note box shows as a backquote.
TEST_F(NotesTest, ApostropheTypesABackquote)
{
    NursesNotesTab& tab = OpenNotes();
    Type(*tab.txtNotesEntry, QStringLiteral("a'b"));
    EXPECT_EQ(tab.txtNotesEntry->toPlainText(), "a`b");
    tab.txtPrevNotes->setReadOnly(false);
    Type(*tab.txtPrevNotes, QStringLiteral("'"));
    EXPECT_EQ(tab.txtPrevNotes->toPlainText(), "`");
}

// Print Selection and Print All open their reports with their values; the selection's report shows the note.
TEST_F(NotesTest, PrintSelectionAndAll)
{
    NursesNotesTab& tab = OpenNotes();
    const QString number = AddNote(stay_, TestUser(), "WOUND DRESSED");
    tab.LoadNotes();
    Show(tab, number);
    tab.NotesOptions_Click(0);
    tab.NotesOptions_Click(1);
    ASSERT_EQ(Reports().Openings().size(), 2);
    const reports::Opening& one = Reports().Openings()[0];
    EXPECT_TRUE(one.name.endsWith("NursesNotes.rpt"));
    EXPECT_EQ(one.values.value(0), stay_);
    EXPECT_EQ(one.values.value(1).toLongLong(), number.toLongLong());
    EXPECT_EQ(one.caption, "Nurses Notes");
    const reports::Opening& all = Reports().Openings()[1];
    EXPECT_TRUE(all.name.endsWith("NursesNotes_PrintAll.rpt"));
    EXPECT_EQ(all.values.value(1), CurrentUser().EmployeeName());
    QTemporaryDir dir;
    one.report->WritePdf(dir.filePath("n.pdf"));
    EXPECT_TRUE(PdfText(dir.filePath("n.pdf")).contains("WOUND DRESSED"));
}

// A note longer than a page prints whole: it starts on the first page, under the headings, and carries on
// to the next, every word of it on paper once and in order.
TEST_F(NotesTest, ANoteLongerThanAPagePrintsWhole)
{
    NursesNotesTab& tab = OpenNotes();
    QStringList words;
    for (int i = 1; words.join(u' ').size() < 5024; ++i)
        words << QStringLiteral("n%1").arg(i, 4, 10, QLatin1Char('0'));
    const QString number = AddNote(stay_, TestUser(), words.join(u' '));
    tab.LoadNotes();
    Show(tab, number);
    tab.NotesOptions_Click(0);
    ASSERT_EQ(Reports().Openings().size(), 1);
    QTemporaryDir dir;
    Reports().Openings()[0].report->WritePdf(dir.filePath("note.pdf"));
    const QStringList pages = PdfText(dir.filePath("note.pdf")).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2);
    QStringList printed;
    for (const QString& page : pages) {
        const QRegularExpression word(QStringLiteral("\\bn\\d{4}\\b"));
        for (auto it = word.globalMatch(page); it.hasNext();)
            printed << it.next().captured();
    }
    EXPECT_EQ(printed.join(u' ').toStdString(), words.join(u' ').toStdString());
    EXPECT_TRUE(pages.first().contains(words.first())) << "the first page holds only headings";
}

}  // namespace
