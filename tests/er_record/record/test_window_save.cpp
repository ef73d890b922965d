// Saving from the ER record window: the refusals keep the entries, the sign-in may be tried again, and a
// save closes the windows that showed the visit, reads the Patient List again and prints the cover sheet.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <variant>

#include "patients/list/frmSearch.h"
#include "platform/reports/Report.h"
#include "session/core/FormInstance.h"
#include "tests/er_record/ERRecordFixture.h"
#include "tests/er_record/OpenVisitWindows.h"
#include "tests/support/PickKeyForTests.h"

// A box of free text of the window: one line, or several.
using RecordTextBox = std::variant<QPlainTextEdit* frmUpdateERRecord::*, QLineEdit* frmUpdateERRecord::*>;
void TypeInRecordBox(QPlainTextEdit* box, const QString& text) { box->setPlainText(text); }
void TypeInRecordBox(QLineEdit* box, const QString& text) { box->setText(text); }
QString RecordBoxText(const QPlainTextEdit* box) { return box->toPlainText(); }
QString RecordBoxText(const QLineEdit* box) { return box->text(); }

class WindowSaveTest : public ERRecordTest {
protected:
    // The visit opened with a consultation chosen and findings typed, ready to save.
    frmUpdateERRecord& OpenReady(const QString& idNum)
    {
        frmUpdateERRecord& w = Open(idNum);
        w.ChooseERClass(0);
        w.txtFindings->setPlainText(QStringLiteral("TYPED FINDINGS"));
        return w;
    }
    QString StoredFindings(const QString& idNum)
    {
        return Db().Open(QStringLiteral("SELECT Findings FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {idNum}).Text(0);
    }
};

TEST_F(WindowSaveTest, ARefusalOrAnAbandonedSignInWritesNothingAndKeepsTheEntries)
{
    const QString idNum = AddVisit({{"OPDStatus", QVariant()}});
    frmUpdateERRecord& w = OpenReady(idNum);
    for (QRadioButton* option : w.optPatient)
        option->setAutoExclusive(false), option->setChecked(false), option->setAutoExclusive(true);
    w.tabERRecord->setCurrentIndex(1);
    Ui().Answer(ui::Button::Ok);
    w.cmdSave_Click();
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("Please indicate Patient Category.")});
    EXPECT_EQ(w.tabERRecord->currentIndex(), 0);

    w.ChooseCategory(0);
    ScriptValidation(false);
    Ui().Answer(ui::Button::Yes);  // "Transaction was not saved." -- try again
    ScriptValidation(false);
    Ui().Answer(ui::Button::No);
    w.cmdSave_Click();
    EXPECT_EQ(BoxTexts().mid(1), QStringList({QStringLiteral("Transaction was not saved. \nAre you sure you want to continue?"),
                                             QStringLiteral("Transaction was not saved. \nAre you sure you want to continue?")}));
    EXPECT_TRUE(StoredFindings(idNum).isEmpty());
    EXPECT_EQ(w.txtFindings->toPlainText(), QStringLiteral("TYPED FINDINGS"));
    EXPECT_TRUE(frmUpdateERRecord::Loaded());
}

