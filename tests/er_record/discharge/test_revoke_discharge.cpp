// Taking back an ER discharge: the look-up, the revocation with its profile event in one transaction, and
// the menu command behind the supervisor's sign-in.
#include <QPointer>

#include "er_record/discharge/ERDischargeRevocation.h"
#include "er_record/ERRecordCommands.h"
#include "er_record/discharge/frmRevokeDischarge.h"
#include "components/personfinder/PersonFinder.h"
#include "patients/list/frmSearch.h"
#include "session/core/FormInstance.h"
#include "session/dialogs/frmSupervisorAccessCode.h"
#include "session/shared/MenuCommands.h"
#include "tests/er_record/ERRecordFixture.h"
#include "tests/er_record/OpenVisitWindows.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using er_record::frmRevokeDischarge;

class RevokeDischargeTest : public ERRecordTest {
protected:
    void SetUp() override
    {
        ERRecordTest::SetUp();
        discharged_ = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum_, .AdmDate = Admitted(), .DcrDate = Discharged(),
                                                         .outPatient = {{"OPDStatus", "A"}}}});
    }
    void TearDown() override
    {
        frmRevokeDischarge::Unload();
        ERRecordTest::TearDown();
    }

    static QDateTime Admitted() { return FixedNow().addSecs(-5 * 3600); }
    static QDateTime Discharged() { return FixedNow().addSecs(-3600 - 15); }

    frmRevokeDischarge& LookUp(const QString& entry)
    {
        frmRevokeDischarge& w = frmRevokeDischarge::Instance();
        w.Form_Load({QStringLiteral("SUP1"), QStringLiteral("Allowed ")});  // the supervisor's approval that opened it
        w.txtIDNum->setText(entry);
        Press(*w.txtIDNum, Qt::Key_Return, QStringLiteral("\r"));
        return w;
    }
    bool IsDischarged(const QString& idNum)
    {
        return !Db().Open(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbERMaster E JOIN PATIENT_DATA..tbOutPatient O ON O.IDNum = E.IDNum "
                                         "WHERE E.IDNum = ? AND E.DcrDate IS NOT NULL AND O.DcrDate IS NOT NULL"),
                          {idNum}).Eof();
    }
    db::Recordset Events(const QString& idNum)
    {
        return Db().Open(QStringLiteral("SELECT UserID, TransDate FROM PATIENT_DATA..tbERRecordUpdate WHERE IDNum = ? AND Remarks = 'Revoke Discharge'"),
                         {idNum});
    }
    QStringList Values(const frmRevokeDischarge& w)
    {
        QStringList values;
        for (int i = 6; i < 10; ++i)
            values << w.lblHeading[i]->text();
        return values;
    }

    QString discharged_;
};

