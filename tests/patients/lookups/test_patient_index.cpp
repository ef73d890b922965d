// The ER patient index: finding the person, the header, the visits and their update history, and what a
// visit opens.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>

#include "patients/list/PatientPick.h"
#include "patients/lookups/frmPatientIndex.h"
#include "session/picklist/frmSearcher.h"
#include "session/core/ProgramState.h"
#include "tests/patients/PatientsFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace {

class PatientIndexTest : public PatientsTest {
protected:
    void SetUp() override
    {
        PatientsTest::SetUp();
        AddUser(QStringLiteral("N0042"), QStringLiteral("SANTOS"), QStringLiteral("MARIA"), QStringLiteral("LOPEZ"),
                QStringLiteral("maria-code"));
        jose = build::AddPatient(Db(), {.LastName = "REYES", .FirstName = "JOSE", .MiddleName = "GARCIA", .Sex = "M",
                                        .BirthDate = QDate(1948, 12, 15),
                                        .more = {{"HouseStreet", "7 Sampaguita St."}, {"Barangay", "Malanday"},
                                                 {"Town", "Valenzuela City"}, {"Province", "Metro Manila"}, {"BloodType", "O+"}}});
        older = build::AddErVisit(Db(), {.visit = {.HospNum = jose, .AdmDate = FixedNow().addDays(-60),
                                                   .DcrDate = FixedNow().addDays(-60).addSecs(7200)}});
        today = build::AddErVisit(Db(), {.visit = {.HospNum = jose}});
    }

    void AddUpdate(const QString& idNum, const QString& hospNum, const QDateTime& when, const QString& remarks)
    {
        InsertRow(QStringLiteral("PATIENT_DATA..tbERRecordUpdate"),
                  {{"TransDate", when}, {"IDNum", idNum}, {"HospNum", hospNum}, {"UserID", "N0042"}, {"Remarks", remarks}});
    }
    void AddLog(const QString& idNum, const QDateTime& when, const QString& remarks)
    {
        InsertRow(QStringLiteral("STATION..tbStationLogs"),
                  {{"Idnum", idNum}, {"Transdate", when}, {"Remarks", remarks}, {"UserID", "N0042"}, {"StationID", "ER"}});
    }

    // Types into the hospital number box and leaves it.
    static bool Find(frmPatientIndex& window, const QString& typed)
    {
        window.txtHospNum->setText(typed);
        bool cancel = false;
        window.txtHospNum_Validate(cancel);
        return !cancel;
    }

    QString jose, older, today;
};

