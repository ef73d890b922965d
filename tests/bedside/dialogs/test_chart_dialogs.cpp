// The chart's height-and-weight, diet and precautions dialogs: their keys, loads, saves and log lines.
#include <QCheckBox>

#include "bedside/dialogs/DietPosting.h"
#include "bedside/dialogs/HeightWeightSave.h"
#include "bedside/dialogs/PrecautionsSave.h"
#include "bedside/SaveRefused.h"
#include "bedside/dialogs/frmHtWt.h"
#include "bedside/dialogs/frmPostDiet.h"
#include "bedside/dialogs/frmPrecautions.h"
#include "tests/bedside/BedsideFixture.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingStatements.h"

class ChartDialogsTest : public BedsideTest {
protected:
    void SetUp() override
    {
        BedsideTest::SetUp();
        visit_ = build::AddErVisit(Db(), {.visit = {.Precautions = QStringLiteral("FALL RISK"), .history = {{"Height", "170"}, {"Weight", "65"}}}});
        hospNum_ = HospNumOf(visit_);
        InsertRow("PATIENT_DATA..tbPatient2", {{"IDNum", visit_}, {"HospNum", hospNum_}, {"DietID", "DT01"}, {"DietRemarks", "SOFT"}});
        admission_ = build::AddAdmission(Db(), {.Precautions = QStringLiteral("STRICT I/O")});
    }

    void TearDown() override
    {
        frmHtWt::Unload();
        frmPostDiet::Unload();
        frmPrecautions::Unload();
        BedsideTest::TearDown();
    }

    frmHtWt& OpenHtWt(const QString& height, const QString& weight)
    {
        frmHtWt& w = frmHtWt::Instance();
        w.Chart = Chart(visit_, hospNum_, height, weight);
        w.Form_Load();
        return w;
    }

    frmPostDiet& OpenDiet(const QString& idNum, const QString& headerDiet)
    {
        frmPostDiet& w = frmPostDiet::Instance();
        w.Chart = Chart(idNum, HospNumOf(idNum), {}, {}, headerDiet);
        w.Form_Load();
        return w;
    }

    frmPrecautions& OpenPrecautions(const QString& idNum)
    {
        frmPrecautions& w = frmPrecautions::Instance();
        w.Chart = Chart(idNum, HospNumOf(idNum));
        w.Form_Load();
        return w;
    }

