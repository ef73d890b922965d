// The admission data check window: what it loads, the diet look-up, the save in one transaction with
// the copy into the chart, what it refuses, a save that fails half-way, and two workstations at once.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <atomic>
#include <thread>

#include "components/personfinder/PersonFinder.h"
#include "platform/db/DbError.h"
#include "platform/db/WriteTurns.h"
#include "registration/data/AdmissionHistoryData.h"
#include "registration/dialogs/frmCheckData.h"
#include "session/mainwindow/FamilyComponents.h"
#include "session/shared/database/VisitGuard.h"
#include "tests/registration/RegistrationFixture.h"
#include "tests/support/Builders.h"
#include "tests/support/WithoutAssumedNames.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using registration::CodeLookupDef;

class CheckDataTest : public RegistrationTest {
protected:
    void SetUp() override
    {
        RegistrationTest::SetUp();
        session::CreateFamilyComponents();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        for (const auto& [code, name] : {std::pair{"DT01", "SOFT DIET"}, std::pair{"DT02", "NOTHING PER ORAL"},
                                         std::pair{"DT03", "DIABETIC DIET"}, std::pair{"DT04", "DIET AS TOLERATED"}})
            InsertRow(QStringLiteral("BUILD_FILE..tbCoDiet"), {{"DietID", code}, {"Diet", name}});
        idNum = build::AddAdmission(Db(), {.patient2 = {{"DietID", "DT01"}}});
        Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET AdmDiagnosis = 'PNEUMONIA', "
                                    "ChiefComplaint = 'COUGH' WHERE IDNum = ?"),
                     {idNum});
        ASSERT_TRUE(session::App().components.PatientSearch(PickKeyForTests())->ValidateAdmission(idNum));
        chart = {idNum, QStringLiteral("SOFT DIET"), QStringLiteral("OLD DX"), QStringLiteral("OLD DX"), QStringLiteral("OLD CC")};
        registration::SetPickListHook([this](const CodeLookupDef& definition, const QString& text) {
            lists << definition.caption + QStringLiteral(": ") + text;
            return pick;
        });
    }

    // Shows the window; the scripted nurse works in it.
    bool Show(std::function<void(frmCheckData&)> work)
    {
        Ui().OnModal(QStringLiteral("frmCheckData"), [work = std::move(work)](QDialog& dialog) {
            work(static_cast<frmCheckData&>(dialog));
        });
        return frmCheckData::Show(chart);
    }
    // What the admission keeps: its diet code, admitting diagnosis and chief complaints.
    QStringList Stored(db::Connection& conn)
    {
        db::Recordset rs = conn.Open(QStringLiteral("SELECT P2.DietID, H.AdmDiagnosis, H.ChiefComplaint "
                                                    "FROM PATIENT_DATA..tbPatient2 P2 JOIN PATIENT_DATA..tbPatientHistory H "
                                                    "ON H.IDNum = P2.IDNum WHERE P2.IDNum = ?"),
                                     {idNum});
        return {rs.Text(0), rs.Text(1), rs.Text(2)};
    }
    QStringList Stored() { return Stored(Db()); }
    QStringList Chart() const
    {
        return {chart.txtAdiet, chart.txtAdmDiagnosis, chart.txtDiagnosis, chart.txtChiefComplaints};
    }

    QString idNum;
    CheckDataChart chart;
    QStringList lists;
    QString pick;
};

