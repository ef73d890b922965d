// The fluid intake and output sheet: the day's load, the column saves, and the two prints.
#include <QDateEdit>
#include <QDir>

#include "bedside/inquiry/FluidSave.h"
#include "bedside/SaveRefused.h"
#include "bedside/inquiry/frmFluid.h"
#include "platform/reports/Report.h"
#include "session/core/DamagedText.h"
#include "tests/bedside/BedsideFixture.h"
#include "tests/support/FailingStatements.h"

namespace {

const QString kToday = QStringLiteral("12/14/2026");
const QString kYesterday = QStringLiteral("12/13/2026");

}  // namespace

class FluidTest : public BedsideTest {
protected:
    void SetUp() override
    {
        BedsideTest::SetUp();
        visit_ = build::AddErVisit(Db());
        AddRow(kYesterday, "0", {"240", "500", "740", "350", "0", "50", "400"});
        AddRow(kYesterday, "3", {"360", "1500", "1860", "1100", "30", "50", "1180"});
        AddRow(kToday, "1", {"100", "", "100", "", "", "", ""});
        AddRow(kToday, "1", {"120", "O'NEIL DRIP", "620", "300", "20", "0", "320"});  // a later row overwrites
    }

    void TearDown() override
    {
        frmFluid::Unload();
        BedsideTest::TearDown();
    }

    void AddRow(const QString& day, const char* shift, const QStringList& texts)
    {
        QVariantMap row{{"IDNum", visit_}, {"DateEntered", day}, {"Shift", shift}, {"NurseID", "OTHER"}};
        const QStringList columns = {"Oral", "Parenteral", "InputTotal", "Urine", "Drainage", "Others", "OutputTotal"};
        for (int i = 0; i < 7; ++i)
            row.insert(columns[i], texts[i]);
        InsertRow("STATION..tbNurseFluid", row);
    }

    frmFluid& Open()
    {
        frmFluid& w = frmFluid::Instance();
        w.lblID->setText(visit_);
        w.lblPatient->setText(QStringLiteral("SANTOS, JUAN REYES"));
        w.Form_Load();
        return w;
    }

    QStringList Column(frmFluid& w, int column)
    {
        QStringList texts;
        for (QLineEdit* box : w.ColumnBoxes(column))
            texts << box->text();
        return texts;
    }

    // The stored rows of the visit's day, "shift:texts|...|user".
    QStringList Stored(const QString& day)
    {
        QStringList rows;
        for (db::Recordset rs = Db().Open(QStringLiteral("SELECT Shift, Oral, Parenteral, InputTotal, Urine, Drainage, Others, OutputTotal, NurseID "
                                                         "FROM STATION..tbNurseFluid WHERE IDNum = ? AND DateEntered = ? ORDER BY Shift"),
                                          {visit_, day});
             !rs.Eof(); rs.MoveNext()) {
            QStringList values;
            for (int i = 1; i < rs.FieldCount(); ++i)
                values << rs.Text(i);
            rows << rs.Text(0) + u':' + values.join(u'|');
        }
        return rows;
    }

    QString visit_;
};

// A change of day with a shift's value typed and not saved asks first: No keeps the day and the typing,
// Yes shows the other day's rows. With nothing typed the day changes without a question.
TEST_F(FluidTest, TheSheetOpensOnTheServersDayAndAChangeOfDayAsksBeforeDroppingWhatWasTyped)
{
    frmFluid& w = Open();
    EXPECT_EQ(w.DayText(), kToday);
    EXPECT_EQ(Column(w, 1), QStringList({"120", "O'NEIL DRIP", "620", "300", "20", "0", "320"}));
    EXPECT_EQ(Column(w, 0), QStringList(7, QString()));
    w.txtOral[2]->setText(QStringLiteral("TYPED"));

    Ui().Answer(ui::Button::No);
    w.dtpDate->setDate(QDate(2026, 12, 13));
    EXPECT_EQ(BoxTexts(), QStringList{"The values typed and not saved will be lost. Are you sure you want to change the date?"});
    EXPECT_EQ(w.DayText(), kToday);
    EXPECT_EQ(w.txtOral[2]->text(), QStringLiteral("TYPED"));
    EXPECT_EQ(Column(w, 1), QStringList({"120", "O'NEIL DRIP", "620", "300", "20", "0", "320"}));

    Ui().Answer(ui::Button::Yes);
    w.dtpDate->setDate(QDate(2026, 12, 13));
    EXPECT_EQ(BoxTexts().size(), 2);
    EXPECT_EQ(Column(w, 0), QStringList({"240", "500", "740", "350", "0", "50", "400"}));
    EXPECT_EQ(Column(w, 3), QStringList({"360", "1500", "1860", "1100", "30", "50", "1180"}));
    EXPECT_EQ(Column(w, 1), QStringList(7, QString()));
    EXPECT_EQ(w.txtOral[2]->text(), QString());
    w.dtpDate->setDate(QDate(2026, 12, 12));
    for (int column = 0; column < frmFluid::kColumns; ++column)
        EXPECT_EQ(Column(w, column), QStringList(7, QString()));
    EXPECT_EQ(BoxTexts().size(), 2);
}

