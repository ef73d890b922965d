// The sheet's window: the list and its colours, picking a patient, the chart's opening, and the doctor
// look-ups.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <functional>

#include "discharge_instructions/sheet/SheetRules.h"
#include "platform/ui/MsgBox.h"
#include "session/settings/clsParameters.h"
#include "tests/discharge_instructions/SheetWindowFixture.h"
#include "tests/support/FailingStatements.h"

namespace {

using namespace discharge_instructions;

// Rows alternate white and light blue; a patient for discharge shows green, one discharged brown-orange.
TEST_F(SheetWindowTest, ListShowsLegendColoursOnAlternatingRows)
{
    const QString discharged = build::AddErVisit(Db(), {.visit = {.AdmDate = FixedNow().addSecs(-4 * 3600), .DcrDate = FixedNow().addSecs(-600)}});
    OpenFromToolbar();
    QTableWidget& list = *W().mshFlexDcrList;
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.columnCount(), 9);
    EXPECT_TRUE(list.isEnabled());
    const struct Case {
        QString id;
        QColor fore, back;
    } cases[] = {{discharged, QColor(192, 64, 0), QColor(Qt::white)}, {idNum, QColor(0, 128, 0), QColor(197, 226, 254)}};
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(list.item(row, 1)->text(), cases[row].id);
        for (int column = 1; column < 9; ++column) {
            EXPECT_EQ(list.item(row, column)->foreground().color(), cases[row].fore);
            EXPECT_EQ(list.item(row, column)->background().color(), cases[row].back);
        }
    }
    EXPECT_EQ(list.item(0, 4)->text(), "12/14/2026 09:20:00 AM");
    EXPECT_EQ(list.item(1, 6)->text(), "12/14/2026 06:30:00 AM");
    // The toolbar's layout: the list current, the other tabs shut until a pick, "Save && Print" offered.
    EXPECT_EQ(W().tabDcr->currentIndex(), 0);
    EXPECT_FALSE(W().tabDcr->isTabEnabled(1));
    EXPECT_FALSE(W().tabDcr->isTabEnabled(2));
    EXPECT_FALSE(W().lblExit[1]->isHidden());
    EXPECT_TRUE(W().lblExit[2]->isHidden());
}

TEST_F(SheetWindowTest, EmptyListIsDisabled)
{
    Db().Execute("DELETE FROM STATION..tbNurseDischargeNotice");
    OpenFromToolbar();
    EXPECT_EQ(W().mshFlexDcrList->rowCount(), 1);
    EXPECT_FALSE(W().mshFlexDcrList->isEnabled());
}

