// The professional-fee grids of the order window: filled from the saved order or from the admission's and
// the visit's doctors, doctors and amounts entered, the case-rate minimums, the missing fee and Reset.
#include <QHeaderView>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include "tests/support/Keys.h"

#include "components/codes/CodeFinder.h"
#include "tests/discharge_order/CaseRateWindowFixture.h"
#include "tests/support/Builders.h"
#include "tests/support/FailingStatements.h"

using discharge_order::FeeGridKind;

namespace {

class FeeGridTest : public CaseRateWindowTest {
protected:
    void SetUp() override
    {
        CaseRateWindowTest::SetUp();
        auto search = std::make_shared<CodeFinder::clsCodeSearch>();
        search->Connection = &Db();
        session::App().components.CodeSearch = search;
        for (const auto& [code, last] : {std::pair{"D101", "REYES"}, std::pair{"D102", "LIM"}, std::pair{"D103", "CRUZ"},
                                         std::pair{"D104", "TAN"}, std::pair{"D105", "GO"}, std::pair{"D106", "SY"}})
            build::AddDoctor(Db(), {.DoctorID = code, .LastName = last, .FirstName = "ANA", .MiddleName = "B"});
    }
    // An admission row under the visit's number naming its doctors.
    void Admit(const QVariantMap& doctors) { build::AddAdmission(Db(), {.IdNum = idNum, .patient = doctors}); }
    // A grid's rows as "code|name|amount".
    static QStringList GridRows(const QTableWidget& grid)
    {
        QStringList rows;
        for (int row = 0; row < grid.rowCount(); ++row) {
            const auto cell = [&](int column) { return grid.item(row, column) ? grid.item(row, column)->text() : QString(); };
            rows << cell(0) + u'|' + cell(1) + u'|' + cell(2);
        }
        return rows;
    }
    void SaveFee(const QString& code, const QString& name, int pf, int order, const QString& caseType)
    {
        Db().Execute("INSERT INTO STATION..tbNurseProfFees (IDNUM, DOCTORID, DOCTORNAME, PF, ORDERNUMBER, CASETYPE) VALUES (?, ?, ?, ?, ?, ?)",
                     {idNum, code, name, pf, order, caseType});
    }
    // Types into the grid's editor over (row, column) and presses Enter.
    void Enter(FeeGridKind kind, int row, int column, const QString& text)
    {
        QTableWidget& grid = W().FeeGrid(kind);
        if (grid.rowCount() <= row)
            grid.setRowCount(row + 1);
        grid.setCurrentCell(row, column);
        W().FeeEditor(kind).setText(text);
        W().EnterDoctor(Qt::Key_Return, kind);
    }
    QColor TextColour(const QTableWidget& grid, int row) const { return grid.item(row, 0)->foreground().color(); }
};

// Saved rows fill the grids by case type, and then neither the admission nor the visit adds a doctor;
// with the case-rate grids hidden the main grid takes every row in order.
TEST_F(FeeGridTest, SavedRowsFillTheGridsByCaseType)
{
    Admit({{"AttendingDr1", "D101"}});
    SaveFee("D102", "LIM, ANA", 4500, 1, "1");
    SaveFee("0", "DR. TYPED", 0, 2, "1");
    const struct {
        bool hide;
        QStringList others, caseRate1, caseRate2;
    } cases[] = {
        {false, {"||"}, {"D102|LIM, ANA|4,500", "0|DR. TYPED|0"}, {"||"}},
        {true, {"D102|LIM, ANA|4,500", "0|DR. TYPED|0"}, {"||"}, {"||"}},
    };
    for (const auto& c : cases) {
        SetSwitch("HideCaseRateOptions", c.hide ? "1" : "0");
        Open();
        EXPECT_EQ(GridRows(*W().mshflxPF), c.others) << c.hide;
        EXPECT_EQ(GridRows(*W().flxCaseRate1Dr), c.caseRate1) << c.hide;
        EXPECT_EQ(GridRows(*W().flxCaseRate2Dr), c.caseRate2) << c.hide;
    }
}

// Without saved rows: the first attending doctor is the Case Rate 1 doctor, the others, the admitting and
// the referring doctor and then the visit's doctors join the main grid once each; the attending doctor
// of the chart shows in blue as the physician.
TEST_F(FeeGridTest, AdmissionAndVisitDoctorsEachListedOnce)
{
    Admit({{"AttendingDr1", "D101"}, {"AttendingDr2", "D102"}, {"AttendingDr3", "D104"}, {"AttendingDr5", "D103"},
           {"AdmittingDr", "D101"}, {"ReferringDr", "D105"}});
    Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET DoctorID1 = 'D106', DoctorID2 = 'D102' WHERE IDNum = ?", {idNum});
    stay.AttendingDoctorCode = "D102";
    const struct {
        bool hide;
        const char* site;
        QStringList others, caseRate1;
    } cases[] = {
        {false, "ABC", {"D102|LIM, ANA B|", "D103|CRUZ, ANA B|", "D105|GO, ANA B|", "D106|SY, ANA B|"}, {"D101|REYES, ANA B|"}},
        {true, "ABC", {"D101|REYES, ANA B|", "D102|LIM, ANA B|", "D103|CRUZ, ANA B|", "D105|GO, ANA B|", "D106|SY, ANA B|"}, {"||"}},
        // The visit's own doctors are not added at that site.
        {false, "BRLO", {"D102|LIM, ANA B|", "D103|CRUZ, ANA B|", "D105|GO, ANA B|"}, {"D101|REYES, ANA B|"}},
    };
    for (const auto& c : cases) {
        SetSwitch("HideCaseRateOptions", c.hide ? "1" : "0");
        session::App().site.SiteCode = c.site;
        Open();
        EXPECT_EQ(GridRows(*W().mshflxPF), c.others) << c.site << c.hide;
        EXPECT_EQ(GridRows(*W().flxCaseRate1Dr), c.caseRate1) << c.site << c.hide;
        const int physician = c.hide ? 1 : 0;
        EXPECT_EQ(TextColour(*W().mshflxPF, physician), QColor(Qt::blue));
        EXPECT_EQ(W().mshflxPF->item(physician, 3)->text(), "PHYSICIAN");
    }
}

// The admission's doctor columns read are the ones the site's switches name at each opening, whichever
// set the opening before it read: the third and fourth attending doctors only where the site keeps them,
// the sixth on only where more than five are taken.
TEST_F(FeeGridTest, TheAdmissionsDoctorColumnsFollowTheSwitchesFromOneOpeningToTheNext)
{
    SetSwitch("HideCaseRateOptions", "1");
    Admit({{"AttendingDr1", "D101"}, {"AttendingDr3", "D102"}, {"AttendingDr5", "D103"}, {"AttendingDr6", "D104"}});
    const struct {
        const char* moreThanFive;
        const char* has3rd4th;
        QStringList others;
    } cases[] = {
        {"0", "0", {"D101|REYES, ANA B|", "D103|CRUZ, ANA B|", "D104|TAN, ANA B|"}},
        {"0", "1", {"D101|REYES, ANA B|", "D102|LIM, ANA B|", "D103|CRUZ, ANA B|"}},
        {"1", "1", {"D101|REYES, ANA B|", "D102|LIM, ANA B|", "D103|CRUZ, ANA B|", "D104|TAN, ANA B|"}},
        {"0", "0", {"D101|REYES, ANA B|", "D103|CRUZ, ANA B|", "D104|TAN, ANA B|"}},
    };
    for (const auto& c : cases) {
        SetSwitch("NurseHBPSMoreThan5Dr", c.moreThanFive);
        SetSwitch("NurseHas3rd4thDxFields", c.has3rd4th);
        Open();
        EXPECT_EQ(GridRows(*W().mshflxPF), c.others) << c.moreThanFive << c.has3rd4th;
    }
}

// The fee grids' headings read whole ("Doctor's ID", not "octor's II").
TEST_F(FeeGridTest, HeadingsReadWhole)
{
    Open();
    for (QTableWidget* grid : {W().mshflxPF, W().flxCaseRate1Dr, W().flxCaseRate2Dr}) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            if (!grid->isColumnHidden(column) && grid->columnWidth(column) > 0) {
                EXPECT_GE(grid->columnWidth(column), grid->horizontalHeader()->sectionSizeHint(column))
                    << grid->objectName().toStdString() << " " << column;
            }
        }
    }
}

