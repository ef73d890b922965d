// A code typed over a looked-up one in the ER record: the name beside it goes at the first key, and a save
// that finds a code without its name refuses, naming the box, and writes nothing. A code erased, or typed
// and looked up with Enter, is saved as it stands.
#include <QApplication>
#include <QLineEdit>

#include "tests/er_record/ERRecordFixture.h"

namespace {

struct Stored {
    const char* table;
    const char* column;
    const char* value;
};

}  // namespace

class CodeFollowsNameTest : public ERRecordTest {
protected:
    void SetUp() override
    {
        ERRecordTest::SetUp();
        InsertRow("BUILD_FILE..tbCoDiet", {{"DietID", "DT01"}, {"Diet", "REGULAR DIET"}});
    }

    // A visit whose every code was looked up before: a doctor, a service, an ICD code, a chief complaint
    // and the admitting diet, each with its name on screen.
    QString AddCodedVisit()
    {
        const QString idNum = AddVisit({{"DoctorID1", "D100"}, {"ServiceID1", "IM"}},
                                       {},
                                       {{"DiagnosisID1", "A90"}, {"ChiefComplaintID1", "CC01"}, {"Findings", "RASHES"}});
        InsertRow("PATIENT_DATA..tbER_Admitting_Communication",
                  {{"HospNum", hospNum_}, {"OPDIDNum", idNum}, {"RecordStatus", "A"}, {"DietID", "DT02"}, {"DietName", "SOFT DIET"}});
        return idNum;
    }

    QString StoredValue(const Stored& stored, const QString& idNum)
    {
        return Db().Open(QStringLiteral("SELECT ISNULL(%1, '') FROM %2 WHERE IDNum = ?")
                             .arg(QLatin1String(stored.column), QLatin1String(stored.table)),
                         {idNum})
            .Text(0)
            .trimmed();
    }
};

// The nurse selects the box's text and types over it, as the keyboard does.
static void TypeOver(QLineEdit& box, const QString& text)
{
    box.setFocus();
    box.selectAll();
    if (text.isEmpty())
        Press(box, Qt::Key_Backspace, QStringLiteral("\b"));
    else
        Type(box, text);
}

