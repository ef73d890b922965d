// The registration's extra fields: each loader fills its boxes from stored rows, each saver writes its
// columns (and what it writes loads back unchanged), the site and switch conditions, the further master
// data of the person, and a saver's database error reaching the save.
#include <QCheckBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QTimeEdit>

#include "components/personfinder/PersonFinder.h"
#include "platform/db/DbError.h"
#include "registration/data/ExtrasData.h"
#include "registration/rules/SitePanelRule.h"
#include "session/mainwindow/FamilyComponents.h"
#include "tests/registration/RegistrationFixture.h"
#include "tests/support/Builders.h"

namespace {

class ExtrasTest : public RegistrationTest {
protected:
    void SetUp() override
    {
        RegistrationTest::SetUp();
        hospNum = build::AddPatient(Db(), {.withMaster2 = true});
        idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    }

    // The window showing the patient's visit, as the search or the edit load leaves it.
    frmRegister& OpenOnVisit()
    {
        frmRegister& window = OpenForEntry();
        window.txtHospital[0]->setText(hospNum);
        window.txtHospital[2]->setText(idNum);
        window.PatientHospNum = hospNum;
        return window;
    }

    // A stored value of the patient's (tbMaster, tbMaster2) or the visit's row.
    QVariant Stored(const QString& table, const QString& column)
    {
        build::CheckPlainName(table);
        build::CheckPlainName(column);
        const bool person = table.endsWith(QLatin1String("tbMaster")) || table.endsWith(QLatin1String("tbMaster2"));
        db::Recordset rs = Db().Open(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                         .arg(column, table, person ? QStringLiteral("HospNum") : QStringLiteral("IDNum")),
                                     {person ? hospNum : idNum});
        return rs.Eof() ? QVariant() : rs.Value(0);
    }
    QString StoredText(const QString& table, const QString& column)
    {
        return db::Recordset::ToText(Stored(table, column));
    }

    QString hospNum;
    QString idNum;
};

QString Text(QObject* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    return qobject_cast<QPlainTextEdit*>(box)->toPlainText();
}

void SetText(QObject* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else
        qobject_cast<QPlainTextEdit*>(box)->setPlainText(text);
}

const QString kMaster = QStringLiteral("PATIENT_DATA..tbMaster");
const QString kMaster2 = QStringLiteral("PATIENT_DATA..tbMaster2");
const QString kOutPatient = QStringLiteral("PATIENT_DATA..tbOutPatient");
const QString kHistory = QStringLiteral("PATIENT_DATA..tbOutPatientHistory");
const QString kErMaster = QStringLiteral("PATIENT_DATA..tbERMaster");

TEST_F(ExtrasTest, EachTextExtraIsStoredInItsColumnAndLoadsBackUnchanged)
{
    SetSwitch(QStringLiteral("EREnableBroughtByInfo"), QStringLiteral("1"));
    SetSwitch(QStringLiteral("ERWorkingDiagnosis"), QStringLiteral("1"));
    SetSwitch(QStringLiteral("EREnableShowAdmDx"), QStringLiteral("1"));
    frmRegister& window = OpenOnVisit();

    const struct {
        const char* box;
        const QString& table;
        const char* column;
        const char* value;
        bool loadedBack;  // whether a loader of the extras reads it back (the rest the edit load reads)
    } cases[] = {
        {"txtPHIC", kMaster, "Own_PHICMemberNumber", "12-345678901-2", true},
        {"txtPHIC", kMaster2, "PHICNum", "12-345678901-2", true},
        {"txtEducAttainment", kMaster, "Educational", "COLLEGE", true},
        {"txtReligion", kMaster2, "ReligionID", "RC", false},
        {"txtMembership", kOutPatient, "MedicareType", "SS", true},
        {"txtCareOffPHIC", kOutPatient, "Used_PHICMemberNumber", "99-000000001-1", true},
        {"txtTitle", kMaster, "Title", "ENGR.", false},
        {"txtSuffix", kMaster, "NameSuffix", "JR.", false},
        {"txtBroughtByName", kHistory, "BroughtbyName", "PEDRO CRUZ", false},
        {"txtBroughtByRelation", kHistory, "BroughtbyRel", "BROTHER", false},
        {"txtBroughtByTel", kHistory, "BroughtbyTel", "0917-555-0000", false},
        {"txtBroughtByAddress", kHistory, "BroughtbyAddress", "1 MABINI ST.", false},
        {"txtLvlUrgency", kErMaster, "EmergencyLevel", "3", false},
        {"txtERRegMeds", kHistory, "ERRegMedications", "PARACETAMOL 500MG", false},
        {"txtOxygenSat", kHistory, "OxygenSaturation", "98", true},
        {"txtWaist", kHistory, "Waist", "80", true},
        {"txtAdmDiagnosis", kHistory, "AdmDiagnosis", "ACUTE GASTROENTERITIS", true},
        {"txtWorkingDiagnosis", kHistory, "WorkingDiagnosis", "DEHYDRATION", true},
    };
    for (const auto& c : cases)
        SetText(window.Control(QString::fromLatin1(c.box)), QString::fromLatin1(c.value));

    window.SaveMasterAndVisitExtras();
    window.SaveVisitHistoryExtras();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(StoredText(c.table, QString::fromLatin1(c.column)), QString::fromLatin1(c.value));
        if (c.loadedBack)
            SetText(window.Control(QString::fromLatin1(c.box)), QString());
    }

