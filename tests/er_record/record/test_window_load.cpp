// The ER record window opened on a visit: what it shows, per stored disposition and side field.
#include "platform/ui/CaptionColour.h"
#include "tests/er_record/ERRecordFixture.h"
#include "tests/support/FailingStatements.h"

using WindowLoadTest = ERRecordTest;

TEST_F(WindowLoadTest, AVisitFillsTheHeaderCodesAndSideFields)
{
    const QString idNum = AddVisit({{"OPDStatus", "E"}, {"OPDType", "N"}, {"DoctorID1", "D100"}, {"ServiceID2", "SU"}},
                                   {{"ERClassification", 7}, {"DischargeRemarks", "REST"}, {"ReasonofReferral", "NO ICU BED"},
                                    {"ReferredTo", "CITY GENERAL"}, {"DateTimeTransferred", FixedNow().addSecs(-600)}},
                                   {{"DiagnosisID1", "A90"}, {"Findings", "RASHES"}, {"Medications", "PARACETAMOL"},
                                    {"ChiefComplaintID1", "CC02"}, {"ChiefComplaints", "COUGH X 2 DAYS"},
                                    {"BriefHistory", "NO ALLERGIES"}});
    InsertRow("PATIENT_DATA..tbER_Admitting_Communication",
              {{"HospNum", hospNum_}, {"OPDIDNum", idNum}, {"RecordStatus", "A"}, {"DietID", "DT02"}, {"DietName", "SOFT DIET"},
               {"DietRemarks", "NO MSG"}});
    frmUpdateERRecord& w = Open(idNum);

    EXPECT_EQ(w.windowTitle(), QStringLiteral("Update Emergency Room Record ( Result Entry ) - REYES, ANA CRUZ"));
    EXPECT_EQ(w.lblHospitalNo->text(), hospNum_);
    EXPECT_EQ(w.lblAdmissionNo->text(), idNum);
    EXPECT_EQ(w.lblERNo->text(), QStringLiteral("ER-0042"));
    EXPECT_EQ(w.lblPatientName[0]->text(), QStringLiteral("REYES"));
    EXPECT_TRUE(w.optSex[1]->isChecked());
    EXPECT_TRUE(w.optType[1]->isChecked());
    EXPECT_EQ(w.lblBirthDate[0]->text(), QStringLiteral("12/15/1980"));
    EXPECT_EQ(w.lblBirthDate[1]->text(), QStringLiteral("45"));  // the birthday is tomorrow
    EXPECT_EQ(w.dtpAdmDate->date(), FixedNow().date());
    EXPECT_EQ(w.dtpAdmTime->time(), QTime(8, 30));
    // Not discharged: the server's day and time.
    EXPECT_EQ(w.mskDcrDate->text(), QStringLiteral("12/14/2026"));
    EXPECT_EQ(w.dtpDcrTime->time(), QTime(9, 30));
    EXPECT_EQ(w.LoadedDischarge(), FixedNow());

    EXPECT_EQ(w.ChosenCategory(), 0);
    EXPECT_EQ(w.ChosenERClass(), 7);
    EXPECT_TRUE(w.fraReferredTo->isEnabled());
    EXPECT_EQ(w.txtReferredTo->text(), QStringLiteral("CITY GENERAL"));
    EXPECT_EQ(w.txtReasonofReferral->toPlainText(), QStringLiteral("NO ICU BED"));
    EXPECT_EQ(w.dtpTimeTransferred->time(), QTime(9, 20));
    EXPECT_EQ(w.txtRemarks->toPlainText(), QStringLiteral("REST"));
    EXPECT_EQ(w.txtDoctor[0]->text(), QStringLiteral("D100"));
    EXPECT_EQ(w.txtDoctor[5]->text(), QStringLiteral("GARCIA, MARIA LOPEZ"));
    EXPECT_EQ(w.txtService[1]->text(), QStringLiteral("SU"));
    EXPECT_EQ(w.txtService[6]->text(), QStringLiteral("SURGERY"));
    EXPECT_EQ(w.txtICDCode[5]->text(), QStringLiteral("DENGUE FEVER"));
    EXPECT_EQ(w.txtFindings->toPlainText(), QStringLiteral("RASHES"));
    EXPECT_EQ(w.txtMedications->toPlainText(), QStringLiteral("PARACETAMOL"));
    EXPECT_EQ(w.txtChiefComplaints->toPlainText(), QStringLiteral("COUGH X 2 DAYS"));
    EXPECT_EQ(w.txtChiefID[0]->text(), QStringLiteral("CC02"));
    EXPECT_EQ(w.lblChiefID[0]->text().trimmed(), QStringLiteral("COUGH"));
    EXPECT_EQ(w.txtBriefHistory->toPlainText(), QStringLiteral("NO ALLERGIES"));
    // The diet of the admission request, whatever its status.
    EXPECT_EQ(w.txtDietID->text(), QStringLiteral("DT02"));
    EXPECT_EQ(w.txtDietRemarks->text(), QStringLiteral("NO MSG"));
    EXPECT_TRUE(w.txtDietRemarks->isReadOnly());
    EXPECT_FALSE(w.DeathTabShown());
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(WindowLoadTest, StoredLettersChooseTheirOptionWithoutAsking)
{
    SetSwitch(QStringLiteral("ERShowDeathInfo"), QStringLiteral("1"));
    const struct {
        const char* site;
        QVariant letter;
        int category;
        int erClass;
        bool deathTab;
    } cases[] = {
        {"DEMO", "A", 2, -1, false},  // no question for the stored admission
        {"DEMO", "D", 1, 2, true},   {"DEMO", "X", 6, 2, true},   {"DEMO", "F", 4, -1, false},
        {"DEMO", " ", 3, -1, false}, {"DEMO", "Q", 0, -1, false},  // an unknown letter leaves the default
        {"DEMO", QVariant(), 0, -1, false},
        // BRLO keeps the disposition on the classes; its hidden categories keep their default.
        {"BRLO", "X", 0, 5, true},   {"BRLO", "F", 0, 7, false},  {"BRLO", "S", 0, 3, false},
        {"VQ", "D", 1, -1, false},  // "Transferred" there
    };
    for (const auto& c : cases) {
        SetSite(QString::fromLatin1(c.site));
        const QString idNum = AddVisit({{"OPDStatus", c.letter}});
        frmUpdateERRecord& w = Open(idNum);
        SCOPED_TRACE(std::string(c.site) + " '" + c.letter.toString().toStdString() + "'");
        EXPECT_EQ(w.ChosenCategory(), c.category);
        EXPECT_EQ(w.ChosenERClass(), c.erClass);
        EXPECT_EQ(w.DeathTabShown(), c.deathTab);
        EXPECT_FALSE(w.LoadingFlag());
        frmUpdateERRecord::Unload();
    }
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

TEST_F(WindowLoadTest, DeathDetailsOfThePersonOrTheServersTime)
{
    SetSwitch(QStringLiteral("ERShowDeathInfo"), QStringLiteral("1"));
    const QString idNum = AddVisit({{"OPDStatus", "D"}});
    InsertRow("STATION..tbERDeathMaster", {{"HospNum", hospNum_}, {"DeathType", "N"}, {"DateTimeExpired", FixedNow().addSecs(-5400)},
                                           {"DateTimeReleased", FixedNow().addSecs(-1800)}, {"FuneralParlor", "ST. PETER"}});
    frmUpdateERRecord& w = Open(idNum);
    EXPECT_TRUE(w.DeathTabShown());
    EXPECT_TRUE(w.optDeathType[1]->isChecked());
    EXPECT_EQ(w.dtpTimeExpired->time(), QTime(8, 0));
    EXPECT_EQ(w.dtpTimeReleased->time(), QTime(9, 0));
    EXPECT_EQ(w.txtFuneral->text(), QStringLiteral("ST. PETER"));

    Db().Execute(QStringLiteral("DELETE FROM STATION..tbERDeathMaster"));
    w.LoadDeathDetails(hospNum_);
    EXPECT_EQ(w.dtpDateReleased->date(), FixedNow().date());
    EXPECT_EQ(w.dtpTimeExpired->time(), FixedNow().time());
    EXPECT_TRUE(w.txtFuneral->text().isEmpty());
    EXPECT_TRUE(w.optDeathType[1]->isChecked());  // the type is left as it was
}

TEST_F(WindowLoadTest, BRLOTicksStoredProceduresAndNeverClearsATick)
{
    SetSite(QStringLiteral("BRLO"));
    const QString idNum = AddVisit({{"OPDStatus", "E"}}, {{"ERClassID1", "3"}, {"ERClassID2", "12"}});
    frmUpdateERRecord& w = Open(idNum);
    EXPECT_TRUE(w.fraERClass->isVisibleTo(&w));
    EXPECT_FALSE(w.fraPatientType->isVisibleTo(&w));
    EXPECT_TRUE(w.chkERClass[3]->isChecked());
    EXPECT_TRUE(w.chkERClass[12]->isChecked());
    w.chkERClass[5]->setChecked(true);
    w.LoadERRecord();
    EXPECT_TRUE(w.chkERClass[5]->isChecked());
    EXPECT_EQ(w.ChosenERClass(), 0);
}

TEST_F(WindowLoadTest, WithoutAPatientTheWindowStaysEmpty)
{
    for (const bool noDefault : {false, true}) {
        SetSwitch(QStringLiteral("ERNoDefaultPatientCategory"), noDefault ? QStringLiteral("1") : QStringLiteral("0"));
        frmUpdateERRecord& w = frmUpdateERRecord::Instance();
        w.Form_Load({});
        w.Form_Initialize();
        EXPECT_TRUE(w.lblHospitalNo->text().isEmpty());
        EXPECT_TRUE(w.mskDcrDate->text().remove(u'/').trimmed().isEmpty());
        EXPECT_EQ(w.ChosenCategory(), noDefault ? -1 : 0);
        frmUpdateERRecord::Unload();
    }
}

TEST_F(WindowLoadTest, AFailingLoaderIsReportedAndTheNextFieldStillLoads)
{
    const QString idNum = AddVisit({}, {{"DischargeRemarks", "REST"}}, {{"ChiefComplaints", "FEVER"}});
    FailingStatements failing(Db(), QStringLiteral("ReasonofReferral"));
    Ui().Answer(ui::Button::Ok);
    Ui().Answer(ui::Button::Ok);
    frmUpdateERRecord& w = Open(idNum);
    ASSERT_EQ(BoxTexts().size(), 2);  // the opening's load and the first activation's
    EXPECT_TRUE(BoxTexts()[0].contains(FailingStatements::Text())) << BoxTexts()[0].toStdString();
    EXPECT_EQ(w.txtRemarks->toPlainText(), QStringLiteral("REST"));
    EXPECT_EQ(w.txtChiefComplaints->toPlainText(), QStringLiteral("FEVER"));
}

TEST_F(WindowLoadTest, OnlyTheFirstActivationReloadsSoTypedEntriesSurviveTheWindowsDialogs)
{
    const QString idNum = AddVisit({}, {}, {{"Findings", "STORED"}});
    frmUpdateERRecord& w = Open(idNum);
    w.txtFindings->setPlainText(QStringLiteral("TYPED BEFORE THE VALIDATION"));
    w.txtReferredTo->setText(QStringLiteral("PICKED HOSPITAL"));
    w.Form_Activate();  // the user validation window has closed
    w.Form_Activate();
    EXPECT_EQ(w.txtFindings->toPlainText(), QStringLiteral("TYPED BEFORE THE VALIDATION"));
    EXPECT_EQ(w.txtReferredTo->text(), QStringLiteral("PICKED HOSPITAL"));
}

TEST_F(WindowLoadTest, ALoadShowsTheStoredVisitOverTypedEntriesAndNothingOfTheVisitBefore)
{
    const QString first = AddVisit({{"DoctorID1", "D100"}, {"ServiceID1", "SU"}},
                                   {{"DischargeRemarks", "REST"}, {"ReasonofReferral", "NO ICU BED"}, {"ReferredTo", "CITY GENERAL"}},
                                   {{"Findings", "RASHES"}, {"ChiefComplaints", "HEADACHE"}, {"BriefHistory", "NO ALLERGIES"}});
    const QString second =
        AddVisit({{"ServiceID1", "IM"}}, {{"DischargeRemarks", "HOME"}}, {{"Findings", "CLEAR"}, {"ChiefComplaints", "COUGH"}});
    frmUpdateERRecord& w = Open(first);
    w.txtFindings->setPlainText(QStringLiteral("TYPED"));
    w.txtRemarks->clear();
    w.txtService[0]->setText(QStringLiteral("XX"));
    w.txtDoctor[5]->clear();
    w.LoadERRecord();
    EXPECT_EQ(w.txtFindings->toPlainText(), QStringLiteral("RASHES"));
    EXPECT_EQ(w.txtRemarks->toPlainText(), QStringLiteral("REST"));
    EXPECT_EQ(w.txtService[0]->text(), QStringLiteral("SU"));
    EXPECT_EQ(w.txtDoctor[5]->text(), QStringLiteral("GARCIA, MARIA LOPEZ"));

    w.Form_Load(StayOf(second));  // the one window, opened again for another visit
    w.LoadERRecord();
    EXPECT_EQ(w.lblAdmissionNo->text(), second);
    EXPECT_EQ(w.txtFindings->toPlainText(), QStringLiteral("CLEAR"));
    EXPECT_EQ(w.txtRemarks->toPlainText(), QStringLiteral("HOME"));
    EXPECT_EQ(w.txtService[5]->text(), QStringLiteral("INTERNAL MEDICINE"));
    EXPECT_EQ(w.txtChiefComplaints->toPlainText(), QStringLiteral("COUGH"));
    for (const QLineEdit* box : {w.txtDoctor[0], w.txtDoctor[5], w.txtReferredTo})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    for (const QPlainTextEdit* box : {w.txtBriefHistory, w.txtReasonofReferral})
        EXPECT_TRUE(box->toPlainText().isEmpty()) << box->objectName().toStdString();
}

TEST_F(WindowLoadTest, PrecautionOptionsFromTheCatalogue)
{
    SetSwitch(QStringLiteral("ERNewPrecaution"), QStringLiteral("1"));
    for (int id = 1; id <= 12; ++id)
        InsertRow("BUILD_FILE..tbCoPrecautions",
                  {{"PrecautionID", id}, {"Precaution", QStringLiteral("P%1").arg(id)}, {"Color", "255"}, {"Status", "A"}});
    InsertRow("BUILD_FILE..tbCoPrecautions", {{"PrecautionID", 0}, {"Precaution", "RETIRED"}, {"Status", "I"}});
    const QString idNum = AddVisit({{"PrecautionID", 3}});
    frmUpdateERRecord& w = Open(idNum);
    EXPECT_TRUE(w.tabERRecord->isTabVisible(frmUpdateERRecord::kPrecautionTab));
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(w.optPrecaution[i]->isHidden()) << i;
        EXPECT_EQ(w.optPrecaution[i]->text(), QStringLiteral("P%1").arg(i + 1));
    }
    EXPECT_EQ(w.ChosenPrecaution(), 2);
    EXPECT_TRUE(w.optPrecaution[2]->font().bold());
    EXPECT_FALSE(w.optPrecaution[1]->font().bold());
    EXPECT_EQ(w.optPrecaution[0]->palette().color(QPalette::Window), QColor(255, 0, 0));
    w.ChoosePrecaution(5);
    EXPECT_TRUE(w.optPrecaution[5]->font().bold());
    EXPECT_FALSE(w.optPrecaution[2]->font().bold());
}

TEST_F(WindowLoadTest, AShortCatalogueHidesTheRestAndAnEmptyIdKeepsItsPlace)
{
    SetSwitch(QStringLiteral("ERNewPrecaution"), QStringLiteral("1"));
    InsertRow("BUILD_FILE..tbCoPrecautions", {{"PrecautionID", QVariant()}, {"Precaution", "NO ID"}, {"Status", "A"}});
    InsertRow("BUILD_FILE..tbCoPrecautions", {{"PrecautionID", 1}, {"Precaution", "CONTACT"}, {"Color", "light blue"}, {"Status", "A"}});
    InsertRow("BUILD_FILE..tbCoPrecautions", {{"PrecautionID", 2}, {"Precaution", "DROPLET"}, {"Color", "65280"}, {"Status", "A"}});
    frmUpdateERRecord& w = Open(AddVisit());
    EXPECT_TRUE(w.optPrecaution[0]->isHidden());
    EXPECT_EQ(w.optPrecaution[1]->text(), QStringLiteral("CONTACT"));
    EXPECT_EQ(w.optPrecaution[1]->palette().color(QPalette::Window), QColor(0, 0, 0));
    EXPECT_EQ(w.optPrecaution[2]->palette().color(QPalette::Window), QColor(0, 255, 0));
    for (int i = 3; i < 10; ++i)
        EXPECT_TRUE(w.optPrecaution[i]->isHidden()) << i;
    EXPECT_EQ(w.ChosenPrecaution(), -1);
}

TEST_F(WindowLoadTest, LayoutOfTheWindowBySiteAndSwitch)
{
    session::SiteSettings().ERMustDiagnosis = true;
    SetSwitch(QStringLiteral("ERSearchReferral"), QStringLiteral("1"));
    SetSwitch(QStringLiteral("ErUnlockDietRemarks"), QStringLiteral("1"));
    SetSwitch(QStringLiteral("ERShowConditionDischarge"), QStringLiteral("1"));
    SetSite(QStringLiteral("NYBOR"));
    frmUpdateERRecord& w = Open(AddVisit({}, {{"DischargeCondition", 1}}));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Update Discharge Status - REYES, ANA CRUZ"));
    EXPECT_EQ(ui::CaptionColourOf(*w.fraDiagnosis), ui::CaptionColour::Red);
    EXPECT_EQ(w.fraChief->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_EQ(ui::CaptionColourOf(*w.fraPatientType), ui::CaptionColour::Red);
    EXPECT_TRUE(w.cmdSearchReferral->isVisibleTo(&w));
    EXPECT_FALSE(w.txtDietRemarks->isReadOnly());
    EXPECT_FALSE(w.tabERRecord->isTabVisible(frmUpdateERRecord::kPrecautionTab));
    EXPECT_TRUE(w.fraCondition->isVisibleTo(&w));
    EXPECT_TRUE(w.optCondition[1]->isChecked());
}
