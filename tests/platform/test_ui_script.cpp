// The scripted user: message boxes and modal windows answered without blocking.
#include <gtest/gtest-spi.h>

#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/ErTest.h"

namespace {

using UiScriptTest = ErTest;

TEST_F(UiScriptTest, ScriptedBoxesAreAnsweredInOrderAndRecorded)
{
    Ui().Answer(ui::Button::Yes);
    Ui().Answer(ui::Button::Cancel);
    EXPECT_EQ(ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), QStringLiteral("Save this?")),
              ui::Button::Yes);
    EXPECT_EQ(ui::MsgBox(ui::Icon::Warning, ui::Buttons::YesNoCancel, QStringLiteral("Warning"), QStringLiteral("Exit?")),
              ui::Button::Cancel);
    ASSERT_EQ(Ui().Boxes().size(), 2);
    EXPECT_EQ(Ui().Boxes()[0].title, "Confirmation");
    EXPECT_EQ(Ui().Boxes()[0].text, "Save this?");
    EXPECT_EQ(Ui().Boxes()[1].icon, ui::Icon::Warning);
}

class ProbeWindow : public QDialog {
public:
    ProbeWindow()
    {
        setObjectName(QStringLiteral("frmProbe"));
        setWindowTitle(QStringLiteral("Probe"));
        txtName = new QLineEdit(this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(txtName);
    }
    QLineEdit* txtName;
};

TEST_F(UiScriptTest, ScriptedModalWindowIsDrivenByItsHandler)
{
    Ui().OnModal(QStringLiteral("frmProbe"), [](QDialog& window) {
        static_cast<ProbeWindow&>(window).txtName->setText(QStringLiteral("DELA CRUZ"));
        window.accept();
    });
    ProbeWindow window;
    EXPECT_EQ(ui::RunModal(window), QDialog::Accepted);
    EXPECT_EQ(window.txtName->text(), "DELA CRUZ");
    EXPECT_EQ(Ui().ModalsRun(), QStringList{QStringLiteral("frmProbe")});
}

TEST_F(UiScriptTest, UnscriptedBoxFailsTheTestWithItsTitleAndText)
{
    EXPECT_NONFATAL_FAILURE(ui::MsgBox(ui::Icon::Critical, ui::Buttons::YesNo, QStringLiteral("Notification"),
                                       QStringLiteral("Patient has unpaid bills.")),
                            "\"Notification\": Patient has unpaid bills.");
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].answer, ui::Button::No);
}

TEST_F(UiScriptTest, UnscriptedModalWindowFailsTheTestAndIsRefused)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ProbeWindow window;
            EXPECT_EQ(ui::RunModal(window), QDialog::Rejected);
        },
        "Unscripted modal window frmProbe \"Probe\"");
}

}  // namespace