    window.LoadPhilHealthNumbers();
    window.LoadEducationalAttainment();
    window.LoadOxygenAndWaist();
    window.LoadAdmittingDiagnosis();
    window.LoadWorkingDiagnosis();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(Text(window.Control(QString::fromLatin1(c.box))), QString::fromLatin1(c.value));
    }
    EXPECT_TRUE(window.optCareOff[1]->isChecked());  // a claimant's number differs from the patient's
}

TEST_F(ExtrasTest, SwitchedExtrasKeepTheirStoredValuesWhileTheirSwitchOrFrameIsOff)
{
    idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum,
                                               .history = {{"AdmDiagnosis", "STORED DX"},
                                                           {"WorkingDiagnosis", "STORED WORKING DX"},
                                                           {"BroughtbyName", "STORED NAME"}}}});
    frmRegister& window = OpenOnVisit();
    window.txtAdmDiagnosis->setText(QStringLiteral("TYPED"));
    window.txtWorkingDiagnosis->setText(QStringLiteral("TYPED"));
    window.txtBroughtByName->setText(QStringLiteral("TYPED"));
    window.txtOxygenSat->setText(QStringLiteral("97"));

    window.SaveMasterAndVisitExtras();
    window.SaveVisitHistoryExtras();

    EXPECT_EQ(StoredText(kHistory, QStringLiteral("AdmDiagnosis")), QStringLiteral("STORED DX"));
    EXPECT_EQ(StoredText(kHistory, QStringLiteral("WorkingDiagnosis")), QStringLiteral("STORED WORKING DX"));
    EXPECT_EQ(StoredText(kHistory, QStringLiteral("BroughtbyName")), QStringLiteral("STORED NAME"));
    EXPECT_EQ(StoredText(kHistory, QStringLiteral("OxygenSaturation")), QStringLiteral("97"));  // always saved
}

TEST_F(ExtrasTest, MedicationsAndUrgencyAreStoredAsTheServerKeepsThem)
{
    frmRegister& window = OpenOnVisit();
    window.txtERRegMeds->setPlainText(QStringLiteral("CHILD'S DOSE"));
    window.txtLvlUrgency->clear();
    window.SaveMasterAndVisitExtras();

    EXPECT_EQ(StoredText(kHistory, QStringLiteral("ERRegMedications")), QStringLiteral("CHILD`S DOSE"));
    EXPECT_TRUE(Stored(kErMaster, QStringLiteral("EmergencyLevel")).isNull());  // no level, not a level 0
}

