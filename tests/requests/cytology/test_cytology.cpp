#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/reports/Report.h"
#include "platform/server/EmbeddedServer.h"
#include "requests/cytology/CytologyData.h"
#include "requests/cytology/frmCytology.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ErTest.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/PickKeyForTests.h"

namespace {

class CytologyTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        session::App().site.HospitalAddress = QStringLiteral("1 MAIN ST");
        // The patient the Patient List last picked is not the one on the form.
        session::App().patient.CurrentPatient(PickKeyForTests()).HospNum = QStringLiteral("999999");
    }

    static void Fill(requests::frmCytology& window)
    {
        window.txtIDNum->setText(QStringLiteral("2650001"));
        window.txthospNum->setText(QStringLiteral("100049"));
        window.txtRoom->setText(QStringLiteral("301"));
        window.txtdrName->setText(QStringLiteral("DR. GARCIA"));
        window.txtSpecimen->setPlainText(QStringLiteral("PLEURAL FLUID"));
        window.txtRemarks->setPlainText(QStringLiteral("patient's second tap"));
        window.txtTissue->setPlainText(QStringLiteral("GALLBLADDER"));
        window.txtQuestions->setPlainText(QStringLiteral("malignant? it's urgent"));
    }
};

// The window opens on the cytology form for a confined patient; the hidden form keeps its texts.
TEST_F(CytologyTest, OpensOnTheCytologyFormAndSwitchesFramesKeepingTexts)
{
    requests::frmCytology window;
    window.Form_Load();
    EXPECT_FALSE(window.fraCytology->isHidden());
    EXPECT_TRUE(window.fraSurgical->isHidden());
    EXPECT_EQ(window.cboPatientType->currentText(), QStringLiteral("Confined Patients"));
    EXPECT_FALSE(window.cboPatientType->isEnabled());
    EXPECT_TRUE(window.cmdSave->isEnabled());
    EXPECT_TRUE(window.txtControlNum->isReadOnly());
    window.txtSpecimen->setPlainText(QStringLiteral("SPUTUM"));
    window.ShowFormTypeFrame(1);
    EXPECT_TRUE(window.fraCytology->isHidden());
    EXPECT_FALSE(window.fraSurgical->isHidden());
    window.ShowFormTypeFrame(0);
    EXPECT_EQ(window.txtSpecimen->toPlainText(), QStringLiteral("SPUTUM"));

    requests::frmCytology edit;
    edit.EditMode = true;
    edit.Form_Load();
    EXPECT_FALSE(edit.txtIDNum->isEnabledTo(&edit));
    EXPECT_FALSE(edit.txtControlNum->isReadOnly());
}

// Each save draws the next control number of its form, stores the texts with backquotes for apostrophes,
// and prints the form with the patient typed on it.
TEST_F(CytologyTest, EachSaveDrawsANumberStoresTheFormAndPrintsIt)
{
    requests::frmCytology window;
    window.Form_Load();
    Fill(window);
    window.cmdSave_Click();
    window.cmdSave_Click();
    EXPECT_EQ(window.txtControlNum->text(), QStringLiteral("CY-000002"));
    db::Recordset rs = Db().Open(QStringLiteral("SELECT * FROM LABORATORY..tbLabRequestForm_Cytology ORDER BY ControlNum"));
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Text("ControlNum"), QStringLiteral("CY-000001"));
    EXPECT_EQ(rs.Text("IDNum"), QStringLiteral("2650001"));
    EXPECT_EQ(rs.Text("HospNum"), QStringLiteral("100049"));
    EXPECT_EQ(rs.Text("RoomID"), QStringLiteral("301"));
    EXPECT_EQ(rs.Text("Specimen"), QStringLiteral("PLEURAL FLUID"));
    EXPECT_EQ(rs.Text("Remarks"), QStringLiteral("patient`s second tap"));

    ASSERT_EQ(Reports().Openings().size(), 2);
    const reports::Opening& printed = Reports().Openings().last();
    EXPECT_TRUE(printed.name.endsWith(QStringLiteral("LabRequestForm_Cytology.rpt")));
    EXPECT_EQ(printed.values, (QVariantList{CurrentUser().EmployeeName(), "1 MAIN ST", "", "100049", "DR. GARCIA", "CY-000002"}));
    EXPECT_EQ(printed.caption, QStringLiteral("Cytology Request Form"));
    QTemporaryDir dir;
    printed.report->WritePdf(dir.filePath("form.pdf"));
    EXPECT_TRUE(PdfText(dir.filePath("form.pdf")).contains(QStringLiteral("patient`s second tap")));

    window.ShowFormTypeFrame(1);
    window.cmdSave_Click();
    EXPECT_EQ(window.txtControlNum->text(), QStringLiteral("SP-000001"));
    rs = Db().Open(QStringLiteral("SELECT * FROM LABORATORY..tbLabRequestForm_Surgical"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Text("FormOption"), QStringLiteral("0"));
    EXPECT_EQ(rs.Text("IDNum"), QStringLiteral("2650001"));
    EXPECT_EQ(rs.Text("Tissue"), QStringLiteral("GALLBLADDER"));
    EXPECT_EQ(rs.Text("Questions"), QStringLiteral("malignant? it`s urgent"));
    EXPECT_TRUE(Reports().Openings().last().name.endsWith(QStringLiteral("LabRequestForm_Surgical.rpt")));
}

// A save that fails after its number was drawn leaves nothing behind: the number is drawn again next time.
TEST_F(CytologyTest, AFailedSaveLeavesNoNumberDrawnAndKeepsTheEntries)
{
    requests::frmCytology window;
    window.Form_Load();
    Fill(window);
    Ui().Answer(ui::Button::Ok);
    {
        FailingStatements failing(Db(), QStringLiteral("Cytology_SaveRequest"), FailingStatements::Transactions::Pass);
        window.cmdSave_Click();
    }
    EXPECT_TRUE(Ui().Boxes().back().text.startsWith(FailingStatements::Text()));
    EXPECT_EQ(CountRows(QStringLiteral("LABORATORY..tbLabRequestForm_Cytology")), 0);
    EXPECT_TRUE(Reports().Openings().isEmpty());
    EXPECT_EQ(window.txtSpecimen->toPlainText(), QStringLiteral("PLEURAL FLUID"));
    window.cmdSave_Click();
    EXPECT_EQ(window.txtControlNum->text(), QStringLiteral("CY-000001"));
}

int SaveForms(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    for (int i = 0; i < 10; ++i)
        Say(requests::data::SaveTissueRequest(*conn, requests::data::TissueForm::Cytology,
                                              {"2650001", "100049", "301", "", "", "", "", args.value(1)}, QString()));
    return 0;
}
const ChildRoutineRegistration kSaveForms("save-cytology-forms", SaveForms);

// Two workstations saving forms at the same moment never draw the same control number.
TEST_F(CytologyTest, TwoWorkstationsNeverDrawTheSameNumber)
{
    auto first = StartChild("save-cytology-forms", {HospitalPath(), "first"});
    auto second = StartChild("save-cytology-forms", {HospitalPath(), "second"});
    QStringList numbers = FinishChild(*first) + FinishChild(*second);
    EXPECT_EQ(numbers.size(), 20);
    numbers.removeDuplicates();
    EXPECT_EQ(numbers.size(), 20);
    EXPECT_EQ(CountRows(QStringLiteral("LABORATORY..tbLabRequestForm_Cytology")), 20);
}

}  // namespace
