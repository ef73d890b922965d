// The two further forms of the sheet against the first: what each shows, what each save needs and does after
// its message, what their loads read and what their saves store.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QToolButton>

#include "platform/ui/MsgBox.h"
#include "tests/discharge_instructions/FormsFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using namespace discharge_instructions;

// Each form shows its own boxes and no other's; the unused ones stay hidden.
TEST_F(SheetFormsTest, EachFormShowsItsOwnBoxes)
{
    const struct Case {
        SheetKind kind;
        const char* windowName;
        int tabs;
        const char* entryTab;
        const char* exit;
        bool grid;                 // the grid's inner tabs, the diet, the date picker and its look-up
        const char* medicationsIn; // the frame that holds the free-text medicines
        bool suggestionMenu;
    } cases[] = {
        {SheetKind::Grid, "frmDCRInstructionMedicationSheetNew", 3, "Discharge Instructions && Medications Sheet Entry", "Close", true,
         "fraDCRMedications", true},
        {SheetKind::FreeText, "frmDCRInstructionMedicationSheet", 3, "Discharge Instructions && Medications Sheet Entry", "Close", false,
         "fraDCRMedications", true},
        {SheetKind::SeparateSave, "frmDCRInstructionMedicationSheetNYB", 4, "Discharge Instructions", "Exit", false, "Frame9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.kind));
        DischargeSheet& form = OpenForm(c.kind);
        EXPECT_EQ(form.objectName(), c.windowName);
        ASSERT_EQ(form.tabDcr->count(), c.tabs);
        EXPECT_EQ(form.tabDcr->tabText(1), c.entryTab);
        if (c.tabs == 4) {
            EXPECT_EQ(form.tabDcr->tabText(3), "Medications Sheet Entry");
        }
        EXPECT_EQ(form.lblExit[0]->text(), c.exit);
        EXPECT_EQ(form.SSTab2->isHidden(), !c.grid);
        EXPECT_EQ(form.txtDiet->isHidden(), !c.grid);
        EXPECT_EQ(form.dtpFollowUp->isHidden(), !c.grid);
        EXPECT_EQ(form.cmdSearchDoctor->isHidden(), !c.grid);
        EXPECT_EQ(form.txtCheckInOn->isHidden(), c.grid);
        EXPECT_EQ(form.txtDCRMedications->parentWidget()->objectName(), c.medicationsIn);
        EXPECT_EQ(form.txtDCRMedications->parentWidget()->isHidden(), c.grid);
        EXPECT_EQ(form.mnuPop != nullptr, c.suggestionMenu);
        // From the list every entry tab stays shut until a pick opens them all.
        for (int tab = 1; tab < c.tabs; ++tab)
            EXPECT_FALSE(form.tabDcr->isTabEnabled(tab)) << tab;
        Pick(idNum);
        for (int tab = 1; tab < c.tabs; ++tab)
            EXPECT_TRUE(form.tabDcr->isTabEnabled(tab)) << tab;
    }
}

// After its message each save closes, prints, or prints and starts over on the list, as its form says. The
// prints carry the sheet's own hospital number, not that of the patient the Patient List picked last.
TEST_F(SheetFormsTest, EachSaveFinishesAsItsFormSays)
{
    session::App().patient.CurrentPatient(PickKeyForTests()).HospNum = QStringLiteral("999999");
    enum class Button { SheetPrint, SheetDraft, Medicines, PlanPrint, PlanDraft };
    const QString sheetNew = "DischargeInstructions_MedicationSheetNew.rpt";
    const QString sheet = "DischargeInstructions_MedicationSheet.rpt";
    const QString plan = "NurseHomeCarePlan.RPT";
    const struct Case {
        SheetKind kind;
        Button button;
        bool closed;
        QStringList reports;
        bool backOnList;
        bool asksFirst = false;  // the sheet typed on tab 1 would be lost: asked, and answered Yes
    } cases[] = {
        {SheetKind::Grid, Button::SheetPrint, true, {sheetNew}, false},
        {SheetKind::Grid, Button::PlanDraft, false, {}, false},
        {SheetKind::FreeText, Button::SheetPrint, false, {sheet}, true},
        {SheetKind::FreeText, Button::SheetDraft, true, {}, false},
        {SheetKind::FreeText, Button::PlanPrint, true, {plan}, false, true},
        {SheetKind::FreeText, Button::PlanDraft, true, {}, false, true},
        {SheetKind::SeparateSave, Button::SheetPrint, false, {sheet}, true},
        {SheetKind::SeparateSave, Button::SheetDraft, true, {}, false},
        {SheetKind::SeparateSave, Button::Medicines, false, {sheet}, true},
        {SheetKind::SeparateSave, Button::PlanPrint, true, {plan}, false, true},
        {SheetKind::SeparateSave, Button::PlanDraft, true, {}, false, true},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, row %2").arg(Name(c.kind)).arg(row++).toStdString());
        const int before = int(Reports().Openings().size());
        DischargeSheet& form = OpenOnVisit(c.kind);
        TypeTexts("REST. DON'T SWIM.", "AMOXICILLIN 500 MG TID", "REYES, JOSE", "NEXT WEEK");
        if (c.asksFirst)
            Ui().Answer(ui::Button::Yes);
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        switch (c.button) {
        case Button::SheetPrint: form.lblExit_Click(1); break;
        case Button::SheetDraft: form.lblExit_Click(2); break;
        case Button::Medicines: form.cmdSaveMedication_Click(); break;
        case Button::PlanPrint: form.lblHomeCare_Click(1); break;
        case Button::PlanDraft: form.lblHomeCare_Click(2); break;
        }
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_EQ(closings, c.closed ? 1 : 0);
        QStringList opened;
        for (const reports::Opening& opening : Reports().Openings().mid(before))
            opened << opening.name.section(u'/', -1);
        EXPECT_EQ(opened, c.reports);
        EXPECT_EQ(BackOnList(), c.backOnList);
        if (c.reports == QStringList{plan}) {
            EXPECT_EQ(Reports().Openings().last().values.value(0).toString(), hospNum);
        }
        if (c.reports == QStringList{sheet}) {
            EXPECT_EQ(Reports().Openings().last().values,
                      (QVariantList{idNum, hospNum, session::App().site.HospitalAddress, "O'HARA, LUZ PEREZ"}));
        }
        Db().Execute("DELETE FROM STATION..tbNurseDischargeInstructions");
    }
}

// A save that closes or reloads the window asks before it drops what was typed on the other tab: No saves
// nothing and keeps both tabs as typed; Yes saves and goes on as the form says. A save that leaves the
// window open, or an untouched other tab, asks nothing.
TEST_F(SheetFormsTest, ASaveThatLeavesTheWindowAsksBeforeDroppingTheOtherTab)
{
    enum class Button { SheetPrint, SheetDraft, Medicines, PlanPrint, PlanDraft };
    const QString planTab = "What you typed on the Home Care Plan tab is not saved and will be lost. Do you want to continue?";
    const QString sheetTab = "What you typed on the Discharge Instructions & Medications Sheet Entry tab is not saved and will be lost. "
                             "Do you want to continue?";
    const QString instructionsTab = "What you typed on the Discharge Instructions tab is not saved and will be lost. Do you want to continue?";
    const struct Case {
        SheetKind kind;
        Button button;
        bool otherTyped;
        QString question;  // empty: none asked
        bool closes;       // after Yes
    } cases[] = {
        {SheetKind::Grid, Button::SheetPrint, true, planTab, true},
        {SheetKind::Grid, Button::PlanPrint, true, sheetTab, true},
        {SheetKind::Grid, Button::PlanDraft, true, {}, false},
        {SheetKind::Grid, Button::SheetPrint, false, {}, true},
        {SheetKind::FreeText, Button::SheetDraft, true, planTab, true},
        {SheetKind::FreeText, Button::SheetPrint, true, planTab, false},
        {SheetKind::FreeText, Button::PlanDraft, true, sheetTab, true},
        {SheetKind::SeparateSave, Button::Medicines, true, planTab, false},
        {SheetKind::SeparateSave, Button::PlanPrint, true, instructionsTab, true},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, row %2").arg(Name(c.kind)).arg(row++).toStdString());
        Db().Execute("DELETE FROM STATION..tbNurseDischargeInstructions");
        Db().Execute("DELETE FROM STATION..tbNurseHomeCarePlan");
        DischargeSheet& form = OpenOnVisit(c.kind);
        const bool planSave = c.button == Button::PlanPrint || c.button == Button::PlanDraft;
        if (planSave || c.otherTyped)
            form.txtTreatments->setPlainText("WOUND CARE TWICE A DAY");
        if (!planSave || c.otherTyped)
            TypeTexts("REST. DON'T SWIM.", "AMOXICILLIN 500 MG TID", "REYES, JOSE", "NEXT WEEK");
        const auto press = [&] {
            switch (c.button) {
            case Button::SheetPrint: form.lblExit_Click(1); break;
            case Button::SheetDraft: form.lblExit_Click(2); break;
            case Button::Medicines: form.cmdSaveMedication_Click(); break;
            case Button::PlanPrint: form.lblHomeCare_Click(1); break;
            case Button::PlanDraft: form.lblHomeCare_Click(2); break;
            }
        };
        const char* saved = planSave ? "STATION..tbNurseHomeCarePlan" : "STATION..tbNurseDischargeInstructions";
        if (!c.question.isEmpty()) {
            Ui().Answer(ui::Button::No);
            press();
            EXPECT_EQ(Ui().PendingAnswers(), 0);
            ASSERT_FALSE(BoxTexts().isEmpty());
            EXPECT_EQ(BoxTexts().last(), c.question);
            EXPECT_EQ(CountRows(QLatin1String(saved)), 0);
            EXPECT_EQ(closings, 0);
            EXPECT_EQ(form.txtTreatments->toPlainText(), "WOUND CARE TWICE A DAY");
            EXPECT_EQ(form.txtDCRInstructions->toPlainText(), "REST. DON'T SWIM.");
            Ui().Answer(ui::Button::Yes);
        }
        const qsizetype boxes = BoxTexts().size();
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        press();
        EXPECT_EQ(Ui().PendingAnswers(), 0);
        EXPECT_EQ(CountRows(QLatin1String(saved)), 1);
        EXPECT_EQ(closings, c.closes ? 1 : 0);
        EXPECT_EQ(BoxTexts().mid(boxes).contains(c.question), !c.question.isEmpty());
    }
}

// The plan's guard against another station's save looks at the plan alone: a template's title edited
// elsewhere does not stop the plan made from it; the plan saved elsewhere still does.
TEST_F(SheetFormsTest, ThePlansGuardComparesThePlanNotItsTemplatesTitle)
{
    InsertRow("STATION..tbHCPInterpretation", {{"Code", "77"}, {"Description", "DENGUE, HOME CARE"}, {"Status", 1}});
    InsertRow("STATION..tbNurseHomeCarePlan", {{"IDNum", idNum}, {"treatment", "FLUIDS"}, {"descriptionid", "77"}});
    DischargeSheet& form = OpenOnVisit(SheetKind::Grid);
    ASSERT_EQ(form.txtSearch->text(), "DENGUE, HOME CARE");
    Db().Execute("UPDATE STATION..tbHCPInterpretation SET Description = 'DENGUE FEVER, HOME CARE' WHERE Code = '77'");
    form.txtTreatments->setPlainText("FLUIDS, PARACETAMOL FOR FEVER");
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    form.lblHomeCare_Click(2);
    EXPECT_EQ(BoxTexts().last(), "Home care plan successfully saved.");
    EXPECT_EQ(RowsOn(Db(), "SELECT treatment FROM STATION..tbNurseHomeCarePlan WHERE IDNum = ?", idNum),
              QStringList{"FLUIDS, PARACETAMOL FOR FEVER"});

    Db().Execute("UPDATE STATION..tbNurseHomeCarePlan SET treatment = 'THEIRS' WHERE IDNum = ?", {idNum});
    form.txtTreatments->setPlainText("MINE");
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    form.lblHomeCare_Click(2);
    EXPECT_TRUE(BoxTexts().last().contains("saved at another workstation")) << qPrintable(BoxTexts().last());
    EXPECT_EQ(RowsOn(Db(), "SELECT treatment FROM STATION..tbNurseHomeCarePlan WHERE IDNum = ?", idNum), QStringList{"THEIRS"});
    EXPECT_EQ(form.txtTreatments->toPlainText(), "MINE");
}

// The sheet's texts load as stored: the free texts into their boxes, the plan's doctor from where the form
// takes it, and the medication tab repeats the patient's facts; the separate-save form reads its own procedure.
TEST_F(SheetFormsTest, LoadsReadTheStoredTexts)
{
    SheetRecord stored = NewSheet();
    stored.Medications = "CO-AMOXICLAV 625 MG BID";
    stored.FollowUpText = "OPD, AFTER A WEEK";
    stored.WithMedicines = false;
    SaveSheet(Db(), stored);
    InsertRow("STATION..tbNurseHomeCarePlan", {{"IDNum", idNum}, {"DocName", "SANTOS, ANA"}});

    OpenOnVisit(SheetKind::FreeText);
    EXPECT_EQ(W().txtDCRMedications->toPlainText(), "CO-AMOXICLAV 625 MG BID");
    EXPECT_EQ(W().txtCheckInOn->text(), "OPD, AFTER A WEEK");
    EXPECT_EQ(W().txtDoc->text(), "SANTOS, ANA");
    EXPECT_EQ(W().LoadedMedications, "CO-AMOXICLAV 625 MG BID");
    EXPECT_FALSE(W().SheetChanged());

    OpenOnVisit(SheetKind::SeparateSave);
    EXPECT_EQ(W().txtDCRMedications->toPlainText(), "CO-AMOXICLAV 625 MG BID");
    EXPECT_EQ(W().txtDoc->text(), "GARCIA, MARIA");
    EXPECT_EQ(W().Text[0]->text(), "DENGUE FEVER");
    EXPECT_EQ(W().Text[3]->text(), "45");
    EXPECT_EQ(W().Text[4]->text(), "F");
    EXPECT_EQ(W().Text[5]->text(), idNum);
    EXPECT_EQ(W().Text[7]->text(), "12/14/2026");
    const db::Recordset row = data::StoredSheet(Db(), "STATION..sp_Nurse_Get_DischargeInstructions_MedicationsSheet", idNum);
    EXPECT_EQ(row.Columns(), (QStringList{"CivilStatus", "Sex", "Age", "Physician", "FinalDiagnosis", "Instructions", "Medications",
                                          "CheckUpTo", "CheckUpInOn", "TransNum"}));

    // The free-text form's pick reads the server's date afresh; the others keep the one the list read.
    for (SheetKind kind : {SheetKind::FreeText, SheetKind::SeparateSave}) {
        SetClock(FixedNow());
        OpenForm(kind);
        SetClock(FixedNow().addDays(1));
        Pick(idNum);
        EXPECT_EQ(W().dtpOrder->date(), FixedNow().date().addDays(kind == SheetKind::FreeText ? 1 : 0)) << Name(kind);
    }
}

// Over the four pairs, blanks around a text are no change and letter case is.
TEST_F(SheetFormsTest, SheetChangedComparesFourTrimmedPairsExactly)
{
    SheetRecord stored = NewSheet();
    stored.Medications = "ZINC DROPS";
    stored.FollowUpText = "IN 2 WEEKS";
    stored.WithMedicines = false;
    SaveSheet(Db(), stored);
    const struct Case {
        const char* what;
        std::function<void(DischargeSheet&)> edit;
        bool changed;
    } cases[] = {
        {"nothing", [](DischargeSheet&) {}, false},
        {"blanks around the instructions", [](DischargeSheet& w) { w.txtDCRInstructions->setPlainText("  " + w.LoadedInstructions + "\n"); }, false},
        {"only the medicines", [](DischargeSheet& w) { w.txtDCRMedications->setPlainText("ZINC DROPS 1 ML"); }, true},
        {"only the On/In", [](DischargeSheet& w) { w.txtCheckInOn->setText("IN 3 WEEKS"); }, true},
        {"the doctor's letter case", [](DischargeSheet& w) { w.txtCheckUp->setText("Garcia, Maria"); }, true},
    };
    for (SheetKind kind : {SheetKind::FreeText, SheetKind::SeparateSave})
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(Name(kind), c.what).toStdString());
            OpenOnVisit(kind);
            c.edit(W());
            EXPECT_EQ(W().SheetChanged(), c.changed);
        }
}