// An older hospital file lacks the newer columns: the save leaves out just the column its table lacks and
// writes the rest of that row (the brought-by beside the medications) and of the other rows as before.
TEST_F(ExtrasTest, AColumnAnOlderFileLacksIsLeftOutAndTheRestOfItsRowIsStored)
{
    SetSwitch(QStringLiteral("EREnableBroughtByInfo"), QStringLiteral("1"));
    frmRegister& window = OpenOnVisit();
    for (const auto& [table, column] : {std::pair{kHistory, "ERRegMedications"}, std::pair{kErMaster, "EmergencyLevel"}}) {
        SCOPED_TRACE(column);
        Db().Execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, QLatin1String(column)));
        window.txtBroughtByName->setText(QStringLiteral("PEDRO CRUZ"));
        window.txtLvlUrgency->setText(QStringLiteral("2"));
        window.txtERRegMeds->setPlainText(QStringLiteral("PARACETAMOL"));
        window.txtTitle->setText(QStringLiteral("ENGR."));
        EXPECT_NO_THROW(window.SaveMasterAndVisitExtras());

        EXPECT_EQ(StoredText(kHistory, QStringLiteral("BroughtbyName")), QStringLiteral("PEDRO CRUZ"));
        EXPECT_EQ(StoredText(kMaster, QStringLiteral("Title")), QStringLiteral("ENGR."));
        if (table != kHistory) {
            EXPECT_EQ(StoredText(kHistory, QStringLiteral("ERRegMedications")), QStringLiteral("PARACETAMOL"));
        }
        if (table != kErMaster) {
            EXPECT_EQ(StoredText(kErMaster, QStringLiteral("EmergencyLevel")), QStringLiteral("2"));
        }
        Db().Execute(QStringLiteral("ALTER TABLE %1 ADD %2 VARCHAR(100)").arg(table, QLatin1String(column)));
    }
}

TEST_F(ExtrasTest, PhilHealthNumbersChooseSelfOrClaimantFromTheStoredNumbers)
{
    const struct {
        const char* name;
        QString own;
        QString master2;
        bool withMaster2;
        QString careOff;
        QString shownPin;
        int chosen;  // -1: neither option chosen
    } cases[] = {
        {"own number used for the visit", "11-1", "22-2", true, "11-1", "11-1", 0},
        {"only the second place", "", "22-2", true, "22-2", "22-2", 0},
        {"a claimant's number", "11-1", "", true, "33-3", "11-1", 1},
        {"no number for the visit", "11-1", "", true, "", "11-1", 1},
        {"no tbMaster2 row shows no number", "11-1", "", false, "11-1", "", -1},
        {"no number at all", "", "", true, "", "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hospNum = build::AddPatient(Db(), {.Own_PHICMemberNumber = c.own, .withMaster2 = c.withMaster2,
                                           .PHICNum = c.master2});
        idNum = build::AddErVisit(
            Db(), {.visit = {.HospNum = hospNum, .MedicareType = "SS", .outPatient = {{"Used_PHICMemberNumber", c.careOff}}}});
        if (c.own.isEmpty())
            Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET Own_PHICMemberNumber = NULL WHERE HospNum = ?"),
                         {hospNum});
        frmRegister& window = OpenOnVisit();
        window.LoadPhilHealthNumbers();
        EXPECT_EQ(window.txtPHIC->text(), c.shownPin);
        EXPECT_EQ(window.txtCareOffPHIC->text(), c.careOff);
        EXPECT_EQ(window.txtMembership->text(), QStringLiteral("SS"));
        EXPECT_EQ(window.optCareOff[0]->isChecked(), c.chosen == 0);
        EXPECT_EQ(window.optCareOff[1]->isChecked(), c.chosen == 1);
    }
}