TEST_F(RevokeDischargeTest, TheLookUpShowsADischargedVisitAndResetsOnAnythingElse)
{
    const QString open = AddVisit();  // never discharged
    const QString unopened = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum_, .DcrDate = Discharged()}});
    Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {unopened});
    const QStringList blank = {" ", " ", " ", " "};
    const QStringList shown = {QStringLiteral(" ") + hospNum_, QStringLiteral("  ANA CRUZ REYES"),
                               QStringLiteral(" ") + Admitted().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")),
                               QStringLiteral(" ") + Discharged().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"))};
    struct Case {
        const char* name;
        QString entry;
        QString box;  // none for a visit shown
        QString entryAfter;
        QStringList values;
    };
    const Case cases[] = {
        {"empty", QStringLiteral("   "), "Please enter admission number to revoke discharge record.", QStringLiteral("   "), blank},
        {"never discharged", open, "No records found.", QString(), blank},
        {"discharged, typed with blanks", QStringLiteral(" ") + discharged_ + QStringLiteral(" "), {},
         QStringLiteral(" ") + discharged_ + QStringLiteral(" "), shown},
        {"discharged but the visit cannot be opened", unopened, "No records found.", QString(), blank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = int(BoxTexts().size());
        if (!c.box.isEmpty())
            Ui().Answer(ui::Button::Ok);
        frmRevokeDischarge& w = LookUp(c.entry);
        EXPECT_EQ(BoxTexts().mid(before), c.box.isEmpty() ? QStringList() : QStringList{c.box});
        EXPECT_EQ(w.txtIDNum->text(), c.entryAfter);
        EXPECT_EQ(Values(w), c.values);
        EXPECT_EQ(w.cmdRevoke[0]->isEnabled(), c.box.isEmpty());
        frmRevokeDischarge::Unload();
    }
}

TEST_F(RevokeDischargeTest, RevokingFollowsTheAdmissionSwitchAndTheConfirmation)
{
    struct Case {
        const char* name;
        bool validAdm;
        bool admitted;
        ui::Button answer;
        QStringList boxes;
        bool revoked;
        bool windowStays;
    };
    const QString confirm = QStringLiteral("Are you sure you want to revoke this ER discharge record?");
    const QString done = QStringLiteral("ER discharge record successfully revoked.");
    const Case cases[] = {
        {"switch on, admitted", true, true, ui::Button::Ok,
         {"Patient is already admitted.\n\nPlease revoke patient admission first."}, false, false},
        {"switch off, admitted", false, true, ui::Button::Yes, {confirm, done}, true, false},
        {"switch on, not admitted", true, false, ui::Button::Yes, {confirm, done}, true, false},
        {"No to the question", false, false, ui::Button::No, {confirm}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum_, .DcrDate = Discharged()}});
        if (c.admitted)
            build::AddAdmission(Db(), {.HospNum = hospNum_, .OPDIdNum = idNum});
        SetSwitch(QStringLiteral("ERValidAdmRevokeAdm"), c.validAdm ? QStringLiteral("1") : QStringLiteral("0"));
        frmRevokeDischarge& w = LookUp(idNum);
        const QStringList shown = Values(w);
        const int before = int(BoxTexts().size());
        Ui().Answer(c.answer);
        if (c.revoked)
            Ui().Answer(ui::Button::Ok);
        w.cmdRevoke_Click(0);
        EXPECT_EQ(BoxTexts().mid(before), c.boxes);
        EXPECT_EQ(IsDischarged(idNum), !c.revoked);
        EXPECT_EQ(Events(idNum).RecordCount(), c.revoked ? 1 : 0);
        EXPECT_EQ(w.result() == QDialog::Rejected && !c.windowStays, !c.revoked && !c.windowStays);
        if (c.windowStays) {
            EXPECT_EQ(Values(w), shown);
            EXPECT_TRUE(w.cmdRevoke[0]->isEnabled());
        }
        frmRevokeDischarge::Unload();
    }
}

