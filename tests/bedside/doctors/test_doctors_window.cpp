// The doctors window: what it loads for an admission and a visit, the look-up, and the layouts.
#include "platform/db/DbError.h"
#include "tests/bedside/DoctorsFixture.h"
#include "tests/support/FailingStatements.h"

TEST_F(DoctorsTest, AnAdmissionFillsItsSlotsFromItsOwnColumnsAndTheDoctorList)
{
    session::App().site.SiteCode = QStringLiteral("TOVE");
    InsertRow("STATION..TBUPDATEDRLOGS", {{"IDNUM", admission_}, {"DR2", FixedNow().addDays(-2)}, {"DR17", FixedNow().addDays(-1)}});
    frmDoctors& w = Open(admission_);

    QStringList expected;
    for (int slot = 0; slot < bedside::kDoctorSlots; ++slot)
        expected << QString();
    expected[0] = "D100", expected[1] = "D101", expected[2] = "D102", expected[5] = "D100", expected[6] = "D101", expected[7] = "D102";
    expected[20] = "D101";
    EXPECT_EQ(Codes(w), expected);
    EXPECT_EQ(w.lblDoctorName[0]->text(), QStringLiteral("REYES, ANA CRUZ"));
    // The doctor list's slots 2 to 4 read their names after one blank; the others do not.
    EXPECT_EQ(w.lblDoctorName[2]->text(), QStringLiteral(" O'HARA, KIM SY"));
    EXPECT_EQ(w.lblDoctorName[7]->text(), QStringLiteral("O'HARA, KIM SY"));
    EXPECT_EQ(w.lblDoctorName[3]->text(), QStringLiteral(" "));
    EXPECT_EQ(w.lblPatient[0]->text(), QStringLiteral(" Patient : SANTOS, JUAN REYES"));

    // The dated layout: the date column's heading on slot 0, each slot its own log column, blank without one.
    EXPECT_EQ(w.lblDateEncoded[0]->text(), QStringLiteral("DATE REFERRED"));
    EXPECT_EQ(w.lblDateEncoded[1]->text(), QStringLiteral("12/12/2026"));
    EXPECT_EQ(w.lblDateEncoded[6]->text(), QStringLiteral("12/13/2026"));
    EXPECT_EQ(w.lblDateEncoded[5]->text(), QString());
    EXPECT_FALSE(w.lblDateEncoded[1]->isHidden());
    EXPECT_TRUE(w.txtCPNo[1]->isHidden());
    EXPECT_TRUE(w.txtDoctor[17]->isHidden());  // slots 17 and up are kept, never shown
    EXPECT_FALSE(w.txtDoctor[6]->isHidden());
}

TEST_F(DoctorsTest, WithoutTheDoctorListTheFallbackReadsTheColumnsTheSwitchNamesAndSlotsFromSevenStayEmpty)
{
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET AttendingDr5 = 'D101', AttendingDr7 = 'D100' WHERE IDNum = ?"), {admission_});
    const struct {
        bool has3rd4th;
        const char* slot2;
        const char* slot4;
    } cases[] = {{true, "D102", "D101"}, {false, "D101", "D100"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.has3rd4th);
        SetSwitch(QStringLiteral("NurseHas3rd4thDxFields"), c.has3rd4th ? "1" : "0");
        // The check for the doctor list fails: its box, then the fallback, as for a server without the list.
        FailingStatements failing(Db(), QStringLiteral("sys.procedures"));
        Ui().Answer(ui::Button::Ok);
        frmDoctors& w = Open(admission_);
        EXPECT_EQ(w.txtDoctor[2]->text(), QLatin1String(c.slot2));
        EXPECT_EQ(w.txtDoctor[4]->text(), QLatin1String(c.slot4));
        EXPECT_EQ(w.txtDoctor[7]->text(), QString());
        EXPECT_FALSE(w.SlotLoaded(7));
        EXPECT_TRUE(w.SlotLoaded(2));
        EXPECT_TRUE(BoxTexts().last().startsWith(FailingStatements::Text()));
        frmDoctors::Unload();
    }
}

