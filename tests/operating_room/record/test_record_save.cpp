// The operation record's save: what the hospital's procedure and the column updates receive, a first and a
// second save, the validation and the right, and the save all or nothing.
#include <QApplication>
#include "tests/support/Keys.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "operating_room/record/OperationRecordSave.h"
#include "platform/server/EmbeddedServer.h"
#include "session/settings/clsParameters.h"
#include "tests/operating_room/SaveFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

using operating_room::frmChart;
using operating_room::OperatingRoom;

// The field map names the table's own columns: a misspelt name fails here rather than on a site's server.
TEST_F(RecordSaveTest, TheFieldMapNamesColumnsOfTheTableAndControlsOfTheChart)
{
    const db::Recordset table = Db().Open(QStringLiteral("SELECT * FROM STATION..tbORMasterFile WHERE 1 = 0"));
    QStringList columns;
    for (int i = 0; i < table.FieldCount(); ++i)
        columns << table.FieldName(i);
    frmChart& chart = Load();
    const auto isSource = [&](const QString& source) {
        return chart.findChild<QWidget*>(source) || source.startsWith(QLatin1String("opt")) || source == QLatin1String("SC") ||
               source.contains(QLatin1Char('.')) || source == QLatin1String("ServerNow") || source == QLatin1String("RefNum") ||
               source == QLatin1String("StationCode") || source == QLatin1String("CurrentOperatingNum") || source == QLatin1String("ValidatedEmployeeCode");
    };
    ASSERT_EQ(operating_room::ProcedureValues().size(), 47);
    for (int i = 0; i < 47; ++i) {
        const operating_room::ProcedureValue& value = operating_room::ProcedureValues()[i];
        EXPECT_EQ(value.position, i + 1);
        EXPECT_TRUE(columns.contains(value.column, Qt::CaseInsensitive)) << value.column.toStdString();
        EXPECT_TRUE(value.returnedAs.isEmpty() || columns.contains(value.returnedAs, Qt::CaseInsensitive)) << value.returnedAs.toStdString();
        EXPECT_TRUE(isSource(value.source)) << value.source.toStdString();
    }
    ASSERT_EQ(operating_room::UpdateColumns().size(), 30);
    for (const operating_room::UpdateColumn& column : operating_room::UpdateColumns()) {
        EXPECT_TRUE(columns.contains(operating_room::PlainColumn(column.column), Qt::CaseInsensitive)) << column.column.toStdString();
        EXPECT_TRUE(columns.contains(column.returnedAs, Qt::CaseInsensitive)) << column.returnedAs.toStdString();
        EXPECT_TRUE(isSource(column.source)) << column.source.toStdString();
    }
}

TEST(RecordCodes, CategoryCountAndTransferCodes)
{
    using namespace operating_room;
    const std::pair<const char*, const char*> categories[] = {{"Medium", "1"}, {"Minor", "2"}, {"Major", "3"}, {"Open Heart", "4"},
                                                              {"major", ""},   {"", ""},       {"Other", ""}};
    for (const auto& [text, code] : categories)
        EXPECT_EQ(CategoryCode(QLatin1String(text)), QLatin1String(code)) << text;
    EXPECT_EQ(CountCode(true, false), QStringLiteral("Y"));
    EXPECT_EQ(CountCode(false, true), QStringLiteral("N"));
    EXPECT_EQ(CountCode(false, false), QString());
    EXPECT_EQ(YesNoSpongeCode(true), QStringLiteral("Y"));
    EXPECT_EQ(YesNoSpongeCode(false), QStringLiteral("N"));
    EXPECT_EQ(TransferCode(0), QStringLiteral("0"));
    EXPECT_EQ(TransferCode(2), QStringLiteral("2"));
    EXPECT_EQ(TransferCode(-1), QStringLiteral("5"));
}

struct ModeCase {
    const char* site;
    bool completeInc;
    bool anesthesiaDone;
    QStringList columns;
    const char* sc;
};