TEST_F(RevokeDischargeTest, ARevocationRecordsTheSupervisorAtTheServersTimeAndClosesTheVisitsWindows)
{
    const QString waiting = AddVisit();
    frmSearch::Instance(PickKeyForTests());
    visit_windows::AddChargingDepartment(Db());
    QPointer<charges::frmCharge> charges = &visit_windows::OpenPostCharges(Db(), discharged_);
    frmRevokeDischarge& w = LookUp(discharged_);
    Ui().Answer(ui::Button::Yes);
    Ui().Answer(ui::Button::Ok);
    w.cmdRevoke_Click(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(IsDischarged(discharged_));
    db::Recordset event = Events(discharged_);
    ASSERT_EQ(event.RecordCount(), 1);
    EXPECT_EQ(event.Text(QStringLiteral("UserID")), QStringLiteral("SUP1")) << "the supervisor, not " << TestUser().toStdString();
    EXPECT_EQ(event.Date(QStringLiteral("TransDate")), FixedNow());
    EXPECT_TRUE(charges.isNull()) << "closed without asking whether to leave it";
    EXPECT_FALSE(BoxTexts().contains(QStringLiteral("Are you sure you want to leave Post Charges?")));
    const frmSearch& list = frmSearch::Instance(PickKeyForTests());
    bool listed = false;
    for (int row = 1; row < list.Rows(); ++row)
        listed = listed || list.TextMatrix(row, 2) == discharged_;
    EXPECT_TRUE(listed) << "the Patient List was read again and shows the visit back in the ER";
    (void)waiting;
    session::FormInstance<frmSearch>::Unload();
}

TEST_F(RevokeDischargeTest, AFaultAtTheProfileEventLeavesTheVisitDischarged)
{
    frmRevokeDischarge& w = LookUp(discharged_);
    {
        FailingStatements failing(Db(), QStringLiteral("sp_ER_UpdateProfile"), FailingStatements::Transactions::Pass);
        Ui().Answer(ui::Button::Yes);
        Ui().Answer(ui::Button::Ok);
        w.cmdRevoke_Click(0);
        EXPECT_EQ(failing.Failures(), 1);
    }
    ASSERT_EQ(BoxTexts().size(), 2);
    EXPECT_TRUE(BoxTexts()[1].contains(FailingStatements::Text()));
    EXPECT_TRUE(IsDischarged(discharged_));
    EXPECT_EQ(Events(discharged_).RecordCount(), 0);
    EXPECT_TRUE(frmRevokeDischarge::Loaded());
    EXPECT_TRUE(w.cmdRevoke[0]->isEnabled()) << "the window stays as it was";
}

TEST_F(RevokeDischargeTest, AnEditedEntryCannotBeRevokedBeforeANewLookUp)
{
    const QString other = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum_, .DcrDate = Discharged()}});
    frmRevokeDischarge& w = LookUp(discharged_);
    ASSERT_TRUE(w.cmdRevoke[0]->isEnabled());
    w.txtIDNum->setText(other);
    EXPECT_FALSE(w.cmdRevoke[0]->isEnabled());
    w.cmdRevoke_Click(0);  // as a stale click would
    EXPECT_TRUE(BoxTexts().isEmpty());
    EXPECT_TRUE(IsDischarged(discharged_));
    EXPECT_TRUE(IsDischarged(other));

    Press(*w.txtIDNum, Qt::Key_Return, QStringLiteral("\r"));
    Ui().Answer(ui::Button::Yes);
    Ui().Answer(ui::Button::Ok);
    w.cmdRevoke_Click(0);
    EXPECT_TRUE(IsDischarged(discharged_));
    EXPECT_FALSE(IsDischarged(other)) << "the visit looked up last is the one revoked";
}

TEST_F(RevokeDischargeTest, AVisitRevokedOrAdmittedElsewhereSinceTheLookUpIsNotRevokedAgain)
{
    SetSwitch(QStringLiteral("ERValidAdmRevokeAdm"), QStringLiteral("1"));
    std::unique_ptr<db::Connection> other = OpenSecondWorkstation();
    const er_record::DischargeRevocationValues values{hospNum_, discharged_, QStringLiteral("SUP2"), FixedNow(), true};
    const QString admittedVisit = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum_, .DcrDate = Discharged()}});
    build::AddAdmission(*other, {.HospNum = hospNum_, .OPDIdNum = admittedVisit});
    auto admittedValues = values;
    admittedValues.idNum = admittedVisit;
    // The state that refused the revocation; none when it went through.
    const auto refusal = [](db::Connection& conn, const er_record::DischargeRevocationValues& v) -> std::optional<modGlobals::VisitState> {
        try {
            er_record::RevokeERDischarge(conn, v);
            return std::nullopt;
        } catch (const modGlobals::VisitRefused& refused) {
            return refused.State();
        }
    };
    EXPECT_EQ(refusal(*other, values), std::nullopt);
    EXPECT_EQ(refusal(Db(), values), modGlobals::VisitState::ERRecordNotDischarged);
    EXPECT_EQ(refusal(Db(), admittedValues), modGlobals::VisitState::AdmittedFromVisit);
    EXPECT_EQ(Events(discharged_).RecordCount(), 1);
    EXPECT_TRUE(IsDischarged(admittedVisit));
}

