// Tab 1's buttons on the window: the checks before the save, the validation loop, the save with its
// medicines, and what "Save && Print" opens.
#include <QDir>

#include "platform/reports/Report.h"
#include "platform/ui/MsgBox.h"
#include "session/settings/clsParameters.h"
#include "tests/discharge_instructions/SheetWindowFixture.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/RewrittenAnswers.h"
#include "tests/support/PickKeyForTests.h"
#include "tests/support/DialogKeyForTests.h"

namespace {

using namespace discharge_instructions;

class SheetButtonsTest : public SheetWindowTest {
protected:
    void TypeSheet()
    {
        W().txtDCRInstructions->setPlainText(QStringLiteral("DRINK PLENTY OF FLUIDS. DON'T SMOKE."));
        W().txtCheckUp->setText(QStringLiteral("REYES, JOSE"));
        W().txtDiet->setText(QStringLiteral("LOW SALT "));
        W().dtpFollowUp->setDateTime(QDateTime(QDate(2026, 12, 28), QTime(10, 30)));
        itemgrid::ItemGridModel& grid = W().drugGrid->Grid();
        const QString cells[] = {"CETIRIZINE 10MG", "1 TAB", "OD", "7 DAYS", "", "", "9PM", "FOR ITCH"};
        for (int column = 1; column <= 8; ++column)
            grid.SetTextMatrix(1, column, cells[column - 1]);
    }
};

TEST_F(SheetButtonsTest, DraftSavesTheSheetAndItsMedicinesThenCloses)
{
    OpenFromChart(idNum, hospNum);
    TypeSheet();
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    W().lblExit_Click(2);
    EXPECT_EQ(BoxTexts(), QStringList{"Discharge Instructions and Medications successfully saved."});
    EXPECT_EQ(W().result(), int(QDialog::Accepted));
    EXPECT_EQ(Sheets(), QStringList{"1|DRINK PLENTY OF FLUIDS. DON'T SMOKE.||REYES, JOSE|12/28/2026 10:30 AM|LOW SALT |ERTEST|-"});
    EXPECT_EQ(Medicines(), QStringList{"CETIRIZINE 10MG|1 TAB|OD|7 DAYS|||9PM|FOR ITCH|ERTEST"});
    EXPECT_TRUE(Reports().Openings().isEmpty());
}

// Blank instructions are refused before the validation; a refused validation asks, and No keeps the window
// as typed with nothing written.
TEST_F(SheetButtonsTest, NothingIsSavedWithoutInstructionsOrAUser)
{
    OpenFromChart(idNum, hospNum);
    TypeSheet();
    W().txtDCRInstructions->setPlainText(QStringLiteral("  \n "));
    Ui().Answer(ui::Button::Ok);
    W().lblExit_Click(2);
    EXPECT_EQ(BoxTexts(), QStringList{"Please enter discharge instructions."});

    W().txtDCRInstructions->setPlainText(QStringLiteral("REST"));
    ScriptValidation(false);
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(false);
    Ui().Answer(ui::Button::No);
    W().lblExit_Click(2);
    EXPECT_EQ(BoxTexts().mid(1), (QStringList{"Selected transaction(s) will not be saved. \r\nAre you sure you want to save Discharge Instructions and Medications?",
                                              "Selected transaction(s) will not be saved. \r\nAre you sure you want to save Discharge Instructions and Medications?"}));
    EXPECT_TRUE(Sheets().isEmpty());
    EXPECT_EQ(W().result(), int(QDialog::Rejected));
    EXPECT_EQ(W().drugGrid->Grid().TextMatrix(1, 1), "CETIRIZINE 10MG");
}

// A code left by an earlier validation never stands for this save; a sheet another workstation saved since
// the window loaded is refused and the window keeps what was typed.
TEST_F(SheetButtonsTest, StaleUserAndAnotherWorkstationsSaveRefuse)
{
    OpenFromChart(idNum, hospNum);
    TypeSheet();
    DialogResultsForTests().ValidatedEmployeeCode = QStringLiteral("SOMEONE");
    ScriptValidation(false);
    Ui().Answer(ui::Button::No);
    W().lblExit_Click(2);
    EXPECT_TRUE(Sheets().isEmpty());

    SheetRecord elsewhere = NewSheet();
    elsewhere.Medicines.clear();
    SaveSheet(*OpenSecondWorkstation(), elsewhere);
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    W().lblExit_Click(2);
    EXPECT_TRUE(BoxTexts().last().contains("saved at another workstation"));
    EXPECT_EQ(Rows("SELECT Instructions FROM STATION..tbNurseDischargeInstructions WHERE IDNum = ?"),
              QStringList{"REST AT HOME. DON'T LIFT HEAVY THINGS."});
    EXPECT_EQ(W().result(), int(QDialog::Rejected));
    EXPECT_EQ(W().txtDCRInstructions->toPlainText(), "DRINK PLENTY OF FLUIDS. DON'T SMOKE.");
}

// A chart visit the look-up could not find has no visit to save the sheet to.
TEST_F(SheetButtonsTest, NoVisitLoadedIsRefused)
{
    OpenFromChart("2699999B", hospNum);
    W().txtDCRInstructions->setPlainText(QStringLiteral("REST"));
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    W().lblExit_Click(2);
    EXPECT_EQ(BoxTexts(), QStringList{"No patient is loaded on the sheet; nothing was saved."});
    EXPECT_EQ(CountRows("STATION..tbNurseDischargeInstructions"), 0);
}

// "Save && Print" shows the sheet and, where the station prints prescriptions, the prescription after it, with
// the saved visit's values: its own hospital number, not that of the patient the Patient List picked last,
// nor what the list of patients shows beside the visit (its second column is shown, not used); a report that
// fails to open leaves the save standing.
TEST_F(SheetButtonsTest, SaveAndPrintOpensTheSheetThenThePrescription)
{
    session::App().site.HospitalAddress = QStringLiteral("1 HOSPITAL ROAD");
    session::App().patient.CurrentPatient(PickKeyForTests()).HospNum = QStringLiteral("999999");
    RewrittenAnswers list(Db(), QStringLiteral("sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet"), [](db::ProcResult& answer) {
        answer.rows = answer.rows.WithColumn(1, [](const db::Recordset&) { return QVariant(QStringLiteral("SHOWN ONLY")); });
    });
    for (const bool prescription : {false, true}) {
        SCOPED_TRACE(prescription);
        SetSwitch("StationEnablePrintPrescription", prescription ? "1" : "0");
        Db().Execute("DELETE FROM STATION..tbNurseDischargeInstructions");
        OpenFromToolbar();
        Pick(idNum);
        TypeSheet();
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        const qsizetype before = Reports().Openings().size();
        W().lblExit_Click(1);
        const QList<reports::Opening> opened = Reports().Openings().mid(before);
        ASSERT_EQ(opened.size(), prescription ? 2 : 1);
        EXPECT_TRUE(opened[0].name.endsWith("DischargeInstructions_MedicationSheetNew.rpt"));
        EXPECT_EQ(opened[0].values, (QVariantList{idNum, hospNum, "1 HOSPITAL ROAD"}));
        EXPECT_EQ(opened[0].caption, "");
        EXPECT_EQ(opened[0].zoom, 125);
        // What comes out: the sheet with its medicine, the prescription with the patient's name.
        const QString pdf = QDir(ProgramFolder()).filePath(QStringLiteral("sheet.pdf"));
        opened[0].report->WritePdf(pdf);
        const QString text = PdfText(pdf);
        for (const char* expected : {"DISCHARGE INSTRUCTIONS AND MEDICATIONS SHEET", "DRINK PLENTY OF FLUIDS. DON'T SMOKE.", "REYES, JOSE",
                                     "12/28/2026 10:30 AM", "CETIRIZINE 10MG", "FOR ITCH"})
            EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
        if (prescription) {
            EXPECT_TRUE(opened[1].name.endsWith("StationPrintRx.rpt"));
            EXPECT_EQ(opened[1].values, (QVariantList{idNum, hospNum, "1 HOSPITAL ROAD", "O'HARA, LUZ PEREZ"}));
            opened[1].report->WritePdf(pdf);
            const QString rx = PdfText(pdf);
            EXPECT_TRUE(rx.contains("O'HARA, LUZ PEREZ")) << rx.toStdString();
            EXPECT_TRUE(rx.contains("Hospital No.: " + hospNum)) << rx.toStdString();
            EXPECT_TRUE(rx.contains("CETIRIZINE 10MG")) << rx.toStdString();
        }
    }
}

// A medicine the server will not keep names its line; the sheet is not written and the window keeps the grid.
TEST_F(SheetButtonsTest, OverlongMedicineKeepsTheWindowAsTyped)
{
    OpenFromChart(idNum, hospNum);
    TypeSheet();
    W().drugGrid->Grid().SetTextMatrix(1, 8, QString(300, u'R'));
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    W().lblExit_Click(2);
    EXPECT_TRUE(BoxTexts().last().startsWith("The medicine in line 1 could not be saved"));
    EXPECT_TRUE(Sheets().isEmpty());
    EXPECT_EQ(W().result(), int(QDialog::Rejected));
    EXPECT_EQ(W().drugGrid->Grid().TextMatrix(1, 8), QString(300, u'R'));
}

}  // namespace