TEST_F(FluidTest, ASavedColumnReplacesItsOneRowAndTheTotalLeavesTheShiftsAlone)
{
    frmFluid& w = Open();
    w.txtOral[1]->setText(QStringLiteral("150"));
    w.txtOthers[1]->setText(QStringLiteral("PATIENT'S VOMITUS 50"));
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    w.cmdSave_Click(1);
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Record updated."));
    w.txtOral[1]->setText(QStringLiteral("180"));
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    w.cmdSave_Click(1);
    // The total is typed, never summed: saving it writes Shift "3" beside the shift's row.
    w.txtInputTotal[3]->setText(QStringLiteral("999"));
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    w.cmdSave_Click(3);
    EXPECT_EQ(Stored(kToday), QStringList({"1:180|O'NEIL DRIP|620|300|20|PATIENT'S VOMITUS 50|320|ERTEST", "3:||999|||||ERTEST"}));
    EXPECT_EQ(Stored(kYesterday).size(), 2);
    EXPECT_TRUE(frmFluid::Loaded());
    EXPECT_EQ(w.txtOral[1]->text(), QStringLiteral("180"));
}

TEST_F(FluidTest, WithoutAValidatedUserTheSaveAsksToTryAgainAndNoWritesNothing)
{
    frmFluid& w = Open();
    w.txtOral[0]->setText(QStringLiteral("50"));
    ScriptValidation(false);
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(false);
    Ui().Answer(ui::Button::No);
    w.cmdSave_Click(0);
    EXPECT_EQ(BoxTexts(), QStringList(2, QStringLiteral("Invalid user information. \r\nDo you really want to save this transaction?")));
    EXPECT_EQ(Stored(kToday).size(), 2);
}

TEST_F(FluidTest, AFailedInsertOrAnotherWorkstationsSaveKeepsTheStoredRow)
{
    frmFluid& w = Open();
    const QStringList before = Stored(kToday);
    w.txtOral[1]->setText(QStringLiteral("999"));
    {
        FailingStatements failing(Db(), QStringLiteral("INSERT INTO STATION..tbNurseFluid"), FailingStatements::Transactions::Pass);
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        w.cmdSave_Click(1);
        EXPECT_EQ(failing.Failures(), 1);
    }
    EXPECT_EQ(Stored(kToday), before);
    EXPECT_TRUE(BoxTexts().last().startsWith(FailingStatements::Text()));

    auto other = OpenSecondWorkstation();
    bedside::SaveFluidColumn(*other, {visit_, kToday, 1, QStringList(7, QStringLiteral("1")), bedside::StoredFluidColumn(*other, visit_, kToday, 1),
                                      QStringLiteral("OTHER")});
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    w.cmdSave_Click(1);
    EXPECT_EQ(Ui().Boxes().last().title, QStringLiteral("Warning"));
    EXPECT_EQ(BoxTexts().last(), bedside::ChangedElsewhere(QStringLiteral("fluid intake and output of this shift")));
    EXPECT_EQ(w.txtOral[1]->text(), QStringLiteral("999"));
    EXPECT_TRUE(Stored(kToday).contains(QStringLiteral("1:1|1|1|1|1|1|1|OTHER")));
}

