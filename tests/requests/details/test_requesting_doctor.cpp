// "Enter Requesting Doctor" driven offscreen: the proposed attending doctor, an unknown code, code "0"
// with a typed name, and what the window hands back to its asker after OK or any other close.
#include <QLineEdit>
#include <QPushButton>

#include "requests/details/frmRequestingDoctor.h"
#include "tests/requests/RequestsFixture.h"
#include "tests/support/Keys.h"

namespace {

class RequestingDoctorTest : public RequestsTest {
protected:
    std::optional<requests::RequestingDoctor> Run(std::function<void(frmRequestingDoctor&)> steps)
    {
        Ui().OnModal(QStringLiteral("frmRequestingDoctor"),
                     [steps](QDialog& dialog) { steps(static_cast<frmRequestingDoctor&>(dialog)); });
        return frmRequestingDoctor::Show(attending_);
    }
    // The attending doctor of the asking window's stay.
    void Attending(const QString& code) { attending_ = code; }
    QString attending_;
    QString LastBox() { return Ui().Boxes().isEmpty() ? QString() : Ui().Boxes().last().text; }
};

TEST_F(RequestingDoctorTest, ProposesTheAttendingDoctor)
{
    Attending(QStringLiteral("D001"));
    const auto doctor = Run([](frmRequestingDoctor& w) {
        EXPECT_EQ(w.txtRequestingDoctor[1]->text(), "D001");
        EXPECT_EQ(w.txtRequestingDoctor[0]->text(), "GARCIA, MARIA");
        EXPECT_FALSE(w.txtRequestingDoctor[0]->isEnabled());
        w.cmdOK_Click();
    });
    ASSERT_TRUE(doctor);
    EXPECT_EQ(doctor->code, "D001");
    EXPECT_EQ(doctor->name, "GARCIA, MARIA");
}

// Closed without OK, the window hands back no doctor: the previous save's doctor is not handed on.
TEST_F(RequestingDoctorTest, NoDefaultAndClosedWithoutOKLeavesNoDoctor)
{
    Attending(QStringLiteral("D001"));
    EXPECT_TRUE(Run([](frmRequestingDoctor& w) { w.cmdOK_Click(); }));
    SetSwitch(QStringLiteral("ERNoDefaultRequestingDR"), "1");
    EXPECT_EQ(Run([this](frmRequestingDoctor& w) {
        EXPECT_EQ(w.txtRequestingDoctor[1]->text(), "");
        EXPECT_EQ(w.txtRequestingDoctor[0]->text(), "");
        Ui().Answer(ui::Button::Ok);
        w.cmdOK_Click();
        EXPECT_EQ(LastBox(), "Please provide requesting doctor.");
        EXPECT_EQ(w.result(), QDialog::Rejected);
        w.reject();
    }),
              std::nullopt);
}

TEST_F(RequestingDoctorTest, UnknownCodesAndTheLookUpButton)
{
    Attending(QStringLiteral("D999"));
    Ui().Answer(ui::Button::Ok);  // while the window opens
    const auto doctor = Run([this](frmRequestingDoctor& w) {
        EXPECT_EQ(LastBox(), "Doctor code does not exist.");
        EXPECT_EQ(w.txtRequestingDoctor[0]->text(), "");
        Ui().Answer(ui::Button::Ok);
        w.cmdOK_Click();
        EXPECT_EQ(LastBox(), "Please provide requesting doctor.");

        // A found doctor, then a new code typed over it: Enter clears the old name before the look-up.
        w.txtRequestingDoctor[1]->setText(QStringLiteral("D001"));
        Press(*w.txtRequestingDoctor[1], Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(w.txtRequestingDoctor[0]->text(), "GARCIA, MARIA");
        w.txtRequestingDoctor[1]->setText(QStringLiteral("D998"));
        Ui().Answer(ui::Button::Ok);
        Press(*w.txtRequestingDoctor[1], Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(LastBox(), "Doctor code does not exist.");
        EXPECT_EQ(w.txtRequestingDoctor[0]->text(), "");

        // The look-up button takes the catalogue's own code.
        w.txtRequestingDoctor[1]->setText(QStringLiteral(" d001 "));
        w.cmdReqDoc_Click();
        EXPECT_EQ(w.txtRequestingDoctor[1]->text(), "D001");
        EXPECT_EQ(w.txtRequestingDoctor[0]->text(), "GARCIA, MARIA");
        w.cmdOK_Click();
    });
    EXPECT_EQ(Ui().Boxes().size(), 3);
    ASSERT_TRUE(doctor);
    EXPECT_EQ(doctor->code, "D001");
}

TEST_F(RequestingDoctorTest, CodeZeroWithATypedName)
{
    SetSwitch(QStringLiteral("ERNoDefaultRequestingDR"), "1");
    const auto doctor = Run([this](frmRequestingDoctor& w) {
        Type(*w.txtRequestingDoctor[1], "0");
        Ui().Answer(ui::Button::Ok);
        Press(*w.txtRequestingDoctor[1], Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(LastBox(), "Please provide the name of the requesting doctor.");
        EXPECT_EQ(Ui().Boxes().last().icon, ui::Icon::Warning);
        EXPECT_TRUE(w.txtRequestingDoctor[0]->isEnabled());
        Type(*w.txtRequestingDoctor[0], "dr. jose o'neil ");
        EXPECT_EQ(w.txtRequestingDoctor[0]->text(), "DR. JOSE ONEIL ");
        w.cmdOK_Click();
    });
    ASSERT_TRUE(doctor);
    EXPECT_EQ(doctor->code, "0");
    EXPECT_EQ(doctor->name, "DR. JOSE ONEIL ");  // returned as typed; only the check for spaces alone trims
}

// OK takes code "0" with a name of spaces alone and closes, but no save takes such a doctor: none is
// handed back.
TEST_F(RequestingDoctorTest, ANameOfSpacesAloneIsNoDoctor)
{
    SetSwitch(QStringLiteral("ERNoDefaultRequestingDR"), "1");
    EXPECT_EQ(Run([](frmRequestingDoctor& w) {
        Type(*w.txtRequestingDoctor[1], "0");
        w.txtRequestingDoctor[0]->setText(QStringLiteral("   "));
        w.cmdOK_Click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }),
              std::nullopt);
}

}  // namespace