// A list longer than thirty doctors grows: no doctor is written over another.
TEST_F(FeeGridTest, LongListGrowsWithoutOverwriting)
{
    SetSwitch("HideCaseRateOptions", "1");
    Open();
    for (int i = 1; i <= 33; ++i)
        W().AddPhysicianRow(QStringLiteral("X%1").arg(i), QStringLiteral("DOCTOR %1").arg(i), FeeGridKind::Others);
    ASSERT_EQ(W().mshflxPF->rowCount(), 33);
    EXPECT_EQ(W().mshflxPF->item(30, 0)->text(), "X31");
    EXPECT_EQ(W().mshflxPF->item(32, 0)->text(), "X33");
}

// The code column: "0" opens the name, an unknown code empties the row, a listed doctor is refused, a
// found doctor is named, coloured and the amount is next.
TEST_F(FeeGridTest, EnteringADoctorCode)
{
    stay.AttendingDoctorCode = "D102";
    const struct {
        const char* typed;
        QString row;
        int column;
        QStringList messages;
        QColor colour;
    } cases[] = {
        {"0", "0||", 1, {}, QColor()},
        {"ZZZ", "||", 0, {"You have entered an invalid doctor code."}, QColor()},
        {"d101", "D101|OLD|", 0, {"Name of doctor already exists. Please double-check the list."}, QColor()},
        {"D102", "D102|LIM, ANA B|", 2, {}, QColor(Qt::blue)},
        {"D103", "D103|CRUZ, ANA B|", 2, {}, QColor(Qt::black)},
    };
    for (const auto& c : cases) {
        Open();
        W().mshflxPF->setRowCount(2);
        Put(*W().mshflxPF, 0, 0, "D101");
        Put(*W().mshflxPF, 1, 0, c.row.startsWith("D101") ? "D101" : "");
        Put(*W().mshflxPF, 1, 1, c.row.startsWith("D101") ? "OLD" : "");
        // The duplicate case types over a copy of the first row's code.
        if (!c.messages.isEmpty())
            Ui().Answer(ui::Button::Ok);
        Enter(FeeGridKind::Others, 1, 0, QString::fromLatin1(c.typed));
        EXPECT_EQ(GridRows(*W().mshflxPF).value(1), c.row) << c.typed;
        EXPECT_EQ(W().mshflxPF->currentColumn(), c.column) << c.typed;
        EXPECT_EQ(Shown(), c.messages) << c.typed;
        if (c.colour.isValid()) {
            EXPECT_EQ(TextColour(*W().mshflxPF, 1), c.colour) << c.typed;
        }
    }
}

