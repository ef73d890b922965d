// Tagging an ER visit for operation from the Patient List's menu, and the consent and minor-procedure
// forms as the report engine receives them.
#include <QAction>
#include <QMenu>

#include "components/frmPickList.h"
#include "operating_room/OperatingRoomCommands.h"
#include "operating_room/forms/OperationForms.h"
#include "operating_room/tagging/frmORTag.h"
#include "session/core/DamagedText.h"
#include "patients/list/PatientPick.h"
#include "session/lookups/PatientLookups.h"
#include "tests/operating_room/OperatingRoomFixture.h"
#include "tests/patients/PatientListFixture.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using operating_room::frmORTag;

// The Patient List with the visit, under a main window whose Inquiry menu offers the tag.
class TagAndFormsTest : public OperatingRoomTest {
protected:
    void SetUp() override
    {
        OperatingRoomTest::SetUp();
        menu_ = std::make_unique<session::mdiERMenu>();
        menu_->SetMenuVisible(QStringLiteral("mnuTagOR"), true);
        operating_room::WireOperatingRoomCommands();
        AddUser(QStringLiteral("SUPV"), QStringLiteral("LIM"), QStringLiteral("ANNA"), QString(), QStringLiteral("supv-code"));
        session::App().patient.CurrentPatient(PickKeyForTests()).PatientName = QStringLiteral("SANTOS, JUAN REYES");
    }
    void TearDown() override
    {
        session::FormInstance<frmORTag>::Unload();
        session::FormInstance<operating_room::frmConsentSpecialTreatment>::Unload();
        session::FormInstance<operating_room::frmOPDMinorProc>::Unload();
        session::FormInstance<frmSearch>::Unload();
        menu_.reset();
        OperatingRoomTest::TearDown();
    }

    // The visit's row of the Patient List (the fixture's visit unless another is given), clicked with the
    // given button; answers the row.
    int PickVisit(Qt::MouseButton button = Qt::LeftButton, const QString& visit = {})
    {
        frmSearch& list = frmSearch::Instance(PickKeyForTests());
        list.show();
        for (int row = 1; row < list.Rows(); ++row) {
            if (list.TextMatrix(row, 2).trimmed() == (visit.isEmpty() ? idNum : visit)) {
                grid_input::Press(*list.mshflexList, row, button);
                if (button == Qt::RightButton) {
                    list.mshflexList_RightClick();
                    menu_->Submenu(QStringLiteral("mnuInquiry"))->close();
                }
                return row;
            }
        }
        ADD_FAILURE() << "the visit is not listed";
        return 0;
    }
    QString Caption() { return menu_->Menu(QStringLiteral("mnuTagOR"))->text(); }
    // The tag command as the user chooses it after a right click on the visit.
    void ChooseTagCommand()
    {
        PickVisit(Qt::RightButton);
        session::WiredCommand(QStringLiteral("mnuTagOR"))();
    }
    db::Recordset Tags() { return Db().Open(QStringLiteral("SELECT Remarks, UserID, Transdate FROM PATIENT_DATA..tbERForOR WHERE IDNum = ?"), {idNum}); }

    std::unique_ptr<session::mdiERMenu> menu_;
};