TEST_F(ExtrasTest, TheMssClassificationShowsOnlyAtBrloAndAnExpiredDiscountInPurple)
{
    const QColor purple(192, 0, 192);
    const struct {
        const char* site;
        QDate expiry;
        QString number;
        QColor colour;
    } cases[] = {
        {"BRLO", FixedNow().date(), "MSS No.: C1-001", Qt::black},
        {"BRLO", FixedNow().date().addDays(-1), "MSS No.: C1-001", purple},
        {"DEMO", FixedNow().date().addDays(-1), "MSS No.:", Qt::black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.site);
        SetSite(QString::fromLatin1(c.site));
        hospNum = build::AddPatient(Db(), {.more = {{"MSSNum", "C1-001"}, {"MSSDiscountExpiry", QDateTime(c.expiry, {})}}});
        frmRegister& window = OpenOnVisit();
        window.LoadMSSInfo();
        EXPECT_EQ(window.lblMSSNum[0]->text(), c.number);
        EXPECT_EQ(window.lblMSSNum[1]->palette().color(QPalette::WindowText), c.colour);
        if (QLatin1String(c.site) == QLatin1String("BRLO")) {
            EXPECT_EQ(window.lblMSSNum[1]->text(), QStringLiteral("MSS Expiry: ") + c.expiry.toString(QStringLiteral("MM/dd/yyyy")));
        }
    }
}