// A pick loads the stored sheet, plan and medicines; going back to the list and picking a patient without a
// sheet shows none of the first one's values.
TEST_F(SheetWindowTest, PickLoadsTheSheetAndAnotherPickForgetsIt)
{
    SaveSheet(Db(), NewSheet());
    InsertRow("STATION..tbNurseHomeCarePlan", {{"IDNum", idNum}, {"Activitylevel", "BED REST"}, {"treatment", "WOUND CARE"},
                                               {"receivedby", "O'HARA, PEDRO"}, {"docdate", FixedNow().addDays(7)}});
    const QString other = build::AddErVisit(Db(), {.visit = {.AdmDate = FixedNow().addSecs(-600), .DcrDate = FixedNow().addSecs(-60)}});
    OpenFromToolbar();
    Pick(idNum);
    EXPECT_EQ(W().tabDcr->currentIndex(), 1);
    EXPECT_TRUE(W().tabDcr->isTabEnabled(2));
    EXPECT_EQ(W().lblPatient->text(), "O'HARA, LUZ PEREZ");
    EXPECT_FALSE(W().lblPatient->isHidden());
    EXPECT_EQ(W().txtIDnum->text(), idNum);
    EXPECT_EQ(W().txtAdmNum->text(), idNum);
    EXPECT_EQ(W().txtADMDate->text(), "12/14/2026");
    EXPECT_EQ(W().txtADMTime->text(), "06:30:00 AM");
    EXPECT_EQ(W().txtDcrDate->text(), "");
    EXPECT_EQ(W().txtDCRInstructions->toPlainText(), "REST AT HOME. DON'T LIFT HEAVY THINGS.");
    EXPECT_EQ(W().txtCheckUp->text(), "GARCIA, MARIA");
    EXPECT_EQ(W().txtDoc->text(), "GARCIA, MARIA");
    EXPECT_EQ(W().txtDiet->text(), " SOFT DIET ");
    EXPECT_EQ(W().txtAge->text(), "45");
    EXPECT_EQ(W().dtpFollowUp->dateTime(), QDateTime(QDate(2026, 12, 21), QTime(9, 0)));
    EXPECT_EQ(W().LoadedStored.TransNum(), 1);
    EXPECT_EQ(W().LoadedStored.Medicines.size(), 3);
    EXPECT_EQ(W().LoadedCheckUpInOn, "12/21/2026 09:00 AM");
    EXPECT_EQ(W().txtActivityLevel->toPlainText(), "BED REST");
    EXPECT_EQ(W().txtReceivedBy->text(), "O'HARA, PEDRO");
    EXPECT_EQ(W().dtDocDate->date(), QDate(2026, 12, 21));
    // The three stored medicines, unnumbered, and no empty line after them.
    EXPECT_EQ(Grid().Grid().Rows(), 4);
    EXPECT_EQ(Cell(2, 1), "O'NEIL'S SYRUP");
    EXPECT_EQ(Cell(3, 7), "9PM");
    EXPECT_EQ(Cell(1, 0), "");
    EXPECT_FALSE(W().SheetChanged());

    W().tabDcr_Click(0);
    EXPECT_FALSE(W().tabDcr->isTabEnabled(1));
    Pick(other);
    EXPECT_EQ(W().txtDCRInstructions->toPlainText(), "");
    EXPECT_EQ(W().txtCheckUp->text(), "");
    EXPECT_EQ(W().txtDiet->text(), "");
    EXPECT_EQ(W().txtActivityLevel->toPlainText(), "");
    EXPECT_EQ(W().txtReceivedBy->text(), "");
    EXPECT_EQ(W().LoadedStored.TransNum(), 0);
    EXPECT_TRUE(W().LoadedStored.Medicines.isEmpty());
    EXPECT_EQ(W().LoadedInstructions, "");
    EXPECT_EQ(W().dtpFollowUp->dateTime(), FixedNow());
    EXPECT_EQ(W().txtDcrTime->text(), "09:29:00 AM");
    EXPECT_EQ(Grid().Grid().Rows(), 2);
    EXPECT_EQ(Cell(1, 1), "");
}

// A pick whose reads fail shows the error box and nothing of the patient picked before: none of her
// medicines is left on the grid to be saved and printed under the new visit.
TEST_F(SheetWindowTest, APickWhoseReadsFailKeepsNoMedicineOfThePatientBefore)
{
    SaveSheet(Db(), NewSheet());
    const QString other = build::AddErVisit(Db(), {.visit = {.AdmDate = FixedNow().addSecs(-600), .DcrDate = FixedNow().addSecs(-60)}});
    OpenFromToolbar();
    Pick(idNum);
    ASSERT_EQ(Cell(1, 1), "PARACETAMOL 500MG");
    W().tabDcr_Click(0);
    {
        FailingStatements failing(Db(), QStringLiteral("sp_ER_Get_DischargeInstructions"));
        Ui().Answer(ui::Button::Ok);
        Pick(other);
        EXPECT_EQ(failing.Failures(), 1);
    }
    ASSERT_FALSE(BoxTexts().isEmpty());
    EXPECT_TRUE(BoxTexts().last().contains(FailingStatements::Text()));
    EXPECT_EQ(W().txtIDnum->text(), other);
    EXPECT_EQ(Grid().Grid().Rows(), 2);
    EXPECT_EQ(Cell(1, 1), "");

    // The nurse goes on with the new patient's sheet: it is stored and printed without a medicine.
    W().txtDCRInstructions->setPlainText("BED REST.");
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    W().lblExit_Click(1);
    EXPECT_EQ(RowsOn(Db(), "SELECT Instructions FROM STATION..tbNurseDischargeInstructions WHERE IDNum = ?", other),
              QStringList{"BED REST."});
    EXPECT_EQ(RowsOn(Db(), "SELECT Drug FROM STATION..tbNurseDischargeMedications WHERE IDNum = ?", other), QStringList{});
}

