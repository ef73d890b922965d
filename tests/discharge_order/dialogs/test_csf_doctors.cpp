// The claim signature form's two doctors: the code check with its accreditation warnings, the look-up
// button, the keys, and the form printed by Mode.
#include <QDir>
#include <QLineEdit>

#include "discharge_order/dialogs/frmCSFDoctors.h"
#include "platform/reports/Report.h"
#include "session/core/ProgramState.h"
#include "session/mainwindow/FamilyComponents.h"
#include "tests/support/ErTest.h"
#include "tests/support/Keys.h"

namespace {

class CSFDoctorsTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        session::CreateFamilyComponents();
        session::SetUpCodeSearch();
        session::ConnectFamilyComponents([this] { return CurrentUser().ConnectionString(); });
        session::App().session.ServerNow = FixedNow();
        AddDoctor("D100", "SANTOS", "PEDRO", "1102-0012345-6", FixedNow().addYears(1));
        AddDoctor("D101", "LIM", "GRACE", "1102-0099999-1", FixedNow().addDays(-1));
        AddDoctor("D102", "CRUZ", "ELENA", "1102-0088888-2", QDateTime(FixedNow().date(), QTime(0, 0)));
        AddDoctor("D103", "Tan", "Ramon", QString(), QVariant());
    }
    void TearDown() override
    {
        frmCSFDoctors::Unload();
        ErTest::TearDown();
    }

    void AddDoctor(const char* id, const char* last, const char* first, const QString& number, const QVariant& expires)
    {
        build::AddDoctor(Db(), {.DoctorID = QLatin1String(id), .LastName = QLatin1String(last), .FirstName = QLatin1String(first),
                                .more = {{"PhilHealthNum", number.isEmpty() ? QVariant() : QVariant(number)}, {"PHICExpireDate", expires}}});
    }
    frmCSFDoctors& Open(qint16 mode = 1)
    {
        frmCSFDoctors& w = frmCSFDoctors::Instance();
        w.Mode = mode;
        w.show();
        return w;
    }
};