TEST_F(ExtrasTest, TheAdditionalErInformationIsStoredAsFlagsAndLoadsBackUnchanged)
{
    SetSwitch(QStringLiteral("ERShowAddlInfo"), QStringLiteral("1"));
    SetSwitch(QStringLiteral("ERTimeSeenArrived"), QStringLiteral("1"));
    SetSwitch(QStringLiteral("ERVehicularAccident"), QStringLiteral("1"));
    frmRegister& window = OpenOnVisit();
    ASSERT_TRUE(Shown(window, QStringLiteral("tabRegistration(4)")));
    window.optPWD[0]->setChecked(true);
    window.txtPWDCard->setText(QStringLiteral("PWD-778"));
    window.optAddMedLegal[1]->setChecked(true);
    window.optCase[1]->setChecked(true);
    window.optArrivalCondition[3]->setChecked(true);
    window.optVehicular[0]->setChecked(true);
    window.dtpDOA->setDate(QDate(2026, 12, 14));
    window.dtpTOA->setTime(QTime(8, 5, 0));
    window.dtpDateSeen->setDate(QDate(2026, 12, 14));
    window.dtpTimeSeen->setTime(QTime(8, 40, 0));

    window.SaveAdditionalERInfo();

    EXPECT_EQ(StoredText(kMaster, QStringLiteral("PWDID")), QStringLiteral("PWD-778"));
    EXPECT_EQ(StoredText(kErMaster, QStringLiteral("isPWD")), QStringLiteral("1"));
    EXPECT_EQ(StoredText(kHistory, QStringLiteral("hasMedicoLegal")), QStringLiteral("0"));
    EXPECT_EQ(StoredText(kErMaster, QStringLiteral("isEmergencyCase")), QStringLiteral("0"));
    EXPECT_EQ(StoredText(kErMaster, QStringLiteral("ArrivalCondition")), QStringLiteral("3"));
    EXPECT_EQ(StoredText(kHistory, QStringLiteral("isVehicular")), QStringLiteral("1"));
    // Times go to the server as dates, whatever the workstation's date format.
    EXPECT_EQ(StoredText(kErMaster, QStringLiteral("TimeArrived")), QStringLiteral("2026-12-14 08:05:00"));
    EXPECT_EQ(StoredText(kErMaster, QStringLiteral("TimeSeen")), QStringLiteral("2026-12-14 08:40:00"));

    frmRegister& loaded = OpenOnVisit();
    loaded.LoadAdditionalERInfo();
    EXPECT_TRUE(loaded.optPWD[0]->isChecked());
    EXPECT_EQ(loaded.txtPWDCard->text(), QStringLiteral("PWD-778"));
    EXPECT_TRUE(loaded.optPWDCard[0]->isChecked());
    EXPECT_TRUE(loaded.optAddMedLegal[1]->isChecked());
    EXPECT_TRUE(loaded.optCase[1]->isChecked());
    EXPECT_TRUE(loaded.optArrivalCondition[3]->isChecked());
    EXPECT_TRUE(loaded.optVehicular[0]->isChecked());
    EXPECT_EQ(loaded.dtpDOA->date(), QDate(2026, 12, 14));
    EXPECT_EQ(loaded.dtpTOA->time(), QTime(8, 5, 0));
    EXPECT_EQ(loaded.dtpTimeSeen->time(), QTime(8, 40, 0));
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// A visit column goes into the statement's text, so only the panel's own columns of each table pass; any
// other name, one of the other table or one that would change the statement, is refused before it runs.
TEST_F(ExtrasTest, AVisitColumnOutsideThePanelsOwnIsRefused)
{
    using registration::data::VisitTable;
    EXPECT_EQ(registration::data::ReadVisitColumn(VisitTable::ErMaster, QStringLiteral("isPWD"), idNum), QString());
    const struct {
        VisitTable table;
        const char* column;
    } refused[] = {
        {VisitTable::ErMaster, "HospNum"},
        {VisitTable::History, "isPWD"},
        {VisitTable::ErMaster, "isPWD FROM PATIENT_DATA..tbMaster --"},
        {VisitTable::History, ""},
    };
    for (const auto& c : refused) {
        const QString column = QString::fromLatin1(c.column);
        EXPECT_THROW(registration::data::ReadVisitColumn(c.table, column, idNum), db::DbError) << c.column;
        EXPECT_THROW(registration::data::WriteVisitFlag(c.table, column, 1, idNum), db::DbError) << c.column;
    }
    EXPECT_EQ(StoredText(kErMaster, QStringLiteral("HospNum")), hospNum);
}

TEST_F(ExtrasTest, UnchosenPairsAndSwitchedOffTimesLeaveTheirColumns)
{
    SetSwitch(QStringLiteral("ERShowAddlInfo"), QStringLiteral("1"));
    const QDateTime arrived(QDate(2026, 12, 13), QTime(23, 0));
    idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum, .history = {{"hasMedicoLegal", 1}, {"isVehicular", 1}}},
                                     .erMaster = {{"isPWD", 1}, {"ArrivalCondition", 2}, {"TimeArrived", arrived}}});
    frmRegister& window = OpenOnVisit();
    window.optVehicular[1]->setChecked(true);  // without its switch the answer is not kept
    window.SaveAdditionalERInfo();

    EXPECT_EQ(StoredText(kErMaster, QStringLiteral("isPWD")), QStringLiteral("1"));
    EXPECT_EQ(StoredText(kHistory, QStringLiteral("hasMedicoLegal")), QStringLiteral("1"));
    EXPECT_EQ(StoredText(kErMaster, QStringLiteral("isEmergencyCase")), QStringLiteral("1"));
    EXPECT_EQ(StoredText(kErMaster, QStringLiteral("ArrivalCondition")), QStringLiteral("2"));
    EXPECT_EQ(StoredText(kHistory, QStringLiteral("isVehicular")), QStringLiteral("1"));
    EXPECT_EQ(Stored(kErMaster, QStringLiteral("TimeArrived")).toString(), QStringLiteral("2026-12-13 23:00:00"));
}

TEST_F(ExtrasTest, APwdCardNumberIsKeptWhenItsPanelIsNotShown)
{
    SetSwitch(QStringLiteral("ERShowAddlInfo"), QStringLiteral("1"));
    const struct {
        const char* site;
        bool panelShown;
        QString stored;
    } cases[] = {
        {"VQ", false, "PWD-001"},  // the site keeps the panel hidden: the number on file stays
        {"DEMO", true, ""},        // the clerk emptied the shown box: the number goes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.site);
        SetSite(QString::fromLatin1(c.site));
        hospNum = build::AddPatient(Db(), {.more = {{"PWDID", "PWD-001"}}});
        idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
        frmRegister& window = OpenOnVisit();
        ASSERT_EQ(Shown(window, QStringLiteral("tabRegistration(4)")), c.panelShown);
        window.txtPWDCard->clear();
        window.SaveAdditionalERInfo();
        EXPECT_EQ(StoredText(kMaster, QStringLiteral("PWDID")), c.stored);
    }
}