// Half of a pasted emoji is refused naming the box it was pasted in, not the argument of the procedure that
// would store it; nothing is written and the window keeps what was typed.
TEST_F(WindowSaveTest, ADamagedCharacterIsRefusedNamingItsBox)
{
    const QString damaged = QStringLiteral("FEVER ") + QChar(0xD83D);
    const struct {
        const char* box;
        RecordTextBox control;
    } cases[] = {{"the diagnosis/findings", &frmUpdateERRecord::txtFindings},
                 {"the medications", &frmUpdateERRecord::txtMedications},
                 {"the chief complaints", &frmUpdateERRecord::txtChiefComplaints},
                 {"the reason of referral", &frmUpdateERRecord::txtReasonofReferral},
                 {"the referred to", &frmUpdateERRecord::txtReferredTo},
                 {"the remarks", &frmUpdateERRecord::txtRemarks},
                 {"the brief history", &frmUpdateERRecord::txtBriefHistory},
                 {"the diet remarks", &frmUpdateERRecord::txtDietRemarks}};
    const QString idNum = AddVisit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        frmUpdateERRecord& w = OpenReady(idNum);
        std::visit([&](auto box) { TypeInRecordBox(w.*box, damaged); }, c.control);
        const auto boxes = Ui().Boxes().size();
        Ui().Answer(ui::Button::Ok);  // refused before anyone is asked to sign
        w.cmdSave_Click();
        EXPECT_EQ(BoxTexts().mid(boxes), QStringList{QStringLiteral("A damaged character (as text pasted from elsewhere can bring) "
                                                                    "in %1 cannot be saved. Nothing was saved; please type it again.")
                                                         .arg(QLatin1String(c.box))});
        EXPECT_TRUE(StoredFindings(idNum).isEmpty());
        EXPECT_EQ(std::visit([&](auto box) { return RecordBoxText(w.*box); }, c.control), damaged);
        EXPECT_TRUE(frmUpdateERRecord::Loaded());
        w.cmdExit_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A text longer than its column is refused naming the box and its limit, as the server keeps it; nothing is
// written and the window keeps what was typed. A text that fits to the last character is saved.
TEST_F(WindowSaveTest, ATextLongerThanItsColumnIsRefusedNamingTheBoxAndItsLimit)
{
    const struct {
        const char* box;
        QPlainTextEdit* frmUpdateERRecord::*control;
        int length;
        const char* refusal;  // nullptr: saved
    } cases[] = {{"findings", &frmUpdateERRecord::txtFindings, 4023, "Diagnosis/Findings: at most 2,000 characters."},
                 {"remarks", &frmUpdateERRecord::txtRemarks, 3001, "Remarks: at most 500 characters."},
                 {"findings to the last character", &frmUpdateERRecord::txtFindings, 2000, nullptr}};
    const QString idNum = AddVisit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        frmUpdateERRecord& w = OpenReady(idNum);
        const QString typed(c.length, u'F');
        (w.*c.control)->setPlainText(typed);
        const auto boxes = Ui().Boxes().size();
        if (!c.refusal)
            ScriptValidation(true);  // a refusal comes before anyone is asked to sign
        Ui().Answer(ui::Button::Ok);
        w.cmdSave_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!c.refusal) {
            EXPECT_EQ(BoxTexts().mid(boxes), QStringList{QStringLiteral("ER record successfully updated.")});
            EXPECT_EQ(StoredFindings(idNum), typed);
            continue;
        }
        EXPECT_EQ(BoxTexts().mid(boxes), QStringList{QLatin1String(c.refusal)});
        EXPECT_TRUE(StoredFindings(idNum).isEmpty());
        EXPECT_EQ((w.*c.control)->toPlainText(), typed);
        w.cmdExit_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The save closes the windows of its visit without asking (what they show is no longer what is stored);
// a window of another visit stays open with the line begun in it.
TEST_F(WindowSaveTest, ASaveClosesItsVisitsWindowsWithoutAskingReadsTheListAgainAndClosesTheWindow)
{
    visit_windows::AddChargingDepartment(Db());
    const QString idNum = AddVisit();
    const QString waiting = AddVisit();  // still in the ER: listed once the list is read
    frmSearch::Instance(PickKeyForTests());
    QPointer<charges::frmCharge> charges = &visit_windows::OpenPostCharges(Db(), idNum);
    QPointer<assessment::frmCashAssessment> otherVisits = &visit_windows::OpenCashAssessment(Db(), waiting);
    ASSERT_TRUE(charges->HasTypedLines());
    ASSERT_TRUE(otherVisits->HasTypedLines());
    const auto before = Ui().Boxes().size();
    frmUpdateERRecord& w = OpenReady(idNum);
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    w.cmdSave_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(BoxTexts().mid(before), QStringList{QStringLiteral("ER record successfully updated.")});
    EXPECT_EQ(Ui().Boxes()[before].icon, ui::Icon::Warning);
    EXPECT_EQ(StoredFindings(idNum), QStringLiteral("TYPED FINDINGS"));
    EXPECT_TRUE(charges.isNull());
    EXPECT_FALSE(charges::frmCharge::Loaded());
    ASSERT_FALSE(otherVisits.isNull());
    EXPECT_TRUE(otherVisits->isVisible());
    EXPECT_TRUE(otherVisits->HasTypedLines());
    const frmSearch& list = frmSearch::Instance(PickKeyForTests());
    bool listed = false;
    for (int row = 1; row < list.Rows(); ++row)
        listed = listed || list.TextMatrix(row, 2) == waiting;
    EXPECT_TRUE(listed) << "the Patient List was read again";
    EXPECT_FALSE(frmUpdateERRecord::Loaded());
    EXPECT_TRUE(Reports().Openings().isEmpty());  // no cover sheet outside BOSKE
    session::FormInstance<frmSearch>::Unload();
}

TEST_F(WindowSaveTest, AtBOSKEAPatientForAdmissionGetsTheCoverSheet)
{
    SetSite(QStringLiteral("BOSKE"));
    const QString idNum = AddVisit({}, {}, {{"ChiefComplaints", "CHEST PAIN"}});
    frmUpdateERRecord& w = OpenReady(idNum);
    Ui().Answer(ui::Button::Yes);  // for admission
    w.ChooseCategory(2);
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.close(); });
    w.cmdSave_Click();

    ASSERT_EQ(Reports().Openings().size(), 1);
    const reports::Opening& sheet = Reports().Openings()[0];
    EXPECT_TRUE(sheet.name.endsWith(QStringLiteral("ClinicalCoverSheet.RPT")));
    EXPECT_EQ(sheet.values, QVariantList{idNum});
    EXPECT_EQ(sheet.caption, QStringLiteral("ER CLINICAL COVER SHEET"));
    EXPECT_EQ(sheet.outcome, reports::Opening::Outcome::ShownModal);
    const QString pdf = QDir(ProgramFolder()).filePath(QStringLiteral("cover.pdf"));
    sheet.report->WritePdf(pdf);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("ER CLINICAL COVER SHEET"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CHEST PAIN"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("TYPED FINDINGS"))) << text.toStdString();
}

