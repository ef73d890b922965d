// The plan tab's buttons and template search on the sheet, and the template window.
#include <QCheckBox>

#include "discharge_instructions/data/PlanData.h"
#include "discharge_instructions/templates/frmHCPTemplate.h"
#include "discharge_instructions/templates/frmSearchHCP.h"
#include "platform/ui/MsgBox.h"
#include "session/shared/MenuCommands.h"
#include "tests/discharge_instructions/SheetWindowFixture.h"
#include "discharge_instructions/SheetCommands.h"

namespace {

using namespace discharge_instructions;

class PlanWindowTest : public SheetWindowTest {
protected:
    void SetUp() override
    {
        SheetWindowTest::SetUp();
        for (const auto& [code, description] : {std::pair{"1", "ASTHMA, ADULT"}, std::pair{"2", "ASTHMA, CHILD"}, std::pair{"3", "BURNS"}})
            InsertRow("STATION..tbHCPInterpretation", {{"Code", code}, {"Description", description}, {"Status", 1}, {"StationID", "ER"},
                                                       {"ActivityLevel", QString("ACTIVITY ") + code}, {"DietInstruction", QString("DIET ") + code},
                                                       {"Treatment", QString("TREATMENT ") + code}, {"WhatToObserve", QString("OBSERVE ") + code},
                                                       {"Consideration", QVariant()}});
    }
    // The next search window double-clicks the row of that code (or cancels when there is none).
    void PickTemplate(const QString& code, int* listed = nullptr)
    {
        Ui().OnModal("frmSearchHCP", [code, listed](QDialog& dialog) {
            auto& search = static_cast<frmSearchHCP&>(dialog);
            if (listed)
                *listed = search.grdDispWindow->rowCount();
            for (int row = 0; row < search.grdDispWindow->rowCount(); ++row)
                if (search.grdDispWindow->item(row, 1)->text() == code)
                    return search.grdDispWindow_DblClick(row);
            search.reject();
        });
    }
    void Search(const QString& text)
    {
        W().txtSearch->setText(text);
        int enter = '\r';
        W().txtSearch_KeyPress(enter);
    }
};

// A template fills the five texts, its code and description; applying another replaces them, and the
// follow-up boxes are never touched.
TEST_F(PlanWindowTest, TemplateFillsThePlanTextsOnly)
{
    OpenFromChart(idNum, hospNum);
    W().txtDoc->setText("REYES, JOSE");
    W().txtReceivedBy->setText("O'HARA, PEDRO");
    W().txtActivityLevel->setPlainText("TYPED");
    int listed = 0;
    PickTemplate("2", &listed);
    Search("ASTHMA");
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(W().txtDescID->text(), "2");
    EXPECT_EQ(W().txtSearch->text(), "ASTHMA, CHILD");
    EXPECT_EQ(W().txtActivityLevel->toPlainText(), "ACTIVITY 2");
    EXPECT_EQ(W().txtConsideration->toPlainText(), "");
    PickTemplate("1");
    Search("ASTHMA");
    EXPECT_EQ(W().txtObserve->toPlainText(), "OBSERVE 1");
    EXPECT_EQ(W().txtTreatments->toPlainText(), "TREATMENT 1");
    EXPECT_EQ(W().txtDoc->text(), "REYES, JOSE");
    EXPECT_EQ(W().txtReceivedBy->text(), "O'HARA, PEDRO");
}

// A template gone by the double click says so and leaves the plan as typed.
TEST_F(PlanWindowTest, TemplateGoneLeavesThePlanAsTyped)
{
    OpenFromChart(idNum, hospNum);
    W().txtActivityLevel->setPlainText("TYPED");
    Ui().OnModal("frmSearchHCP", [this](QDialog& dialog) {
        auto& search = static_cast<frmSearchHCP&>(dialog);
        Db().Execute("DELETE FROM STATION..tbHCPInterpretation WHERE Code = '3'");
        Ui().Answer(ui::Button::Ok);
        search.grdDispWindow_DblClick(0);
        EXPECT_FALSE(search.isHidden() && search.result() == QDialog::Accepted);
        search.reject();
    });
    Search("BURNS");
    EXPECT_EQ(BoxTexts(), QStringList{"This template is no longer on file. Please search again."});
    EXPECT_EQ(W().txtActivityLevel->toPlainText(), "TYPED");
    EXPECT_EQ(W().txtDescID->text(), "");
}

// The draft saves and stays open, and can be saved again; "Save && Print" saves, closes and prints the plan.
TEST_F(PlanWindowTest, PlanSavesAsDraftThenPrints)
{
    OpenFromChart(idNum, hospNum);
    W().txtActivityLevel->setPlainText("BED REST");
    W().txtObserve->setPlainText("  FEVER ");
    for (int round = 0; round < 2; ++round) {
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        W().lblHomeCare_Click(2);
        EXPECT_EQ(W().result(), int(QDialog::Rejected));
    }
    EXPECT_EQ(BoxTexts(), QStringList({"Home care plan successfully saved.", "Home care plan successfully saved."}));
    EXPECT_EQ(Rows("SELECT whattoobserve, PatientName FROM STATION..tbNurseHomeCarePlan WHERE IDNum = ?"), QStringList{"FEVER|O'HARA, LUZ PEREZ"});
    EXPECT_TRUE(Reports().Openings().isEmpty());

    session::App().site.HospitalAddress = " 1 HOSPITAL ROAD ";
    W().txtActivityLevel->setPlainText("LIGHT");
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    W().lblHomeCare_Click(1);
    EXPECT_EQ(W().result(), int(QDialog::Accepted));
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& plan = Reports().Openings()[0];
    EXPECT_TRUE(plan.name.endsWith("NurseHomeCarePlan.RPT"));
    EXPECT_EQ(plan.values, (QVariantList{hospNum, "1 HOSPITAL ROAD", idNum}));
    EXPECT_EQ(plan.caption, "Home Care Plan");
    EXPECT_EQ(plan.zoom, 125);
}

TEST_F(PlanWindowTest, PlanNotSavedWithoutAUser)
{
    OpenFromChart(idNum, hospNum);
    ScriptValidation(false);
    Ui().Answer(ui::Button::No);
    W().lblHomeCare_Click(2);
    EXPECT_EQ(BoxTexts(), QStringList{"Selected transaction(s) will not be saved. \r\nAre you sure you want to save Home Care Plan record?"});
    EXPECT_EQ(CountRows("STATION..tbNurseHomeCarePlan"), 0);
}

class TemplateWindowTest : public PlanWindowTest {
protected:
    void TypeTitle(frmHCPTemplate& w, const QString& text)
    {
        for (QChar c : text) {
            int key = c.unicode();
            w.txtTitle_KeyPress(key);
            w.txtTitle->insert(QString(QChar(key)));
        }
    }
};

// New, save, click, edit, save: the list follows; a typed apostrophe in the title becomes a backquote.
TEST_F(TemplateWindowTest, NewThenEdit)
{
    frmHCPTemplate w;
    w.Form_Load();
    EXPECT_EQ(w.MSHFlexBuild->rowCount(), 3);
    EXPECT_FALSE(w.btnSave->isEnabled());
    w.btnAdd_Click();
    EXPECT_EQ(w.btnExit->text(), "Cancel");
    TypeTitle(w, "dog's bite");
    w.txtHCP[4]->setPlainText("FEVER, DON'T WAIT");
    w.chkStatus->setChecked(true);
    ScriptValidation(true);
    w.btnSave_Click();
    EXPECT_EQ(w.State(), TemplateState::Saved);
    ASSERT_EQ(w.MSHFlexBuild->rowCount(), 4);
    EXPECT_EQ(w.MSHFlexBuild->item(3, 2)->text(), "DOG`S BITE");
    EXPECT_EQ(w.MSHFlexBuild->item(3, 1)->text(), "4");
    EXPECT_EQ(w.txtTitle->text(), "");

    w.MSHFlexBuild_Click(3);
    EXPECT_EQ(w.txtHCP[4]->toPlainText(), "FEVER, DON'T WAIT");
    EXPECT_TRUE(w.chkStatus->isChecked());
    w.btnEdit_Click();
    w.chkStatus->setChecked(false);
    ScriptValidation(true);
    w.btnSave_Click();
    EXPECT_EQ(w.MSHFlexBuild->item(3, 3)->text(), "INACTIVE");
    EXPECT_EQ(data::TemplateByCode(Db(), "4")->WhatToObserve, "FEVER, DON'T WAIT");
    w.btnExit_Click();
    EXPECT_EQ(w.btnExit->text(), "&Close");
}

// Two workstations editing one template: the later is refused, and its window keeps what it typed.
TEST_F(TemplateWindowTest, EditedElsewhereIsRefused)
{
    frmHCPTemplate w;
    w.Form_Load();
    w.MSHFlexBuild_Click(0);
    w.btnEdit_Click();
    w.txtHCP[1]->setPlainText("MINE");
    Db().Execute("UPDATE STATION..tbHCPInterpretation SET ActivityLevel = 'THEIRS' WHERE Code = '1'");
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    w.btnSave_Click();
    EXPECT_TRUE(BoxTexts().last().startsWith("This template was changed at another workstation"));
    EXPECT_EQ(data::TemplateByCode(Db(), "1")->ActivityLevel, "THEIRS");
    EXPECT_EQ(w.State(), TemplateState::Editing);
    EXPECT_EQ(w.txtHCP[1]->toPlainText(), "MINE");
}

TEST_F(TemplateWindowTest, BlankTitleAndNoUserWriteNothing)
{
    frmHCPTemplate w;
    w.Form_Load();
    w.btnAdd_Click();
    w.txtTitle->setText("   ");
    Ui().Answer(ui::Button::Ok);
    w.btnSave_Click();
    w.txtTitle->setText("BURNS, CHILD");
    ScriptValidation(false);
    Ui().Answer(ui::Button::No);
    w.btnSave_Click();
    EXPECT_EQ(BoxTexts(), (QStringList{"Please provide template title.", "Template was not saved. \r\nDo you want to save the template?"}));
    EXPECT_EQ(CountRows("STATION..tbHCPInterpretation"), 3);
    EXPECT_EQ(w.txtTitle->text(), "BURNS, CHILD");
}

// The menu's command asks for right 31 of the logged-in user.
TEST_F(TemplateWindowTest, MenuCommandNeedsItsRight)
{
    WireDischargeInstructionCommands();
    Ui().Answer(ui::Button::Ok);
    session::WiredCommand(QStringLiteral("mnuHCPTemplates"))();
    EXPECT_EQ(BoxTexts(), QStringList{"Sorry, you don't have access right to this function."});
    GrantRights(TestUser(), "|31");
    bool opened = false;
    Ui().OnModal("frmHCPTemplate", [&](QDialog& dialog) {
        opened = true;
        dialog.reject();
    });
    session::WiredCommand(QStringLiteral("mnuHCPTemplates"))();
    EXPECT_TRUE(opened);
}

}  // namespace
