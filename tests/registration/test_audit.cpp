// The audit trail of a registration: one station-log row for each personal field changed since the
// patient was loaded, written in the save's transaction, and none for a new patient.
#include <QRadioButton>

#include "session/mainwindow/FamilyComponents.h"
#include "tests/registration/RegistrationFixture.h"
#include "tests/support/Builders.h"

namespace {

class AuditTest : public RegistrationTest {
protected:
    void SetUp() override
    {
        RegistrationTest::SetUp();
        session::CreateFamilyComponents();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
    }
    // The patient found by the search, with the visit number the save has put in place.
    frmRegister& Found(const QString& lastName)
    {
        frmRegister& window = Open();
        window.txtName[0]->setText(lastName);
        window.cmdSearch_Click();
        window.txtHospital[2]->setText(QStringLiteral("000123B"));
        return window;
    }
    QStringList Remarks()
    {
        QStringList remarks;
        for (db::Recordset log = StationLog(); !log.Eof(); log.MoveNext()) {
            EXPECT_EQ(log.Text(QStringLiteral("Idnum")), QStringLiteral("000123B"));
            EXPECT_EQ(log.Text(QStringLiteral("UserID")), QStringLiteral("CLERK7"));
            EXPECT_EQ(log.Text(QStringLiteral("StationID")), QStringLiteral("ER"));
            remarks << log.Text(QStringLiteral("Remarks"));
        }
        return remarks;
    }
};

TEST_F(AuditTest, AnEditOfThreeFieldsWritesOneRowForEach)
{
    build::AddPatient(Db(), {.LastName = "LIM", .Sex = "M", .more = {{"HouseStreet", "5 ACACIA ST."}}});
    frmRegister& window = Found(QStringLiteral("LIM"));
    window.txtName[0]->setText(QStringLiteral("LIM "));  // a trailing blank counts
    window.optSex[1]->setChecked(true);
    window.txtStreet->setText(QStringLiteral("6 ACACIA ST."));

    window.LogChangedMasterFields(QStringLiteral("CLERK7"));

    EXPECT_EQ(Remarks(), (QStringList{QStringLiteral("Updated LASTNAME from LIM to LIM "),
                                      QStringLiteral("Updated SEX from M to F"),
                                      QStringLiteral("Updated STREET from 5 ACACIA ST. to 6 ACACIA ST.")}));
}

TEST_F(AuditTest, ALoadedPatientSavedUnchangedWritesNothingEvenWithoutDates)
{
    build::AddPatient(Db(), {.LastName = "TAN", .BirthDate = QDate()});
    frmRegister& window = Found(QStringLiteral("TAN"));
    ASSERT_FALSE(window.LoadedMasterValues.value(0).isEmpty());
    window.LogChangedMasterFields(QStringLiteral("CLERK7"));
    EXPECT_TRUE(Remarks().isEmpty());
}

TEST_F(AuditTest, ANewPatientWritesNoRows)
{
    frmRegister& window = Open();
    window.txtName[0]->setText(QStringLiteral("NEWCOMER"));
    window.cmdSearch_Click();  // nobody found: a new patient
    window.txtName[1]->setText(QStringLiteral("ANA"));
    window.optSex[1]->setChecked(true);
    window.txtStreet->setText(QStringLiteral("1 MAIN ST."));
    window.txtHospital[2]->setText(QStringLiteral("000123B"));

    window.LogChangedMasterFields(QStringLiteral("CLERK7"));
    EXPECT_TRUE(Remarks().isEmpty());
}

TEST_F(AuditTest, TheRowsGoWithTheSavesTransaction)
{
    build::AddPatient(Db(), {.LastName = "GO"});
    frmRegister& window = Found(QStringLiteral("GO"));
    window.txtReligion->setText(QStringLiteral("INC"));
    {
        db::Transaction save(Db());
        window.LogChangedMasterFields(QStringLiteral("CLERK7"));
        EXPECT_EQ(Remarks().size(), 1);
    }  // the save failed: rolled back
    EXPECT_TRUE(Remarks().isEmpty());
}

}  // namespace