// Each save wants its own text: the free-text form both, the separate-save form's tabs each their own; the
// other text goes as it stands, empty too. Apostrophes in every text are stored as typed, and the diet a
// grid sheet stored stays.
TEST_F(SheetFormsTest, EachSaveNeedsItsTextsAndStoresThemAsTyped)
{
    SheetRecord withDiet = NewSheet();
    withDiet.Diet = "SOFT DIET";
    SaveSheet(Db(), withDiet);
    const QString refusedBoth = "Please enter discharge instructions and discharge medications.";
    const struct Case {
        SheetKind kind;
        bool medicationSave;
        QString instructions, medications;
        QString box;  // the message
    } cases[] = {
        {SheetKind::FreeText, false, "REST", " \n ", refusedBoth},
        {SheetKind::FreeText, false, "", "ZINC", refusedBoth},
        {SheetKind::SeparateSave, false, " ", "ZINC", "Please enter discharge instructions."},
        {SheetKind::SeparateSave, true, "REST", "", "Please enter medications."},
        {SheetKind::SeparateSave, false, "DON'T SWIM; KEEP THE CAST DRY.", "", "Discharge Instructions successfully saved."},
        {SheetKind::SeparateSave, true, "", "CHILDREN'S SYRUP 5 ML", "Medication sheet successfully saved."},
        {SheetKind::FreeText, false, "O'HARA'S DIET", "TAKE 'AS NEEDED'", "Discharge Instructions and Medications successfully saved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1: %2").arg(Name(c.kind), c.box).toStdString());
        const QStringList before = Sheets();
        OpenOnVisit(c.kind);
        TypeTexts(c.instructions, c.medications, "O'BRIEN, PAT", "THE DOCTOR'S CLINIC");
        const bool saves = c.box.endsWith("saved.");
        if (saves)
            ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        c.medicationSave ? W().cmdSaveMedication_Click() : W().lblExit_Click(2);
        EXPECT_EQ(BoxTexts().last(), c.box);
        if (!saves) {
            EXPECT_EQ(Sheets(), before);
            continue;
        }
        EXPECT_EQ(Sheets(), QStringList{QStringLiteral("1|%1|%2|O'BRIEN, PAT|THE DOCTOR'S CLINIC|SOFT DIET|ERTEST|ERTEST")
                                            .arg(c.instructions.trimmed(), c.medications.trimmed())});
    }
}

