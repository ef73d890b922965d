// The walk of two workstations over the nurses' documentation: the vital signs and the nurses' notes on the
// chart (added, edited, deleted), the level of care, and the patient profile. Each refuses a registration
// revoked since the window loaded it; an edit of a record another workstation changed since is refused in the
// window's words, as is a profile another save changed.
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include "chart/ChartHooks.h"
#include "nursing/NursingPages.h"
#include "nursing/levelcare/LevelOfCareData.h"
#include "nursing/levelcare/frmLevelCare.h"
#include "nursing/notes/NursesNotesTab.h"
#include "nursing/profile/ProfileData.h"
#include "nursing/profile/ProfilePage.h"
#include "nursing/vitals/VitalSignsTab.h"
#include "session/core/FormInstance.h"
#include "session/settings/HospitalSettings.h"
#include "session/shared/MenuCommands.h"
#include "tests/app/ChangedElsewhereWalk.h"

namespace changed_elsewhere {
namespace {

using namespace stay_walk;
using nursing::levelcare::frmLevelCare;
using nursing::notes::NursesNotesTab;
using nursing::profile::ProfilePage;
using nursing::vitals::VitalSignsTab;

const QString kChangedElsewhere =
    QStringLiteral("This record was changed or removed at another workstation. Nothing was saved; the list now shows it as it stands.");

// The chart's tab, chosen by the nurse, and its page.
template <class Page>
Page& PageOn(int tab)
{
    Chart().tabSSTab1->setCurrentIndex(tab);
    return *qobject_cast<Page*>(Chart().TabPage(tab));
}

VitalSignsTab& Vitals() { return PageOn<VitalSignsTab>(chart::kTabVitalSigns); }
NursesNotesTab& Notes() { return PageOn<NursesNotesTab>(chart::kTabNursesNotes); }

// A reading of the visit taken an hour ago by the walk's nurse, and the site's settings that let its list
// edit and delete it.
void StoredReading(WalkTest& t)
{
    t.InsertRow(QStringLiteral("STATION..tbNurseVitalSigns"),
                {{"IDNum", WalkTest::Visit()}, {"TransDate", t.FixedNow().addSecs(-3600)}, {"BP", "120/80"}, {"Temperature", "37.0"},
                 {"PulseRate", "80"}, {"RespRate", "20"}, {"O2Sat", "98"}, {"NInitial", "ERTEST"}, {"Protocol", "Every Hour"},
                 {"ProcItemID", "2"}});
    t.Db().Execute(QStringLiteral("DELETE FROM STATION..tbNursing_Settings"));
    t.InsertRow(QStringLiteral("STATION..tbNursing_Settings"), {{"AllowEditDeleteVitalSigns", 1}, {"EditVSByAuthor", 0}});
    LoadHospitalSettings();
}

// The readings' list, its first row picked.
VitalSignsTab& PickedReading()
{
    VitalSignsTab& tab = Vitals();
    tab.Get_VitalSigns();
    tab.mshflexProcessed3->setCurrentIndex(tab.mshflexProcessed3->model()->index(0, 1));
    return tab;
}

// A note of the visit written half an hour ago by the walk's nurse, shown beside the list.
NursesNotesTab& ShownNote(WalkTest& t)
{
    t.InsertRow(QStringLiteral("STATION..tbNurseNotes"), {{"IDNum", WalkTest::Visit()}, {"Transdate", t.FixedNow().addSecs(-1800)},
                                                         {"Dayshift", "6AM-2PM"}, {"Notes", "RESTING"}, {"UserID", "ERTEST"},
                                                         {"StationID", "ER"}});
    t.OpenChart();
    NursesNotesTab& notes = Notes();
    notes.tabNotes->setCurrentIndex(1);
    notes.mshflexPrevNotes->setCurrentIndex(notes.mshflexPrevNotes->model()->index(0, 1));
    notes.mshflexPrevNotes_Click();
    return notes;
}

int Count(WalkTest& t, const char* table)
{
    return t.Db().Open(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE IDNum = 'R1B'").arg(QLatin1String(table))).Int(0);
}

// The level of care window for the visit picked in the Patient List, opened by its command.
frmLevelCare& LevelOfCare(WalkTest& t)
{
    for (const char* shift : {"6AM-2PM", "2PM-10PM", "10PM-6AM"})
        t.InsertRow(QStringLiteral("STATION..tbNurseShifts"), {{"Shift", shift}, {"Status", "1"}});
    ListShows(false);
    ClickRow(WalkTest::Visit());
    session::WiredCommand(QLatin1String(nursing::kLevelOfCareCommand))();
    t.OnTearDown([] { session::FormInstance<frmLevelCare>::Unload(); });
    return frmLevelCare::Instance();
}

void StoredLevel(WalkTest& t)
{
    t.InsertRow(QStringLiteral("STATION..TBNURSELOC"), {{"IDNum", WalkTest::Visit()}, {"Transdate", t.FixedNow().date().startOfDay()},
                                                       {"Shift", "6AM-2PM"}, {"LevelOfCare", "2"}, {"NurseID", "ERTEST"}});
}

const std::vector<Window>& NursingWindows()
{
    static const std::vector<Window> windows = {
        {"Vital signs added",
         [](WalkTest& t) {
             t.OpenChart();
             VitalSignsTab& tab = Vitals();
             tab.txtBloodPressure[0]->setText(QStringLiteral("120"));
             tab.txtBloodPressure[1]->setText(QStringLiteral("80"));
             tab.txtTemperature->setText(QStringLiteral("37.5"));
             tab.txtRespiratoryrate->setText(QStringLiteral("20"));
             tab.txtPulserate->setText(QStringLiteral("88"));
         },
         [](WalkTest& t) { t.Sign(); },
         nullptr,
         [](WalkTest&) { Vitals().cmdSaveVitalSign_Click(); },
         [](WalkTest&) { EXPECT_EQ(Vitals().txtTemperature->text(), "37.5"); },
         [](WalkTest& t) { EXPECT_EQ(Count(t, "STATION..tbNurseVitalSigns"), 1); },
         {Control(), Revoked(modGlobals::RevokedWords().text)}},
        {"Vital signs edited",
         [](WalkTest& t) {
             StoredReading(t);
             t.OpenChart();
             VitalSignsTab& tab = PickedReading();
             tab.cmdEditVitalSigns_Click();
             tab.txtTemperature->setText(QStringLiteral("38.2"));
         },
         [](WalkTest& t) { t.Sign(); },
         nullptr,
         [](WalkTest&) { Vitals().cmdSaveVitalSign_Click(); },
         [](WalkTest&) {
             EXPECT_TRUE(Vitals().InEditMode());
             EXPECT_EQ(Vitals().txtTemperature->text(), "38.2");
         },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT Temperature FROM STATION..tbNurseVitalSigns WHERE IDNum = 'R1B'").Text(0), "38.2");
         },
         {Control(), Revoked(modGlobals::RevokedWords().text),
          {"the reading edited",
           [](WalkTest&, db::Connection& other) {
               other.Execute(QStringLiteral("UPDATE STATION..tbNurseVitalSigns SET Temperature = '39.0', NInitial = 'ERNURSE2' WHERE IDNum = ?"),
                             {WalkTest::Visit()});
           },
           kChangedElsewhere}}},
        {"Vital signs deleted",
         [](WalkTest& t) {
             StoredReading(t);
             t.OpenChart();
             PickedReading();
         },
         [](WalkTest& t) {
             t.Ui().Answer(ui::Button::Yes);
             t.Sign();
         },
         nullptr,
         [](WalkTest&) { Vitals().cmdDeleteVitalSign_Click(); },
         [](WalkTest& t) { EXPECT_EQ(Count(t, "STATION..tbNurseVitalSigns"), 1); },
         [](WalkTest& t) { EXPECT_EQ(Count(t, "STATION..tbNurseVitalSigns"), 0); },
         {Control(), Revoked(modGlobals::RevokedWords().text)}},
        {"Nurses notes added",
         [](WalkTest& t) {
             t.SetSwitch("EREditNotes", "1");
             t.OpenChart();
             NursesNotesTab& notes = Notes();
             notes.tabNotes->setCurrentIndex(0);
             notes.txtNotesEntry->setPlainText(QStringLiteral("ASLEEP, NO DISTRESS"));
         },
         [](WalkTest& t) { t.Sign(); },
         nullptr,
         [](WalkTest&) { Notes().cmdSaveNotes[0]->click(); },
         [](WalkTest&) {
             EXPECT_EQ(Notes().txtNotesEntry->toPlainText(), "ASLEEP, NO DISTRESS");
             EXPECT_TRUE(Notes().cmdSaveNotes[0]->isEnabled());
         },
         [](WalkTest& t) { EXPECT_EQ(Count(t, "STATION..tbNurseNotes"), 1); },
         {Control(), Revoked(modGlobals::RevokedWords().text)}},
        {"Nurses notes edited",
         [](WalkTest& t) {
             t.SetSwitch("EREditNotes", "1");
             NursesNotesTab& notes = ShownNote(t);
             t.ScriptValidation(true);
             notes.cmdSaveNotes[1]->click();  // Edit, signed by the note's author
             notes.txtPrevNotes->setPlainText(QStringLiteral("RESTING, VITALS STABLE"));
         },
         [](WalkTest&) {},
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest&) { Notes().cmdSaveNotes[2]->click(); },
         [](WalkTest& t) {
             // The refusal ends the edit; the list and the note shown are as they stand.
             EXPECT_EQ(Count(t, "STATION..tbNurseNotes"), 1);
         },
         [](WalkTest& t) { EXPECT_EQ(t.Db().Open("SELECT Notes FROM STATION..tbNurseNotes WHERE IDNum = 'R1B'").Text(0), "RESTING, VITALS STABLE"); },
         {Control(), Revoked(modGlobals::RevokedWords().text),
          {"the note edited",
           [](WalkTest&, db::Connection& other) {
               other.Execute(QStringLiteral("UPDATE STATION..tbNurseNotes SET Notes = 'RESTING, SEEN BY DR.' WHERE IDNum = ?"),
                             {WalkTest::Visit()});
           },
           kChangedElsewhere}}},
        {"Nurses notes deleted",
         [](WalkTest& t) {
             t.SetSwitch("EREditNotes", "1");
             ShownNote(t);
         },
         [](WalkTest& t) {
             t.Ui().Answer(ui::Button::Yes);
             t.Sign();
         },
         nullptr,
         [](WalkTest&) { Notes().NotesOptions_Click(2); },
         [](WalkTest& t) {
             EXPECT_EQ(Notes().txtPrevNotes->toPlainText(), "RESTING");
             EXPECT_EQ(Count(t, "STATION..tbNurseNotes"), 1);
         },
         [](WalkTest& t) { EXPECT_EQ(Count(t, "STATION..tbNurseNotes"), 0); },
         {Control(), Revoked(modGlobals::RevokedWords().text)}},
        {"Level of care entered",
         [](WalkTest& t) {
             frmLevelCare& window = LevelOfCare(t);
             window.cboShift->setCurrentText(QStringLiteral("2PM-10PM"));
             window.optLevel[2]->click();
         },
         [](WalkTest& t) { t.Sign(); },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest&) { frmLevelCare::Instance().cmdSave_Click(); },
         [](WalkTest&) { EXPECT_TRUE(frmLevelCare::Instance().optLevel[2]->isChecked()); },
         [](WalkTest& t) { EXPECT_EQ(t.Db().Open("SELECT LevelOfCare FROM STATION..TBNURSELOC WHERE IDNum = 'R1B'").Text(0), "3"); },
         {Control(), Revoked(modGlobals::RevokedWords().text),
          {"the same shift entered",
           [](WalkTest& t, db::Connection& other) {
               nursing::levelcare::SaveLevelOfCare(other, {WalkTest::Visit(), t.FixedNow().date(), "2PM-10PM", "1", "ERNURSE2", "", "",
                                                           "1", "ER", false, ""});
           },
           QStringLiteral("Level of care for this date and shift was previously entered.\n\n"
                          "Please refer to history and use the Edit function to make changes.")}}},
        {"Level of care edited",
         [](WalkTest& t) {
             StoredLevel(t);
             frmLevelCare& window = LevelOfCare(t);
             window.grdLOC->setCurrentCell(0, 1);
             window.cmdEdit_Click();
             window.optLevel[3]->click();
         },
         [](WalkTest& t) { t.Sign(); },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest&) { frmLevelCare::Instance().cmdSave_Click(); },
         [](WalkTest&) { EXPECT_TRUE(frmLevelCare::Instance().optLevel[3]->isChecked()); },
         [](WalkTest& t) { EXPECT_EQ(t.Db().Open("SELECT LevelOfCare FROM STATION..TBNURSELOC WHERE IDNum = 'R1B'").Text(0), "4"); },
         {Control(), Revoked(modGlobals::RevokedWords().text),
          {"the entry's level changed",
           [](WalkTest&, db::Connection& other) {
               other.Execute(QStringLiteral("UPDATE STATION..TBNURSELOC SET LevelOfCare = '1', NurseID = 'ERNURSE2' WHERE IDNum = ?"),
                             {WalkTest::Visit()});
           },
           kChangedElsewhere}}},
        {"Level of care deleted",
         [](WalkTest& t) {
             StoredLevel(t);
             LevelOfCare(t).grdLOC->setCurrentCell(0, 1);
         },
         [](WalkTest& t) {
             t.Ui().Answer(ui::Button::Yes);
             t.Sign();
         },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest&) { frmLevelCare::Instance().cmdDelete_Click(); },
         [](WalkTest& t) { EXPECT_EQ(Count(t, "STATION..TBNURSELOC"), 1); },
         [](WalkTest& t) { EXPECT_EQ(Count(t, "STATION..TBNURSELOC"), 0); },
         {Control(), Revoked(modGlobals::RevokedWords().text)}},
        {"Patient profile",
         [](WalkTest& t) {
             t.OpenChart();
             ProfilePage& profile = PageOn<ProfilePage>(chart::kTabPatientProfile);
             profile.cmdUpdate->click();
             profile.txtBriefHistory->setPlainText(QStringLiteral("FELL FROM A LADDER"));
         },
         [](WalkTest& t) { t.Sign(); },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest&) { PageOn<ProfilePage>(chart::kTabPatientProfile).cmdSaveprofile->click(); },
         [](WalkTest&) {
             EXPECT_EQ(PageOn<ProfilePage>(chart::kTabPatientProfile).txtBriefHistory->toPlainText(), "FELL FROM A LADDER");
         },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT BriefHistory FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = 'R1B'").Text(0),
                       "FELL FROM A LADDER");
         },
         {Control(), Revoked(modGlobals::RevokedWords().text),
          {"the brief history saved by the ER record",
           [](WalkTest&, db::Connection& other) {
               other.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET BriefHistory = 'CHEST PAIN SINCE MORNING' WHERE IDNum = ?"),
                             {WalkTest::Visit()});
           },
           nursing::profile::data::ProfileChangedElsewhere().Text()}}},
    };
    return windows;
}

class NursingChangedElsewhere : public WalkTest {};

TEST_P(NursingChangedElsewhere, SaveOntoTheVisitAsItStands)
{
    Walk();
}

INSTANTIATE_TEST_SUITE_P(Walk, NursingChangedElsewhere, ::testing::ValuesIn(CasesOf(NursingWindows())), CaseName);

}  // namespace
}  // namespace changed_elsewhere
