// The doctors window's save and SMS notice, and its core: what is sent, what is kept, and that the codes
// and their log line stand or fall together.
#include "bedside/doctors/DoctorsSave.h"
#include "bedside/SaveRefused.h"
#include "platform/db/DbError.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/bedside/DoctorsFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

QStringList AdmissionColumns(db::Connection& conn, const QString& idNum)
{
    const db::Recordset rs = conn.Open(QStringLiteral("SELECT AttendingDr1, AttendingDr2, AttendingDr3, AdmittingDr, ReferringDr, AttendingDr6, "
                                                      "AttendingDr7 FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"),
                                       {idNum});
    QStringList codes;
    for (int i = 0; i < rs.FieldCount(); ++i)
        codes << rs.Text(i);
    return codes;
}

}  // namespace

TEST_F(DoctorsTest, SavingAnAdmissionStoresTheChangedSlotsDatesThemAndLogsEveryCode)
{
    frmDoctors& w = Open(admission_);
    w.txtDoctor[8]->setText(QStringLiteral("D100"));  // Attending Dr.7
    w.txtDoctor[6]->setText(QString());              // the referring doctor taken off
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    w.cmdOption_Click(0);

    EXPECT_EQ(AdmissionColumns(Db(), admission_), QStringList({"D100", "D101", "D102", "D100", "", "D102", "D100"}));
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT DoctorID FROM STATION..tbNursePxDoctors WHERE IDNum = ? AND Slot = 20"), {admission_}).Text(0),
              QStringLiteral("D101"));
    const db::Recordset dates = Db().Open(QStringLiteral("SELECT DR7, DR17, DR2 FROM STATION..TBUPDATEDRLOGS WHERE IDNUM = ?"), {admission_});
    EXPECT_EQ(dates.Date(QStringLiteral("DR7")), FixedNow());
    EXPECT_EQ(dates.Date(QStringLiteral("DR17")), FixedNow());
    EXPECT_TRUE(dates.IsNull(QStringLiteral("DR2")));
    EXPECT_EQ(LogRemarks(), QStringList{"D100,D101,D102,,,D100,,D102,D100,,,,,,,,,,,,D101,,,,,, - DOCTORS"});
    EXPECT_EQ(StationLog().Text(QStringLiteral("UserID")), TestUser());
    EXPECT_EQ(BoxTexts(), QStringList{"Successfully updated patient's doctors."});
}

TEST_F(DoctorsTest, ACancelledValidationSendsNothingAndKeepsTheEdits)
{
    frmDoctors& w = Open(admission_);
    w.txtDoctor[8]->setText(QStringLiteral("D100"));
    ScriptValidation(false);
    w.cmdOption_Click(0);
    EXPECT_EQ(AdmissionColumns(Db(), admission_).last(), QString());
    EXPECT_TRUE(LogRemarks().isEmpty());
    EXPECT_EQ(w.txtDoctor[8]->text(), QStringLiteral("D100"));
    EXPECT_TRUE(BoxTexts().isEmpty());
}