TEST_F(ExtrasTest, TheSitePanelGoesToItsColumnsWithDatesAsDates)
{
    frmRegister& window = OpenOnVisit();
    const char* const trauma[] = {"FALL", "0800", "HOME", "12/13/2026"};
    for (int i = 0; i < 4; ++i)
        window.txtTrauma[i]->setText(QString::fromLatin1(trauma[i]));
    window.optMedicoLegalNo->setChecked(true);
    window.dtpEmbarkment->setText(QStringLiteral("01/05/2026"));
    window.dtpdisEmbarkment->clear();
    window.txtVesselName->setText(QStringLiteral("MV STAR"));
    window.optCondition[1]->setChecked(true);
    window.chkResponse[1]->setChecked(true);
    window.txtBedNumber->setText(QStringLiteral("B-4"));
    window.txtSeafarer->setText(QStringLiteral("OILER"));
    window.txtActionSlipNo->setText(QStringLiteral("AS-9"));
    window.chkChemo->setChecked(true);
    window.chkHomeCare->setChecked(true);
    window.chkRepat->setChecked(true);
    window.dtpExpiration->setDate(QDate(2027, 6, 30));
    window.txtManningAgency->setText(QStringLiteral("SEA AGENCY"));

    window.SaveAdditionalInformation(hospNum, idNum);

    const struct {
        const QString& table;
        const char* column;
        QString value;
    } stored[] = {
        {kHistory, "NOI", "FALL"},
        {kHistory, "TOI", "0800"},
        {kHistory, "POI", "HOME"},
        {kHistory, "DOI", "12/13/2026"},
        {kHistory, "hasMedicoLegal", "2"},
        {kHistory, "ArrivalCondition", "2"},
        {kHistory, "VerbalStimuli", "0"},
        {kHistory, "PainfulStimuli", "1"},
        {kMaster, "EmbarkedDate", "2026-01-05 00:00:00"},
        {kMaster, "DisEmbarkedDate", ""},
        {kMaster, "CurrentVessel", "MV STAR"},
        {kMaster, "ManningAgency", "SEA AGENCY"},
        {kErMaster, "BedNumber", "B-4"},
        {kErMaster, "SeaFarer", "OILER"},
        {kOutPatient, "ActionSlipNum", "AS-9"},
        {kOutPatient, "IsHemodialysis", "0"},
        {kOutPatient, "IsChemo", "1"},
        {kOutPatient, "isHomeCare", "1"},
        {kOutPatient, "isPEME", "0"},
        {kOutPatient, "isREPAT", "1"},
        {kOutPatient, "ExpirationDate", "2027-06-30 00:00:00"},
    };
    for (const auto& s : stored) {
        SCOPED_TRACE(s.column);
        EXPECT_EQ(StoredText(s.table, QString::fromLatin1(s.column)), s.value);
    }
    EXPECT_TRUE(Stored(kMaster, QStringLiteral("DisEmbarkedDate")).isNull());
}

TEST_F(ExtrasTest, AMemberDateThatIsNoDateStopsTheSave)
{
    frmRegister& window = OpenOnVisit();
    window.dtpEmbarkment->setText(QStringLiteral("13/45/2026"));
    EXPECT_THROW(window.SaveAdditionalInformation(hospNum, idNum), std::exception);
}

TEST_F(ExtrasTest, TheSitePanelIsSavedAtVqAtToveWithSeafarersOrWithTheMemberTab)
{
    const struct {
        const char* site;
        bool seafarer;
        bool tab4;
        bool saved;
    } cases[] = {
        {"DEMO", false, false, false}, {"VQ", false, false, true},  {"TOVE", false, false, true},
        {"DEMO", true, false, true},   {"DEMO", false, true, true}, {"VQ", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.site << " seafarer " << c.seafarer << " tab4 " << c.tab4);
        EXPECT_EQ(registration::SavesSitePanel(QString::fromLatin1(c.site), c.seafarer, c.tab4), c.saved);
    }
}