// A save whose print fails stands, and the window holds what it saved as the sheet it loaded: the nurse's
// next save from the same window is her own, not taken for another workstation's.
TEST_F(SheetFormsTest, ASaveAfterOneWhosePrintFailedGoesThrough)
{
    // This workstation's Reports folder lacks the sheet's report.
    const QString folder = QDir(ProgramFolder()).filePath(QStringLiteral("Reports"));
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct Case {
        SheetKind kind;
        bool medicationSave;
        const char* saved;
    } cases[] = {
        {SheetKind::FreeText, false, "Discharge Instructions and Medications successfully saved."},
        {SheetKind::SeparateSave, false, "Discharge Instructions successfully saved."},
        {SheetKind::SeparateSave, true, "Medication sheet successfully saved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1: %2").arg(Name(c.kind), c.saved).toStdString());
        Db().Execute("DELETE FROM STATION..tbNurseDischargeInstructions");
        OpenOnVisit(c.kind);
        TypeTexts("REST.", "ZINC DROPS");
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        Ui().Answer(ui::Button::Ok);
        const qsizetype before = Ui().Boxes().size();
        c.medicationSave ? W().cmdSaveMedication_Click() : W().lblExit_Click(1);
        const QStringList said = BoxTexts().mid(before);
        ASSERT_EQ(said.size(), 2) << said.join(u'|').toStdString();
        EXPECT_EQ(said[0], c.saved);
        EXPECT_TRUE(said[1].endsWith("Please notify your IT department.")) << said[1].toStdString();
        EXPECT_EQ(closings, 0);
        EXPECT_EQ(Stored().Text("Instructions"), "REST.");

        W().txtDCRInstructions->setPlainText("REST. DRINK WATER.");
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        W().lblExit_Click(2);
        EXPECT_EQ(BoxTexts().last(), c.medicationSave ? "Discharge Instructions successfully saved." : c.saved);
        EXPECT_EQ(Stored().Text("Instructions"), "REST. DRINK WATER.");
        EXPECT_EQ(closings, 1);
    }
}