// A case-rate doctor's amount: below the tagged diagnosis's professional fee it is refused and emptied,
// equal passes; with several doctors per case rate any amount is taken and the entry moves on.
TEST_F(FeeGridTest, CaseRateAmountsKeepTheirMinimum)
{
    const struct {
        bool multiple;
        const char* typed;
        QString amount;
        QStringList messages;
    } cases[] = {
        {false, "4499", "", {"The total amount for 'Case Rate 1 Doctor' must not be less than 4,500."}},
        {false, "4500", "4,500", {}},
        {true, "100", "100", {}},
    };
    for (const auto& c : cases) {
        session::DischargeOrder().MultipleDxNurseCaseRate = c.multiple;
        Open();
        W().CaseRate1MinimumPF = 4500;
        Doctor(*W().flxCaseRate1Dr, 0, "D101", "REYES, ANA B", "");
        if (!c.messages.isEmpty())
            Ui().Answer(ui::Button::Ok);
        Enter(FeeGridKind::CaseRate1, 0, 2, QString::fromLatin1(c.typed));
        EXPECT_EQ(W().flxCaseRate1Dr->item(0, 2)->text(), c.amount) << c.typed;
        EXPECT_EQ(Shown(), c.messages) << c.typed;
        // One doctor per case rate: the editor goes away; several: the next row's code waits.
        EXPECT_EQ(W().txtCase1Dr->isVisibleTo(W().flxCaseRate1Dr), c.multiple && !c.amount.isEmpty()) << c.typed;
        if (c.multiple) {
            EXPECT_EQ(W().flxCaseRate1Dr->currentRow(), 1);
        }
    }
}

