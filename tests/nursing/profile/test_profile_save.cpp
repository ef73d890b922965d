// The profile's save: one transaction over allergies, nurse profile, the visit's vitals, the history row
// and the CF4 checklist; success told only after the commit; a fault anywhere leaves every table as it
// was; a load followed by a save rewrites what was stored unchanged.
#include "tests/support/FailingStatements.h"
#include "tests/nursing/profile/ProfileFixture.h"

namespace {

using nursing::profile::ProfilePage;

// A patient's allergy row as the program writes it, in box order: seven known codes and one no box shows.
void AddAllergies(db::Connection& db, const QString& hospNum)
{
    build::InsertRow(db, QStringLiteral("PATIENT_DATA..tbMasterAllergies"),
                     {{"Hospnum", hospNum}, {"AllergyID1", "F1"}, {"AllergyID2", "F3"}, {"AllergyID3", "F7"}, {"AllergyID4", "M1"},
                      {"AllergyID5", "M2"}, {"AllergyID6", "O1"}, {"AllergyID7", "O2"}, {"AllergyID8", "Z9"}, {"AllergyID9", ""},
                      {"AllergyID10", ""}, {"AllergyID11", ""}, {"AllergyID12", ""}, {"Others", "LATEX"}});
}

// A nurse profile as the given layout writes it; slots as given.
void AddNurseProfile(db::Connection& db, const QString& hospNum, const QString& idNum, const QStringList& ph, const QStringList& fh,
                     bool examControl)
{
    QVariantMap row{{"Hospnum", hospNum},
                    {"IDNum", idNum},
                    {"BriefHistory", "FEVER FOR 3 DAYS"},
                    {"PEskin", "warm, moist"},
                    {"PEheadneck", ""},
                    {"PEthorax", "clear breath sounds"},
                    {"PEabdomen", "soft"},
                    {"PEextremeties", ""},
                    {"PElympnodes", ""},
                    {"PEgenitalia", ""},
                    {"PErectal", ""},
                    {"PEneurological", "GCS 15"},
                    {"PSH1", "2"},
                    {"PSH2", ""},
                    {"PSH3", ""},
                    {"Transdate", QDateTime(QDate(2026, 12, 14), QTime(9, 30))},
                    {"UserID", "ERTEST"},
                    {"Others", "MOTHER HYPERTENSIVE"},
                    {"PEOthers", ""},
                    {"PastHistory", "APPENDECTOMY 2010"},
                    {"PshOthers", "SOCIAL DRINKER"}};
    for (int i = 0; i < 4; ++i) {
        row[QStringLiteral("PH%1").arg(i + 1)] = ph.value(i);
        row[QStringLiteral("FH%1").arg(i + 1)] = fh.value(i);
    }
    if (examControl) {
        const char* const more[] = {"Feeding", "CurrentMedication", "CourseWard", "AdmImpression", "GrowthDevHistory", "ImmunizationStatus",
                                    "PhysicalExamination", "SmokePackYears", "General", "Chest", "Heart", "internal", "Speculum", "PEHEEnt"};
        for (const char* column : more)
            row[QLatin1String(column)] = QString();
        row[QStringLiteral("General")] = QStringLiteral("AWAKE");
        row[QStringLiteral("Smoker")] = 2;
        row[QStringLiteral("Alcoholic")] = 1;
        row[QStringLiteral("DrugUser")] = 2;
    }
    build::InsertRow(db, QStringLiteral("STATION..tbNurseProfile"), row);
}

void AddCondition(db::Connection& db, const QString& idNum, const QString& area, const QString& finding, const QString& index,
                  const QString& text = QString())
{
    db.Call(QStringLiteral("Station..SavePatientCondition"),
            {idNum, QStringLiteral("PhysicalExam"), area, finding, index, 1, text, QStringLiteral("")});
}

class ProfileSaveTest : public ProfileTest {
protected:
    void SetUp() override
    {
        ProfileTest::SetUp();
        hospNum = build::AddPatient(Db());
        idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum,
                                                   .history = {{"BriefHistory", "FEVER FOR 3 DAYS"},
                                                               {"PulseRate", "88"},
                                                               {"RespiratoryRate", "20"},
                                                               {"BloodPressure", "120/80"},
                                                               {"Pain", "1"},
                                                               {"PainScale", "3"}}}});
        Ui().WatchBoxes([this](const ui::BoxRecord&) { levelsUnderBoxes << Db().TransactionLevel(); });
    }

    QString hospNum;
    QString idNum;
    QList<int> levelsUnderBoxes;
};