// The server receives the 47 values in order (the 31st a number, the 37th with its blank) and only the
// update columns whose condition holds.
TEST_F(RecordSaveTest, TheServerReceivesTheValuesAndTheColumnsTheSwitchesAndSiteCall)
{
    const QStringList always = {"ProphyLaxis", "OperationDateEnd", "SpecificDesc"};
    const QStringList dates = {"AnesthesiaDate", "CuttingDate", "ClosingDate"};
    const QStringList record = {"OperationProposed", "FoodIntake", "ManualORNo", "TotalFluids", "BloodLoss", "BloodProducts", "PreOPBP",
                                "PreOPTemp", "PreOPPR", "PreOPRR", "PostOPBP", "PostOPO2Sat", "PostOPPR", "PostOPRR", "PostOPStatus",
                                "PostOPTO", "SystemReview", "Premedication", "Inductions", "[Maintenance]"};
    const ModeCase cases[] = {
        {"DEMO", false, false, always + dates, "Y"},
        {"DEMO", true, false, always + QStringList{"Instrument", "Sutures"} + dates, "N"},
        {"DEMO", false, true, always + QStringList{"AnesthesiaEndTime"} + dates + QStringList{"AnesDoneDate"}, "Y"},
        {"BRLO", true, true, always + QStringList{"Instrument", "Sutures", "AnesthesiaEndTime"} + record + dates + QStringList{"AnesDoneDate"},
         "N"},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(std::string(c.site) + (c.completeInc ? " counts" : "") + (c.anesthesiaDone ? " anesthesia done" : ""));
        SetSite(QLatin1String(c.site));
        SetSwitch(QStringLiteral("ORShowCompleteInc"), c.completeInc ? QStringLiteral("1") : QStringLiteral("0"));
        SetSwitch(QStringLiteral("ORShowAnesthesiaDone"), c.anesthesiaDone ? QStringLiteral("1") : QStringLiteral("0"));
        OperatingRoom().CurrentOperatingNum = QStringLiteral("0");
        frmChart& chart = Filled();
        chart.optSpongeCount[1]->setChecked(true);
        chart.optInstruments[0]->setChecked(true);
        CapturedStatements captured(Db());
        ASSERT_TRUE(Save(chart));
        QList<CapturedStatements::Statement> saves;
        for (const auto& call : captured.calls) {
            if (call.text == QLatin1String("STATION..sp_Save_ORDiagnosis"))
                saves << call;
        }
        ASSERT_EQ(saves.size(), 1);
        const QVariantList values = saves[0].values;
        ASSERT_EQ(values.size(), 47);
        EXPECT_EQ(values[0].toString(), hospNum);
        EXPECT_EQ(values[1].toString(), idNum);
        EXPECT_EQ(values[2].toString(), QStringLiteral("12/14/2026 09:30:00 AM"));
        EXPECT_EQ(values[3].toString(), QStringLiteral("SUPV"));
        EXPECT_EQ(values[17].toString(), QStringLiteral("3"));
        EXPECT_EQ(values[18].toString(), QLatin1String(c.sc));
        EXPECT_EQ(values[27].toString(), QStringLiteral("O"));
        EXPECT_EQ(values[28].toString(), QStringLiteral("ER"));
        EXPECT_EQ(values[29].toString(), QStringLiteral("REF-1"));
        EXPECT_EQ(values[30].typeId(), QMetaType::LongLong);
        EXPECT_EQ(values[30].toLongLong(), 0);
        EXPECT_EQ(values[34].toString(), QStringLiteral("patient`s consent on file"));
        EXPECT_EQ(values[19].toString(), QStringLiteral("ACUTE APPENDICITIS"));
        EXPECT_EQ(values[36].toString(), QStringLiteral("08:00:00 AM "));
        EXPECT_EQ(values[45].toString(), QStringLiteral("120"));
        QStringList columns;
        for (const auto& statement : captured.executed) {
            if (statement.text.startsWith(QLatin1String("UPDATE STATION..TBORMASTERFILE SET "))) {
                columns << statement.text.section(QLatin1Char(' '), 3, 3).section(QLatin1Char('='), 0, 0);
                EXPECT_EQ(statement.values.size(), 2);
            }
        }
        EXPECT_EQ(columns, c.columns);
    }
}