TEST_F(ExtrasTest, ASaversDatabaseErrorReachesTheSaveWhichRollsBack)
{
    SetSwitch(QStringLiteral("ERShowAddlInfo"), QStringLiteral("1"));
    frmRegister& window = OpenOnVisit();
    window.txtEducAttainment->setText(QStringLiteral("COLLEGE"));
    window.txtOxygenSat->setText(QStringLiteral("95"));
    window.optPWD[0]->setChecked(true);
    const struct {
        const char* name;
        const char* droppedTable;
        std::function<void()> save;
    } cases[] = {
        {"master and visit extras", "PATIENT_DATA..tbOutPatient", [&] { window.SaveMasterAndVisitExtras(); }},
        {"visit history extras", "PATIENT_DATA..tbOutPatientHistory", [&] { window.SaveVisitHistoryExtras(); }},
        {"additional ER information", "PATIENT_DATA..tbERMaster", [&] { window.SaveAdditionalERInfo(); }},
        {"site panel", "PATIENT_DATA..tbERMaster", [&] { window.SaveAdditionalInformation(hospNum, idNum); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            db::Transaction save(Db());
            Db().Execute(QStringLiteral("DROP TABLE ") + QLatin1String(c.droppedTable));
            EXPECT_THROW(c.save(), std::exception);
        }  // not committed: rolled back, the table with it
        EXPECT_TRUE(Ui().Boxes().isEmpty());  // the save reports it, not the saver
        EXPECT_EQ(StoredText(kMaster, QStringLiteral("Educational")), QString());
        EXPECT_EQ(StoredText(kHistory, QStringLiteral("OxygenSaturation")), QString());
    }
}

// The further master data of the person, as the patient search fills it.
class OtherMasterInfoTest : public ExtrasTest {
protected:
    void SetUp() override
    {
        ExtrasTest::SetUp();
        session::CreateFamilyComponents();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        hospNum = build::AddPatient(Db(), {.LastName = "TORRES",
                                           .FirstName = "ELENA",
                                           .more = {{"ContactName", "TORRES, MARIO"},
                                                    {"EmployerName", "ACME CORP."},
                                                    {"EmbarkedDate", QDateTime(QDate(2026, 3, 2), {})},
                                                    {"SeniorCitizenID", "SC-55"}}});
    }
    // What the save sends: the 16 values of sp_Update_Other_Master_Info in order.
    void StoreOtherInfo(const QString& philhealth, int employmentType, const QString& location)
    {
        Db().Call(QStringLiteral("PATIENT_DATA..sp_Update_Other_Master_Info"),
                  {hospNum, "0917-000-1111", "ELENA@MAIL.PH", "CLERK", employmentType, location, "02-111", "HR@ACME.PH",
                   "BIG CO.", "2 RIZAL ST.", "02-222", "02-333", "MARIO@MAIL.PH", philhealth, "HEALTHCARD", "5"});
    }
    frmRegister& Search()
    {
        frmRegister& window = Open();
        window.txtName[0]->setText(QStringLiteral("TORRES"));
        window.txtName[1]->setText(QStringLiteral("ELENA"));
        window.cmdSearch_Click();
        return window;
    }
};

TEST_F(OtherMasterInfoTest, WhatTheSaveStoresFillsTheSearchedPatientsBoxesAndOptions)
{
    StoreOtherInfo(QStringLiteral("1"), 3, QStringLiteral("2"));
    frmRegister& window = Search();

    const struct {
        QLineEdit* box;
        const char* text;
    } boxes[] = {
        {window.txtMobile, "0917-000-1111"},      {window.txtEmail, "ELENA@MAIL.PH"},
        {window.txtHousehold, "5"},               {window.txtSpouseEmail, "MARIO@MAIL.PH"},
        {window.txtSpouseEmployer, "BIG CO."},    {window.txtSpouseEmployerAddress, "2 RIZAL ST."},
        {window.txtSpouseEmployerTelNo, "02-222"}, {window.txtSpouseEmployerFax, "02-333"},
        {window.txtEmployerFax, "02-111"},        {window.txtEmployerEmail, "HR@ACME.PH"},
        {window.txtPosition, "CLERK"},            {window.txtHMOInsurance, "HEALTHCARD"},
        {window.txtSCcard, "SC-55"},              {window.txtEmergencyName, "TORRES, MARIO"},
        {window.dtpEmbarkment, "03/02/2026"},
    };
    for (const auto& b : boxes)
        EXPECT_EQ(b.box->text(), QString::fromLatin1(b.text)) << b.box->objectName().toStdString();
    EXPECT_TRUE(window.optHMO[0]->isChecked());
    EXPECT_TRUE(window.optSCcard[0]->isChecked());
    EXPECT_TRUE(window.optPhilhealth[0]->isChecked());
    EXPECT_TRUE(window.optEmployed[0]->isChecked());
    EXPECT_TRUE(window.optLocation[1]->isChecked());
    EXPECT_TRUE(window.optEmployeeType[2]->isChecked());
    EXPECT_EQ(window.LoadedMasterValues.value(11), window.dtpEmbarkment->text());
    EXPECT_EQ(StoredText(kMaster2, QStringLiteral("Philhealth")), QStringLiteral("1"));
}

TEST_F(OtherMasterInfoTest, APatientWithoutAnEmployerHasNoEmploymentAnswers)
{
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET EmployerName = NULL, Insurance = ' ' WHERE HospNum = ?"),
                 {hospNum});
    frmRegister& window = Search();
    EXPECT_FALSE(window.optEmployed[0]->isChecked());
    EXPECT_FALSE(window.optEmployed[1]->isChecked());
    EXPECT_FALSE(window.optLocation[0]->isChecked() || window.optLocation[1]->isChecked());
    EXPECT_TRUE(window.optHMO[1]->isChecked());  // an insurance name of blanks is none
    EXPECT_FALSE(window.optPhilhealth[0]->isChecked() || window.optPhilhealth[1]->isChecked());
}