TEST_F(ProfileSaveTest, TicksAndTextsReachEveryTableAndSuccessIsToldAfterTheCommit)
{
    SetSwitch(QStringLiteral("EREnablePECF4Format"), QStringLiteral("1"));
    build::InsertRow(Db(), QStringLiteral("PATIENT_DATA..tbPatientConditions"), {{"IDNum", idNum}, {"AreaCat", "Vitals"}, {"AreaName", "kept"}});
    ProfilePage& page = OpenProfile(hospNum, idNum);
    page.cmdUpdate_Click();
    for (int box : {10, 1, 7})
        page.chkAllergy[std::size_t(box)]->click();
    page.fraPastMedical->setEnabled(true);
    for (int box : {11, 0})
        page.chkPH[std::size_t(box)]->click();
    page.txtCourseWard->setPlainText(QStringLiteral("  IMPROVED  "));
    page.chkSkin[0]->click();
    nursing::profile::VQPhysicalExam& exam = *page.VQPhysicalExam_;
    exam.areaBoxes[3].at(4)->click();
    exam.txtOthers[3]->setPlainText(QStringLiteral("NURSE'S NOTE"));
    exam.optGS.at(2)->click();
    exam.txtGS->setText(QStringLiteral("DROWSY"));

    Save(page);

    EXPECT_EQ(levelsUnderBoxes, QList<int>{0});
    EXPECT_EQ(Row(QStringLiteral("SELECT AllergyID1, AllergyID2, AllergyID3, AllergyID4 FROM PATIENT_DATA..tbMasterAllergies")),
              QStringLiteral("F2|M1|O1|"));
    EXPECT_EQ(Row(QStringLiteral("SELECT PH1, PH2, PH3, UserID, PEskin FROM STATION..tbNurseProfile WHERE IDNum = ?"), {idNum}),
              QStringLiteral("1|12||ERTEST|warm"));
    EXPECT_EQ(Row(QStringLiteral("SELECT CourseWard FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"), {idNum}),
              QStringLiteral("IMPROVED"));
    EXPECT_EQ(Row(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbPatientConditions WHERE AreaCat = 'Vitals'")), QStringLiteral("1"));
    EXPECT_EQ(Row(QStringLiteral("SELECT Condition, ConditionIdx, ConditionText FROM PATIENT_DATA..tbPatientConditions "
                                   "WHERE AreaName = 'CVS' AND Condition = 'OTHERS'")),
              QStringLiteral("OTHERS|X|NURSE`S NOTE "));
    EXPECT_EQ(Row(QStringLiteral("SELECT Condition, ConditionText FROM PATIENT_DATA..tbPatientConditions WHERE AreaName = 'GENERAL_SURVEY'")),
              QStringLiteral("Altered sensorium|DROWSY"));
    EXPECT_EQ(Row(QStringLiteral("SELECT ConditionIdx FROM PATIENT_DATA..tbPatientConditions WHERE Condition = 'Murmurs'")),
              QStringLiteral("4"));
    // Back in view mode, Save waits for the next Edit.
    EXPECT_TRUE(page.txtCourseWard->isReadOnly());
    EXPECT_FALSE(page.chkAllergy[1]->isEnabled());
    EXPECT_FALSE(page.cmdSaveprofile->isEnabled());
}

// Each statement of the save fails in turn; each time every table is as it was and no success is told.
TEST_F(ProfileSaveTest, AFaultAtAnyStatementLeavesEveryTableAsItWas)
{
    struct Layout {
        const char* site;
        bool cf4;
        QStringList fragments;
    };
    const Layout layouts[] = {
        {"BRLO", true,
         {"DELETE FROM PATIENT_DATA..tbMasterAllergies", "Nurse_Save_Allergy", "Nurse_Save_Profile", "UPDATE PATIENT_DATA..tbOutPatientHistory",
          "DELETE FROM PATIENT_DATA..tbPatientConditions", "SavePatientCondition"}},
        {"VQ", false, {"SET BloodPressure", "SET AdmDiagnosis"}},
    };
    AddAllergies(Db(), hospNum);
    AddNurseProfile(Db(), hospNum, idNum, {"1", "", "", ""}, {"", "", "", ""}, false);
    AddCondition(Db(), idNum, QStringLiteral("CVS"), QStringLiteral("Murmurs"), QStringLiteral("4"));
    const std::string before = Snapshot();
    for (const Layout& layout : layouts) {
        session::App().site.SiteCode = QLatin1String(layout.site);
        SetSwitch(QStringLiteral("EREnablePECF4Format"), layout.cf4 ? QStringLiteral("1") : QStringLiteral("0"));
        for (const QString& fragment : layout.fragments) {
            SCOPED_TRACE(fragment.toStdString());
            ProfilePage& page = OpenProfile(hospNum, idNum);
            page.cmdUpdate_Click();
            page.chkAllergy[0]->click();
            page.txtBriefHistory->setPlainText(QStringLiteral("CHANGED"));
            page.VQPhysicalExam_->SetBP(QStringLiteral("90/60"));
            if (layout.cf4)
                page.VQPhysicalExam_->areaBoxes[3].at(5)->click();
            ScriptValidation(true);
            Ui().Answer(ui::Button::Ok);  // the error box
            const int boxes = int(Ui().Boxes().size());
            {
                FailingStatements failing(Db(), fragment, FailingStatements::Transactions::Pass);
                page.cmdSaveprofile->click();
                EXPECT_EQ(failing.Failures(), 1);
            }
            ASSERT_EQ(int(Ui().Boxes().size()), boxes + 1);
            EXPECT_TRUE(Ui().Boxes().last().text.startsWith(QStringLiteral("The hospital server is not answering.")));
            EXPECT_EQ(Db().TransactionLevel(), 0);
            EXPECT_EQ(Snapshot(), before);
            // What was typed stays, still editable.
            EXPECT_EQ(page.txtBriefHistory->toPlainText(), QStringLiteral("CHANGED"));
            EXPECT_FALSE(page.txtBriefHistory->isReadOnly());
            session::FormInstance<chart::frmFinal>::Unload();
        }
    }
}

TEST_F(ProfileSaveTest, GivingUpTheSignInWritesNothing)
{
    AddAllergies(Db(), hospNum);
    const std::string before = Snapshot();
    ProfilePage& page = OpenProfile(hospNum, idNum);
    page.cmdUpdate_Click();
    page.chkAllergy[2]->click();
    ScriptValidation(false);
    Ui().Answer(ui::Button::Yes);
    ScriptValidation(false);
    Ui().Answer(ui::Button::No);
    page.cmdSaveprofile->click();
    EXPECT_EQ(Ui().Boxes().size(), 2);
    EXPECT_EQ(Ui().Boxes()[0].text, QStringLiteral("Unable to continue this transaction. \r\nAre you sure you want to update the Patient Profile?"));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(page.txtBriefHistory->isReadOnly());
}

// Stored profiles as each layout and each kind of stay wrote them, odd values included (seven
// allergies and a code no box shows, slots of the other layout, a checklist): a load and a save at once
// write back what was stored.
TEST_F(ProfileSaveTest, LoadThenSaveChangesNothing)
{
    const QString admission = build::AddAdmission(Db(), {.HospNum = hospNum});
    build::InsertRow(Db(), QStringLiteral("STATION..tbNurseVitalSigns"),
                     {{"IDNum", admission}, {"TransDate", QDateTime(QDate(2026, 12, 13), QTime(8, 0))}, {"BP", "110/70"}});
    // The save writes the history of the present illness to both rows.
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET BriefHistory = ? WHERE IDNum = ?"), {"FEVER FOR 3 DAYS", admission});
    struct Stored {
        const char* site;
        bool cf4;
        bool admission;
        QStringList ph;
        QStringList fh;
        bool examControl;
    };
    const Stored profiles[] = {
        {"BRLO", true, false, {"1", "12", "", ""}, {"5", "", "", ""}, false},
        {"BRLO", false, false, {"1", "0", "0", "1"}, {"0", "1", "0", "0"}, true},  // read in the other layout
        {"VQ", false, false, {"0", "1", "0", "1"}, {"1", "0", "0", "0"}, true},
        {"VQ", false, false, {"12", "", "", ""}, {"", "", "", ""}, false},         // read in the other layout
        {"BRLO", false, true, {"3", "", "", ""}, {"", "", "", ""}, false},
    };
    AddAllergies(Db(), hospNum);
    for (const Stored& stored : profiles) {
        SCOPED_TRACE(std::string(stored.site) + " " + stored.ph.join(u',').toStdString());
        const QString stay = stored.admission ? admission : idNum;
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseProfile"));
        Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatientConditions"));
        AddNurseProfile(Db(), hospNum, stay, stored.ph, stored.fh, stored.examControl);
        if (stored.cf4) {
            AddCondition(Db(), stay, QStringLiteral("GENERAL_SURVEY"), QStringLiteral("Altered sensorium"), QStringLiteral("2"),
                         QStringLiteral("DROWSY"));
            AddCondition(Db(), stay, QStringLiteral("CVS"), QStringLiteral("Murmurs"), QStringLiteral("4"));
            AddCondition(Db(), stay, QStringLiteral("CVS"), QStringLiteral("OTHERS"), QStringLiteral("X"), QStringLiteral("S3 GALLOP "));
            AddCondition(Db(), stay, QStringLiteral("ABDOMEN"), QStringLiteral("Essentially normal"), QStringLiteral("7"));
        }
        session::App().site.SiteCode = QLatin1String(stored.site);
        SetSwitch(QStringLiteral("EREnablePECF4Format"), stored.cf4 ? QStringLiteral("1") : QStringLiteral("0"));
        const std::string before = Snapshot();
        ProfilePage& page = OpenProfile(hospNum, stay, stored.admission);
        EXPECT_EQ(page.chkAllergy[0]->isChecked() + page.chkAllergy[2]->isChecked() + page.chkAllergy[11]->isChecked(), 3);
        Save(page);
        EXPECT_EQ(Snapshot(), before);
        session::FormInstance<chart::frmFinal>::Unload();
    }
}

// What the load reads: rows of the other layout tick nothing; allergies past the fifth show; nothing
// of the visit opened before stays; the admission's vitals are its newest record.
TEST_F(ProfileSaveTest, TheLoadShowsOnlyWhatIsStoredForThisVisit)
{
    AddAllergies(Db(), hospNum);
    AddNurseProfile(Db(), hospNum, idNum, {"1", "0", "0", "1"}, {"", "", "", ""}, true);
    ProfilePage& page = OpenProfile(hospNum, idNum);
    int ticked = 0;
    for (QCheckBox* box : page.chkAllergy)
        ticked += box->isChecked();
    EXPECT_EQ(ticked, 7);
    EXPECT_FALSE(page.chkPH[0]->isChecked());  // hypertension is no "Measles"
    EXPECT_EQ(page.txtSkin->toPlainText(), QStringLiteral("warm, moist"));
    session::FormInstance<chart::frmFinal>::Unload();

    const QString other = build::AddPatient(Db());
    const QString admission = build::AddAdmission(Db(), {.HospNum = other});
    for (const auto& [hour, bp] : {std::pair{9, "150/90"}, std::pair{7, "120/80"}, std::pair{8, "130/85"}})
        build::InsertRow(Db(), QStringLiteral("STATION..tbNurseVitalSigns"),
                         {{"IDNum", admission}, {"TransDate", QDateTime(QDate(2026, 12, 13), QTime(hour, 0))}, {"BP", bp}});
    ProfilePage& next = OpenProfile(other, admission, true);
    for (QCheckBox* box : next.chkAllergy)
        EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(next.txtSkin->toPlainText().isEmpty());
    EXPECT_TRUE(next.txtAllergyOthers->text().isEmpty());
    EXPECT_EQ(next.txtBP->text(), QStringLiteral("150/90"));
}

TEST_F(ProfileSaveTest, TheExaminationControlsCarryTheVisitsVitalsAndHistories)
{
    session::App().site.SiteCode = QStringLiteral("VQ");
    AddNurseProfile(Db(), hospNum, idNum, {"0", "1", "0", "1"}, {"1", "0", "0", "0"}, true);
    ProfilePage& page = OpenProfile(hospNum, idNum);
    nursing::profile::VQPhysicalExam& exam = *page.VQPhysicalExam_;
    EXPECT_EQ(exam.GetHR(), QStringLiteral("88"));
    EXPECT_EQ(exam.GetPain(), 1);
    EXPECT_EQ(exam.GetPainScale(), 3);
    EXPECT_EQ(exam.GetGeneral(), QStringLiteral("AWAKE"));
    EXPECT_EQ(page.VQPastMedicalHistory_->GetPastHistory(2), QStringLiteral("1"));
    EXPECT_EQ(page.VQPastMedicalHistory_->GetPastHistory(5), QStringLiteral("APPENDECTOMY 2010"));
    EXPECT_EQ(page.VQPersonalSocialHistory_->GetAlcohol(), 1);
    EXPECT_FALSE(page.VQPastMedicalHistory_->isEnabled());

    page.cmdUpdate_Click();
    page.VQPastMedicalHistory_->Check[0]->click();
    exam.SetHR(QStringLiteral("0"));
    exam.SetBP(QStringLiteral("100/60"));
    Save(page);
    EXPECT_EQ(Row(QStringLiteral("SELECT PH1, PH2, PH3, PH4 FROM STATION..tbNurseProfile")), QStringLiteral("1|1|0|1"));
    EXPECT_EQ(Row(QStringLiteral("SELECT BloodPressure, PulseRate, Pain FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = ?"),
                    {idNum}),
              QStringLiteral("100/60||1"));
    EXPECT_FALSE(page.VQPastMedicalHistory_->isEnabled());
}

}  // namespace

namespace {

// Another workstation changes what this page loaded before the nurse saves: the save is refused with its
// message, nothing is written, the typing and edit mode stay. A change only to what the save does not
// write refuses nothing, and a page's own save never refuses its next one.
TEST_F(ProfileSaveTest, AnotherWorkstationsChangeSinceTheLoadRefusesTheSaveAndKeepsTheTyping)
{
    SetSwitch(QStringLiteral("EREnablePECF4Format"), QStringLiteral("1"));
    AddAllergies(Db(), hospNum);
    AddNurseProfile(Db(), hospNum, idNum, {"1", "", "", ""}, {"", "", "", ""}, false);
    AddCondition(Db(), idNum, QStringLiteral("CVS"), QStringLiteral("Murmurs"), QStringLiteral("4"));
    struct Elsewhere {
        const char* what;
        QString sql;
        bool refuses;
    } const changes[] = {
        {"allergies", QStringLiteral("UPDATE PATIENT_DATA..tbMasterAllergies SET Others = 'DUST' WHERE Hospnum = ?"), true},
        {"nurse profile", QStringLiteral("UPDATE STATION..tbNurseProfile SET PEskin = 'dry' WHERE Hospnum = ?"), true},
        {"history column the save writes",
         QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET AdmImpression = 'DENGUE' WHERE IDNum IN "
                        "(SELECT IDNum FROM PATIENT_DATA..tbOutPatient WHERE HospNum = ?)"),
         true},
        {"checklist", QStringLiteral("UPDATE PATIENT_DATA..tbPatientConditions SET ConditionText = 'LOUD' WHERE IDNum IN "
                                     "(SELECT IDNum FROM PATIENT_DATA..tbOutPatient WHERE HospNum = ?)"),
         true},
        {"history column the save leaves",
         QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET BroughtbyName = 'NEIGHBOUR' WHERE IDNum IN "
                        "(SELECT IDNum FROM PATIENT_DATA..tbOutPatient WHERE HospNum = ?)"),
         false},
    };
    for (const Elsewhere& change : changes) {
        SCOPED_TRACE(change.what);
        ProfilePage& page = OpenProfile(hospNum, idNum);
        page.cmdUpdate_Click();
        page.txtBriefHistory->setPlainText(QStringLiteral("TYPED HERE"));
        Db().Execute(change.sql, {hospNum});
        const std::string stored = Snapshot();
        ScriptValidation(true);
        Ui().Answer(ui::Button::Ok);
        page.cmdSaveprofile->click();
        ASSERT_FALSE(Ui().Boxes().isEmpty());
        if (!change.refuses) {
            EXPECT_EQ(Ui().Boxes().last().text, QStringLiteral("Patient Profile Successfully Updated."));
            session::FormInstance<chart::frmFinal>::Unload();
            continue;
        }
        EXPECT_TRUE(Ui().Boxes().last().text.startsWith(QStringLiteral("This patient's profile was changed at another workstation")));
        EXPECT_EQ(Snapshot(), stored);
        EXPECT_EQ(page.txtBriefHistory->toPlainText(), QStringLiteral("TYPED HERE"));
        EXPECT_FALSE(page.txtBriefHistory->isReadOnly());
        EXPECT_EQ(Db().TransactionLevel(), 0);
        // Refresh, agreed to drop the typing, shows the other workstation's change; the save then goes
        // through, and so does the next.
        Ui().Answer(ui::Button::Yes);
        page.cmdProfileRefresh_Click();
        EXPECT_EQ(Ui().Boxes().last().text,
                  QStringLiteral("The changes typed and not saved will be lost. Are you sure you want to refresh the Patient Profile?"));
        for (int save = 0; save < 2; ++save) {
            page.cmdUpdate_Click();
            page.txtBriefHistory->setPlainText(QStringLiteral("SAVED %1").arg(save));
            Save(page);
        }
        EXPECT_EQ(Row(QStringLiteral("SELECT BriefHistory FROM STATION..tbNurseProfile WHERE IDNum = ?"), {idNum}), QStringLiteral("SAVED 1"));
        session::FormInstance<chart::frmFinal>::Unload();
    }
}

}  // namespace