// A first save adds the record and takes its number; a second rewrites it, with what changed in between.
TEST_F(RecordSaveTest, AFirstSaveAddsTheRecordAndASecondRewritesIt)
{
    frmChart& chart = Filled();
    ASSERT_TRUE(Save(chart));
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Details of operation saved."));
    EXPECT_EQ(Operations(), 1);
    const QString number = Stored().Text(QStringLiteral("OperatingNum"));
    EXPECT_EQ(OperatingRoom().CurrentOperatingNum, number);
    EXPECT_EQ(Stored().Text(QStringLiteral("Prophylaxis")), QStringLiteral("CEFAZOLIN 1 G"));
    EXPECT_EQ(Stored().Text(QStringLiteral("AnesDoneDate")), QString());

    chart.txtProphylaxis->setText(QStringLiteral("NONE GIVEN"));
    chart.txtSurgeon[1]->setText(surgeon);
    chart.lblInfo[1]->setText(QStringLiteral("GARCIA, MARIA"));
    ASSERT_TRUE(Save(chart));
    EXPECT_EQ(Operations(), 1);
    db::Recordset row = Stored();
    EXPECT_EQ(row.Text(QStringLiteral("OperatingNum")), number);
    EXPECT_EQ(row.Text(QStringLiteral("Prophylaxis")), QStringLiteral("NONE GIVEN"));
    EXPECT_EQ(row.Text(QStringLiteral("SurgeonID2")), surgeon);
    EXPECT_EQ(row.Text(QStringLiteral("USERID")), QStringLiteral("SUPV"));
}