// From the chart the visit loads at once: an ER visit by the patient and the visit, an admission by the
// admission (its dates with their time); a visit the look-up cannot find leaves the boxes empty.
TEST_F(SheetWindowTest, ChartOpeningLoadsItsVisit)
{
    InsertRow("BUILD_FILE..tbCoDoctor", {{"DoctorID", "D200"}, {"LastName", "REYES"}, {"FirstName", "JOSE"}, {"MiddleName", "A"}});
    Db().Execute("UPDATE PATIENT_DATA..tbOutPatient SET DoctorID2 = 'D200' WHERE IDNum = ?", {idNum});
    OpenFromChart(idNum, hospNum);
    EXPECT_EQ(W().tabDcr->currentIndex(), 1);
    EXPECT_FALSE(W().tabDcr->isTabEnabled(0));
    EXPECT_TRUE(W().lblPatient->isHidden());
    EXPECT_EQ(W().txtName->text(), "O'HARA, LUZ PEREZ");
    EXPECT_EQ(W().txtADMDate->text(), "12/14/2026");
    EXPECT_EQ(W().txtADMTime->text(), "06:30:00 AM");
    EXPECT_EQ(W().txtAge2->text(), "45");
    EXPECT_FALSE(W().txtDoctors->text().isEmpty());
    EXPECT_EQ(W().txtDoctors->text(), W().txtPhysician->text());
    // No "Save && Print" without the switch: the chart's layout offers the draft.
    EXPECT_TRUE(W().lblExit[1]->isHidden());
    EXPECT_FALSE(W().lblExit[2]->isHidden());
    EXPECT_FALSE(W().lblHomeCare[2]->isHidden());

    const QString admission = build::AddAdmission(Db(), {.AdmDate = FixedNow().addDays(-2)});
    OpenFromChart(admission, "");
    EXPECT_EQ(W().txtIDnum->text(), admission);
    EXPECT_EQ(W().txtADMDate->text(), "12/12/2026 09:30:00 AM");
    EXPECT_EQ(W().txtADMTime->text(), "09:30:00 AM");
    EXPECT_EQ(W().txtDcrDate->text(), "");

    OpenFromChart("2699999B", hospNum);
    EXPECT_EQ(W().tabDcr->currentIndex(), 1);
    EXPECT_EQ(W().txtIDnum->text(), "");
    EXPECT_EQ(W().txtName->text(), "");
}

TEST_F(SheetWindowTest, SwitchOffersSaveAndPrintFromTheChart)
{
    SetSwitch("AllowPrintHCPDraftER", "1");
    OpenFromChart(idNum, hospNum);
    EXPECT_FALSE(W().lblExit[1]->isHidden());
    EXPECT_TRUE(W().lblExit[2]->isHidden());
    EXPECT_FALSE(W().lblHomeCare[1]->isHidden());
    EXPECT_TRUE(W().lblHomeCare[2]->isHidden());
}

// Enter in the follow-up box looks the doctor up; a text that finds none moves on keeping what was typed.
TEST_F(SheetWindowTest, DoctorLookUps)
{
    codes->picks = {{"GAR", "GARCIA, MARIA"}};
    OpenFromChart(idNum, hospNum);
    W().txtCheckUp->setText(" GAR ");
    W().txtCheckUp_KeyDown(Qt::Key_Return);
    EXPECT_EQ(W().txtCheckUp->text(), "GARCIA, MARIA");
    W().txtCheckUp->setText("NOBODY");
    W().txtCheckUp_KeyDown(Qt::Key_Return);
    EXPECT_EQ(W().txtCheckUp->text(), "NOBODY");
    W().txtDoc->setText("GAR");
    W().cmdShowdoctor_Click();
    EXPECT_EQ(W().txtDoc->text(), "GARCIA, MARIA");
    EXPECT_EQ(codes->searched, (QStringList{"1:GAR", "1:NOBODY", "1:GAR"}));
}

