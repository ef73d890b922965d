// The open clinic visit that a registration's save discharges belongs to the person that registration found:
// a registration picked from the registered-patients list afterwards discharges nobody else's visit.
#include <QDialog>
#include <QKeyEvent>
#include <QTableWidget>

#include "patients/lookups/frmRegisteredERPatient.h"
#include "platform/server/EmbeddedServer.h"
#include "tests/registration/EditFixture.h"

namespace {

class AutoDischargeTest : public EditRegistrationTest {
protected:
    void SetUp() override
    {
        EditRegistrationTest::SetUp();
        server::LoadDemoData(Db());
        session::SetUpCodeSearch();
        SetSwitch(QStringLiteral("ERAutoDischargeOPD"), QStringLiteral("1"));
        ana = build::AddPatient(Db(), {.LastName = "VILLA", .FirstName = "ANA", .MiddleName = "RAMOS", .Sex = "F",
                                       .BirthDate = QDate(1980, 3, 4)});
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

    // "Registered ER Patient": both questions answered Yes, the visit picked in the list, then Edit.
    void PickRegistered(frmRegister& window, const QString& visit)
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
        Choose(QStringLiteral("cmdEdit"));
        window.cmdRegistered_Click();
    }

    QString ClinicDischarge()
    {
        return Text(QStringLiteral("SELECT ISNULL(CONVERT(VARCHAR(10), DcrDate, 101), '') FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"),
                    {clinic});
    }

    QString ana, clinic;
};

TEST_F(AutoDischargeTest, AnotherRegistrationPickedAfterTheSearchDischargesNoneOfItsVisits)
{
    frmRegister& window = AnaFound();
    ASSERT_EQ(window.OPDIdNumToDischarge, clinic);

    const QString other = QStringLiteral("2600002B");
    PickRegistered(window, other);
    ASSERT_TRUE(frmRegister::Loaded());
    ASSERT_EQ(window.txtHospital[2]->text(), other);
    ScriptValidation(true);
    AnswerOk();  // "Saved Successfully"
    Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.close(); });
    window.cmdSave_Click();

    ASSERT_EQ(Ui().Boxes().last().title, QStringLiteral("Saved Successfully")) << Ui().Boxes().last().text.toStdString();
    EXPECT_EQ(ClinicDischarge(), QString()) << "Ana's clinic visit stays open";
    EXPECT_EQ(Text(QStringLiteral("SELECT COUNT(*) FROM STATION..tbStationLogs WHERE Remarks = 'Auto discharge OPD upon ER Registration'")),
              QStringLiteral("0"));
}

}  // namespace