// A doctor's or nurse's code typed over the one looked up ("D1OO", nobody's) loses the name the look-up
// showed: the save refuses, naming the box, and nothing is written; erased, the box saves without it.
TEST_F(RecordSaveTest, ACodeTypedOverALookedUpOneIsRefusedNamingItsBox)
{
    const struct {
        const char* caption;
        QLineEdit* frmChart::*single;
        int index;  // of the array, when the box is one
    } rows[] = {
        {"Surgeon", nullptr, 0},
        {"Surgeons' 1st Asst.", nullptr, 1},
        {"Anesthesiologist", &frmChart::txtAnesthesiologist, -1},
        {"S. Nurse 1", nullptr, -2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        frmChart& chart = Filled();
        chart.show();
        QLineEdit& box = row.single ? *(chart.*row.single) : row.index >= 0 ? *chart.txtSurgeon[std::size_t(row.index)] : *chart.txtSNurse[0];
        box.setFocus();
        box.selectAll();
        Type(box, QStringLiteral("D1OO"));
        const int boxes = int(Ui().Boxes().size());
        Ui().Answer(ui::Button::Ok);
        EXPECT_FALSE(chart.SaveOperationChart());
        ASSERT_EQ(int(Ui().Boxes().size()), boxes + 1);
        EXPECT_EQ(BoxTexts().last(), QStringLiteral("The code in %1 was not looked up. Please press Enter in %1 to look it up, or erase it.")
                                         .arg(QLatin1String(row.caption)));
        EXPECT_EQ(chart.focusWidget(), &box);
        EXPECT_EQ(Operations(), 0);
        chart.hide();
    }
}

// Where the category follows the RVS points (its box disabled) and a category is required, a new operation
// takes the category its RVS code's points give, and is saved with it.
TEST_F(RecordSaveTest, WithTheCategoryFromThePointsANewOperationIsSavedWithTheCategoryOfItsRVSCode)
{
    InsertRow(QStringLiteral("STATION..tbNurseSetup"), {{"Field", "ORRequireChartCategory"}, {"value", "1"}, {"status", "1"}});
    session::Switches().LoadParameters();
    SetStationSettings({{"ORCategoryAuto", 1}});
    InsertRow(QStringLiteral("MEDICARE..tbMedRVS"), {{"node_key", "44950"}, {"description", "APPENDECTOMY"}, {"Unit", "120"}});
    operating_room::Links().PHICRVSSearch = [](const QString&) { return operating_room::PHICRVSChoice{}; };
    frmChart& chart = Filled();
    chart.show();
    QApplication::processEvents();
    chart.cboCategory->setEditText(QString());
    EXPECT_FALSE(chart.cboCategory->isEnabled()) << "the category is the points' own";
    chart.txtPhicCode->setFocus();
    chart.txtPhicCode->clear();
    Type(*chart.txtPhicCode, QStringLiteral("44950"));
    Press(*chart.txtPhicCode, Qt::Key_Return, QStringLiteral("\r"));
    QApplication::processEvents();
    EXPECT_EQ(chart.lblInfo[15]->text(), QStringLiteral("120"));
    EXPECT_EQ(chart.cboCategory->currentText(), QStringLiteral("Major"));
    ASSERT_TRUE(Save(chart));
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Details of operation saved."));
    EXPECT_EQ(Stored().Text(QStringLiteral("Category")), QStringLiteral("3"));
}

// A hospital's record table may hold no more than the record's visit, user, codes and number: a first save
// adds the record and a second rewrites it, with what the table keeps. (The chart itself needs the doctors'
// names, which such a server may lack too, so the save is called as the chart calls it.)
TEST_F(RecordSaveTest, WithoutTheAssumedNamesAFirstSaveAddsTheRecordAndASecondRewritesIt)
{
    build::StripAssumedNames(Db());
    const auto save = [this](const QString& operatingNum, const char* user, const char* phicCode) {
        QVariantList values(47, QString());
        values[1] = QStringLiteral("2600002B");
        values[3] = QLatin1String(user);
        values[29] = QStringLiteral("REF-1");
        values[30] = operatingNum;
        values[35] = QLatin1String(phicCode);
        Db().Call(QStringLiteral("STATION..sp_Save_ORDiagnosis"), values);
    };
    const QString sql = QStringLiteral("SELECT IDNUM, USERID, REFNUM, PHICCODE FROM STATION..tbORMasterFile");
    const auto rows = [&] {
        QStringList all;
        for (db::Recordset rs = Db().Open(sql); !rs.Eof(); rs.MoveNext())
            all << QStringList{rs.Text(0), rs.Text(1), rs.Text(2), rs.Text(3)}.join(u'|');
        return all;
    };
    save(QStringLiteral("0"), "SUPV", "47562");
    EXPECT_EQ(rows(), QStringList{"2600002B|SUPV|REF-1|47562"});
    save(Db().Open(QStringLiteral("SELECT MAX(OperatingNum) FROM STATION..tbORMasterFile")).Text(0), "NURSE2", "44970");
    EXPECT_EQ(rows(), QStringList{"2600002B|NURSE2|REF-1|44970"});
}

// A failure at the call or at the read-back (after the procedure wrote the row) leaves no record, the number
// "0" and the entries.
TEST_F(RecordSaveTest, AFailureAtTheCallOrTheReadBackLeavesNothingAndKeepsTheEntries)
{
    for (const char* fragment : {"sp_Save_ORDiagnosis", "SELECT TOP 1 OperatingNum"}) {
        SCOPED_TRACE(fragment);
        frmChart& chart = Filled();
        const int boxesBefore = int(BoxTexts().size());
        {
            FailingStatements failing(Db(), QLatin1String(fragment), FailingStatements::Transactions::Pass);
            EXPECT_FALSE(Save(chart));
            EXPECT_EQ(failing.Failures(), 1);
        }
        EXPECT_EQ(Operations(), 0);
        EXPECT_EQ(OperatingRoom().CurrentOperatingNum, QStringLiteral("0"));
        ASSERT_EQ(Ui().Boxes().size(), boxesBefore + 1);
        EXPECT_EQ(Ui().Boxes().last().title, QStringLiteral("Warning"));
        EXPECT_TRUE(Ui().Boxes().last().text.contains(FailingStatements::Text()));
        EXPECT_EQ(chart.txtProphylaxis->text(), QStringLiteral("CEFAZOLIN 1 G"));
        EXPECT_EQ(Db().TransactionLevel(), 0);
    }
}

// A column written after the call that fails costs that column only: at a site whose table lacks a column,
// and for a column whose update the server refuses, each shows its own error box, in the order written, and
// the rest of the record is saved: "Details of operation saved.". The next save rewrites the same record.
TEST_F(RecordSaveTest, AColumnTheServerRefusesShowsItsErrorAndTheRestIsSaved)
{
    Db().Execute(QStringLiteral("ALTER TABLE \"STATION..tbORMasterFile\" DROP COLUMN SpecificDesc"));
    frmChart& chart = Filled();
    for (int save = 1; save <= 2; ++save) {
        SCOPED_TRACE(save);
        const qsizetype boxesBefore = Ui().Boxes().size();
        chart.txtProphylaxis->setText(QStringLiteral("CEFAZOLIN %1 G").arg(save));
        bool saved = false;
        {
            FailingStatements failing(Db(), QStringLiteral("SET ClosingDate"), FailingStatements::Transactions::Pass);
            ScriptValidationAs(QStringLiteral("SUPV"), QStringLiteral("supv-code"));
            for (int box = 0; box < 3; ++box)
                Ui().Answer(ui::Button::Ok);
            saved = chart.SaveOperationChart();
            EXPECT_EQ(failing.Failures(), 1);
        }
        EXPECT_TRUE(saved);
        const QList<ui::BoxRecord> boxes = Ui().Boxes().mid(boxesBefore);
        ASSERT_EQ(boxes.size(), 3);
        for (int i : {0, 1}) {
            EXPECT_EQ(boxes[i].title, QStringLiteral("Notification"));
            EXPECT_TRUE(boxes[i].text.endsWith(QStringLiteral("Please notify your IT department."))) << boxes[i].text.toStdString();
        }
        EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("SpecificDesc"))) << boxes[0].text.toStdString();
        EXPECT_TRUE(boxes[1].text.contains(FailingStatements::Text())) << boxes[1].text.toStdString();
        EXPECT_EQ(boxes[2].text, QStringLiteral("Details of operation saved."));
        EXPECT_EQ(Operations(), 1);
        db::Recordset row = Stored();
        EXPECT_EQ(OperatingRoom().CurrentOperatingNum, row.Text(QStringLiteral("OperatingNum")));
        EXPECT_EQ(row.Text(QStringLiteral("Prophylaxis")), QStringLiteral("CEFAZOLIN %1 G").arg(save));
        EXPECT_EQ(row.Date(QStringLiteral("CuttingDate")).date(), chart.dtpCutDate->date());
        EXPECT_EQ(row.Text(QStringLiteral("SurgeonID1")), surgeon);
        EXPECT_EQ(Db().TransactionLevel(), 0);
    }
}