TEST_F(DoctorsTest, AVisitShowsItsDoctorsCodesOnlyWithTheSwitch)
{
    for (bool doc1Attending : {false, true}) {
        SCOPED_TRACE(doc1Attending);
        SetSwitch(QStringLiteral("ERDoc1AttendingDR"), doc1Attending ? "1" : "0");
        frmDoctors& w = Open(visit_);
        EXPECT_EQ(w.txtDoctor[0]->text(), doc1Attending ? QStringLiteral("D100") : QString());
        EXPECT_EQ(w.txtDoctor[1]->text(), doc1Attending ? QStringLiteral("D102") : QString());
        EXPECT_EQ(w.lblDoctorName[0]->text(), QStringLiteral("REYES, ANA CRUZ"));
        EXPECT_EQ(w.lblDoctorName[1]->text(), QStringLiteral("O'HARA, KIM SY"));
        EXPECT_EQ(w.SlotLoaded(0), doc1Attending);
        for (int slot = 5; slot < bedside::kDoctorSlots; ++slot)
            EXPECT_TRUE(w.txtDoctor[slot]->isHidden()) << slot;
        frmDoctors::Unload();
    }
}

TEST_F(DoctorsTest, TheLookUpTakesAPickedDoctorAndAnyChangeOfTheCodeBlanksTheName)
{
    frmDoctors& w = Open(admission_);
    // Enter looks the trimmed text up: a code is taken at once.
    w.txtDoctor[8]->setText(QStringLiteral(" d101 "));
    w.txtDoctor_Enter(8);
    EXPECT_EQ(w.txtDoctor[8]->text(), QStringLiteral("D101"));
    EXPECT_EQ(w.lblDoctorName[8]->text(), QStringLiteral("LIM, BEN GO"));
    // The button offers the list for the text as it stands; closing it changes nothing.
    w.txtDoctor[9]->setText(QStringLiteral("LI"));
    ScriptPick(QString());
    w.cmdDoc_Click(9);
    EXPECT_EQ(w.txtDoctor[9]->text(), QStringLiteral("LI"));
    ScriptPick(QStringLiteral("D101"));
    w.cmdDoc_Click(9);
    EXPECT_EQ(w.lblDoctorName[9]->text(), QStringLiteral("LIM, BEN GO"));
    EXPECT_EQ(Ui().ModalsRun(), QStringList({"frmCodeSearchList", "frmCodeSearchList"}));

    Type(*w.txtDoctor[8], QStringLiteral("X"));
    EXPECT_EQ(w.lblDoctorName[8]->text(), QString());
    // No apostrophe reaches any box.
    w.txtDoctor[10]->setFocus();
    Type(*w.txtDoctor[10], QStringLiteral("D'1"));
    EXPECT_EQ(w.txtDoctor[10]->text(), QStringLiteral("D1"));
    EXPECT_TRUE(BoxTexts().isEmpty());
}

TEST_F(DoctorsTest, TheSMSLayoutShowsEachDoctorsCellphoneAndLoadsNoDates)
{
    InsertRow("STATION..TBUPDATEDRLOGS", {{"IDNUM", admission_}, {"DR2", FixedNow()}});
    frmDoctors& w = Open(admission_, true);
    EXPECT_EQ(w.txtCPNo[0]->text(), QStringLiteral("09171234567"));
    EXPECT_EQ(w.txtCPNo[1]->text(), QStringLiteral("0917123456"));
    EXPECT_EQ(w.txtCPNo[3]->text(), QString());
    EXPECT_EQ(w.lblDateEncoded[1]->text(), QStringLiteral("Date Encoded"));
    EXPECT_FALSE(w.cmdSend[0]->isHidden());
    EXPECT_FALSE(w.cmdOption[2]->isHidden());
}