// The user's hand on a fee grid, in a window on screen: a click on a cell, keys into whatever has the focus.
void ClickCell(QTableWidget& grid, int row, int column)
{
    // The cell's left edge: the amount column stands cut off at the grid's right edge.
    const QPoint at = grid.visualRect(grid.model()->index(row, column)).topLeft() + QPoint(8, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &release);
    // A moment after a click the grid brings the clicked cell into view; the test does it at once.
    grid.scrollTo(grid.currentIndex());
}
void TypeIntoFocus(const QString& text)
{
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    Type(*QApplication::focusWidget(), text);
}
void EnterIntoFocus()
{
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    Press(*QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
}

// The case-rate doctor's fee, typed where the user sees the box: a click on the amount of a named doctor,
// or Enter on the doctor's code, puts the box on the amount, though the column stands cut off at the
// grid's edge; the fee typed there is the doctor's fee and the doctor stays.
TEST_F(FeeGridTest, TheCaseRateDoctorsFeeIsTypedIntoTheAmount)
{
    Admit({{"AttendingDr1", "D101"}});
    stay.AttendingDoctorCode = "D101";
    const struct {
        const char* how;
        bool rowEmptied;  // the doctor typed again into an emptied row
    } cases[] = {{"a click on the amount", false}, {"Enter on the code", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Open();
        W().show();
        W().activateWindow();
        QApplication::processEvents();
        // Pneumonia tagged first case rate from the diagnoses' menu: the doctors' share is 4,500.
        Code(0, "J18.9", "PNEUMONIA, MODERATE RISK", "10,500", "4,500");
        W().mshflxICD->setCurrentCell(0, 1);
        W().CaseRateMenuChoice = 0;
        W().ActOnMenuChoice();
        QTableWidget& grid = *W().flxCaseRate1Dr;
        ASSERT_EQ(GridRows(grid), QStringList{"D101|REYES, ANA B|"});
        // Narrower than the doctor's code, the name's heading and the amount together (the name gives way
        // to the amount only down to its heading): the amount stands cut off.
        grid.setFixedWidth(200);
        QApplication::processEvents();
        ASSERT_GT(grid.visualRect(grid.model()->index(0, 2)).right(), grid.viewport()->width()) << "the amount stands cut off";
        if (c.rowEmptied) {
            Doctor(grid, 0, "", "", "");
            ClickCell(grid, 0, 0);
            TypeIntoFocus("d101");
            EnterIntoFocus();
        } else {
            ClickCell(grid, 0, 2);
        }
        EXPECT_EQ(grid.currentColumn(), 2);
        EXPECT_TRUE(W().txtCase1Dr->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), W().txtCase1Dr);
        TypeIntoFocus("4500");
        EXPECT_EQ(GridRows(grid), QStringList{"D101|REYES, ANA B|4,500"});
        EnterIntoFocus();
        EXPECT_EQ(GridRows(grid), QStringList{"D101|REYES, ANA B|4,500"});
        EXPECT_FALSE(W().txtCase1Dr->isVisible()) << "one doctor per case rate: the entry ends";
        EXPECT_EQ(Shown(), QStringList());
        EXPECT_EQ(frmHBPSCaseRate::ComputeTotalPF(grid), 4500);
    }
}

// Every listed doctor of the main grid needs an amount; a typed "0" is one.
TEST_F(FeeGridTest, DoctorFeeMissingCountsZeroAsAnAmount)
{
    Open();
    Doctor(*W().mshflxPF, 0, "D101", "REYES, ANA B", "0");
    Doctor(*W().mshflxPF, 1, "", "", "");
    EXPECT_FALSE(W().DoctorFeeMissing());
    Doctor(*W().mshflxPF, 2, "0", "DR. TYPED", " ");
    Ui().Answer(ui::Button::Ok);
    EXPECT_TRUE(W().DoctorFeeMissing());
    EXPECT_EQ(Shown(), QStringList{"Please provide professional fees for all doctors."});
}

// Reset: No changes nothing; an order sent to billing is refused; Yes deletes the saved rows of every case
// type with their log line, refills the main grid and keeps the case-rate grids; a failing log line
// keeps the rows.
TEST_F(FeeGridTest, ResetDeletesTheSavedDoctorsOnlyWhenAsked)
{
    Admit({{"AttendingDr1", "D101"}, {"AttendingDr2", "D102"}});
    SaveFee("D103", "CRUZ, ANA B", 700, 1, "");
    SaveFee("D104", "TAN, ANA B", 900, 1, "1");
    SaveFee("D105", "GO, ANA B", 300, 1, "2");
    const QString fees = "SELECT DOCTORID FROM STATION..tbNurseProfFees WHERE IDNUM = ? ORDER BY DOCTORID";
    const QString logs = "SELECT Remarks FROM STATION..tbStationLogs WHERE Idnum = ?";
    Open();

    Ui().Answer(ui::Button::No);
    W().cmdResetDoctors_Click();
    EXPECT_EQ(Rows(fees), QStringList({"D103", "D104", "D105"}));
    EXPECT_EQ(GridRows(*W().mshflxPF), QStringList{"D103|CRUZ, ANA B|700"});

    {
        FailingStatements failing(Db(), "tbStationLogs", FailingStatements::Transactions::Pass);
        Ui().Answer(ui::Button::Yes);
        Ui().Answer(ui::Button::Ok);
        W().cmdResetDoctors_Click();
    }
    EXPECT_EQ(Rows(fees), QStringList({"D103", "D104", "D105"}));
    EXPECT_EQ(Rows(logs), QStringList());

    Ui().Answer(ui::Button::Yes);
    Ui().Answer(ui::Button::Ok);
    W().cmdResetDoctors_Click();
    EXPECT_EQ(Rows(fees), QStringList());
    EXPECT_EQ(Rows(logs), QStringList{"Reset doctors"});
    EXPECT_EQ(GridRows(*W().mshflxPF), QStringList{"D102|LIM, ANA B|"});
    // The case-rate grids keep what they showed; the first attending doctor joins the Case Rate 1 grid
    // unless it lists him already.
    EXPECT_EQ(GridRows(*W().flxCaseRate1Dr), QStringList({"D104|TAN, ANA B|900", "D101|REYES, ANA B|"}));
    EXPECT_EQ(BoxTexts().last(), "Successfully reset list of professional fees.");

    SaveFee("D103", "CRUZ, ANA B", 700, 1, "");
    W().Command1[1]->setEnabled(false);
    Ui().Answer(ui::Button::Ok);
    W().cmdResetDoctors_Click();
    EXPECT_EQ(BoxTexts().last(), "Sorry, discharge order was already sent. You can no longer modify the data.");
    EXPECT_EQ(Rows(fees), QStringList{"D103"});
}

// Fees that could not be read at the opening are not saved over the stored ones; a Reset empties them on
// file and reads them again, and the order can then be saved.
TEST_F(FeeGridTest, FeesThatCouldNotBeReadAreSavedOnlyAfterAReset)
{
    SaveFee("D103", "CRUZ, ANA B", 700, 1, "");
    {
        FailingStatements failing(Db(), "SELECT 1 FROM STATION..tbNurseProfFees");
        Ui().Answer(ui::Button::Ok);
        Open();
        ASSERT_EQ(failing.Failures(), 1);
    }
    Ui().Answer(ui::Button::Ok);
    W().Command1[0]->click();
    EXPECT_TRUE(BoxTexts().last().startsWith("Nothing was saved.")) << BoxTexts().last().toStdString();
    EXPECT_TRUE(BoxTexts().last().contains("Professional Fees")) << BoxTexts().last().toStdString();
    EXPECT_EQ(Rows("SELECT DOCTORID FROM STATION..tbNurseProfFees WHERE IDNUM = ?"), QStringList{"D103"});

    Ui().Answer(ui::Button::Yes);
    Ui().Answer(ui::Button::Ok);
    W().cmdResetDoctors_Click();
    // Nobody signs: the save got as far as asking who saves.
    ScriptValidationAs(TestUser(), QStringLiteral("WRONG CODE"));
    Ui().Answer(ui::Button::Ok);
    Ui().Answer(ui::Button::No);
    W().Command1[0]->click();
    EXPECT_TRUE(BoxTexts().last().startsWith("You have entered invalid user information.")) << BoxTexts().last().toStdString();
}

}  // namespace