// The window tells a visit another workstation revoked since the look-up (it is there, no longer
// discharged) from one that is gone, and writes nothing in either case.
TEST_F(RevokeDischargeTest, ARevocationLostToAnotherWorkstationSaysSoAndNotThatNoRecordWasFound)
{
    struct Case {
        const char* name;
        const char* elsewhere;
        QString box;
    };
    const Case cases[] = {
        {"revoked at another workstation", "UPDATE PATIENT_DATA..tbERMaster SET DcrDate = NULL WHERE IDNum = ?",
         "This ER discharge record has already been revoked at another workstation."},
        {"the visit gone", "DELETE FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?", "No records found."},
    };
    std::unique_ptr<db::Connection> other = OpenSecondWorkstation();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum_, .DcrDate = Discharged()}});
        frmRevokeDischarge& w = LookUp(idNum);
        ASSERT_TRUE(w.cmdRevoke[0]->isEnabled());
        other->Execute(QString::fromLatin1(c.elsewhere), {idNum});
        const int before = int(BoxTexts().size());
        Ui().Answer(ui::Button::Yes);
        Ui().Answer(ui::Button::Ok);
        w.cmdRevoke_Click(0);
        EXPECT_EQ(BoxTexts().mid(before),
                  QStringList({QStringLiteral("Are you sure you want to revoke this ER discharge record?"), c.box}));
        EXPECT_EQ(Events(idNum).RecordCount(), 0);
        EXPECT_FALSE(w.cmdRevoke[0]->isEnabled()) << "the window no longer offers the visit";
        frmRevokeDischarge::Unload();
    }
}

TEST_F(RevokeDischargeTest, TheMenuCommandAsksForASupervisorFirstAndReadsTheCurrentStayAgain)
{
    er_record::WireERRecordCommands();
    AddUser(QStringLiteral("SUP1"), QStringLiteral("GARCIA"), QStringLiteral("ROSA"), QStringLiteral("CRUZ"), QStringLiteral("sup-code"));
    GrantRights(QStringLiteral("SUP1"), QStringLiteral("|29"));
    // Picked in the Patient List, which loads the visit into the program's record.
    session::App().patient.CurrentPatient(PickKeyForTests()).IdNum = discharged_;
    ASSERT_TRUE(session::App().components.PatientSearch(PickKeyForTests())->PatientClass.clsOutPatient.OpenOutPatient(discharged_));
    QString heading;
    Ui().OnModal(QStringLiteral("frmSupervisorAccessCode"), [&heading](QDialog& d) {
        heading = static_cast<frmSupervisorAccessCode&>(d).lblHeading[1]->text();
        static_cast<frmSupervisorAccessCode&>(d).Form_Escape();
    });
    session::WiredCommand(QStringLiteral("mnuRevoke"))();
    EXPECT_EQ(heading, QStringLiteral("Please sign-in to revoke discharge record."));
    EXPECT_EQ(Ui().ModalsRun(), QStringList({"frmSupervisorAccessCode"})) << "nobody signed in: no revocation window";

    Ui().OnModal(QStringLiteral("frmSupervisorAccessCode"), [](QDialog& d) {
        auto& w = static_cast<frmSupervisorAccessCode&>(d);
        w.txtUserID->setText(QStringLiteral("SUP1"));
        w.txtAccessCode->setText(QStringLiteral("sup-code"));
        w.cmdOption_Click(0);
    });
    Ui().OnModal(QStringLiteral("frmRevokeDischarge"), [this](QDialog& d) {
        auto& w = static_cast<frmRevokeDischarge&>(d);
        w.txtIDNum->setText(discharged_);
        Press(*w.txtIDNum, Qt::Key_Return, QStringLiteral("\r"));
        Ui().Answer(ui::Button::Yes);
        Ui().Answer(ui::Button::Ok);
        w.cmdRevoke_Click(0);
    });
    session::WiredCommand(QStringLiteral("mnuRevoke"))();
    EXPECT_EQ(Ui().ModalsRun().mid(1), QStringList({"frmSupervisorAccessCode", "frmRevokeDischarge"}));
    ASSERT_EQ(Events(discharged_).RecordCount(), 1);
    EXPECT_EQ(Events(discharged_).Text(QStringLiteral("UserID")), QStringLiteral("SUP1"));
    const PersonFinder::OutPatientVisit& stay = session::App().components.PatientSearch(PickKeyForTests())->PatientClass.clsOutPatient;
    EXPECT_EQ(stay.IdNumber, discharged_);
    EXPECT_FALSE(stay.DischargeDate.isValid()) << "the current stay was read again after the revocation";
}

}  // namespace