TEST_F(PatientIndexTest, ABareHospitalNumberFillsTheHeaderAndListsTheVisitsNewestFirst)
{
    frmPatientIndex window;
    ASSERT_TRUE(Find(window, jose));
    EXPECT_EQ(window.txtHospNum->text(), jose);
    EXPECT_EQ(window.txtPatientName->text(), "REYES, JOSE, GARCIA");
    EXPECT_EQ(window.txtAddress[0]->text(), "7 Sampaguita St.");
    EXPECT_EQ(window.txtAddress[1]->text(), "Malanday");
    EXPECT_EQ(window.txtAddress[2]->text(), "Valenzuela City, Metro Manila");
    EXPECT_EQ(window.txtBirthDate->text(), "12/15/1948");
    EXPECT_EQ(window.txtAge->text(), "77") << "the birthday on the 15th is not reached on the 14th";
    EXPECT_EQ(window.txtSex->text(), "M");
    EXPECT_EQ(window.txtBloodType->text(), "O+");
    EXPECT_EQ(Column(*window.grdAdmissionList, 2), QStringList({today, older}));
    EXPECT_TRUE(window.grdAdmissionList->isEnabled());
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// A visit's chief complaint is what the clerk picked from the Chief Complaints list, then what was typed.
TEST_F(PatientIndexTest, AVisitsChiefComplaintShowsThePickedComplaintsThenTheTypedText)
{
    InsertRow(QStringLiteral("BUILD_FILE..tbCoChiefComplaint"), {{"ChiefComplaintID", "CC02"}, {"ChiefComplaint", "CHEST PAIN"}});
    InsertRow(QStringLiteral("BUILD_FILE..tbCoChiefComplaint"), {{"ChiefComplaintID", "CC03"}, {"ChiefComplaint", "ABDOMINAL PAIN"}});
    Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbOutPatient WHERE HospNum = ?"), {jose});
    const struct {
        QVariantMap codes;
        const char* typed;
        const char* shown;
    } cases[] = {
        {{{"ChiefComplaintID1", "CC03"}, {"ChiefComplaintID2", "CC02"}}, "", "ABDOMINAL PAIN, CHEST PAIN"},
        {{{"ChiefComplaintID1", "CC02"}, {"ChiefComplaintID2", ""}, {"ChiefComplaintID3", "CC03"}}, "SINCE LAST NIGHT",
         "CHEST PAIN, ABDOMINAL PAIN, SINCE LAST NIGHT"},
        {{}, "FEVER", "FEVER"},
        {{{"ChiefComplaintID1", "CC77"}}, "", "CC77"},  // a code no longer in the catalogue shows as itself
        {{}, "", ""},
    };
    QStringList expected;
    int minutes = 0;
    for (const auto& c : cases) {
        build::AddErVisit(Db(), {.visit = {.HospNum = jose, .AdmDate = FixedNow().addSecs(-60 * ++minutes),
                                           .ChiefComplaints = QString::fromLatin1(c.typed), .history = c.codes}});
        expected << QString::fromLatin1(c.shown);
    }
    frmPatientIndex window;
    ASSERT_TRUE(Find(window, jose));
    int column = -1;
    for (int c = 0; c < window.grdAdmissionList->columnCount(); ++c)
        if (window.grdAdmissionList->horizontalHeaderItem(c) &&
            window.grdAdmissionList->horizontalHeaderItem(c)->text() == QStringLiteral("Chief Complaint"))
            column = c;
    ASSERT_GE(column, 0);
    EXPECT_EQ(Column(*window.grdAdmissionList, column), expected);
}

TEST_F(PatientIndexTest, APersonWithoutMiddleNameBirthDateOrVisitsShowsWhatThereIs)
{
    const QString ana = build::AddPatient(Db(), {.LastName = "GARCIA", .FirstName = "ANA", .MiddleName = "", .Sex = "X",
                                                 .BirthDate = QDate()});
    frmPatientIndex window;
    Ui().Answer(ui::Button::Ok);
    ASSERT_TRUE(Find(window, ana));
    EXPECT_EQ(window.txtPatientName->text(), "GARCIA, ANA");
    EXPECT_TRUE(window.txtBirthDate->text().isEmpty());
    EXPECT_EQ(window.txtSex->text(), "F");
    EXPECT_FALSE(window.grdAdmissionList->isEnabled());
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].text, "This patient has no consultation record on file.");
    EXPECT_EQ(Ui().Boxes()[0].icon, ui::Icon::Critical);
}

TEST_F(PatientIndexTest, NamesTypedWithCommasFindThePersonAndSeveralOpenThePickList)
{
    build::AddPatient(Db(), {.LastName = "REYES", .FirstName = "JOSEFINA", .MiddleName = "CRUZ"});
    frmPatientIndex window;
    EXPECT_TRUE(Find(window, QStringLiteral(" reyes , jose , garcia ").toUpper()));
    EXPECT_EQ(window.txtHospNum->text(), jose);

    Ui().OnModal(QStringLiteral("frmSearcher"), [this](QDialog& dialog) {
        auto& list = static_cast<frmSearcher&>(dialog);
        EXPECT_EQ(list.txtSearchStr->text(), "REYES, JOSE GARCIA") << "the first row's name";
        EXPECT_EQ(Column(*list.grdDispWindow, 2).size(), 2);
        list.grdDispWindow->setCurrentCell(RowOf(*list.grdDispWindow, 2, jose), 1);
        list.cmdSelect_Click();
    });
    EXPECT_TRUE(Find(window, QStringLiteral("REYES, JOSE")));
    EXPECT_EQ(window.txtPatientName->text(), "REYES, JOSE, GARCIA");

    EXPECT_FALSE(Find(window, QString())) << "an empty box keeps the focus";
    EXPECT_FALSE(Find(window, QStringLiteral("NOBODY"))) << "nobody found keeps the focus";
}

// Every update row of the person, and every station log row of a visit with an update, each once.
TEST_F(PatientIndexTest, TheUpdateHistoryListsEachStationLogRowOnce)
{
    const QDateTime start = FixedNow().addDays(-60);
    AddUpdate(older, jose, start.addSecs(600), QStringLiteral("ER Record Update"));
    AddUpdate(older, jose, start.addSecs(7200), QStringLiteral("ER Record Update"));
    AddLog(older, start.addSecs(60), QStringLiteral("Save Registration Info"));
    AddLog(today, FixedNow().addSecs(-3000), QStringLiteral("Save Registration Info"));  // a visit without updates
    frmPatientIndex window;
    ASSERT_TRUE(Find(window, jose));
    EXPECT_EQ(Column(*window.grdUpdates, 3),
              QStringList({"ER Record Update", "ER Record Update", "Save Registration Info"}));
    EXPECT_EQ(Column(*window.grdUpdates, 1), QStringList({older, older, older}));
    EXPECT_EQ(modGlobals::CellText(*window.grdUpdates, 0, 2), "SANTOS, MARIA");
    EXPECT_TRUE(window.grdUpdates->isEnabled());
}