TEST_F(CheckDataTest, SavesTheDietDiagnosisAndComplaintsAndCopiesThemIntoTheChart)
{
    // Another window has since loaded another admission into the program's shared patient component: the
    // window shows the chart's own.
    ASSERT_TRUE(session::App().components.PatientSearch(PickKeyForTests())->ValidateAdmission(build::AddAdmission(Db())));
    const bool saved = Show([this](frmCheckData& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Please Enter the Missing Information"));
        EXPECT_EQ(window.txtEntry[0]->toPlainText(), QStringLiteral("PNEUMONIA"));
        EXPECT_EQ(window.txtEntry[1]->toPlainText(), QStringLiteral("COUGH"));
        EXPECT_EQ(window.txtDiet[0]->text(), QStringLiteral("SOFT DIET"));
        EXPECT_EQ(window.txtDiet[1]->text(), QString());

        window.txtDiet[0]->clear();
        window.txtDiet[0]->setFocus();
        Type(*window.txtDiet[0], QStringLiteral("diab"));  // upper-cased as typed
        EXPECT_EQ(window.txtDiet[0]->text(), QStringLiteral("DIAB"));
        PressEnter(*window.txtDiet[0]);
        EXPECT_EQ(window.txtDiet[0]->text(), QStringLiteral("DIABETIC DIET"));
        EXPECT_EQ(window.txtDiet[1]->text(), QStringLiteral("DT03"));
        // Loaded texts may hold apostrophes; they reach the server as they are.
        window.txtEntry[0]->setPlainText(QStringLiteral("COMMUNITY-ACQUIRED PNEUMONIA'); DELETE FROM X; --"));
        window.txtEntry[1]->setPlainText(QStringLiteral("COUGH\nFEVER"));
        window.cmdOption[0]->click();
    });
    EXPECT_TRUE(saved);
    const QString diagnosis = QStringLiteral("COMMUNITY-ACQUIRED PNEUMONIA'); DELETE FROM X; --");
    EXPECT_EQ(Stored(), (QStringList{"DT03", diagnosis, "COUGH\nFEVER"}));
    EXPECT_EQ(Chart(), (QStringList{"DIABETIC DIET", diagnosis, diagnosis, "COUGH\nFEVER"}));
    EXPECT_EQ(Db().TransactionLevel(), 0);
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(CheckDataTest, TheDietLookUpTakesAPickAndNothingChangesWithoutOne)
{
    Show([this](frmCheckData& window) {
        window.txtDiet[0]->setText(QStringLiteral("DI"));  // two diets begin with it
        pick = QStringLiteral("DT03");
        window.cmdDiet->click();
        EXPECT_EQ(window.txtDiet[0]->text(), QStringLiteral("DIABETIC DIET"));
        EXPECT_EQ(window.txtDiet[1]->text(), QStringLiteral("DT03"));
        window.txtDiet[0]->setText(QStringLiteral("ZZ"));
        pick.clear();
        window.cmdDiet->click();
        EXPECT_EQ(window.txtDiet[0]->text(), QStringLiteral("ZZ"));
        EXPECT_EQ(window.txtDiet[1]->text(), QStringLiteral("DT03"));
        window.cmdOption[1]->click();
    });
    EXPECT_EQ(lists, (QStringList{"Diets: DI", "Diets: ZZ"}));
    EXPECT_TRUE(Ui().Boxes().isEmpty());
    EXPECT_EQ(Stored(), (QStringList{"DT01", "PNEUMONIA", "COUGH"}));
}

// The diet name shown is the chart's; saving it without the look-up sends no code, and the diet on
// record must stay rather than be wiped.
TEST_F(CheckDataTest, OnlyAnEmptyDietIsRefusedAndAKeptDietStaysOnRecord)
{
    struct Case {
        const char* chartDiet;
        bool saves;
    };
    for (const Case& c : {Case{"", false}, Case{"   ", true}, Case{"SOFT DIET", true}}) {
        SCOPED_TRACE(c.chartDiet);
        chart.txtAdiet = QString::fromLatin1(c.chartDiet);
        const int boxesBefore = int(Ui().Boxes().size());
        if (!c.saves)
            AnswerOk();
        const bool saved = Show([&](frmCheckData& window) {
            window.txtEntry[1]->setPlainText(QStringLiteral("COUGH, DYSPNEA"));
            window.cmdOption[0]->click();
            if (!c.saves) {
                EXPECT_NE(window.result(), QDialog::Accepted);  // still open
                window.cmdOption[1]->click();
            }
        });
        EXPECT_EQ(saved, c.saves);
        if (!c.saves) {
            ASSERT_EQ(int(Ui().Boxes().size()), boxesBefore + 1);
            EXPECT_EQ(Ui().Boxes().last().text, QStringLiteral("Can't save a blank diet."));
            EXPECT_EQ(Ui().Boxes().last().icon, ui::Icon::Warning);
            EXPECT_EQ(Ui().Boxes().last().title, QStringLiteral("Notification"));
            EXPECT_EQ(Stored(), (QStringList{"DT01", "PNEUMONIA", "COUGH"}));
        } else {
            EXPECT_EQ(Stored(), (QStringList{"DT01", "PNEUMONIA", "COUGH, DYSPNEA"}));
            EXPECT_EQ(chart.txtAdiet, QString::fromLatin1(c.chartDiet));
        }
    }
}

TEST_F(CheckDataTest, ApostrophesCannotBeTypedIntoAnyBox)
{
    Show([](frmCheckData& window) {
        window.txtEntry[0]->clear();
        window.txtDiet[0]->clear();
        Type(*window.txtEntry[0], QStringLiteral("O'NEIL"));
        Type(*window.txtEntry[1], QStringLiteral("'"));
        Type(*window.txtDiet[0], QStringLiteral("n'po"));
        EXPECT_EQ(window.txtEntry[0]->toPlainText(), QStringLiteral("ONEIL"));
        EXPECT_EQ(window.txtEntry[1]->toPlainText(), QStringLiteral("COUGH"));
        EXPECT_EQ(window.txtDiet[0]->text(), QStringLiteral("NPO"));
        window.cmdOption[1]->click();
    });
}

TEST_F(CheckDataTest, ASaveThatFailsHalfWayLeavesNothingBehindAndKeepsTheWindowOpen)
{
    AnswerOk();
    const bool saved = Show([this](frmCheckData& window) {
        // The diet is written first; the history row then cannot be.
        Db().Execute(QStringLiteral("DROP TABLE PATIENT_DATA..tbPatientHistory"));
        window.txtDiet[0]->setText(QStringLiteral("NOTHING PER ORAL"));
        window.cmdDiet->click();
        window.txtEntry[0]->setPlainText(QStringLiteral("APPENDICITIS"));
        window.cmdOption[0]->click();
        // What was typed is still there to be saved again.
        EXPECT_EQ(window.txtEntry[0]->toPlainText(), QStringLiteral("APPENDICITIS"));
        EXPECT_EQ(window.txtDiet[1]->text(), QStringLiteral("DT02"));
        window.cmdOption[1]->click();
    });
    EXPECT_FALSE(saved);
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes().first().text.contains(QLatin1String("Please notify your IT department.")));
    EXPECT_EQ(Db().TransactionLevel(), 0);
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT DietID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"), {idNum}).Text(0),
              QStringLiteral("DT01"));
    EXPECT_EQ(Chart(), (QStringList{"SOFT DIET", "OLD DX", "OLD DX", "OLD CC"}));
}

