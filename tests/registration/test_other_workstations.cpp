// Several workstations on one visit: an edit saved over another station's newer save, an edit of a visit
// revoked meanwhile, a revocation of a visit charged or discharged meanwhile, and two stations registering
// one person. Each station is its own connection on the one hospital file, running the save's and the
// revocation's transaction cores as the windows do; the last test runs two real processes.
#include <QThread>

#include "components/personfinder/PersonRecord.h"
#include "platform/server/EmbeddedServer.h"
#include "registration/data/RegistrationSave.h"
#include "registration/data/VisitGuards.h"
#include "tests/registration/EditFixture.h"
#include "tests/support/Builders.h"
#include "tests/support/ChildProcess.h"

namespace {

using registration::RegistrationRecord;
using registration::StoredVisit;

// One workstation: its own connection, the person's master record and the visit as its window loaded them.
struct Station {
    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<PersonFinder::PersonRecord> master;
    db::Connection* connection = nullptr;
    RegistrationRecord record;

    Station(const QString& path, const QString& hospNum, const QString& idNum)
        : conn(server::Open(path, false)), connection(conn.get())
    {
        // As the edit load: the stored rows first, then what the window shows of them.
        record.loaded = registration::ReadStoredVisit(*conn, hospNum, idNum);
        master = std::make_unique<PersonFinder::PersonRecord>(connection);
        master->LoadPatient(hospNum);
        const db::Recordset visit = conn->Open(
            QStringLiteral("SELECT O.AdmDate, E.ERNum, H.ChiefComplaints, H.Temperature FROM PATIENT_DATA..tbOutPatient O "
                           "INNER JOIN PATIENT_DATA..tbERMaster E ON E.IDNum = O.IDNum "
                           "INNER JOIN PATIENT_DATA..tbOutPatientHistory H ON H.IDNum = O.IDNum WHERE O.IDNum = ?"),
            {idNum});
        record.hospNum = hospNum;
        record.idNum = idNum;
        record.erNum = visit.Text(QStringLiteral("ERNum"));
        record.registered = visit.Date(QStringLiteral("AdmDate"));
        record.chiefComplaint = visit.Text(QStringLiteral("ChiefComplaints"));
        record.temperature = visit.Text(QStringLiteral("Temperature"));
        record.user = QStringLiteral("ERTEST");
    }
    // Saves; "saved" or the refusal's text.
    QString Save()
    {
        try {
            registration::WriteRegistration(*conn, *master, record, {});
            return QStringLiteral("saved");
        } catch (const registration::Refused& refused) {
            return refused.Text();
        }
    }
};

class OtherWorkstationsTest : public RegistrationTest {
protected:
    void SetUp() override
    {
        RegistrationTest::SetUp();
        hospNum = build::AddPatient(Db(), {.more = {{"TelNum", "555-0100"}}});
        idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum, .ChiefComplaints = "FEVER",
                                                   .history = {{"Temperature", "37.0"}}}});
    }
    QString Stored(const QString& sql, const QString& key) { return Db().Open(sql, {key}).Text(0); }
    QString Complaint() { return Stored("SELECT ChiefComplaints FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?", idNum); }
    QString Temperature() { return Stored("SELECT Temperature FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?", idNum); }
    QString Column(const char* column)
    {
        return Stored(QStringLiteral("SELECT %1 FROM PATIENT_DATA..tbMaster WHERE HospNum = ?").arg(QLatin1String(column)), hospNum);
    }
    QString hospNum, idNum;
};

// A saves first; B, which loaded the same visit before A's save, is refused and changes nothing, in the
// visit's rows as in the person's master record.
TEST_F(OtherWorkstationsTest, ASecondEditOfAChangedVisitIsRefusedAndTheFirstKept)
{
    {
        Station a(HospitalPath(), hospNum, idNum), b(HospitalPath(), hospNum, idNum);
        a.record.chiefComplaint = QStringLiteral("CHEST PAIN");
        b.record.temperature = QStringLiteral("39.5");
        ASSERT_EQ(a.Save(), "saved");
        EXPECT_EQ(b.Save(), registration::kChangedElsewhere);
        EXPECT_EQ(b.conn->TransactionLevel(), 0);
        EXPECT_EQ(b.record.temperature, "39.5");  // what B typed is still B's
        EXPECT_EQ(Complaint(), "CHEST PAIN");
        EXPECT_EQ(Temperature(), "37.0");
    }
    {
        Station a(HospitalPath(), hospNum, idNum), b(HospitalPath(), hospNum, idNum);
        a.master->telnumber = QStringLiteral("555-0199");
        b.master->LastName = QStringLiteral("SANTOS-CRUZ");
        ASSERT_EQ(a.Save(), "saved");
        EXPECT_EQ(b.Save(), registration::kChangedElsewhere);
        EXPECT_EQ(Column("TelNum"), "555-0199");
        EXPECT_EQ(Column("LastName"), "SANTOS");
    }
    // With nobody in between, a station's own edit goes through.
    Station alone(HospitalPath(), hospNum, idNum);
    alone.record.chiefComplaint = QStringLiteral("COUGH");
    EXPECT_EQ(alone.Save(), "saved");
    EXPECT_EQ(Complaint(), "COUGH");
}