TEST_F(PatientIndexTest, ADoubleClickOpensTheVisitsERRecordAndShowsTheChangesExceptAtZELT)
{
    int opened = 0;
    patients::Links().UpdateERRecord = [&] {
        ++opened;
        EXPECT_EQ(session::App().patient.CurrentPatient(PickKeyForTests()).IdNum, older);
        EXPECT_EQ(session::App().patient.CurrentPatient(PickKeyForTests()).HospNum, jose);
        AddUpdate(older, jose, FixedNow(), QStringLiteral("ER Record Update"));
    };
    frmPatientIndex window;
    ASSERT_TRUE(Find(window, jose));
    EXPECT_EQ(window.grdUpdates->rowCount(), 0);
    window.grdAdmissionList->setCurrentCell(1, 2);
    window.grdAdmissionList_DblClick();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(window.grdUpdates->rowCount(), 1) << "the person is found again after the update";

    session::App().site.SiteCode = QStringLiteral("ZELT");
    window.grdAdmissionList_DblClick();
    EXPECT_EQ(opened, 1);
}

// The Patient List has another patient picked: the visit double-clicked here becomes the current patient
// whole, never the list's patient with this visit's numbers.
TEST_F(PatientIndexTest, ADoubleClickMakesTheVisitTheWholeCurrentPatient)
{
    const QString ana = build::AddPatient(Db(), {.LastName = "CRUZ", .FirstName = "ANA", .MiddleName = "DIAZ", .Sex = "F"});
    const QString anaAdmission = build::AddAdmission(Db(), {.HospNum = ana});
    ASSERT_EQ(patients::PickPatient(4, ana, anaAdmission, true), patients::PickResult::Picked);
    ASSERT_EQ(session::App().patient.CurrentPatient(PickKeyForTests()).PatientType, QStringLiteral("I"));

    session::CurrentPatientValues seen;
    qint16 listPosition = -1;
    patients::Links().UpdateERRecord = [&] {
        seen = session::App().patient.CurrentPatient(PickKeyForTests());
        listPosition = session::App().patient.PatientListPosition(PickKeyForTests());
    };
    frmPatientIndex window;
    ASSERT_TRUE(Find(window, jose));
    window.grdAdmissionList->setCurrentCell(1, 2);
    window.grdAdmissionList_DblClick();

    EXPECT_EQ(seen.HospNum, jose);
    EXPECT_EQ(seen.IdNum, older);
    EXPECT_EQ(seen.PatientName, QStringLiteral("REYES, JOSE GARCIA"));
    EXPECT_EQ(seen.PatientType, QStringLiteral("O"));
    EXPECT_EQ(seen.RoomID, QStringLiteral("OPD"));
    EXPECT_EQ(seen.AccountNumber, jose);
    EXPECT_EQ(seen.ListRow, 0);
    EXPECT_EQ(listPosition, 0) << "no Patient List row is the visit's";
}

TEST_F(PatientIndexTest, TheMedicalCertificateNeedsTheSwitchAndARememberedVisit)
{
    QStringList certificates;
    patients::Links().MedicalCertificate = [&](const QString& idNum, const QString& name) { certificates << idNum + u'|' + name; };
    frmPatientIndex window;
    ASSERT_TRUE(Find(window, jose));
    window.mnuMedCert_Click();
    EXPECT_TRUE(certificates.isEmpty()) << "no visit remembered yet";

    window.grdAdmissionList->setCurrentCell(1, 2);
    window.grdAdmissionList_RightClick(QPoint(10, 10));
    EXPECT_FALSE(window.mnuPop->isVisible());
    EXPECT_TRUE(window.RememberedVisit().isEmpty()) << "with the switch off the right button does nothing";

    SetSwitch(QStringLiteral("ERShowMedicalCert"), QStringLiteral("1"));
    window.grdAdmissionList_RightClick(QPoint(10, 10));
    EXPECT_TRUE(window.mnuPop->isVisible());
    window.mnuPop->hide();
    EXPECT_EQ(window.RememberedVisit(), older);
    window.mnuMedCert->trigger();
    EXPECT_EQ(certificates, QStringList{older + QStringLiteral("|REYES, JOSE, GARCIA")});
}

TEST_F(PatientIndexTest, WithoutTheRecordUpdateItsOpeningSaysItIsNotAvailable)
{
    frmPatientIndex window;
    ASSERT_TRUE(Find(window, jose));
    window.grdAdmissionList->setCurrentCell(0, 2);
    Ui().Answer(ui::Button::Ok);
    window.grdAdmissionList_DblClick();
    EXPECT_EQ(BoxTexts(), QStringList{"ER Record Update is not available yet."});
}

}  // namespace
