// Loading an open registration for editing: each demo visit kind fills the window from its stored rows,
// an unchanged edit reads back every field the save writes, the refusal of a visit registered elsewhere,
// the guard, and the rules that turn stored codes into options.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <functional>

#include "platform/server/EmbeddedServer.h"
#include "registration/rules/EditLoadRules.h"
#include "registration/window/RegistrationCommands.h"
#include "tests/registration/EditFixture.h"
#include "tests/support/Builders.h"
#include "tests/support/WithoutAssumedNames.h"

namespace {

using EditLoadTest = EditRegistrationTest;

TEST_F(EditLoadTest, EachDemoVisitKindFillsTheWindowFromItsStoredRows)
{
    server::LoadDemoData(Db());
    struct Case {
        const char* idNum;
        int classOption;  // from tbERMaster.PatientClassification
        int howAdmitted;  // from tbOutPatientHistory.HowAdm
    };
    const Case cases[] = {{"2600007B", 0, 2}, {"2600001B", 1, 0}, {"2600002B", 1, 3}, {"2600003B", 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idNum);
        const QString idNum = QString::fromLatin1(c.idNum);
        const QString hospNum = HospNumOf(idNum);
        db::Recordset history = Db().Open(QStringLiteral("SELECT * FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {idNum});
        db::Recordset master = Db().Open(QStringLiteral("SELECT * FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"), {hospNum});

        frmRegister* window = Handle(hospNum, idNum);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->RegistrationAction, QStringLiteral("E"));
        EXPECT_EQ(window->txtHospital[2]->text(), idNum);
        EXPECT_EQ(window->txtHospital[3]->text(),
                  Text(QStringLiteral("SELECT ERNum FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?"), {idNum}));
        EXPECT_TRUE(window->optClass[c.classOption]->isChecked());
        EXPECT_TRUE(window->optHowADM[c.howAdmitted]->isChecked());
        const QStringList pressure = history.Text(QStringLiteral("BloodPressure")).split(QLatin1Char('/'));
        EXPECT_EQ(window->txtBP[0]->text(), pressure.value(0));
        EXPECT_EQ(window->txtBP[1]->text(), pressure.value(1));
        EXPECT_EQ(window->txtTemperature->text(), history.Text(QStringLiteral("Temperature")));
        EXPECT_EQ(window->txtPulse->text(), history.Text(QStringLiteral("PulseRate")));
        EXPECT_EQ(window->txtRespiratory->text(), history.Text(QStringLiteral("RespiratoryRate")));
        EXPECT_EQ(window->txtChief->toPlainText(), history.Text(QStringLiteral("ChiefComplaints")));
        EXPECT_EQ(window->txtChiefID[0]->text(), history.Text(QStringLiteral("ChiefComplaintID1")));
        EXPECT_FALSE(window->lblChiefID[0]->text().trimmed().isEmpty());  // its description was looked up
        EXPECT_EQ(window->txtService[0]->text(),
                  Text(QStringLiteral("SELECT ServiceID1 FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum}));
        EXPECT_EQ(window->txtLvlUrgency->text(),
                  Text(QStringLiteral("SELECT EmergencyLevel FROM PATIENT_DATA..tbERMaster WHERE IDNum = ?"), {idNum}));
        EXPECT_EQ(window->txtName[0]->text(), master.Text(QStringLiteral("LastName")));
        EXPECT_EQ(window->txtBirthPlace->text(), master.Text(QStringLiteral("BirthPlace")));
        EXPECT_EQ(window->LoadedMasterValues.value(0), master.Text(QStringLiteral("LastName")));
        EXPECT_EQ(window->LoadedMasterValues.value(4), master.Date(QStringLiteral("BirthDate")).toString("MM/dd/yyyy"));
        EXPECT_EQ(window->LoadedMasterValues.size(), 13);
        EXPECT_TRUE(registration::Registration().PatientMasterLoaded);
        // Visited today: the registration date cannot be moved before today.
        EXPECT_EQ(window->dtpDateRegister[0]->minimumDate(), FixedNow().date());
        EXPECT_TRUE(window->txtBirthPlace->hasFocus() || !window->txtBirthPlace->isEnabled());
    }
}

// A visit whose every stored field the save writes holds a value, so that an edit saved unchanged would
// write back what was there.
class EditReadsBackTest : public EditLoadTest {
protected:
    void SetUp() override
    {
        EditLoadTest::SetUp();
        hospNum = build::AddPatient(Db(), {.LastName = "BAUTISTA", .FirstName = "LIZA", .BirthDate = QDate(1950, 2, 1),
                                           .more = {{"BirthPlace", "ILOILO CITY"}, {"Title", "MRS."}, {"NameSuffix", "II"}}});
        idNum = build::AddErVisit(
            Db(), {.visit = {.HospNum = hospNum, .AdmDate = FixedNow().addDays(-2), .HowAdm = "C",
                             .outPatient = {{"OPDType", "O"}, {"ActionSlipNum", "AS-77"}, {"IsChemo", 1}, {"isREPAT", 1}},
                             .history = {{"BloodPressure", "88/58"}, {"ERRegMedications", "METFORMIN 500MG"},
                                         {"NOI", "FALL"}, {"hasMedicoLegal", 2}, {"ArrivalCondition", 1},
                                         {"VerbalStimuli", 1}, {"SepsisSBP", "1"}, {"SepsisDBP", "1"},
                                         {"SepsisTemp", "0"}, {"IsSepticShock", "1"}}},
                   .PatientClassification = "P",
                   .erMaster = {{"EmergencyLevel", 2}, {"BedNumber", "ER-09"}}});
        build::InsertRow(Db(), "PATIENT_DATA..tbMasterDependent",
                         {{"SeqNum", hospNum}, {"DependentName", "BAUTISTA, ANA"}, {"BirthDate", QDate(2010, 3, 4)}});
        build::InsertRow(Db(), "PATIENT_DATA..tbInformant",
                         {{"IDNum", idNum}, {"InformantName", "BAUTISTA, PEDRO"}, {"InformantAddress", "JARO"},
                          {"InformantRelationship", "Informant is Patient"}, {"InformantTelNumber", "0917"}});
    }
};

TEST_F(EditReadsBackTest, EveryFieldTheSaveWritesComesBack)
{
    // Column checking off, the fourth tab on at an ordinary site, sepsis monitored, the informant shown.
    SetSwitch(QStringLiteral("ERShowTabIndex4"), QStringLiteral("1"));
    SetSwitch(QStringLiteral("EREnableCAPMonitoring"), QStringLiteral("1"));
    SetSwitch(QStringLiteral("ERShowInformant"), QStringLiteral("1"));
    frmRegister* window = Handle(hospNum, idNum);
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(window->txtLvlUrgency->text(), QStringLiteral("2"));
    EXPECT_EQ(window->txtERRegMeds->toPlainText(), QStringLiteral("METFORMIN 500MG"));
    EXPECT_EQ(window->txtBirthPlace->text(), QStringLiteral("ILOILO CITY"));
    EXPECT_EQ(window->txtTitle->text(), QStringLiteral("MRS."));
    EXPECT_EQ(window->txtSuffix->text(), QStringLiteral("II"));
    EXPECT_EQ(window->mshflexDependents->item(1, 1)->text(), QStringLiteral("BAUTISTA, ANA"));
    EXPECT_FALSE(window->Unread.Any()) << window->Unread.Parts().join(u',').toStdString();
    // The sepsis screening as stored, not as the loaded vital signs would tick it afresh.
    EXPECT_TRUE(window->chkSBP->isChecked());
    EXPECT_TRUE(window->chkDBP->isChecked());
    EXPECT_FALSE(window->chkTemp->isChecked());
    EXPECT_TRUE(window->chkSepsis->isChecked());
    // The site panel that the fourth tab's save writes.
    EXPECT_EQ(window->txtTrauma[0]->text(), QStringLiteral("FALL"));
    EXPECT_TRUE(window->optMedicoLegalNo->isChecked());
    EXPECT_TRUE(window->optCondition[0]->isChecked());
    EXPECT_TRUE(window->chkResponse[0]->isChecked());
    EXPECT_EQ(window->txtBedNumber->text(), QStringLiteral("ER-09"));
    EXPECT_EQ(window->txtActionSlipNo->text(), QStringLiteral("AS-77"));
    EXPECT_TRUE(window->chkChemo->isChecked());
    EXPECT_TRUE(window->chkRepat->isChecked());
    EXPECT_FALSE(window->chkHemo->isChecked());
    // Registered two days ago: the pickers stay as registered.
    EXPECT_FALSE(window->dtpDateRegister[0]->isEnabled());
    EXPECT_EQ(window->dtpDateRegister[0]->date(), FixedNow().addDays(-2).date());
    EXPECT_TRUE(window->optType[0]->isChecked());  // OPDType "O": an old patient
    EXPECT_TRUE(window->optSenior[0]->isChecked());
    EXPECT_TRUE(window->optHowADM[2]->isChecked());
    // The informant, kept by the admission number.
    EXPECT_EQ(window->txtInformantName->text(), QStringLiteral("BAUTISTA, PEDRO"));
    EXPECT_EQ(window->txtInformantContact->text(), QStringLiteral("0917"));
    EXPECT_TRUE(window->chkSamePatient->isChecked());
}

// A hospital that keeps no columns of the five screening criteria: the edit opens without a message, and the
// screening is not read back (the septic-shock box neither), as a registration opened for editing has it.
TEST_F(EditReadsBackTest, WithoutTheCriteriaColumnsTheScreeningIsNotReadBack)
{
    SetSwitch(QStringLiteral("EREnableCAPMonitoring"), QStringLiteral("1"));
    for (const char* column : {"SepsisRR", "SepsisPR", "SepsisTemp", "SepsisSBP", "SepsisDBP"})
        build::DropColumn(Db(), QStringLiteral("PATIENT_DATA..tbOutPatientHistory"), QLatin1String(column));
    frmRegister* window = Handle(hospNum, idNum);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(BoxTexts().isEmpty()) << BoxTexts().join(u'\n').toStdString();
    EXPECT_FALSE(window->chkSepsis->isChecked());
    EXPECT_EQ(window->txtBirthPlace->text(), QStringLiteral("ILOILO CITY"));
}

TEST_F(EditReadsBackTest, DependentsThatCannotBeReadAreMarkedSoTheSaveKeepsThem)
{
    Db().Execute(QStringLiteral("DROP TABLE PATIENT_DATA..tbMasterDependent"));
    Choose(QStringLiteral("cmdEdit"));
    frmRegister& window = Open();
    window.PatientHospNum = hospNum;
    window.PatientIdNum = idNum;
    // The failed read is told in its own box, and the rest of the registration still loads.
    Ui().Answer(ui::Button::Ok);
    window.Check_OPDExist();
    EXPECT_EQ(BoxTexts().size(), 1);
    EXPECT_EQ(window.Unread.Parts(), QStringList{frmRegister::kDependentsPart});
    EXPECT_EQ(window.txtHospital[2]->text(), idNum);
    window.Form_Initialize();
    EXPECT_FALSE(window.Unread.Any());
}

TEST_F(EditLoadTest, AVisitNotRegisteredHereIsRefusedWhileTheHospitalSaysSo)
{
    const QString hospNum = build::AddPatient(Db());
    const QString idNum = build::AddOutPatientVisit(Db(), {.HospNum = hospNum});

    // Allowed: the choice is offered, and the ER number stays empty for the save to draw.
    frmRegister* window = Handle(hospNum, idNum);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Ui().ModalsRun(), QStringList{"frmMessage"});
    EXPECT_TRUE(window->optClass[2]->isChecked());
    EXPECT_TRUE(window->txtHospital[3]->text().isEmpty());
    EXPECT_EQ(window->txtHospital[2]->text(), idNum);

    // Refused, from the patient search and at site BRLO: two messages, no choice, a cleared window.
    SetSite(QStringLiteral("BRLO"));
    SetStationSettings({{"DisableERRegistrationIfOPD", 1}});
    frmRegister& refused = Open();
    refused.PatientHospNum = hospNum;
    refused.PatientIdNum = idNum;
    AnswerOk(2);
    refused.Check_OPDExist();
    EXPECT_EQ(Ui().ModalsRun(), QStringList{"frmMessage"});
    ASSERT_EQ(Ui().Boxes().size(), 2);
    EXPECT_EQ(Ui().Boxes()[0].text,
              QStringLiteral("Can't edit patient's information. The patient was not registered using the ER module."));
    EXPECT_TRUE(refused.txtHospital[2]->text().isEmpty());
    EXPECT_TRUE(refused.txtHospital[0]->isReadOnly());
    EXPECT_TRUE(refused.optType[1]->isChecked());

    // From the Edit/Revoke command: the one message, and edit mode ends.
    refused.EditRegistrationMode = true;
    AnswerOk();
    refused.Check_OPDExist();
    EXPECT_EQ(Ui().Boxes().size(), 3);
    EXPECT_FALSE(refused.EditRegistrationMode);
}

TEST_F(EditLoadTest, NoVisitToHandleChangesNothing)
{
    frmRegister& window = Open();
    window.txtHospital[3]->setText(QStringLiteral("KEEP"));
    window.PatientHospNum = build::AddPatient(Db());
    window.PatientIdNum.clear();
    window.Check_OPDExist();
    EXPECT_TRUE(Ui().ModalsRun().isEmpty());
    EXPECT_EQ(window.txtHospital[3]->text(), QStringLiteral("KEEP"));
}

TEST_F(EditLoadTest, AtBRLOTheClassOptionsFollowServiceAndPay)
{
    SetSite(QStringLiteral("BRLO"));
    const QString service = build::AddErVisit(Db(), {.PatientClassification = "S"});
    frmRegister* window = Handle(HospNumOf(service), service);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->optClass[2]->isChecked());
    EXPECT_TRUE(window->optClass[3]->isChecked());
    EXPECT_FALSE(window->optClass[4]->isChecked());
}

TEST(EditLoadRules, StoredCodesChooseTheirOptions)
{
    using namespace registration;
    struct Case {
        QString text;
        QStringList pressure;
    };
    const Case pressures[] = {
        {"120/80", {"120", "80"}}, {"120", {"120"}}, {"120/80/60", {"120", "80"}}, {"na", {}},
        {"N/A", {}},               {"NA/", {}},     {"", {}},                      {"120/", {"120", ""}},
    };
    for (const Case& c : pressures)
        EXPECT_EQ(BloodPressureParts(c.text), c.pressure) << c.text.toStdString();

    EXPECT_EQ(ClassificationOption("W"), 0);
    EXPECT_EQ(ClassificationOption("P"), 1);
    EXPECT_EQ(ClassificationOption(""), 2);
    EXPECT_EQ(ClassificationOption("S"), 2);
    EXPECT_EQ(HowAdmittedOption("D"), 3);
    EXPECT_EQ(HowAdmittedOption("E"), -1);
    EXPECT_EQ(BroughtByOption("6"), 5);
    EXPECT_EQ(BroughtByOption("7"), -1);
    EXPECT_EQ(BroughtByOption(""), -1);
    EXPECT_EQ(StoredPairOption("2"), 1);
    EXPECT_EQ(StoredPairOption("0"), -1);
    EXPECT_TRUE(SeniorByAgeText("60"));
    EXPECT_FALSE(SeniorByAgeText("59 years"));
    EXPECT_FALSE(SeniorByAgeText("years 70"));
}

// Exit from the open-registration choice clears the window for another patient and leaves its boxes open,
// whether the visit was handed over or the clerk's search by name met it: a second clearing left only the
// last name open, and the Tab and the birth date typed next went into it.
TEST_F(EditLoadTest, ExitFromTheOpenRegistrationChoiceLeavesTheBoxesOpenForTyping)
{
    AddOpenVisit();
    const struct {
        const char* name;
        std::function<frmRegister*()> reach;
    } ways[] = {
        {"the visit handed over", [this] { return Handle(hospNum, idNum, QStringLiteral("cmdCancel")); }},
        {"a search by name",
         [this] {
             frmRegister& window = Open();
             window.txtName[0]->setText(QStringLiteral("SANTOS"));
             window.txtName[1]->setText(QStringLiteral("JUAN"));
             Choose(QStringLiteral("cmdCancel"));
             window.cmdSearch_Click();
             return frmRegister::Loaded() ? &frmRegister::Instance() : nullptr;
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        frmRegister* window = way.reach();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Ui().PendingModals().join(u',').toStdString(), "") << "the choice was offered";
        EXPECT_TRUE(window->txtName[0]->text().isEmpty());
        EXPECT_TRUE(window->txtHospital[2]->text().isEmpty());
        for (QWidget* box : {static_cast<QWidget*>(window->txtName[1]), static_cast<QWidget*>(window->txtName[2]),
                             static_cast<QWidget*>(window->fraBirth), static_cast<QWidget*>(window->tabRegistration)})
            EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString();
        EXPECT_EQ(window->focusWidget(), window->txtName[0]);
    }
}

}  // namespace