// The window shows a visit's doctors by name only while Doc1AttendingDR is off: a save then keeps the codes
// stored instead of wiping them, unless the nurse picked a doctor into the slot.
TEST_F(DoctorsTest, SlotsTheLoadLeftUnfilledKeepTheirStoredDoctors)
{
    SetSwitch(QStringLiteral("ERDoc1AttendingDR"), "0");
    frmDoctors& w = Open(visit_);
    w.txtDoctor[2]->setText(QStringLiteral("D101"));
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    w.cmdOption_Click(0);
    const db::Recordset rs = Db().Open(QStringLiteral("SELECT DoctorID1, DoctorID2, DoctorID3 FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {visit_});
    EXPECT_EQ(QStringList({rs.Text(0), rs.Text(1), rs.Text(2)}), QStringList({"D100", "D102", "D101"}));
    EXPECT_EQ(LogRemarks(), QStringList{",,D101,,,,,,,,,,,,,,,,,,,,,,,, - DOCTORS"});
}

// A hospital's visit rows may keep no doctor columns: a slot the server cannot hold is neither stored nor
// dated as changed, while the slots it holds are saved and dated.
TEST_F(DoctorsTest, WithoutTheVisitsDoctorColumnsOnlyTheSlotsTheServerHoldsAreSavedAndDated)
{
    build::StripAssumedNames(Db());
    QStringList codes(bedside::kDoctorSlots);
    codes[1] = QStringLiteral("D101");  // the visit's second doctor, a column the server lacks
    codes[5] = QStringLiteral("D102");  // kept in the doctors' list
    bedside::SaveDoctors(Db(), {visit_, false, 27, codes, QList<bool>(bedside::kDoctorSlots, false), QStringList(bedside::kDoctorSlots),
                                true, false, TestUser(), "ER"});
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT DoctorID FROM STATION..tbNursePxDoctors WHERE IDNum = ? AND Slot = 5"), {visit_}).Text(0),
              QStringLiteral("D102"));
    const db::Recordset dates = Db().Open(QStringLiteral("SELECT DR2, DR16 FROM STATION..TBUPDATEDRLOGS WHERE IDNUM = ?"), {visit_});
    EXPECT_TRUE(dates.IsNull(QStringLiteral("DR2")));
    EXPECT_EQ(dates.Date(QStringLiteral("DR16")), FixedNow());
}

TEST_F(DoctorsTest, TheCoreSendsOnlyTheCodesTheServerTakes)
{
    QStringList codes;
    QList<bool> loaded;
    for (int slot = 0; slot < bedside::kDoctorSlots; ++slot) {
        codes << QStringLiteral("D100");
        loaded << false;
    }
    const struct {
        int sent;
        const char* attending7;  // slot 8, within the first ten
        const char* attending10;  // slot 11, within seventeen
        const char* kept20;       // slot 20, only with 27
    } cases[] = {{10, "D100", "", "D101"}, {17, "D100", "D100", "D101"}, {27, "D100", "D100", "D100"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        const QString idNum = build::AddAdmission(Db());
        InsertRow("STATION..tbNursePxDoctors", {{"IDNum", idNum}, {"Slot", 20}, {"DoctorID", "D101"}});
        bedside::SaveDoctors(Db(), {idNum, true, c.sent, codes, loaded, codes, true, false, TestUser(), "ER"});
        const db::Recordset rs = Db().Open(QStringLiteral("SELECT AttendingDr7, AttendingDr10 FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"), {idNum});
        EXPECT_EQ(rs.Text(0), QLatin1String(c.attending7));
        EXPECT_EQ(rs.Text(1), QLatin1String(c.attending10));
        EXPECT_EQ(Db().Open(QStringLiteral("SELECT DoctorID FROM STATION..tbNursePxDoctors WHERE IDNum = ? AND Slot = 20"), {idNum}).Text(0),
                  QLatin1String(c.kept20));
    }
}

TEST_F(DoctorsTest, AFaultAtTheLogLineOrAnotherWorkstationsChangeLeavesTheDoctorsAsTheyWere)
{
    frmDoctors& w = Open(admission_);
    w.txtDoctor[8]->setText(QStringLiteral("D100"));
    const QStringList before = AdmissionColumns(Db(), admission_);
    {
        FailingStatements failing(Db(), QStringLiteral("sp_Save_Station_Logs"), FailingStatements::Transactions::Pass);
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        w.cmdOption_Click(0);
        EXPECT_EQ(failing.Failures(), 1);
    }
    EXPECT_EQ(AdmissionColumns(Db(), admission_), before);
    EXPECT_EQ(CountRows("STATION..TBUPDATEDRLOGS"), 0);
    EXPECT_TRUE(BoxTexts().last().startsWith(FailingStatements::Text()));
    EXPECT_TRUE(frmDoctors::Loaded());

    // Another workstation changes the referring doctor meanwhile: refused, what was typed kept.
    auto other = OpenSecondWorkstation();
    other->Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET ReferringDr = 'D102' WHERE IDNum = ?"), {admission_});
    ScriptValidation(true);
    Ui().Answer(ui::Button::Ok);
    w.cmdOption_Click(0);
    EXPECT_EQ(Ui().Boxes().last().title, QStringLiteral("Warning"));
    EXPECT_EQ(BoxTexts().last(), bedside::ChangedElsewhere(QStringLiteral("doctors")));
    EXPECT_EQ(AdmissionColumns(Db(), admission_).value(6), QString());
    EXPECT_EQ(w.txtDoctor[8]->text(), QStringLiteral("D100"));
    EXPECT_TRUE(LogRemarks().isEmpty());
}

namespace {

// (file, IdNum, code): saves Attending Dr.7 as the code on a workstation of its own, from the doctors as
// both loaded them; says "saved" or "refused".
int SaveAttendingSeven(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    const QString idNum = args.value(1);
    const QStringList stored = bedside::StoredDoctorCodes(*conn, idNum, true, true, false);
    QStringList codes = stored;
    codes[8] = args.value(2);
    QList<bool> loaded;
    for (int slot = 0; slot < bedside::kDoctorSlots; ++slot)
        loaded << true;
    if (!SayReadyAndWaitForGo())
        return 1;
    try {
        bedside::SaveDoctors(*conn, {idNum, true, 27, codes, loaded, stored, true, false, QStringLiteral("ERTEST"), QStringLiteral("ER")});
        Say("saved");
    } catch (const bedside::SaveRefused&) {
        Say("refused");
    }
    return 0;
}
const ChildRoutineRegistration kSaveAttendingSeven("save-attending-seven", SaveAttendingSeven);

}  // namespace

TEST_F(DoctorsTest, TwoWorkstationsSavingTheSameDoctorsTheLaterIsRefused)
{
    auto first = StartChild("save-attending-seven", {HospitalPath(), admission_, "D100"});
    auto second = StartChild("save-attending-seven", {HospitalPath(), admission_, "D101"});
    ASSERT_TRUE(GoTogether({first.get(), second.get()}));
    QStringList outcomes = FinishChild(*first) + FinishChild(*second);
    outcomes.sort();
    EXPECT_EQ(outcomes, QStringList({"refused", "saved"}));
    EXPECT_EQ(LogRemarks().size(), 1);
    EXPECT_TRUE(LogRemarks().value(0).contains(AdmissionColumns(Db(), admission_).last()));
}

TEST_F(DoctorsTest, TheSMSNoticeChecksTheRowThenAsksAndQueuesItForTheNotifiedDoctor)
{
    const struct {
        const char* what;
        int slot;
        const char* name;
        const char* cellphone;
        const char* message;  // nullptr: asked, then sent
    } cases[] = {
        {"no doctor", 3, "", "09171234567", "Please enter doctor name."},
        {"no number", 1, "LIM, BEN GO", "  ", "Please provide cellphone number of Dr. LIM, BEN GO."},
        {"ten characters", 1, "LIM, BEN GO", "0917123456", "Invalid cellphone number for Dr. LIM, BEN GO."},
        {"twelve characters", 2, "O'HARA, KIM SY", "091712345678", "Invalid cellphone number for Dr. O'HARA, KIM SY."},
        {"eleven with a blank", 1, "LIM, BEN GO", " 0917123456", nullptr},
    };
    frmDoctors& w = Open(admission_, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w.lblDoctorName[c.slot]->setText(QLatin1String(c.name));
        w.txtCPNo[c.slot]->setText(QLatin1String(c.cellphone));
        const int boxes = int(BoxTexts().size());
        if (!c.message) {
            Ui().Answer(ui::Button::Yes);
            ScriptValidation(true);
        }
        Ui().Answer(ui::Button::Ok);
        w.cmdSend_Click(c.slot);
        if (c.message) {
            EXPECT_EQ(BoxTexts().mid(boxes), QStringList{QLatin1String(c.message)});
            continue;
        }
        EXPECT_EQ(BoxTexts().mid(boxes), QStringList({"You are about to notify Dr. LIM, BEN GO. Proceed? ", "SMS notification sent to Dr. LIM, BEN GO."}));
    }
    const db::Recordset sms = Db().Open(QStringLiteral("SELECT DoctorName, Header, IDNum, Cellphone, UserID FROM STATION..tbNurseSMSOutbox"));
    ASSERT_EQ(sms.RecordCount(), 1);
    EXPECT_EQ(sms.Text(0), QStringLiteral("LIM, BEN GO"));
    EXPECT_EQ(sms.Text(1), QStringLiteral(" Patient : SANTOS, JUAN REYES"));
    EXPECT_EQ(sms.Text(2), admission_);
    EXPECT_EQ(sms.Text(3), QStringLiteral("0917123456"));
    EXPECT_EQ(sms.Text(4), TestUser());

    // No at the question, or no user signed in, sends nothing.
    Ui().Answer(ui::Button::No);
    w.cmdSend_Click(1);
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(false);
    w.cmdSend_Click(1);
    EXPECT_EQ(CountRows("STATION..tbNurseSMSOutbox"), 1);
}