// A column whose update makes the server end the transaction itself (a full disk, here a trigger that rolls
// the transaction back) is no column to skip: the record's call and the columns before it went with the
// transaction, so the save fails whole, with the server's own reason, for a new record and for a saved one
// alike; nothing is stored and the window keeps its number and its entries.
TEST_F(RecordSaveTest, AColumnOverWhichTheServerEndsTheTransactionFailsTheSaveWhole)
{
    const auto row = [this] {
        QStringList cells;
        for (db::Recordset rs = Stored(); !rs.Eof(); rs.MoveNext())
            for (int i = 0; i < rs.FieldCount(); ++i)
                cells << rs.Text(i);
        return cells;
    };
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "a saved record" : "a new record");
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbORMasterFile"));
        frmChart& chart = Filled();
        if (saved) {
            ASSERT_TRUE(Save(chart));
        }
        const QString number = OperatingRoom().CurrentOperatingNum;
        const QStringList before = row();
        // Made from outside the program, whose statements never name a transaction's end. It stands at the
        // second column written after the call, so the call and the first column are in the transaction.
        {
            QSqlDatabase outside = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("trigger-maker"));
            outside.setDatabaseName(HospitalPath());
            ASSERT_TRUE(outside.open());
            QSqlQuery make(outside);
            ASSERT_TRUE(make.exec(QStringLiteral("CREATE TRIGGER diskFull BEFORE UPDATE OF OperationDateEnd ON \"STATION..tbORMasterFile\" "
                                                 "BEGIN SELECT RAISE(ROLLBACK, 'The disk is full.'); END")))
                << make.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("trigger-maker"));
        chart.txtProphylaxis->setText(QStringLiteral("NONE GIVEN"));
        const qsizetype boxesBefore = Ui().Boxes().size();
        EXPECT_FALSE(Save(chart));
        Db().Execute(QStringLiteral("DROP TRIGGER diskFull"));

        const QList<ui::BoxRecord> boxes = Ui().Boxes().mid(boxesBefore);
        ASSERT_EQ(boxes.size(), 1) << BoxTexts().join(u'|').toStdString();
        EXPECT_EQ(boxes[0].title, QStringLiteral("Warning"));
        EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("The operation record was not saved."))) << boxes[0].text.toStdString();
        EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("The disk is full."))) << boxes[0].text.toStdString();
        EXPECT_EQ(row(), before);
        EXPECT_EQ(OperatingRoom().CurrentOperatingNum, number);
        EXPECT_EQ(chart.txtProphylaxis->text(), QStringLiteral("NONE GIVEN"));
        EXPECT_EQ(Db().TransactionLevel(), 0);
        EXPECT_FALSE(Db().TransactionEnded());
    }
}