// Each box of a column holding more than its column keeps, or a damaged character, is named with what is
// wrong before the user is asked to sign, and nothing of the column is written.
TEST_F(FluidTest, ABoxTheServerCannotKeepIsNamedBeforeAnythingIsAskedOrWritten)
{
    frmFluid& w = Open();
    const QStringList before = Stored(kToday);
    const char* const captions[] = {"Oral", "Parenteral", "Intake Total", "Urine", "Drainage", "Others", "Output Total"};
    const QStringList columns = {"Oral", "Parenteral", "InputTotal", "Urine", "Drainage", "Others", "OutputTotal"};
    for (int i = 0; i < 7; ++i) {
        const QString caption = QLatin1String(captions[i]);
        const int limit = Db().Open(QStringLiteral("SELECT COL_LENGTH('STATION..tbNurseFluid', ?)"), {columns[i]}).Int(0);
        const QString damaged = QStringLiteral("DRIP ") + QChar(0xD83D);
        const struct {
            QString typed;
            QString said;
        } cases[] = {
            {QString(limit + 250, u'9'), caption + QStringLiteral(": at most %1 characters.").arg(limit)},
            {damaged, session::DamagedTextRefusal({{QStringLiteral("the ") + caption.toLower(), damaged}})},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(caption.toStdString() + " " + c.said.left(40).toStdString());
            QLineEdit* box = w.ColumnBoxes(1)[i];
            const QString kept = box->text();
            box->setText(c.typed);
            const qsizetype boxes = BoxTexts().size();
            Ui().Answer(ui::Button::Ok);
            w.cmdSave_Click(1);
            ASSERT_EQ(BoxTexts().size(), boxes + 1);
            EXPECT_EQ(BoxTexts().last(), c.said);
            EXPECT_EQ(box->text(), c.typed);
            box->setText(kept);
        }
    }
    EXPECT_EQ(Stored(kToday), before);
}

TEST_F(FluidTest, AStoredShiftOutsideTheSheetStopsTheLoadAtThatRow)
{
    AddRow(kToday, "7", {"X", "", "", "", "", "", ""});
    AddRow(kToday, "0", {"LATE", "", "", "", "", "", ""});
    Ui().Answer(ui::Button::Ok);
    frmFluid& w = Open();
    EXPECT_EQ(w.txtOral[1]->text(), QStringLiteral("120"));
    EXPECT_EQ(w.txtOral[0]->text(), QString());
    EXPECT_TRUE(BoxTexts().last().endsWith(QStringLiteral("Please notify your IT department.")));
}

TEST_F(FluidTest, PrintAndPrintAllHandTheDayOrAllToTheSheetAndCloseTheWindow)
{
    for (int button : {1, 2}) {
        SCOPED_TRACE(button);
        frmFluid& w = Open();
        w.dtpDate->setDate(QDate(2026, 12, 13));
        // A value typed and not saved would be neither printed nor kept: No keeps the window as it is.
        w.txtUrine[0]->setText(QStringLiteral("420"));
        const qsizetype printed = Reports().Openings().size();
        Ui().Answer(ui::Button::No);
        w.Command1_Click(button);
        ASSERT_FALSE(BoxTexts().isEmpty()) << "printed without a question";
        EXPECT_EQ(BoxTexts().last(),
                  "The values typed and not saved will not be printed and will be lost. Are you sure you want to print?");
        EXPECT_EQ(Reports().Openings().size(), printed);
        EXPECT_EQ(w.txtUrine[0]->text(), QStringLiteral("420"));
        Ui().Answer(ui::Button::Yes);
        w.Command1_Click(button);
        const reports::Opening& opening = Reports().Openings().last();
        EXPECT_TRUE(opening.name.endsWith(QStringLiteral("FluidInOut.RPT")));
        EXPECT_EQ(opening.values, QVariantList({visit_, button == 1 ? kYesterday : QStringLiteral("ALL"), QStringLiteral("SANTOS, JUAN REYES")}));
        EXPECT_EQ(opening.caption, QStringLiteral("Fluid Intake and Output Sheet"));
        EXPECT_EQ(opening.zoom, 125);
        EXPECT_FALSE(w.isVisible());
        frmFluid::Unload();
    }
    // What the sheet prints: the day's rows, or every day of the visit.
    const auto text = [&](const QString& day) {
        auto sheet = reports::Report::Open(ProgramFolder() + QStringLiteral("/Reports/FluidInOut.RPT"), Db());
        sheet->SetParameterValues({visit_, day, QStringLiteral("SANTOS, JUAN REYES")});
        const QString pdf = QDir(ProgramFolder()).filePath(QStringLiteral("fluid.pdf"));
        sheet->WritePdf(pdf);
        return PdfText(pdf);
    };
    const QString one = text(kYesterday);
    EXPECT_TRUE(one.contains(QStringLiteral("SANTOS, JUAN REYES")));
    EXPECT_TRUE(one.contains(QStringLiteral("1860")));
    EXPECT_FALSE(one.contains(QStringLiteral("O'NEIL DRIP")));
    const QString all = text(QStringLiteral("ALL"));
    EXPECT_TRUE(all.contains(QStringLiteral("1860")));
    EXPECT_TRUE(all.contains(QStringLiteral("O'NEIL DRIP")));
}