// An ER visit keeps its texts in its own history row and gets a diet row when it has none.
TEST_F(CheckDataTest, AnErVisitsDataGoToItsOwnRowsAndAnUnknownNumberIsRefused)
{
    const QString visit = build::AddErVisit(Db(), {.visit = {.ChiefComplaints = "FEVER"}});
    registration::data::UpdatePatientHistory(visit, QStringLiteral("DT02"), QStringLiteral("DENGUE"), QStringLiteral("FEVER, RASH"));
    db::Recordset rs = Db().Open(QStringLiteral("SELECT P2.DietID, H.AdmDiagnosis, H.ChiefComplaints FROM PATIENT_DATA..tbPatient2 P2 "
                                                "JOIN PATIENT_DATA..tbOutPatientHistory H ON H.IDNum = P2.IDNum WHERE P2.IDNum = ?"),
                                 {visit});
    EXPECT_EQ((QStringList{rs.Text(0), rs.Text(1), rs.Text(2)}), (QStringList{"DT02", "DENGUE", "FEVER, RASH"}));

    EXPECT_THROW(registration::data::UpdatePatientHistory(QStringLiteral("9999999"), QStringLiteral("DT02"), {}, {}),
                 db::DbError);
    EXPECT_EQ(Db().TransactionLevel(), 0);
    EXPECT_EQ(CountRows(QStringLiteral("PATIENT_DATA..tbPatient2")), 2);
}