TEST_F(CodeFollowsNameTest, ACodeTypedOverALookedUpOneIsSavedOnlyWithItsOwnName)
{
    const struct {
        const char* name;
        QLineEdit* (*box)(frmUpdateERRecord&);
        const char* typed;
        bool enter;                // Enter pressed in the box after typing
        const char* refusedBox;    // nullptr: saved
        Stored stored;
    } cases[] = {
        {"doctor typed over", [](frmUpdateERRecord& w) { return w.txtDoctor[0]; }, "D1OO", false, "Doctor ID1",
         {"PATIENT_DATA..tbOutPatient", "DoctorID1", "D100"}},
        {"service typed over", [](frmUpdateERRecord& w) { return w.txtService[0]; }, "SU", false, "Service ID1",
         {"PATIENT_DATA..tbOutPatient", "ServiceID1", "IM"}},
        {"ICD typed over", [](frmUpdateERRecord& w) { return w.txtICDCode[0]; }, "B20", false, "ICD 10 Diagnosis Code 1",
         {"PATIENT_DATA..tbOutPatientHistory", "DiagnosisID1", "A90"}},
        {"chief complaint typed over", [](frmUpdateERRecord& w) { return w.txtChiefID[0]; }, "CC02", false, "Chief Complaints 1.",
         {"PATIENT_DATA..tbOutPatientHistory", "ChiefComplaintID1", "CC01"}},
        {"diet typed over", [](frmUpdateERRecord& w) { return w.txtDietID; }, "DT01", false, "Patient Diet",
         {"PATIENT_DATA..tbOutPatientHistory", "Findings", "RASHES"}},
        {"doctor erased", [](frmUpdateERRecord& w) { return w.txtDoctor[0]; }, "", false, nullptr,
         {"PATIENT_DATA..tbOutPatient", "DoctorID1", ""}},
        {"service typed over and looked up", [](frmUpdateERRecord& w) { return w.txtService[0]; }, "SU", true, nullptr,
         {"PATIENT_DATA..tbOutPatient", "ServiceID1", "SU"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString idNum = AddCodedVisit();
        frmUpdateERRecord& w = Open(idNum);
        w.ChooseERClass(0);
        w.txtFindings->setPlainText(QStringLiteral("TYPED FINDINGS"));
        QLineEdit& box = *c.box(w);
        TypeOver(box, QLatin1String(c.typed));
        if (c.enter)
            Press(box, Qt::Key_Return, QStringLiteral("\r"));
        const auto before = Ui().Boxes().size();
        if (!c.refusedBox)
            ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        w.cmdSave_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (c.refusedBox) {
            EXPECT_EQ(BoxTexts().mid(before),
                      QStringList{QStringLiteral("The code in %1 was not looked up. Please press Enter in %1 to look it up, or erase it.")
                                      .arg(QLatin1String(c.refusedBox))});
            EXPECT_EQ(StoredValue(c.stored, idNum), QLatin1String(c.stored.value));
            // Nothing of the save was written, and the window keeps what was typed.
            EXPECT_EQ(StoredValue({"PATIENT_DATA..tbOutPatientHistory", "Findings", ""}, idNum), QStringLiteral("RASHES"));
            EXPECT_EQ(box.text(), QLatin1String(c.typed));
            w.cmdExit_Click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            EXPECT_EQ(BoxTexts().mid(before), QStringList{QStringLiteral("ER record successfully updated.")});
            EXPECT_EQ(StoredValue(c.stored, idNum), QLatin1String(c.stored.value));
        }
    }
}

// The record looks chief complaints up in the catalogue it labels them from (the registration's): a code
// only that catalogue holds is found at Enter, saved, labelled when the record is opened again, and saved
// again without a word; a code only the other revenues' complaint section holds is no chief complaint.
TEST_F(CodeFollowsNameTest, AChiefComplaintIsLookedUpAndLabelledFromOneCatalogue)
{
    InsertRow("BUILD_FILE..tbCoChiefComplaint", {{"ChiefComplaintID", "CC03"}, {"ChiefComplaint", "VOMITING"}});
    InsertRow("BUILD_FILE..tbCoOtherRevenue", {{"OtherRevenueID", "CC09"}, {"OtherSectionID", "AA"}, {"OtherRevenue", "DIZZINESS"}});
    const QString idNum = AddCodedVisit();
    const auto saveSigned = [this](frmUpdateERRecord& w) {
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        w.cmdSave_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(BoxTexts().last(), QStringLiteral("ER record successfully updated."));
    };
    {
        frmUpdateERRecord& w = Open(idNum);
        w.ChooseERClass(0);
        TypeOver(*w.txtChiefID[1], QStringLiteral("CC09"));
        Ui().Answer(ui::Button::Ok);
        Press(*w.txtChiefID[1], Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(BoxTexts().last(), QStringLiteral("Chief complaint code does not exist."));
        TypeOver(*w.txtChiefID[1], QStringLiteral("CC03"));
        Press(*w.txtChiefID[1], Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(w.lblChiefID[1]->text().trimmed(), QStringLiteral("VOMITING"));
        saveSigned(w);
    }
    EXPECT_EQ(StoredValue({"PATIENT_DATA..tbOutPatientHistory", "ChiefComplaintID2", ""}, idNum), QStringLiteral("CC03"));
    frmUpdateERRecord& again = Open(idNum);
    EXPECT_EQ(again.lblChiefID[1]->text().trimmed(), QStringLiteral("VOMITING"));
    again.ChooseERClass(0);
    again.txtFindings->setPlainText(QStringLiteral("SAVED AGAIN"));
    saveSigned(again);
    EXPECT_EQ(StoredValue({"PATIENT_DATA..tbOutPatientHistory", "Findings", ""}, idNum), QStringLiteral("SAVED AGAIN"));
}

// The first key typed over a looked-up code empties the name that went with it, so the screen never shows a
// name beside a code that is not its own; a look-up writing both boxes leaves them paired.
TEST_F(CodeFollowsNameTest, TheNameGoesAtTheFirstKeyTypedOverItsCode)
{
    frmUpdateERRecord& w = Open(AddCodedVisit());
    ASSERT_EQ(w.txtDoctor[5]->text(), QStringLiteral("GARCIA, MARIA LOPEZ"));
    ASSERT_FALSE(w.lblChiefID[0]->text().trimmed().isEmpty());
    ASSERT_EQ(w.txtDietName->text(), QStringLiteral("SOFT DIET"));
    TypeOver(*w.txtDoctor[0], QStringLiteral("D"));
    TypeOver(*w.txtService[0], QStringLiteral("S"));
    TypeOver(*w.txtICDCode[0], QStringLiteral("B"));
    TypeOver(*w.txtChiefID[0], QStringLiteral("C"));
    TypeOver(*w.txtDietID, QStringLiteral("D"));
    EXPECT_TRUE(w.txtDoctor[5]->text().isEmpty());
    EXPECT_TRUE(w.txtService[5]->text().isEmpty());
    EXPECT_TRUE(w.txtICDCode[5]->text().isEmpty());
    EXPECT_TRUE(w.lblChiefID[0]->text().trimmed().isEmpty());
    EXPECT_TRUE(w.txtDietName->text().isEmpty());

    TypeOver(*w.txtService[0], QStringLiteral("SU"));
    Press(*w.txtService[0], Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(w.txtService[0]->text(), QStringLiteral("SU"));
    EXPECT_EQ(w.txtService[5]->text(), QStringLiteral("SURGERY"));
}

// Where the referral hospital comes from its look-up, Backspace still edits the name it put there: the
// hospital's code goes with the first key, and the save asks for the hospital to be picked again.
TEST_F(CodeFollowsNameTest, AReferralHospitalEditedByHandIsPickedAgainBeforeTheSave)
{
    SetSwitch(QStringLiteral("ERSearchReferral"), QStringLiteral("1"));
    const QString idNum = AddVisit({{"ReferredToID", "H01"}},
                                   {{"ERClassification", 7}, {"ReasonofReferral", "NO ICU BED"}, {"ReferredTo", "CITY GENERAL"}},
                                   {{"Findings", "RASHES"}});
    frmUpdateERRecord& w = Open(idNum);
    ASSERT_EQ(w.ReferralHospitalCode(), QStringLiteral("H01"));
    ASSERT_EQ(w.txtReferredTo->text(), QStringLiteral("CITY GENERAL"));
    w.txtReferredTo->end(false);
    Press(*w.txtReferredTo, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_TRUE(w.ReferralHospitalCode().isEmpty());
    w.txtFindings->setPlainText(QStringLiteral("TYPED FINDINGS"));
    Ui().Answer(ui::Button::Ok);
    w.cmdSave_Click();
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("The hospital in Referred To was not looked up. Please pick it with the button beside "
                                                     "Referred To, or erase it.")});
    EXPECT_EQ(StoredValue({"PATIENT_DATA..tbOutPatient", "ReferredToID", ""}, idNum), QStringLiteral("H01"));
    EXPECT_EQ(StoredValue({"PATIENT_DATA..tbOutPatientHistory", "Findings", ""}, idNum), QStringLiteral("RASHES"));
}
