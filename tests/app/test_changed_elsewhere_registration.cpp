// The walk of two workstations over the registration: the edit of a visit's registration (every stored row it
// loaded compared with what another workstation saved since), a new walk-in whom another clerk registered
// meanwhile, and the revocation.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "registration/data/VisitGuards.h"
#include "registration/window/RegistrationCommands.h"
#include "registration/window/frmRegister.h"
#include "tests/app/ChangedElsewhereWalk.h"
#include "tests/registration/RegistrationFixture.h"

namespace changed_elsewhere {
namespace {

using namespace stay_walk;

// Every entry a registration may require, as the clerk fills them in.
struct Entries : RegistrationTest {
    using RegistrationTest::FillComplete;
};

void AddRegistrationCatalogues(WalkTest& t)
{
    t.InsertRow(QStringLiteral("BUILD_FILE..tbCoCivilStatus"), {{"CivilStatusID", "S"}, {"CivilStatus", "SINGLE"}});
    t.InsertRow(QStringLiteral("BUILD_FILE..tbCoNationality"), {{"NationalityID", "FIL"}, {"Nationality", "FILIPINO"}});
    t.InsertRow(QStringLiteral("BUILD_FILE..tbCoReligion"), {{"ReligionID", "RC"}, {"Religion", "ROMAN CATHOLIC"}});
    t.InsertRow(QStringLiteral("BUILD_FILE..tbCoAddress"), {{"ZipCode", "6000"}, {"Town", "CEBU CITY"}, {"Province", "CEBU"}});
    t.InsertRow(QStringLiteral("BUILD_FILE..tbCoService"), {{"ServiceID", "IM"}, {"Service", "INTERNAL MEDICINE"}});
    t.InsertRow(QStringLiteral("BUILD_FILE..tbCoChiefComplaint"), {{"ChiefComplaintID", "CC01"}, {"ChiefComplaint", "FEVER"}});
}

// The Patient List's pick, then the Edit/Revoke command and the clerk's choice in its dialog.
void EditOrRevoke(WalkTest& t, const char* button)
{
    t.Ui().OnModal(QStringLiteral("frmMessage"),
                   [button](QDialog& dialog) { dialog.findChild<QPushButton*>(QLatin1String(button))->click(); });
    registration::mnuEdit_Click();
}

frmRegister& Registration() { return frmRegister::Instance(); }

// The patient's master record as another clerk's registration of the same walk-in writes it.
void RegisterWalkInAt(db::Connection& other)
{
    other.Execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate) "
                                 "VALUES ('H900', 'DELA PAZ', 'MARIO', 'REYES', ?)"),
                  {QDate(1990, 5, 20)});
}

const std::vector<Window>& RegistrationWindows()
{
    static const std::vector<Window> windows = {
        {"Registration edited",
         [](WalkTest& t) {
             AddRegistrationCatalogues(t);
             ListShows(false);
             ClickRow(WalkTest::Visit());
             EditOrRevoke(t, "cmdEdit");
             ASSERT_TRUE(frmRegister::Loaded());
             t.OnTearDown([] { frmRegister::Unload(); });
             Entries::FillComplete(Registration());
             Registration().txtChief->setPlainText(QStringLiteral("CHEST PAIN"));
         },
         [](WalkTest& t) { t.Sign(); },
         [](WalkTest& t) {
             t.Ui().Answer(ui::Button::Ok);
             t.Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.close(); });
         },
         [](WalkTest&) { Registration().cmdSave_Click(); },
         [](WalkTest&) {
             EXPECT_EQ(Registration().txtChief->toPlainText(), "CHEST PAIN");
             EXPECT_EQ(Registration().txtHospital[2]->text(), WalkTest::Visit());
         },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT ChiefComplaints FROM PATIENT_DATA..tbOutPatientHistory WHERE IDNum = 'R1B'").Text(0), "CHEST PAIN");
         },
         {Control(), Revoked(registration::kRevokedElsewhere),
          {"the registration saved",
           [](WalkTest&, db::Connection& other) {
               other.Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET Temperature = '39.5' WHERE IDNum = ?"),
                             {WalkTest::Visit()});
           },
           registration::kChangedElsewhere}}},
        {"Registration of a new walk-in",
         [](WalkTest& t) {
             AddRegistrationCatalogues(t);
             t.InModal(
                 QStringLiteral("frmRegister"),
                 [](WalkTest& t) {
                     frmRegister& registration = t.Modal<frmRegister>();
                     registration.EnableEntryArea(true);
                     Entries::FillComplete(registration);
                     registration.txtName[0]->setText(QStringLiteral("DELA PAZ"));
                     registration.txtName[1]->setText(QStringLiteral("MARIO"));
                     registration.txtName[2]->setText(QStringLiteral("REYES"));
                 },
                 [] { registration::mnuRegister_Click(); });
         },
         [](WalkTest& t) { t.Sign(); },
         [](WalkTest& t) {
             t.Ui().Answer(ui::Button::Ok);
             t.Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.close(); });
         },
         [](WalkTest& t) { t.Modal<frmRegister>().cmdSave_Click(); },
         [](WalkTest& t) {
             EXPECT_EQ(t.Modal<frmRegister>().txtName[0]->text(), "DELA PAZ");
             EXPECT_TRUE(t.Modal<frmRegister>().txtHospital[0]->text().isEmpty());
         },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT COUNT(*) FROM PATIENT_DATA..tbMaster WHERE LastName = 'DELA PAZ' AND FirstName = 'MARIO'").Int(0), 1);
             EXPECT_EQ(t.Db().Open("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient O JOIN PATIENT_DATA..tbMaster M ON M.HospNum = O.HospNum "
                                   "WHERE M.LastName = 'DELA PAZ'")
                           .Int(0),
                       1);
         },
         {Control(),
          {"the same walk-in registered", [](WalkTest&, db::Connection& other) { RegisterWalkInAt(other); }, registration::kSameNameAndBirthDate}}},
        {"Registration revoked",
         [](WalkTest&) {
             ListShows(false);
             ClickRow(WalkTest::Visit());
         },
         [](WalkTest& t) {
             t.Sign();
             t.Ui().Answer(ui::Button::Yes);  // the registration will be revoked
         },
         [](WalkTest& t) { t.Ui().Answer(ui::Button::Ok); },
         [](WalkTest& t) {
             EditOrRevoke(t, "cmdRevoke");
             t.OnTearDown([] { frmRegister::Unload(); });
         },
         [](WalkTest& t) { EXPECT_EQ(t.Db().Open("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE IDNum = 'R1B'").Int(0), 0); },
         [](WalkTest& t) {
             EXPECT_EQ(t.Db().Open("SELECT RecordStatus FROM PATIENT_DATA..tbOutPatient WHERE IDNum = 'R1B'").Text(0), "R");
         },
         {Control(), Revoked(registration::kRevokedElsewhere),
          {"ER charges posted",
           [](WalkTest&, db::Connection& other) {
               other.Execute(QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount) "
                                            "VALUES (?, 'C1T', 'ER', 'E010', 1, 500)"),
                             {WalkTest::Visit()});
           },
           QStringLiteral("Unable to revoke registration. ER charges were already posted.")}}},
    };
    return windows;
}

class RegistrationChangedElsewhere : public WalkTest {};

TEST_P(RegistrationChangedElsewhere, SaveOntoTheVisitAsItStands)
{
    Walk();
}

INSTANTIATE_TEST_SUITE_P(Walk, RegistrationChangedElsewhere, ::testing::ValuesIn(CasesOf(RegistrationWindows())), CaseName);

}  // namespace
}  // namespace changed_elsewhere