TEST_F(OtherMasterInfoTest, ThePwdCardIsFilledOnlyWithTheAdditionalInformation)
{
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbMaster SET PWDID = 'PWD-9' WHERE HospNum = ?"), {hospNum});
    EXPECT_EQ(Search().txtPWDCard->text(), QString());

    SetSwitch(QStringLiteral("ERShowAddlInfo"), QStringLiteral("1"));
    frmRegister& window = Search();
    EXPECT_EQ(window.txtPWDCard->text(), QStringLiteral("PWD-9"));
    EXPECT_TRUE(window.optPWDCard[0]->isChecked());
}

TEST_F(OtherMasterInfoTest, TheEditLoadTakesTheVisitsAdditionalInformationInstead)
{
    SetSwitch(QStringLiteral("ERShowAddlInfo"), QStringLiteral("1"));
    idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}, .erMaster = {{"isEmergencyCase", 0}}});
    frmRegister& window = OpenOnVisit();
    window.LoadOtherMasterInfo();
    EXPECT_TRUE(window.optCase[1]->isChecked());
    EXPECT_TRUE(window.txtEmergencyName->text().isEmpty());  // the edit load fills the contact itself
}

TEST_F(OtherMasterInfoTest, APersonTheServerHasNoRowForKeepsTheBoxesAsTheyWere)
{
    frmRegister& window = OpenOnVisit();
    window.txtHospital[0]->setText(QStringLiteral("NOT-ON-FILE"));
    window.txtMobile->setText(QStringLiteral("KEPT"));
    window.LoadOtherMasterInfo(frmRegister::OtherMasterFill::Search);
    EXPECT_EQ(window.txtMobile->text(), QStringLiteral("KEPT"));
    EXPECT_FALSE(window.optHMO[0]->isChecked() || window.optHMO[1]->isChecked());
    EXPECT_TRUE(window.txtEmergencyName->text().isEmpty());
}

}  // namespace