// Tag, tag again (one row, the new remarks), untag: the menu's caption follows each.
TEST_F(TagAndFormsTest, TagRetagAndUntagWithTheCaptionAfterEach)
{
    const auto tagWith = [&](const QString& remarks) {
        Ui().OnModal(QStringLiteral("frmORTag"), [&](QDialog&) {
            frmORTag& tag = frmORTag::Instance();
            EXPECT_EQ(tag.lblPxName->text(), QStringLiteral("SANTOS, JUAN REYES"));
            EXPECT_TRUE(tag.windowTitle().isEmpty());
            tag.txtRemarks->setText(remarks);
            ScriptValidationAs(QStringLiteral("SUPV"), QStringLiteral("supv-code"));
            Ui().Answer(ui::Button::Ok);
            tag.cmdSave_Click();
        });
        ChooseTagCommand();
    };
    PickVisit(Qt::RightButton);
    EXPECT_EQ(Caption(), QStringLiteral("Tag for Operation"));
    tagWith(QStringLiteral(" patient's consent signed "));
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Patient was successfully tagged for operation."));
    db::Recordset tags = Tags();
    ASSERT_EQ(tags.RecordCount(), 1);
    EXPECT_EQ(tags.Text(QStringLiteral("Remarks")), QStringLiteral(" patient`s consent signed "));
    EXPECT_EQ(tags.Text(QStringLiteral("UserID")), QStringLiteral("SUPV"));
    EXPECT_EQ(tags.Date(QStringLiteral("Transdate")), FixedNow());
    PickVisit(Qt::RightButton);
    EXPECT_EQ(Caption(), QStringLiteral("Untag as for Operation"));

    // Reached again for a tagged visit (the caption as a stale right click left it): one row, the new one.
    menu_->SetMenuCaption(QStringLiteral("mnuTagOR"), QStringLiteral("Tag for Operation"));
    Ui().OnModal(QStringLiteral("frmORTag"), [&](QDialog&) {
        frmORTag& tag = frmORTag::Instance();
        tag.txtRemarks->setText(QStringLiteral("NPO"));
        ScriptValidationAs(QStringLiteral("SUPV"), QStringLiteral("supv-code"));
        Ui().Answer(ui::Button::Ok);
        tag.cmdSave_Click();
    });
    session::WiredCommand(QStringLiteral("mnuTagOR"))();
    tags = Tags();
    ASSERT_EQ(tags.RecordCount(), 1);
    EXPECT_EQ(tags.Text(QStringLiteral("Remarks")), QStringLiteral("NPO"));

    PickVisit(Qt::RightButton);
    ScriptValidationAs(QStringLiteral("SUPV"), QStringLiteral("supv-code"));
    Ui().Answer(ui::Button::Ok);
    session::WiredCommand(QStringLiteral("mnuTagOR"))();
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Patient was successfully untagged for operation."));
    EXPECT_EQ(Tags().RecordCount(), 0);
    PickVisit(Qt::RightButton);
    EXPECT_EQ(Caption(), QStringLiteral("Tag for Operation"));
}

// Blank remarks, a cancelled validation, and an insert the server refuses: the earlier tag stays, and so
// does the window with its remarks.
TEST_F(TagAndFormsTest, NothingIsLostWhenATagIsRefusedOrFails)
{
    InsertRow(QStringLiteral("PATIENT_DATA..tbERForOR"), {{"IDNum", idNum}, {"Remarks", "FIRST TAG"}, {"UserID", "ORN01"}});
    frmORTag& tag = frmORTag::Instance();
    tag.AdmNum = idNum;
    tag.txtRemarks->setText(QStringLiteral("   "));
    Ui().Answer(ui::Button::Ok);
    tag.cmdSave_Click();
    EXPECT_EQ(BoxTexts().last(), QStringLiteral("Please provide remarks for the operation."));

    tag.txtRemarks->setText(QStringLiteral("SECOND TAG"));
    ScriptValidation(false);
    tag.cmdSave_Click();
    EXPECT_EQ(BoxTexts().size(), 1);

    {
        FailingStatements failing(Db(), QStringLiteral("INSERT INTO PATIENT_DATA..TBERFOROR"), FailingStatements::Transactions::Pass);
        ScriptValidationAs(QStringLiteral("SUPV"), QStringLiteral("supv-code"));
        Ui().Answer(ui::Button::Ok);
        tag.cmdSave_Click();
        EXPECT_EQ(failing.Failures(), 1);
    }
    EXPECT_TRUE(BoxTexts().last().contains(FailingStatements::Text()));
    EXPECT_EQ(tag.txtRemarks->text(), QStringLiteral("SECOND TAG"));
    EXPECT_EQ(tag.result(), 0);
    const db::Recordset tags = Tags();
    ASSERT_EQ(tags.RecordCount(), 1);
    EXPECT_EQ(tags.Text(QStringLiteral("Remarks")), QStringLiteral("FIRST TAG"));
    EXPECT_TRUE(modGlobals::IsTaggedForOR(idNum));
}