TEST_F(CSFDoctorsTest, TheCodeCheckTakesTheDoctorAndOnlyWarnsOfTheAccreditation)
{
    struct Case {
        const char* name;
        QString code, typedName;
        QString box;  // empty: none
        QString codeAfter, nameAfter;
        bool passes, nameEnabled;
    };
    const Case cases[] = {
        {"code 0 without a name", "0", "", "Please provide the name of the requesting doctor.", "0", "", false, true},
        {"code 0 with a name", "0", "DR. OUTSIDE", "", "0", "DR. OUTSIDE", true, true},
        {"unknown code", "ZZZ", "KEPT", "", "ZZZ", "KEPT", true, false},
        {"accredited", "d100", "", "", "D100", "SANTOS, PEDRO", true, false},
        {"expired yesterday", "D101", "", "PhilHealth accreditation of doctor LIM, GRACE expired last 12/13/2026.", "D101", "LIM, GRACE", true, false},
        {"expiring today", "D102", "", "", "D102", "CRUZ, ELENA", true, false},
        {"not accredited", "D103", "", "Doctor TAN, RAMON is not PhilHealth accredited.", "D103", "Tan, Ramon", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmCSFDoctors& w = Open();
        w.txtRequestingDoctorCode[0]->setText(c.code);
        w.txtRequestingDoctor[0]->setText(c.typedName);
        const int before = int(BoxTexts().size());
        if (!c.box.isEmpty())
            Ui().Answer(ui::Button::Ok);
        EXPECT_EQ(w.txtRequestingDoctorCode_Validate(0), c.passes);
        EXPECT_EQ(BoxTexts().mid(before), c.box.isEmpty() ? QStringList() : QStringList{c.box});
        EXPECT_EQ(w.txtRequestingDoctorCode[0]->text(), c.codeAfter);
        EXPECT_EQ(w.txtRequestingDoctor[0]->text(), c.nameAfter);
        EXPECT_EQ(w.txtRequestingDoctor[0]->isEnabled(), c.nameEnabled);
        if (c.code == QLatin1String("0")) {
            EXPECT_EQ(w.focusWidget(), w.txtRequestingDoctor[0]);
        }
        frmCSFDoctors::Unload();
    }
}

TEST_F(CSFDoctorsTest, KeysAndTheLookUpButton)
{
    frmCSFDoctors& w = Open();
    Type(*w.txtRequestingDoctorCode[1], QStringLiteral("d100"));
    EXPECT_EQ(w.txtRequestingDoctorCode[1]->text(), QStringLiteral("D100")) << "typed keys are upper-cased";
    Press(*w.txtRequestingDoctorCode[1], Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(w.txtRequestingDoctor[1]->text(), QStringLiteral("SANTOS, PEDRO"));
    w.txtRequestingDoctor[1]->setText(QStringLiteral("STALE"));
    Press(*w.txtRequestingDoctorCode[1], Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(w.txtRequestingDoctor[1]->text(), QStringLiteral("SANTOS, PEDRO")) << "Enter in doctor 2's code empties and looks up again";

    // The button fills the row without any accreditation warning, or says the code is unknown.
    w.txtRequestingDoctorCode[0]->setText(QStringLiteral("D103"));
    w.cmdReqDoc_Click(0);
    EXPECT_EQ(w.txtRequestingDoctor[0]->text(), QStringLiteral("Tan, Ramon"));
    EXPECT_TRUE(BoxTexts().isEmpty());
    w.txtRequestingDoctorCode[0]->setText(QStringLiteral("NOPE"));
    Ui().Answer(ui::Button::Ok);
    w.cmdReqDoc_Click(0);
    EXPECT_EQ(BoxTexts(), QStringList{"Doctor code does not exist."});
}

TEST_F(CSFDoctorsTest, PrintOpensTheFormOfItsModeWithBothNamesAndNumbersWithoutDashes)
{
    const struct {
        qint16 mode;
        const char* form;
    } cases[] = {{1, "CSFTemplateWithMD.rpt"}, {2, "CSFCompleteWithMD.rpt"}, {7, "CSFTemplateWithMD.rpt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const int before = int(Reports().Openings().size());
        frmCSFDoctors& w = Open(c.mode);
        w.txtRequestingDoctorCode[0]->setText(QStringLiteral("D100"));
        w.txtRequestingDoctor[0]->setText(QStringLiteral("SANTOS, PEDRO"));
        w.txtRequestingDoctorCode[1]->setText(QStringLiteral("0"));
        w.txtRequestingDoctor[1]->setText(QStringLiteral("DR. OUTSIDE"));
        Ui().OnModal(QStringLiteral("frmReportMedicationsheet"), [](QDialog& sheet) { sheet.close(); });
        w.cmdPrint_Click();
        ASSERT_EQ(Reports().Openings().size(), before + 1);
        const reports::Opening& form = Reports().Openings().last();
        EXPECT_TRUE(form.name.endsWith(QLatin1String(c.form))) << form.name.toStdString();
        EXPECT_EQ(form.values, QVariantList({"SANTOS, PEDRO", "DR. OUTSIDE", "110200123456", ""}));
        EXPECT_EQ(form.caption, QStringLiteral("PhilHealth CSF Template"));
        EXPECT_EQ(form.outcome, reports::Opening::Outcome::ShownModal);
        EXPECT_EQ(w.result(), QDialog::Accepted);
        if (c.mode == 2) {
            const QString pdf = QDir(ProgramFolder()).filePath(QStringLiteral("csf.pdf"));
            form.report->WritePdf(pdf);
            const QString text = PdfText(pdf);
            EXPECT_TRUE(text.contains(QStringLiteral("DR. OUTSIDE"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("110200123456"))) << text.toStdString();
        }
        frmCSFDoctors::Unload();
    }
}

}  // namespace