// From the chart both forms look the visit up as an admission: an ER visit is not found, and a save with no
// visit is refused, nothing written; an admission loads.
TEST_F(SheetFormsTest, ChartOpeningTakesTheAdmissionPathAndRefusesAnEmptyVisit)
{
    const QString admission = build::AddAdmission(Db(), {.AdmDate = FixedNow().addDays(-2)});
    for (SheetKind kind : {SheetKind::FreeText, SheetKind::SeparateSave}) {
        SCOPED_TRACE(Name(kind));
        OpenForm(kind, true, idNum, hospNum);
        EXPECT_EQ(W().tabDcr->currentIndex(), 1);
        EXPECT_EQ(W().txtIDnum->text(), "");
        TypeTexts("REST", "ZINC");
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        W().lblExit_Click(2);
        EXPECT_EQ(BoxTexts().last(), NoVisitText());
        EXPECT_TRUE(Sheets().isEmpty());
        EXPECT_EQ(closings, 0);

        OpenForm(kind, true, admission, "");
        EXPECT_EQ(W().txtIDnum->text(), admission);
        EXPECT_FALSE(W().tabDcr->isTabEnabled(0));
        // From the chart the drafts show, "Save && Print" does not, and every save closes after its message.
        EXPECT_TRUE(W().lblExit[1]->isHidden());
        EXPECT_FALSE(W().lblExit[2]->isHidden());
    }
    const int before = int(Reports().Openings().size());
    W().txtDCRMedications->setPlainText("ZINC");
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    W().cmdSaveMedication_Click();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Reports().Openings().size(), before);
}