// Going back to the list, picking another patient from it or refreshing it empties the entry tabs: what the
// nurse typed there and has not saved goes only when she agrees; No leaves her sheet and her tab as they are.
TEST_F(SheetWindowTest, TheListAsksBeforeItDropsTypedWork)
{
    const QString other = build::AddErVisit(Db(), {.visit = {.AdmDate = FixedNow().addSecs(-600), .DcrDate = FixedNow().addSecs(-60)}});
    const QString typed = QStringLiteral("BED REST FOR THREE DAYS.");
    const struct {
        const char* what;
        int tab;
        std::function<void(const QString&)> type;
        std::function<QString()> shown;
    } boxes[] = {
        {"the instructions", 1, [this](const QString& text) { W().txtDCRInstructions->setPlainText(text); },
         [this] { return W().txtDCRInstructions->toPlainText(); }},
        {"the home care plan's activity level", 2, [this](const QString& text) { W().txtActivityLevel->setPlainText(text); },
         [this] { return W().txtActivityLevel->toPlainText(); }},
    };
    // Each way of leaving, whether No leaves her on the tab she typed in (the tab bar's own turn to the list is
    // undone) and the visit the sheet shows once she agreed (none named: the list's emptied sheet).
    const struct {
        const char* what;
        std::function<void()> leave;
        bool staysOnTypedTab;
        QString shownAfterYes;
    } leavings[] = {
        {"the list's tab clicked",
         [this] {
             QTabBar& bar = *W().tabDcr->tabBar();
             const QPoint at = bar.tabRect(0).center();
             QMouseEvent press(QEvent::MouseButtonPress, at, bar.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             QMouseEvent release(QEvent::MouseButtonRelease, at, bar.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
             QCoreApplication::sendEvent(&bar, &press);
             QCoreApplication::sendEvent(&bar, &release);
             QCoreApplication::processEvents();
         },
         true, QString()},
        {"another patient picked from the list",
         [&] {
             W().tabDcr->setCurrentIndex(0);
             Pick(other);
         },
         false, other},
        {"the list refreshed",
         [this] {
             W().tabDcr->setCurrentIndex(0);
             W().cmdRefreshList->click();
         },
         false, QString()},
    };
    const QString question = QStringLiteral("Unsaved data will be lost. Are you sure you want to leave this patient's sheet?");
    for (const auto& box : boxes) {
        for (const auto& leaving : leavings) {
            for (const ui::Button answer : {ui::Button::No, ui::Button::Yes}) {
                SCOPED_TRACE(std::string(box.what) + ", " + leaving.what + (answer == ui::Button::Yes ? ", Yes" : ", No"));
                OpenFromToolbar().show();
                Pick(idNum);
                W().tabDcr->setCurrentIndex(box.tab);
                box.type(typed);
                const int asked = int(BoxTexts().size());
                Ui().Answer(answer);
                leaving.leave();
                ASSERT_EQ(int(BoxTexts().size()), asked + 1);
                EXPECT_EQ(BoxTexts().last(), question);
                if (answer == ui::Button::No) {
                    EXPECT_EQ(box.shown(), typed);
                    EXPECT_EQ(W().txtIDnum->text(), idNum);
                    EXPECT_EQ(W().tabDcr->currentIndex(), leaving.staysOnTypedTab ? box.tab : 0);
                } else {
                    EXPECT_EQ(box.shown(), "");
                    if (!leaving.shownAfterYes.isEmpty()) {
                        EXPECT_EQ(W().txtIDnum->text(), leaving.shownAfterYes);
                    }
                }
            }
        }
    }
    // Nothing typed since the pick: the list comes back without a question.
    OpenFromToolbar().show();
    Pick(idNum);
    const int asked = int(BoxTexts().size());
    W().tabDcr->setCurrentIndex(0);
    Pick(other);
    EXPECT_EQ(int(BoxTexts().size()), asked);
    EXPECT_EQ(W().txtIDnum->text(), other);
}

// The close picture at the right of the sheet's header is the close box the sheet draws for itself: with
// instructions typed it asks as Alt+F4 does, No keeping the sheet and the text, Yes closing it.
TEST_F(SheetWindowTest, TheHeadersClosePictureAsksAsTheCloseBoxDoes)
{
    const QString question = QStringLiteral("Are you sure to close the window? Unsaved data will be lost.");
    OpenFromToolbar().show();
    Pick(idNum);
    W().tabDcr->setCurrentIndex(1);
    W().txtDCRInstructions->setPlainText(QStringLiteral("BED REST FOR THREE DAYS."));
    Ui().Answer(ui::Button::No);
    W().imgLegend[1]->click();
    ASSERT_FALSE(BoxTexts().isEmpty());
    EXPECT_EQ(BoxTexts().last(), question);
    EXPECT_TRUE(W().isVisible()) << "closed on No";
    EXPECT_EQ(W().txtDCRInstructions->toPlainText(), QStringLiteral("BED REST FOR THREE DAYS."));
    const int asked = int(BoxTexts().size());
    Ui().Answer(ui::Button::Yes);
    W().imgLegend[1]->click();
    EXPECT_EQ(int(BoxTexts().size()), asked + 1);
    EXPECT_FALSE(W().isVisible()) << "stayed on Yes";
}

}  // namespace