// A date the server reads as none, given to the save by a caller other than the chart's pickers, is refused
// with the server's message. Among the procedure's values it keeps nothing of the record; in a typed date
// column written after the call it costs that column only, and the rest of the record is committed.
TEST_F(RecordSaveTest, ADateTheServerCannotReadIsRefusedWithTheServersMessage)
{
    const QString refused = QStringLiteral("Conversion failed when converting date and/or time from character string.");
    struct Case {
        int value;             // the procedure's value (1-based), or 0 for an update column
        const char* column;    // the update column, for value 0
        const char* written;
    };
    const Case cases[] = {{14, nullptr, "13/45/2026"}, {14, nullptr, "garbage"}, {15, nullptr, "31:99:00 AM"},
                          {0, "OperationDateEnd", "13/45/2026"}, {0, "CuttingDate", "garbage"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column ? c.column : "value ") + std::to_string(c.value) + " := " + c.written);
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbORMasterFile"));
        frmChart& chart = Filled();
        operating_room::OperationRecord record = chart.Record();
        if (c.value > 0)
            record.values[c.value - 1] = QString::fromLatin1(c.written);
        for (auto& update : record.updates)
            if (c.column && update.first == QLatin1String(c.column))
                update.second = QString::fromLatin1(c.written);
        if (c.value > 0) {
            try {
                operating_room::SaveOperationRecord(Db(), record);
                ADD_FAILURE() << "saved";
            } catch (const db::DbError& e) {
                EXPECT_EQ(e.ServerText(), refused);
            }
            EXPECT_EQ(Operations(), 0);
        } else {
            const operating_room::SavedRecord saved = operating_room::SaveOperationRecord(Db(), record);
            ASSERT_EQ(saved.refused.size(), 1);
            EXPECT_EQ(saved.refused[0].column, QLatin1String(c.column));
            EXPECT_EQ(saved.refused[0].error, refused);
            EXPECT_EQ(Operations(), 1);
            db::Recordset row = Stored();
            EXPECT_EQ(row.Text(QLatin1String(c.column)), QString());
            EXPECT_EQ(row.Text(QStringLiteral("Prophylaxis")), QStringLiteral("CEFAZOLIN 1 G"));
            EXPECT_EQ(row.Date(QStringLiteral("AnesthesiaDate")).date(), chart.dtpAnesDate->date());
        }
        EXPECT_EQ(Db().TransactionLevel(), 0);
    }
    // The chart's own pickers always give a date the server reads.
    Db().Execute(QStringLiteral("DELETE FROM STATION..tbORMasterFile"));
    ASSERT_TRUE(Save(Filled()));
    EXPECT_EQ(Operations(), 1);
}

// A new record the read-back cannot find (another user's number in the row) is not saved at all.
TEST_F(RecordSaveTest, ANewRecordThatCannotBeReadBackIsRolledBack)
{
    frmChart& chart = Filled();
    Db().Execute(QStringLiteral("CREATE TRIGGER lostUser AFTER INSERT ON \"STATION..tbORMasterFile\" BEGIN "
                                "UPDATE \"STATION..tbORMasterFile\" SET USERID = 'SOMEONE' WHERE OperatingNum = NEW.OperatingNum; END"));
    EXPECT_FALSE(Save(chart));
    EXPECT_EQ(Operations(), 0);
    EXPECT_EQ(OperatingRoom().CurrentOperatingNum, QStringLiteral("0"));
    EXPECT_TRUE(BoxTexts().last().contains(QStringLiteral("could not be found after it was written")));
}

// The right tested is the validated user's: a logged-in user with "36" does not lend it.
TEST_F(RecordSaveTest, AValidatedUserWithoutTheSaveRightIsRefused)
{
    GrantRights(TestUser(), QStringLiteral("|36"));
    AddUser(QStringLiteral("NORIGHT"), QStringLiteral("TAN"), QStringLiteral("LEO"), QString(), QStringLiteral("nr-code"));
    frmChart& chart = Filled();
    EXPECT_FALSE(Save(chart, QStringLiteral("NORIGHT"), QStringLiteral("nr-code")));
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Sorry, you don't have access to save clinical operation."));
    EXPECT_EQ(Operations(), 0);
}