// The medication tab's Close asks first; Exit and the plan's Close close at once.
TEST_F(SheetFormsTest, ClosingTheSeparateSaveForm)
{
    DischargeSheet& form = OpenOnVisit(SheetKind::SeparateSave);
    form.txtDCRMedications->setPlainText("ZINC");
    Ui().Answer(ui::Button::No);
    form.cmdClose_Click();
    EXPECT_EQ(BoxTexts(), QStringList{"Are you sure to close the window? Unsaved data will be lost."});
    EXPECT_EQ(closings, 0);
    EXPECT_EQ(form.txtDCRMedications->toPlainText(), "ZINC");
    Ui().Answer(ui::Button::Yes);
    form.cmdClose_Click();
    EXPECT_EQ(closings, 1);
    OpenOnVisit(SheetKind::SeparateSave).lblExit[0]->click();
    EXPECT_EQ(closings, 1);
    OpenOnVisit(SheetKind::SeparateSave).lblHomeCare[0]->click();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(BoxTexts().size(), 2);
}

// "Show All Doctors" of the free-text form lists every doctor whatever the box holds; the others search by it.
TEST_F(SheetFormsTest, ShowAllDoctorsSearchesByFormRule)
{
    codes->picks = {{"", "LIM, ROSA"}, {"GAR", "GARCIA, MARIA"}};
    for (SheetKind kind : {SheetKind::FreeText, SheetKind::SeparateSave}) {
        OpenOnVisit(kind);
        W().txtDoc->setText("GAR");
        W().cmdShowdoctor_Click();
    }
    EXPECT_EQ(codes->searched, (QStringList{"1:", "1:GAR"}));
}

}  // namespace