// The hospital keeps a visit's profile events as TransDate, IDNum, HospNum, UserID and Remarks, with no
// number of their own: on that table the window opens without an error box and saves, and a save made at
// another workstation after it opened still refuses its own.
TEST_F(WindowSaveTest, ARecordSavesOnTheHospitalsTableOfProfileEventsAndAnotherWorkstationsSaveIsStillSeen)
{
    Db().Execute(QStringLiteral("DROP TABLE PATIENT_DATA..tbERRecordUpdate"));
    Db().Execute(QStringLiteral("CREATE TABLE PATIENT_DATA..tbERRecordUpdate (TransDate DATETIME, IDNum VARCHAR(20), "
                                "HospNum VARCHAR(20), UserID VARCHAR(20), Remarks VARCHAR(500))"));
    const QString idNum = AddVisit();
    frmUpdateERRecord& w = OpenReady(idNum);
    EXPECT_TRUE(Ui().Boxes().isEmpty()) << BoxTexts().join('|').toStdString();
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    w.cmdSave_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral("ER record successfully updated.")});
    EXPECT_EQ(StoredFindings(idNum), QStringLiteral("TYPED FINDINGS"));

    frmUpdateERRecord& again = OpenReady(idNum);
    again.txtFindings->setPlainText(QStringLiteral("FINDINGS OF THE SECOND SAVE"));
    OpenSecondWorkstation()->Call(QStringLiteral("PATIENT_DATA..sp_ER_UpdateProfile"),
                                  {hospNum_, idNum, QStringLiteral("NURSE2"), QStringLiteral("ER Record Update"), QStringLiteral("Null")});
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    again.cmdSave_Click();
    EXPECT_EQ(BoxTexts().mid(1), QStringList{er_record::kSavedElsewhere});
    EXPECT_EQ(StoredFindings(idNum), QStringLiteral("TYPED FINDINGS"));
}