// Giving up the validation asks once per closing; No ends the save without a word more.
TEST_F(RecordSaveTest, AClosedValidationAsksAndNoEndsTheSave)
{
    frmChart& chart = Filled();
    ScriptValidation(false);
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(false);
    Ui().Answer(ui::Button::No);
    EXPECT_FALSE(chart.SaveOperationChart());
    EXPECT_EQ(BoxTexts(), QStringList(2, QStringLiteral("Are you sure you want to save this operating procedure details?\r\n"
                                                        "Entered operating procedure details  will not be saved! ")));
    EXPECT_EQ(Operations(), 0);
}

// A refused check shows its message and its tab, and asks nobody to sign in.
TEST_F(RecordSaveTest, ARefusedCheckShowsItsTabAndAsksForNoValidation)
{
    frmChart& chart = Filled();
    chart.txtPhicCode->clear();
    Ui().Answer(ui::Button::Ok);
    EXPECT_FALSE(chart.SaveOperationChart());
    EXPECT_EQ(BoxTexts(), QStringList({"Can't save blank PHIC Code and RVS. Please enter RVS."}));
    EXPECT_EQ(chart.SSTab2->currentIndex(), 1);
    EXPECT_TRUE(Ui().ModalsRun().isEmpty());
}

// A saved record reset at another workstation since the chart opened refuses the save and keeps the entries.
TEST_F(RecordSaveTest, ARecordResetOrRewrittenAtAnotherWorkstationRefusesTheSave)
{
    for (const bool reset : {true, false}) {
        SCOPED_TRACE(reset ? "reset" : "rewritten");
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbORMasterFile"));
        OperatingRoom().CurrentOperatingNum = AddOperation();
        frmChart& chart = Filled();
        auto second = OpenSecondWorkstation();
        if (reset)
            second->Execute(QStringLiteral("DELETE STATION..tbORMasterFile"));
        else
            second->Execute(QStringLiteral("UPDATE STATION..tbORMasterFile SET Remarks = 'CHANGED ELSEWHERE'"));
        EXPECT_FALSE(Save(chart));
        EXPECT_EQ(Ui().Boxes().last().title, QStringLiteral("Warning"));
        EXPECT_EQ(Operations(), reset ? 0 : 1);
        EXPECT_EQ(chart.txtRemarks->text(), QStringLiteral("patient`s consent on file"));
    }
}

// (file, workstation, visit): says "ready", waits, saves a new record of the visit and says its number.
int SaveNewOperation(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false, server::IfMissing::Refuse);
    operating_room::OperationRecord record;
    for (int i = 0; i < 47; ++i)
        record.values << QString();
    record.values[1] = args.value(2);
    record.values[3] = args.value(1);
    record.values[35] = QStringLiteral("44950");
    record.operatingNum = QStringLiteral("0");
    record.updates = {{QStringLiteral("ProphyLaxis"), args.value(1)}};
    if (!SayReadyAndWaitForGo())
        return 2;
    Say(QStringLiteral("saved ") + operating_room::SaveOperationRecord(*conn, record).operatingNum);
    return 0;
}
const ChildRoutineRegistration kSaveNewOperation("save-new-operation", SaveNewOperation);

// Two workstations saving new operations of one visit at once: two records, each read back by its own
// workstation and carrying its own columns.
TEST_F(RecordSaveTest, TwoWorkstationsSavingAtOnceEachGetTheirOwnRecord)
{
    auto first = StartChild("save-new-operation", {HospitalPath(), "NURSE-A", idNum});
    auto second = StartChild("save-new-operation", {HospitalPath(), "NURSE-B", idNum});
    ASSERT_TRUE(GoTogether({first.get(), second.get()}));
    const QString a = FinishChild(*first).value(0);
    const QString b = FinishChild(*second).value(0);
    ASSERT_TRUE(a.startsWith("saved ")) << a.toStdString();
    ASSERT_TRUE(b.startsWith("saved ")) << b.toStdString();
    EXPECT_NE(a, b);
    for (const auto& [user, said] : {std::pair{"NURSE-A", a}, std::pair{"NURSE-B", b}}) {
        db::Recordset row = Db().Open(QStringLiteral("SELECT USERID, Prophylaxis FROM STATION..tbORMasterFile WHERE OperatingNum = ?"),
                                      {said.mid(6).toLongLong()});
        EXPECT_EQ(row.Text(0), QLatin1String(user));
        EXPECT_EQ(row.Text(1), QLatin1String(user));
    }
}

}  // namespace
