// The registration window holds one person at a time: what it kept for the person it showed before (his
// master record, the outpatient referral it was opened for) is gone once another person takes the window,
// so that the next save writes the person on screen and nothing of the one before. The open clinic visit a
// save discharges is the found person's too: a registration picked afterwards discharges nobody else's visit.
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include "patients/lookups/frmRegisteredERPatient.h"
#include "platform/server/EmbeddedServer.h"
#include "registration/window/RegistrationCommands.h"
#include "tests/registration/EditFixture.h"

namespace {

// VILLA, ANA: blood type O+, of CEBU CITY, CEBU, with an open clinic visit the outpatient department
// refers to the ER. On the demo hospital, among others, an open ER visit 2600002B of another patient.
class WindowPersonTest : public EditRegistrationTest {
protected:
    void SetUp() override
    {
        EditRegistrationTest::SetUp();
        server::LoadDemoData(Db());
        session::SetUpCodeSearch();
        // Her open clinic visit is left for the save to discharge, as the ER registration of a clinic's
        // patient does: the search asks nothing about it.
        SetSwitch(QStringLiteral("ERAutoDischargeOPD"), QStringLiteral("1"));
        ana = build::AddPatient(Db(), {.LastName = "VILLA", .FirstName = "ANA", .MiddleName = "RAMOS", .Sex = "F",
                                       .BirthDate = QDate(1980, 3, 4),
                                       .more = {{"BloodType", "O+"}, {"Town", "CEBU CITY"}, {"Province", "CEBU"}, {"ZipCode", "6000"}}});
        clinic = build::AddOutPatientVisit(Db(), {.HospNum = ana});
    }

    // The registration window with Ana found by her name: her clinic visit is left for the save.
    frmRegister& AnaFound()
    {
        frmRegister& window = Open();
        window.txtName[0]->setText(QStringLiteral("VILLA"));
        window.txtName[1]->setText(QStringLiteral("ANA"));
        window.cmdSearch_Click();
        EXPECT_EQ(window.txtHospital[0]->text(), ana);
        return window;
    }

    // "Registered ER Patient": both questions answered Yes, the visit picked in the list, then the choice.
    void PickRegistered(frmRegister& window, const QString& visit, const QString& choice)
    {
        Ui().Answer(ui::Button::Yes);
        Ui().Answer(ui::Button::Yes);
        Ui().OnModal(QStringLiteral("frmRegisteredERPatient"), [visit](QDialog& dialog) {
            auto& list = static_cast<frmRegisteredERPatient&>(dialog);
            for (int row = 0; row < list.mshflexList->rowCount(); ++row)
                if (list.mshflexList->item(row, 2) && list.mshflexList->item(row, 2)->text() == visit)
                    list.mshflexList->setCurrentCell(row, 1);
            list.mshflexList_DblClick();
        });
        Choose(choice);
        window.cmdRegistered_Click();
    }

    void Save(frmRegister& window)
    {
        ScriptValidation(true);
        AnswerOk();  // "Saved Successfully"
        Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.close(); });
        window.cmdSave_Click();
        ASSERT_EQ(Ui().Boxes().last().title, QStringLiteral("Saved Successfully")) << Ui().Boxes().last().text.toStdString();
    }

    QString ClinicDischarge()
    {
        return Text(QStringLiteral("SELECT ISNULL(CONVERT(VARCHAR(10), DcrDate, 101), '') FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"),
                    {clinic});
    }

    QString ana, clinic;
};

TEST_F(WindowPersonTest, AnotherRegistrationPickedAfterTheSearchDischargesNoneOfItsVisits)
{
    frmRegister& window = AnaFound();
    ASSERT_EQ(window.OPDIdNumToDischarge, clinic);

    PickRegistered(window, QStringLiteral("2600002B"), QStringLiteral("cmdEdit"));
    ASSERT_TRUE(frmRegister::Loaded());
    ASSERT_EQ(window.txtHospital[2]->text(), "2600002B");
    Save(window);

    EXPECT_EQ(ClinicDischarge(), QString()) << "Ana's clinic visit stays open";
    EXPECT_EQ(Text(QStringLiteral("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Remarks = 'Auto discharge OPD upon ER Registration'")),
              QStringLiteral("0"));
}

// The window found Ana by her name; then "Registered ER Patient" picks another visit and the clerk chooses
// Exit, and types a new patient: he is saved with what he was given, nothing of Ana's master record (her
// blood type, her town where no zip code was typed).
TEST_F(WindowPersonTest, ANewPatientTypedAfterAnotherPersonIsSavedWithNothingOfHers)
{
    frmRegister& window = AnaFound();
    ASSERT_EQ(window.txtHospital[0]->text(), ana);

    PickRegistered(window, QStringLiteral("2600002B"), QStringLiteral("cmdCancel"));
    ASSERT_TRUE(frmRegister::Loaded());
    ASSERT_TRUE(window.txtHospital[0]->text().isEmpty());
    FillComplete(window);
    window.txtName[0]->setText(QStringLiteral("DIMAANO"));
    window.txtName[1]->setText(QStringLiteral("NENA"));
    window.txtCivil->setText(QStringLiteral("1"));  // SINGLE on the demo hospital
    // At PEVLO the town may be left out: no zip code typed.
    session::App().site.SiteCode = QStringLiteral("PEVLO");
    window.txtTown->clear();
    Save(window);

    EXPECT_EQ(Text("SELECT ISNULL(BloodType, '') + '|' + ISNULL(Town, '') + '|' + ISNULL(Province, '') FROM PATIENT_DATA..tbMaster "
                   "WHERE LastName = 'DIMAANO'")
                  .toStdString(),
              "||");
    EXPECT_EQ(Text("SELECT BloodType + '|' + Town FROM PATIENT_DATA..tbMaster WHERE HospNum = ?", {ana}).toStdString(), "O+|CEBU CITY");
}

// The window the outpatient list opened for Ana's referral; "Registered ER Patient" then picks another
// patient's visit for an edit: the edit records no transfer from Ana's clinic visit onto his.
TEST_F(WindowPersonTest, TheReferralStaysWithThePersonItWasOpenedFor)
{
    registration::OpenRegistrationFromOPD(ana, clinic);
    ASSERT_TRUE(frmRegister::Loaded());
    frmRegister& window = frmRegister::Instance();
    ASSERT_EQ(window.txtHospital[0]->text(), ana);

    PickRegistered(window, QStringLiteral("2600002B"), QStringLiteral("cmdEdit"));
    ASSERT_TRUE(frmRegister::Loaded());
    ASSERT_EQ(window.txtHospital[2]->text(), "2600002B");
    Save(window);

    EXPECT_EQ(Text("SELECT COUNT(*) FROM STATION..tbTransferfromOPDtoER").toStdString(), "0");
}

}  // namespace