TEST_F(OtherWorkstationsTest, AnEditOfAVisitRevokedMeanwhileIsRefused)
{
    Station editor(HospitalPath(), hospNum, idNum);
    auto revoker = server::Open(HospitalPath(), false);
    registration::RevokeVisit(*revoker, hospNum, idNum, {});
    editor.record.chiefComplaint = QStringLiteral("CHEST PAIN");
    EXPECT_EQ(editor.Save(), registration::kRevokedElsewhere);
    EXPECT_EQ(Complaint(), "FEVER");
    EXPECT_EQ(Stored("SELECT RecordStatus FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?", idNum), "R");
    // An edit record without the loaded rows (a caller that kept none) is refused on a revoked visit too.
    editor.record.loaded.reset();
    EXPECT_EQ(editor.Save(), registration::kRevokedElsewhere);
}

// The choice to revoke was allowed when it opened; what another station did before the revocation commits
// refuses it, with the message the choice itself would have shown, and nothing is revoked or logged.
TEST_F(OtherWorkstationsTest, ARevocationChecksItsPreconditionsAgainWhenItCommits)
{
    struct Case {
        const char* meanwhile;
        const char* message;
    };
    const Case cases[] = {
        {"INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount) "
         "VALUES (?, 'C1T', 'ER', '5914', 1, 500)",
         "Unable to revoke registration. ER charges were already posted."},
        {"UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = GETDATE() WHERE IDNum = ?",
         "Unable to revoke registration. Patient is already discharged."},
        {"UPDATE PATIENT_DATA..tbOutPatient SET RecordStatus = 'R' WHERE IDNum = ?",
         "This patient's registration was revoked at another workstation since you opened it. Nothing was saved."},
        {"INSERT INTO STATION..TBNurseCommunicationFile (IDNum, RecordStatus) VALUES (?, '')",
         "Unable to revoke registration due to pending requests. \n\nPlease verify or cancel those requests."},
        {"INSERT INTO SCHEDULE..tbORScheduleRequest (IDNum, Status) VALUES (?, NULL)",
         "Unable to revoke registration due to an OR schedule request. \n\nPlease verify or revoke the request in the List of OR "
         "Schedule Requests."},
        {"INSERT INTO BILLING..tbCashAssessment (IDNum, RecordStatus) VALUES (?, '')",
         "There are cash assessments entered for this patient.\n\nPlease cancel them first before revoking the "
         "registration record. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meanwhile);
        const QString visit = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
        auto revoking = server::Open(HospitalPath(), false);
        ASSERT_FALSE(registration::RevocationBlocker(*revoking, hospNum, visit));  // the choice opens
        server::Open(HospitalPath(), false)->Execute(QString::fromLatin1(c.meanwhile), {visit});
        bool logged = false;
        try {
            registration::RevokeVisit(*revoking, hospNum, visit, [&] { logged = true; });
            ADD_FAILURE() << "revoked";
        } catch (const registration::Refused& refused) {
            EXPECT_EQ(refused.Text(), QString::fromLatin1(c.message));
        }
        EXPECT_FALSE(logged);
        EXPECT_EQ(revoking->TransactionLevel(), 0);
        EXPECT_EQ(Stored("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ? AND RecordStatus = 'R'", visit),
                  QString::fromLatin1(c.meanwhile).contains("RecordStatus = 'R'") ? "1" : "0");
    }
}

// Both stations searched the person when nobody had an open visit; the second save is refused with the
// search's own message before it draws a number.
TEST_F(OtherWorkstationsTest, TwoStationsRegisteringOnePersonLeaveOneOpenVisit)
{
    const QString person = build::AddPatient(Db(), {.LastName = "DELA CRUZ"});
    QString outcome[2];
    for (int station = 0; station < 2; ++station) {
        auto conn = server::Open(HospitalPath(), false);
        db::Connection* connection = conn.get();
        PersonFinder::PersonRecord master(connection);
        master.LoadPatient(person);
        RegistrationRecord record;
        record.hospNum = person;
        record.registered = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
        record.user = QStringLiteral("ERTEST");
        const QString before = Db().Open("SELECT SUM(LastNumber) FROM PATIENT_DATA..tbERCounter").Text(0);
        try {
            registration::WriteRegistration(*conn, master, record, {});
            outcome[station] = QStringLiteral("saved");
        } catch (const registration::Refused& refused) {
            outcome[station] = refused.Text();
            EXPECT_TRUE(record.idNum.isEmpty());
            EXPECT_EQ(Db().Open("SELECT SUM(LastNumber) FROM PATIENT_DATA..tbERCounter").Text(0), before);
        }
    }
    EXPECT_EQ(outcome[0], "saved");
    EXPECT_EQ(outcome[1], "Patient is already registered.");
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM PATIENT_DATA..tbERMaster WHERE HospNum = ?", person), "1");
}

// (file, hospital number, visit, "complaint" or "temperature", value): loads the visit, says "loaded",
// waits for a line on its input, then saves the one change and says how it went.
int EditOneField(const QStringList& args)
{
    Station station(args.value(0), args.value(1), args.value(2));
    (args.value(3) == QLatin1String("complaint") ? station.record.chiefComplaint : station.record.temperature) = args.value(4);
    Say(QStringLiteral("loaded"));
    char go[8];
    if (!std::fgets(go, sizeof go, stdin))
        return 2;
    const QString outcome = station.Save();
    // One line to the parent: the message's line breaks are written as "\n".
    Say(outcome == QLatin1String("saved") ? outcome : QStringLiteral("refused ") + QString(outcome).replace(u'\n', QStringLiteral("\\n")));
    return 0;
}
const ChildRoutineRegistration kEditOneField("edit-one-field", EditOneField);

// Two workstation processes have the visit open and save at the same moment: one lands, the other is
// refused with the message, and the stored visit holds exactly the one that landed.
TEST_F(OtherWorkstationsTest, TwoProcessesSavingOneVisitAtOnceLoseNothing)
{
    auto complaint = StartChild("edit-one-field", {HospitalPath(), hospNum, idNum, "complaint", "CHEST PAIN"});
    auto temperature = StartChild("edit-one-field", {HospitalPath(), hospNum, idNum, "temperature", "39.5"});
    for (QProcess* child : {complaint.get(), temperature.get()}) {
        while (!child->canReadLine() && child->state() == QProcess::Running)
            child->waitForReadyRead(1000);
        ASSERT_EQ(child->readLine().trimmed(), "loaded");
    }
    complaint->write("go\n");
    temperature->write("go\n");
    const QStringList saidByComplaint = FinishChild(*complaint);
    const QStringList saidByTemperature = FinishChild(*temperature);
    ASSERT_EQ(saidByComplaint.size(), 1);
    ASSERT_EQ(saidByTemperature.size(), 1);
    const bool complaintLanded = saidByComplaint[0] == "saved";
    const QString refused = QStringLiteral("refused ") + QString(registration::kChangedElsewhere).replace(u'\n', QStringLiteral("\\n"));
    EXPECT_EQ((complaintLanded ? saidByTemperature : saidByComplaint)[0], refused);
    EXPECT_EQ(Complaint(), complaintLanded ? "CHEST PAIN" : "FEVER");
    EXPECT_EQ(Temperature(), complaintLanded ? "37.0" : "39.5");
}

// The window's edit: another workstation saves a new temperature while the clerk types a complaint; the
// clerk's save is refused with the message, the window keeps what was typed, and the other save stands.
class EditWindowTest : public EditRegistrationTest {};

TEST_F(EditWindowTest, ASaveOverAnotherWorkstationsChangeIsRefusedAndKeepsWhatWasTyped)
{
    AddRegistrationCatalogues();
    AddOpenVisit();
    frmRegister* window = Handle(hospNum, idNum);
    ASSERT_NE(window, nullptr);
    FillComplete(*window);
    window->txtChief->setPlainText(QStringLiteral("CHEST PAIN"));
    OpenSecondWorkstation()->Execute(
        QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET Temperature = '39.5' WHERE IDNum = ?"), {idNum});
    ScriptValidation(true);
    AnswerOk();
    window->cmdSave_Click();
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].text, registration::kChangedElsewhere);
    EXPECT_EQ(window->txtChief->toPlainText(), QStringLiteral("CHEST PAIN"));
    EXPECT_EQ(window->txtHospital[2]->text(), idNum);
    EXPECT_EQ(Text(QStringLiteral("SELECT Temperature FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {idNum}), "39.5");
    EXPECT_EQ(Text(QStringLiteral("SELECT ChiefComplaints FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {idNum}),
              "FEVER");
}

}  // namespace