// Remarks longer than their column keeps, or holding a damaged character, are named with what is wrong
// before anyone is asked to sign; the earlier tag and the typed remarks stay.
TEST_F(TagAndFormsTest, RemarksTheServerCannotKeepAreNamedBeforeTheSignIn)
{
    InsertRow(QStringLiteral("PATIENT_DATA..tbERForOR"), {{"IDNum", idNum}, {"Remarks", "FIRST TAG"}, {"UserID", "ORN01"}});
    const int limit = Db().Open(QStringLiteral("SELECT COL_LENGTH('PATIENT_DATA..tbERForOR', 'Remarks')")).Int(0);
    const QString damaged = QStringLiteral("NPO ") + QChar(0xD83D);
    const struct {
        QString typed;
        QString said;
    } cases[] = {
        {QString(limit + 1, u'x'), QStringLiteral("Remarks: at most %1 characters.").arg(limit)},
        {QString(limit - 1, u'x') + u'\'', {}},  // stored as a backquote: still within the column
        {damaged, session::DamagedTextRefusal({{QStringLiteral("the remarks"), damaged}})},
    };
    frmORTag& tag = frmORTag::Instance();
    tag.AdmNum = idNum;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said.toStdString());
        tag.txtRemarks->setText(c.typed);
        const qsizetype shown = BoxTexts().size();
        if (c.said.isEmpty())
            ScriptValidation(false);  // reaches the sign-in, which is cancelled
        else
            Ui().Answer(ui::Button::Ok);
        tag.cmdSave_Click();
        EXPECT_EQ(BoxTexts().mid(shown), c.said.isEmpty() ? QStringList() : QStringList{c.said});
        EXPECT_EQ(tag.txtRemarks->text(), c.typed);
    }
    EXPECT_EQ(Tags().Text(QStringLiteral("Remarks")), QStringLiteral("FIRST TAG"));
}

// The consent prints the visit and the treatment, typed or picked among the OR items, one viewer per press.
TEST_F(TagAndFormsTest, TheConsentFormsValues)
{
    Ui().OnModal(QStringLiteral("frmCodeSearchList"), [](QDialog&) {});  // closed without a pick
    session::WiredCommand(QStringLiteral("mnuConsentSpecialTreatment"))();
    operating_room::frmConsentSpecialTreatment& consent = operating_room::frmConsentSpecialTreatment::Instance();
    EXPECT_EQ(consent.txtAdmNum->text(), idNum);
    consent.txtDesc->setText(QStringLiteral("  BLOOD TRANSFUSION "));
    consent.cmdBut_Click(2);
    EXPECT_EQ(consent.txtDesc->text(), QStringLiteral("  BLOOD TRANSFUSION "));
    consent.cmdBut_Click(0);
    Ui().OnModal(QStringLiteral("frmCodeSearchList"), [](QDialog& list) {
        auto& pick = static_cast<components::frmPickList&>(list);
        ASSERT_TRUE(pick.SelectRow(1, QStringLiteral("APPENDECTOMY")));
        pick.cmdOK_Click();
    });
    consent.cmdBut_Click(2);
    EXPECT_EQ(consent.txtDesc->text(), QStringLiteral("APPENDECTOMY"));
    consent.cmdBut_Click(0);
    ASSERT_EQ(Reports().Openings().size(), 2);
    const reports::Opening& opening = Reports().Openings().first();
    EXPECT_EQ(opening.name.section(QLatin1Char('/'), -1), QStringLiteral("ConsentToSpecialTreatmentProcedure.rpt"));
    EXPECT_EQ(opening.values, (QVariantList{idNum, QStringLiteral("BLOOD TRANSFUSION")}));
    EXPECT_EQ(Reports().Openings().last().values, (QVariantList{idNum, QStringLiteral("APPENDECTOMY")}));
    EXPECT_EQ(opening.caption, QStringLiteral("Authorization Form"));
    EXPECT_EQ(opening.zoom, 125);
    EXPECT_EQ(opening.outcome, reports::Opening::Outcome::Shown);
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'|').toStdString();
}