// An ER visit whose registration another workstation revoked since the window opened: nothing is written,
// in the words for a revoked registration.
TEST_F(CheckDataTest, AVisitRevokedMeanwhileIsRefusedAndNothingWritten)
{
    const QString visit = build::AddErVisit(Db(), {.visit = {.ChiefComplaints = "FEVER"}});
    const QString hosp = Db().Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {visit}).Text(0);
    OpenSecondWorkstation()->Call(QStringLiteral("PATIENT_DATA..sp_ER_RevokePatient"), {hosp, visit});
    const int diets = CountRows(QStringLiteral("PATIENT_DATA..tbPatient2"));
    try {
        registration::data::UpdatePatientHistory(visit, QStringLiteral("DT02"), QStringLiteral("DENGUE"), QStringLiteral("FEVER, RASH"),
                                                 registration::data::LoadedHistory{QString(), QStringLiteral("FEVER")});
        ADD_FAILURE() << "saved";
    } catch (const modGlobals::VisitRefused& refused) {
        EXPECT_EQ(refused.Words().text, modGlobals::RevokedWords().text);
    }
    EXPECT_EQ(Db().TransactionLevel(), 0);
    EXPECT_EQ(CountRows(QStringLiteral("PATIENT_DATA..tbPatient2")), diets);
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT ChiefComplaints FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {visit}).Text(0),
              "FEVER");
}

// A hospital's server may lack the columns the program assumes beyond the documented ones (an admission's
// history without HospNum, the stays without BillingDate): the save still writes what the documented columns
// hold, making the history row the admission lacks. (The window itself stops earlier on such a server, at a
// look-up table of the program's own, so the save is called as the window calls it.)
TEST_F(CheckDataTest, OnAServerWithoutTheAssumedNamesTheSaveMakesTheMissingHistoryRow)
{
    Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?"), {idNum});
    build::StripAssumedNames(Db());
    registration::data::UpdatePatientHistory(idNum, QStringLiteral("DT03"), QStringLiteral("APPENDICITIS"),
                                             QStringLiteral("ABDOMINAL PAIN"));
    EXPECT_EQ(Stored(), (QStringList{"DT03", "APPENDICITIS", "ABDOMINAL PAIN"}));
}

// Another workstation is saving the same admission when this one saves: this save waits for it, finds the
// texts it loaded changed by the other and is refused, and the admission ends with the other's whole save in
// both of its tables, never one save's diet with the other's texts.
TEST_F(CheckDataTest, TwoWorkstationsSavingAtOnceLeaveTheFirstSaveWholeAndRefuseTheSecond)
{
    const QString path = HospitalPath();
    std::atomic<quint64> heldAt{0};
    std::thread other([&] {
        auto conn = OpenSecondWorkstation();  // a connection belongs to the thread that opened it
        db::Transaction transaction(*conn);
        conn->Call(QStringLiteral("STATION..Nurse_UpdatePatientHistory"),
                   {idNum, QStringLiteral("DT02"), QStringLiteral("OTHER DX"), QStringLiteral("OTHER CC")});
        const quint64 asked = db::WriteTurns::TurnsAsked(path);
        heldAt = asked;
        // Commits once this workstation is in line for the lock.
        for (int i = 0; i < 10000 && db::WriteTurns::TurnsAsked(path) == asked; ++i)
            QThread::msleep(1);
        transaction.Commit();
    });
    for (int i = 0; i < 10000 && heldAt == 0; ++i)
        QThread::msleep(1);

    const bool saved = Show([this](frmCheckData& window) {
        window.txtDiet[0]->setText(QStringLiteral("DIABETIC DIET"));
        window.cmdDiet->click();
        window.txtEntry[0]->setPlainText(QStringLiteral("THIS DX"));
        window.txtEntry[1]->setPlainText(QStringLiteral("THIS CC"));
        AnswerOk();
        window.cmdOption[0]->click();
        // What was typed is still there.
        EXPECT_EQ(window.txtEntry[0]->toPlainText(), QStringLiteral("THIS DX"));
    });
    other.join();
    EXPECT_FALSE(saved);
    EXPECT_EQ(BoxTexts(), QStringList{registration::data::HistoryChangedElsewhere().Text()});
    EXPECT_EQ(Stored(), (QStringList{"DT02", "OTHER DX", "OTHER CC"}));
    EXPECT_EQ(Stored(*OpenSecondWorkstation()), (QStringList{"DT02", "OTHER DX", "OTHER CC"}));
}

}  // namespace