    QStringList HeightWeight()
    {
        const db::Recordset rs = Db().Open(QStringLiteral("SELECT Height, Weight FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {visit_});
        return {rs.Text(0), rs.Text(1)};
    }

    QString visit_;
    QString hospNum_;
    QString admission_;
};

TEST_F(ChartDialogsTest, UnderCentimetresTheBoxesTakeOnlyANumberAndUnderAnyOtherUnitEveryKey)
{
    const struct {
        const char* unit;
        const char* typed;
        const char* kept;
    } cases[] = {{"", "1a7'0./5", "170./5"}, {"cm.", "-4", "4"}, {"ft.", "5'7\"", "5'7\""}, {"in.", "abc", "abc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        SetSwitch(QStringLiteral("ERHeightUnit"), QLatin1String(c.unit));
        frmHtWt& w = OpenHtWt(QStringLiteral("170"), QStringLiteral("65"));
        // The stored pair shows; the nurse empties each box before she types.
        w.txtHeight[1]->clear();
        w.txtHeight[0]->clear();
        Type(*w.txtHeight[1], QLatin1String(c.typed));
        Type(*w.txtHeight[0], QLatin1String(c.typed));
        EXPECT_EQ(w.txtHeight[1]->text(), QLatin1String(c.kept));
        EXPECT_EQ(w.txtHeight[0]->text(), QLatin1String(c.kept));
        const QString unit = QLatin1String(c.unit).isEmpty() ? QStringLiteral("cm.") : QLatin1String(c.unit);
        EXPECT_EQ(w.lblHeight[1]->text(), QStringLiteral("Height                    ") + unit);
        frmHtWt::Unload();
    }
}

TEST_F(ChartDialogsTest, HeightAndWeightAreRefusedAtZeroOrWithoutANumberAndSavedWithTheirLogLine)
{
    frmHtWt& w = OpenHtWt(QStringLiteral("170"), QStringLiteral("65"));
    EXPECT_EQ(w.lblHeight[0]->text(), QStringLiteral("Weight                   kg."));
    w.txtHeight[0]->setText(QStringLiteral("0"));
    Ui().Answer(ui::Button::Ok);
    w.cmdOption_Click(0);
    EXPECT_EQ(Ui().Boxes().last().icon, ui::Icon::Critical);
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Height or Weight cannot be zero(0)."));
    w.txtHeight[1]->clear();
    w.txtHeight[0]->setText(QStringLiteral("66"));
    Ui().Answer(ui::Button::Ok);
    w.cmdOption_Click(0);
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Height or Weight cannot be zero(0)."));  // an empty box counts as none
    EXPECT_EQ(HeightWeight(), QStringList({"170", "65"}));

    w.txtHeight[1]->setText(QStringLiteral(" 171.5"));
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    w.cmdOption_Click(0);
    EXPECT_EQ(HeightWeight(), QStringList({"171.5", "66"}));
    EXPECT_EQ(LogRemarks(), QStringList{"OLDH:170 OLDW:65 NEWH:171.5 NEWW:66"});
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Height and Weight was succesfully updated."));
    EXPECT_EQ(chart_.txtHt->text(), QStringLiteral(" 171.5"));
    EXPECT_EQ(chart_.txtWt->text(), QStringLiteral("66"));
}

// Under a unit other than centimetres the nurse types the height as she measured it, and it is stored as
// typed; a number is still held to the zero rule, and so is an empty box. Under centimetres a height that is
// not a number is refused naming its box, before anyone signs.
TEST_F(ChartDialogsTest, AHeightTypedInFeetAndInchesIsStoredAsTypedUnderAnyUnitButCentimetres)
{
    const QString refused;  // nothing stored: the last box says why
    const struct {
        const char* unit;
        const char* height;
        QString stored;
        const char* lastBox;
    } cases[] = {
        {"ft.", "5'7\"", QStringLiteral("5'7\""), "Height and Weight was succesfully updated."},
        {"FT/IN", "5 ft 7", QStringLiteral("5 ft 7"), "Height and Weight was succesfully updated."},
        {"in.", "67", QStringLiteral("67"), "Height and Weight was succesfully updated."},
        {"ft.", "0", refused, "Height or Weight cannot be zero(0)."},
        {"ft.", " ", refused, "Height or Weight cannot be zero(0)."},
        // Under centimetres a height is a number: text that is none is named in its box, never the IT department.
        {"cm.", "5/7", refused, "Height: \"5/7\" is not a number."},
        {"cm.", "170/", refused, "Height: \"170/\" is not a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.height);
        Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET Height = '170', Weight = '65' WHERE IDNum = ?"), {visit_});
        SetSwitch(QStringLiteral("ERHeightUnit"), QLatin1String(c.unit));
        frmHtWt& w = OpenHtWt(QStringLiteral("170"), QStringLiteral("65"));
        w.txtHeight[1]->setText(QString::fromUtf8(c.height));
        if (!c.stored.isEmpty())
            ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        w.cmdOption_Click(0);
        EXPECT_TRUE(BoxTexts().last().endsWith(QLatin1String(c.lastBox))) << BoxTexts().last().toStdString();
        EXPECT_EQ(HeightWeight(), QStringList({c.stored.isEmpty() ? QStringLiteral("170") : c.stored, QStringLiteral("65")}));
        frmHtWt::Unload();
    }
}

// A stay without its history row (a visit's, an admission's) is given one by the server's procedure with the
// height and weight, from the stay's hospital number, and its log line is written in the same transaction:
// a failed log line leaves no row behind.
TEST_F(ChartDialogsTest, AStayWithoutAHistoryRowIsGivenOneWithItsHeightAndWeightAndLogLine)
{
    const struct {
        QString idNum;
        const char* table;
    } cases[] = {{visit_, "PATIENT_DATA..tbOutPatientHistory"}, {admission_, "PATIENT_DATA..tbPatientHistory"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        Db().Execute(QStringLiteral("DELETE FROM %1 WHERE IDNum = ?").arg(QLatin1String(c.table)), {c.idNum});
        const auto row = [&] {
            return Db().Open(QStringLiteral("SELECT HospNum, Height, Weight FROM %1 WHERE IDNum = ?").arg(QLatin1String(c.table)), {c.idNum});
        };
        const qsizetype logged = LogRemarks().size();
        {
            FailingStatements failing(Db(), QStringLiteral("sp_Save_Station_Logs"), FailingStatements::Transactions::Pass);
            EXPECT_THROW(bedside::SaveHeightWeight(failing, {c.idNum, "150", "50", "", "", "ERTEST", "ER"}), db::DbError);
            EXPECT_EQ(failing.Failures(), 1);
        }
        EXPECT_TRUE(row().Eof());
        EXPECT_EQ(LogRemarks().size(), logged);

        frmHtWt& w = frmHtWt::Instance();
        w.Chart = Chart(c.idNum, HospNumOf(c.idNum));
        w.Form_Load();
        w.txtHeight[1]->setText(QStringLiteral("150"));
        w.txtHeight[0]->setText(QStringLiteral("50"));
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        w.cmdOption_Click(0);
        EXPECT_EQ(BoxTexts().last(), QStringLiteral("Height and Weight was succesfully updated."));
        const db::Recordset made = row();
        ASSERT_FALSE(made.Eof());
        EXPECT_EQ(QStringList({made.Text(0), made.Text(1), made.Text(2)}), QStringList({HospNumOf(c.idNum), "150", "50"}));
        EXPECT_EQ(LogRemarks().size(), logged + 1);
        EXPECT_EQ(LogRemarks().last(), QStringLiteral("OLDH: OLDW: NEWH:150 NEWW:50"));
        EXPECT_EQ(chart_.txtHt->text(), QStringLiteral("150"));
        EXPECT_EQ(chart_.txtWt->text(), QStringLiteral("50"));
        frmHtWt::Unload();
    }
}

// A stay that no longer exists has nowhere to keep a height: the server's procedure, finding neither its
// history row nor the stay to make one from, refuses it. The save is the error box, with nothing stored, no
// log line and no success message, and the chart's header keeps what it showed.
TEST_F(ChartDialogsTest, AStayThatNoLongerExistsIsRefusedWithNothingStoredOrLogged)
{
    const struct {
        QString idNum;
        const char* stay;
        const char* history;
    } cases[] = {{visit_, "PATIENT_DATA..tbOutPatient", "PATIENT_DATA..tbOutPatientHistory"},
                 {admission_, "PATIENT_DATA..tbPatient", "PATIENT_DATA..tbPatientHistory"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stay);
        const auto remove = [&](const char* table) {
            Db().Execute(QStringLiteral("DELETE FROM %1 WHERE IDNum = ?").arg(QLatin1String(table)), {c.idNum});
        };
        // The chart opened on the stay before it had a history row, so it shows neither value; the stay
        // goes while the dialog is open.
        remove(c.history);
        frmHtWt& w = frmHtWt::Instance();
        w.Chart = Chart(c.idNum, HospNumOf(c.idNum));
        w.Form_Load();
        remove(c.stay);
        const QStringList logged = LogRemarks();
        const qsizetype boxesBefore = Ui().Boxes().size();
        w.txtHeight[1]->setText(QStringLiteral("171"));
        w.txtHeight[0]->setText(QStringLiteral("66"));
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        w.cmdOption_Click(0);

        const QList<ui::BoxRecord> shown = Ui().Boxes().mid(boxesBefore);
        ASSERT_EQ(shown.size(), 1) << BoxTexts().join(u'|').toStdString();
        EXPECT_TRUE(shown[0].text.contains(QStringLiteral("There is no admission or visit %1.").arg(c.idNum))) << shown[0].text.toStdString();
        EXPECT_TRUE(shown[0].text.endsWith(QStringLiteral("Please notify your IT department."))) << shown[0].text.toStdString();
        EXPECT_TRUE(Db().Open(QStringLiteral("SELECT 1 FROM %1 WHERE IDNum = ?").arg(QLatin1String(c.history)), {c.idNum}).Eof());
        EXPECT_EQ(LogRemarks(), logged);
        EXPECT_EQ(chart_.txtHt->text(), QString());
        EXPECT_EQ(chart_.txtWt->text(), QString());
        EXPECT_EQ(Db().TransactionLevel(), 0);
        frmHtWt::Unload();
    }
}

namespace {

// (file, stay, height): says "ready", waits, saves the height of a stay whose chart showed none and says
// "saved" or "refused".
int SaveFirstHeight(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    if (!SayReadyAndWaitForGo())
        return 1;
    try {
        bedside::SaveHeightWeight(*conn, {args.value(1), args.value(2), QStringLiteral("50"), QString(), QString(), QStringLiteral("ERTEST"),
                                          QStringLiteral("ER")});
        Say(QStringLiteral("saved"));
    } catch (const bedside::SaveRefused&) {
        Say(QStringLiteral("refused"));
    }
    return 0;
}
const ChildRoutineRegistration kSaveFirstHeight("save-first-height", SaveFirstHeight);

}  // namespace

// Two workstations giving a stay without a history row its first height at once: one makes the row and
// logs it, the other finds it made since its chart loaded and is refused.
TEST_F(ChartDialogsTest, TwoWorkstationsGivingAStayItsFirstHeightAtOnceTheLaterIsRefused)
{
    Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {visit_});
    auto first = StartChild("save-first-height", {HospitalPath(), visit_, "150"});
    auto second = StartChild("save-first-height", {HospitalPath(), visit_, "160"});
    ASSERT_TRUE(GoTogether({first.get(), second.get()}));
    QStringList outcomes = FinishChild(*first) + FinishChild(*second);
    outcomes.sort();
    EXPECT_EQ(outcomes, QStringList({"refused", "saved"}));
    const QStringList stored = HeightWeight();
    EXPECT_TRUE(stored == QStringList({"150", "50"}) || stored == QStringList({"160", "50"})) << stored.join(u'|').toStdString();
    EXPECT_EQ(LogRemarks(), QStringList{"OLDH: OLDW: NEWH:" + stored.value(0) + " NEWW:50"});
}

TEST_F(ChartDialogsTest, PrecautionsGoToTheHistoryTableTheLastLetterNamesWithApostrophesIntact)
{
    const struct {
        QString idNum;
        const char* table;
        const char* loaded;
    } cases[] = {{visit_, "PATIENT_DATA..tbOutPatientHistory", "FALL RISK"}, {admission_, "PATIENT_DATA..tbPatientHistory", "STRICT I/O"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        frmPrecautions& w = OpenPrecautions(c.idNum);
        EXPECT_EQ(w.txtPrecautions->toPlainText(), QLatin1String(c.loaded));
        EXPECT_TRUE(w.txtPrecautions->isReadOnly());
        w.cmdBtn_Click(1);
        EXPECT_FALSE(w.txtPrecautions->isReadOnly());
        EXPECT_EQ(w.cmdBtn[1]->text(), QStringLiteral("Save"));
        w.txtPrecautions->setPlainText(QStringLiteral("DON'T LEAVE UNATTENDED"));
        // No at the question keeps the box open for editing.
        Ui().Answer(ui::Button::No);
        w.cmdBtn_Click(1);
        EXPECT_EQ(w.cmdBtn[1]->text(), QStringLiteral("Save"));
        Ui().Answer(ui::Button::Yes);
        Ui().Answer(ui::Button::Ok);
        ScriptValidation(true);
        w.cmdBtn_Click(1);
        EXPECT_EQ(Db().Open(QStringLiteral("SELECT Precautions FROM %1 WHERE IDNum = ?").arg(QLatin1String(c.table)), {c.idNum}).Text(0),
                  QStringLiteral("DON'T LEAVE UNATTENDED"));
        EXPECT_EQ(LogRemarks().last(), QStringLiteral("UPDATE PRECAUTIONS: DON'T LEAVE UNATTENDED"));
        EXPECT_EQ(BoxTexts().last(), QStringLiteral("Successfully updated precautions for the patient."));
        frmPrecautions::Unload();
    }
    // A stay without a history row is told so; nothing is logged.
    const QString bare = build::AddErVisit(Db());
    Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {bare});
    frmPrecautions& w = OpenPrecautions(bare);
    w.cmdBtn_Click(1);
    w.txtPrecautions->setPlainText(QStringLiteral("FALL RISK"));
    Ui().Answer(ui::Button::Yes);
    Ui().Answer(ui::Button::Ok);
    ScriptValidation(true);
    w.cmdBtn_Click(1);
    EXPECT_EQ(Ui().Boxes().last().title, QStringLiteral("Warning"));
    EXPECT_EQ(LogRemarks().size(), 2);
}

// Each save's change and its log line commit together, and a change made at another workstation since the
// dialog loaded refuses the save.
TEST_F(ChartDialogsTest, EachSaveWritesBothOrNeitherAndRefusesAnotherWorkstationsChange)
{
    const auto snapshot = [this] {
        QString all;
        for (const char* sql : {"SELECT Height, Weight, Precautions FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?",
                                "SELECT DietID, DietRemarks FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"}) {
            const db::Recordset rs = Db().Open(QLatin1String(sql), {visit_});
            for (int i = 0; i < rs.FieldCount(); ++i)
                all += rs.Text(i) + u'|';
        }
        return all + QString::number(CountRows("STATION..tbStationLogs")) + u'|' + QString::number(CountRows("STATION..tbNurseDietHistory"));
    };
    const QDateTime now = FixedNow();
    const struct {
        const char* what;
        const char* logFragment;
        const char* otherChange;
        std::function<void(db::Connection&, const QString&)> save;
    } cases[] = {
        {"height and weight", "sp_Save_Station_Logs", "UPDATE PATIENT_DATA..tbOutPatientHistory SET Weight = '70' WHERE IDNum = ?",
         [](db::Connection& conn, const QString& idNum) { bedside::SaveHeightWeight(conn, {idNum, "171", "66", "170", "65", "ERTEST", "ER"}); }},
        {"diet", "sp_Save_Station_Logs", "UPDATE PATIENT_DATA..tbPatient2 SET DietRemarks = 'LOW FAT' WHERE IDNum = ?",
         [now](db::Connection& conn, const QString& idNum) {
             bedside::PostDiet(conn, {idNum, "H", "DT02", now, "NONE", "", "ERTEST", "JUANA", "ER", "SOFT DIET", "DT01", "SOFT", "X"});
         }},
        {"precautions", "tbStationLogs", "UPDATE PATIENT_DATA..tbOutPatientHistory SET Precautions = 'NONE' WHERE IDNum = ?",
         [](db::Connection& conn, const QString& idNum) { bedside::SavePrecautions(conn, {idNum, "ISOLATION", "FALL RISK", "ERTEST", "ER"}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = snapshot();
        {
            FailingStatements failing(Db(), QLatin1String(c.logFragment), FailingStatements::Transactions::Pass);
            EXPECT_THROW(c.save(failing, visit_), db::DbError);
            EXPECT_EQ(failing.Failures(), 1);
        }
        EXPECT_EQ(snapshot(), before);

        auto other = OpenSecondWorkstation();
        const db::Recordset kept = Db().Open(QStringLiteral("SELECT Weight, Precautions FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {visit_});
        other->Execute(QLatin1String(c.otherChange), {visit_});
        const QString changed = snapshot();
        EXPECT_THROW(c.save(Db(), visit_), bedside::SaveRefused);
        EXPECT_EQ(snapshot(), changed);
        // Back as the dialogs loaded it, for the next case.
        other->Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET Weight = ?, Precautions = ? WHERE IDNum = ?"),
                       {kept.Text(0), kept.Text(1), visit_});
        other->Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DietRemarks = 'SOFT' WHERE IDNum = ?"), {visit_});
        EXPECT_EQ(snapshot(), before);
    }
}

// A diet remark or a precaution the stay's record could not keep (half of a pasted emoji, more than its
// column holds) is refused naming its box, before anyone is asked to sign; nothing is stored or logged.
TEST_F(ChartDialogsTest, ATextTheStayCannotKeepIsRefusedNamingItsBox)
{
    const QString damaged = QStringLiteral("NO SALT ") + QChar(0xD83D);
    const QString damagedText = QStringLiteral("A damaged character (as text pasted from elsewhere can bring) in %1 cannot be saved. "
                                               "Nothing was saved; please type it again.");
    const struct {
        const char* what;
        bool diet;
        QString typed;
        QString refusal;
    } cases[] = {{"diet remarks damaged", true, damaged, damagedText.arg(QStringLiteral("the remarks"))},
                 {"diet remarks too long", true, QString(501, u'R'), QStringLiteral("Remarks: at most 500 characters.")},
                 {"precautions damaged", false, damaged, damagedText.arg(QStringLiteral("the precaution details"))},
                 {"precautions too long", false, QString(501, u'P'), QStringLiteral("Precaution details: at most 500 characters.")}};
    const auto stored = [this] {
        const db::Recordset diet = Db().Open(QStringLiteral("SELECT DietRemarks FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"), {visit_});
        const db::Recordset history =
            Db().Open(QStringLiteral("SELECT Precautions FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {visit_});
        return diet.Text(0) + u'|' + history.Text(0) + u'|' + QString::number(CountRows("STATION..tbStationLogs"));
    };
    const QString before = stored();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto boxes = Ui().Boxes().size();
        const auto modals = Ui().ModalsRun().size();
        if (c.diet) {
            frmPostDiet& w = OpenDiet(visit_, QStringLiteral("SOFT DIET"));
            w.txtDietCode->setText(QStringLiteral("DT02"));
            w.txtRemarks->setPlainText(c.typed);
            Ui().Answer(ui::Button::Ok);
            w.Command1_Click(0);
            EXPECT_EQ(w.txtRemarks->toPlainText(), c.typed);
            frmPostDiet::Unload();
        } else {
            frmPrecautions& w = OpenPrecautions(visit_);
            w.cmdBtn_Click(1);
            w.txtPrecautions->setPlainText(c.typed);
            Ui().Answer(ui::Button::Yes);
            Ui().Answer(ui::Button::Ok);
            w.cmdBtn_Click(1);
            EXPECT_EQ(w.txtPrecautions->toPlainText(), c.typed);
            frmPrecautions::Unload();
        }
        EXPECT_EQ(BoxTexts().last(), c.refusal);
        EXPECT_EQ(Ui().Boxes().last().title, QStringLiteral("Notification"));
        EXPECT_EQ(Ui().ModalsRun().size(), modals) << "nobody was asked to sign";
        EXPECT_GT(Ui().Boxes().size(), boxes);
        EXPECT_EQ(stored(), before);
    }
}

// Remarks written by another program with a CR LF line break: the box shows them with a plain line break,
// and the dialog's own check for another workstation's change must still find them unchanged, so the
// nurse's save goes through, now and at the next opening.
TEST_F(ChartDialogsTest, ADietWhoseStoredRemarksHoldACarriageReturnIsSavedAgainAndAgain)
{
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DietRemarks = ? WHERE IDNum = ?"), {QStringLiteral("SOFT\r\nLOW SALT"), visit_});
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        Ui().OnModal(QStringLiteral("frmPostDiet"), [](QDialog& dialog) {
            auto& diet = static_cast<frmPostDiet&>(dialog);
            EXPECT_EQ(diet.txtRemarks->toPlainText(), QStringLiteral("SOFT\nLOW SALT"));
            diet.Command1_Click(0);
        });
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        frmPostDiet::Open(Chart(visit_, hospNum_, {}, {}, QStringLiteral("SOFT DIET")));
        EXPECT_EQ(BoxTexts().last(), QStringLiteral("Successfully updated patient's diet.")) << BoxTexts().join(u'|').toStdString();
    }
    EXPECT_EQ(CountRows("STATION..tbNurseDietHistory"), 2);
    EXPECT_EQ(LogRemarks().first(), QStringLiteral("OLDDIET:SOFT DIET OLDREMARKS:SOFT\r\nLOW SALT NEWDIET: NEWREMARKS:SOFT\nLOW SALT"));
}

// The old diet the window shows and the station log records is the diet stored when the window opened, not
// the chart's header, which shows what was stored when the chart read it: another workstation's diet posted
// since is the old one.
TEST_F(ChartDialogsTest, TheOldDietShownAndLoggedIsTheOneStoredNotTheChartHeaders)
{
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DietID = 'DT02', DietRemarks = 'CLEAR FLUIDS' WHERE IDNum = ?"), {visit_});
    QString shown;
    Ui().OnModal(QStringLiteral("frmPostDiet"), [&](QDialog& dialog) {
        auto& diet = static_cast<frmPostDiet&>(dialog);
        shown = diet.txtOldDiet->text();
        diet.Command1_Click(0);
    });
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    frmPostDiet::Open(Chart(visit_, hospNum_, {}, {}, QStringLiteral("SOFT DIET")));
    EXPECT_EQ(shown, QStringLiteral("PATIENT'S OWN DIET"));
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Successfully updated patient's diet.")) << BoxTexts().join(u'|').toStdString();
    EXPECT_EQ(LogRemarks().first(), QStringLiteral("OLDDIET:PATIENT`S OWN DIET OLDREMARKS:CLEAR FLUIDS NEWDIET: NEWREMARKS:CLEAR FLUIDS"));
}