// The consent stays open while the nurse picks other patients: its caption names the patient and visit it
// prints for, which the command run again for another pick changes.
TEST_F(TagAndFormsTest, TheConsentNamesThePatientAndVisitItPrintsFor)
{
    const QString cruz = build::AddPatient(Db(), {.LastName = "CRUZ", .FirstName = "JOSE", .MiddleName = "LIM"});
    const QString other = build::AddErVisit(Db(), {.visit = {.HospNum = cruz}});
    const auto consent = [] { return &operating_room::frmConsentSpecialTreatment::Instance(); };
    PickVisit();
    session::WiredCommand(QStringLiteral("mnuConsentSpecialTreatment"))();
    EXPECT_EQ(consent()->windowTitle(), "Consent to Special Treatment Procedure - SANTOS, JUAN REYES (" + idNum + ")");

    PickVisit(Qt::LeftButton, other);
    EXPECT_EQ(consent()->windowTitle(), "Consent to Special Treatment Procedure - SANTOS, JUAN REYES (" + idNum + ")");
    consent()->txtDesc->setText(QStringLiteral("BLOOD TRANSFUSION"));
    consent()->cmdBut_Click(0);
    ASSERT_EQ(Reports().Openings().size(), 1);
    EXPECT_EQ(Reports().Openings().last().values, (QVariantList{idNum, QStringLiteral("BLOOD TRANSFUSION")}));

    session::WiredCommand(QStringLiteral("mnuConsentSpecialTreatment"))();
    EXPECT_EQ(consent()->windowTitle(), "Consent to Special Treatment Procedure - CRUZ, JOSE LIM (" + other + ")");
    consent()->cmdBut_Click(0);
    EXPECT_EQ(Reports().Openings().last().values, (QVariantList{other, QStringLiteral("BLOOD TRANSFUSION")}));
}

// The data sheet prints the visit the form was shown for, whatever row of the Patient List is clicked
// afterwards; shown for no visit it asks for one.
TEST_F(TagAndFormsTest, TheMinorProcedureSheetPrintsTheVisitItWasShownFor)
{
    operating_room::ShowOPDMinorProcedureForm({});
    operating_room::frmOPDMinorProc& form = operating_room::frmOPDMinorProc::Instance();
    Ui().Answer(ui::Button::Ok);
    form.cmdButton_Click(0);
    EXPECT_EQ(BoxTexts(), QStringList{"Please select patient first."});
    EXPECT_TRUE(Reports().Openings().isEmpty());

    // A code typed turns into the ER procedure's name once found; the sheet does not print it.
    InsertRow(QStringLiteral("BUILD_FILE..tbCoOtherRevenue"), {{"OtherRevenueID", "E003"}, {"OtherSectionID", "ER"}, {"OtherRevenue", "NEBULIZATION"}});
    form.txtCode->setText(QStringLiteral("E003 "));
    form.cmdButton_Click(2);
    EXPECT_EQ(form.txtCode->text(), QStringLiteral("NEBULIZATION"));
    session::FormInstance<operating_room::frmOPDMinorProc>::Unload();

    const QString cruz = build::AddPatient(Db(), {.LastName = "CRUZ", .FirstName = "JOSE", .MiddleName = "LIM"});
    const QString other = build::AddErVisit(Db(), {.visit = {.HospNum = cruz}});
    PickVisit();
    operating_room::ShowOPDMinorProcedureForm(patients::PickedStay(PickKeyForTests()));
    PickVisit(Qt::LeftButton, other);
    operating_room::frmOPDMinorProc::Instance().cmdButton_Click(0);
    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& opening = Reports().Openings().first();
    EXPECT_EQ(opening.name.section(QLatin1Char('/'), -1), QStringLiteral("MinorProcedureDataSheet.rpt"));
    EXPECT_EQ(opening.values, QVariantList{idNum});
    EXPECT_EQ(opening.caption, QStringLiteral("OPD Minor Procedure Sheet"));
    EXPECT_EQ(opening.zoom, 125);
}

}  // namespace
