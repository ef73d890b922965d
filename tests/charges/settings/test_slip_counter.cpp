#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "charges/settings/frmChargeSlipVerification.h"
#include "platform/server/EmbeddedServer.h"
#include "platform/ui/HoverPictures.h"
#include "session/core/ProgramState.h"
#include "session/shared/database/ChargeSlipNumbers.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ErTest.h"
#include "tests/support/Keys.h"

namespace {

// The charge-slip counter at 1500, set through "Charge Slip Sequence Number".
class SlipCounterTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        InsertRow("PATIENT_DATA..tbERChargeSlip", {{"ChargeSlip", 1500}, {"AssessNum", 77}});
    }
    void UseSlip(const QString& slip) { InsertRow("BILLING..tbBillDailyBill", {{"IDNum", "2600001"}, {"RefNum", slip}}); }
    qint64 Counter() { return qint64(Db().Open("SELECT ChargeSlip FROM PATIENT_DATA..tbERChargeSlip").Number(0)); }
    // Opens the window and lets `steps` work in it; answers whether it closed by Save.
    bool RunWindow(const std::function<void(frmChargeSlipVerification&)>& steps)
    {
        bool saved = false;
        Ui().OnModal("frmChargeSlipVerification", [&](QDialog& dialog) {
            steps(static_cast<frmChargeSlipVerification&>(dialog));
            saved = dialog.result() == QDialog::Accepted;
        });
        frmChargeSlipVerification::Show();
        return saved;
    }
};

TEST_F(SlipCounterTest, SaveSetsTheFirstFreeNumberFromTheOneTyped)
{
    const struct {
        const char* typed;
        QStringList used;
        qint64 counter;
    } cases[] = {{"1500", {"C1500T", "C1501T"}, 1502}, {"1500", {}, 1500}, {"900", {}, 900},
                 {"0900", {"C0900T"}, 901},            {"", {}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Db().Execute("DELETE FROM BILLING..tbBillDailyBill");
        Db().Execute("UPDATE PATIENT_DATA..tbERChargeSlip SET ChargeSlip = 1500");
        for (const QString& slip : c.used)
            UseSlip(slip);
        Ui().Answer(ui::Button::Ok);
        const bool saved = RunWindow([&](frmChargeSlipVerification& window) {
            EXPECT_EQ(window.txtChargeSlip->text(), "1500") << "the window shows the counter";
            window.txtChargeSlip->setText(c.typed);
            window.lblExit_Click(1);
        });
        EXPECT_TRUE(saved);
        EXPECT_EQ(Counter(), c.counter);
        EXPECT_EQ(BoxTexts().last(), QStringLiteral("Available Charge Slip Number : %1").arg(c.counter));
        EXPECT_EQ(Db().Open("SELECT AssessNum FROM PATIENT_DATA..tbERChargeSlip").Number(0), 77) << "only ChargeSlip is set";
    }
}

// Enter saves and keeps the window open; a letter is dropped and saves nothing; "Close" writes nothing.
TEST_F(SlipCounterTest, OnlyEnterAndSaveWriteTheCounter)
{
    UseSlip("C1500T");
    Ui().Answer(ui::Button::Ok);
    const bool saved = RunWindow([&](frmChargeSlipVerification& window) {
        Press(*window.txtChargeSlip, Qt::Key_A, "a");
        Press(*window.txtChargeSlip, Qt::Key_Apostrophe, "'");
        EXPECT_EQ(window.txtChargeSlip->text(), "1500");
        EXPECT_EQ(Counter(), 1500);
        EXPECT_TRUE(Ui().Boxes().isEmpty()) << "a stray key saves nothing";
        Press(*window.txtChargeSlip, Qt::Key_Return);
        EXPECT_EQ(window.txtChargeSlip->text(), "1501");
        EXPECT_EQ(Counter(), 1501);
        EXPECT_NE(window.result(), QDialog::Accepted) << "Enter keeps the window open";
        window.txtChargeSlip->setText("2000");
        window.lblExit_Click(0);
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(Counter(), 1501);
    EXPECT_EQ(BoxTexts(), QStringList{"Available Charge Slip Number : 1501"});
}

// Without the counter row the save stops with a message and writes nothing (no row is made up).
TEST_F(SlipCounterTest, MissingCounterRowStopsWithAMessage)
{
    Db().Execute("DELETE FROM PATIENT_DATA..tbERChargeSlip");
    UseSlip("C1500T");
    Ui().Answer(ui::Button::Ok);
    const bool saved = RunWindow([&](frmChargeSlipVerification& window) {
        window.txtChargeSlip->setText("1500");
        window.lblExit_Click(1);
    });
    EXPECT_FALSE(saved);
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(BoxTexts().first().contains("tbERChargeSlip"));
    EXPECT_EQ(CountRows("PATIENT_DATA..tbERChargeSlip"), 0);
}

// "Charge Slip Setting" opens the window only for a validated user with the right to the build file.
TEST_F(SlipCounterTest, MenuCommandNeedsTheValidatedUsersRight)
{
    const struct {
        bool signIn;
        const char* rights;
        bool opens;
    } cases[] = {{true, "|26", true}, {true, "|22", false}, {false, "|26", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + (c.signIn ? " signed in" : " left"));
        Db().Execute("DELETE FROM STATION..tbNurseUserRights");
        GrantRights(TestUser(), c.rights);
        ScriptValidation(c.signIn);
        bool opened = false;
        if (c.opens)
            Ui().OnModal("frmChargeSlipVerification", [&](QDialog& dialog) {
                opened = true;
                dialog.reject();
            });
        else
            Ui().Answer(ui::Button::Ok);
        frmChargeSlipVerification::mnuChargeSlip_Click();
        EXPECT_EQ(opened, c.opens);
        if (!c.opens) {
            EXPECT_EQ(BoxTexts().last(), "Sorry, you don't have access right for Charge Slip Setting.");
        }
    }
}

// (file, count): draws count Post Charges numbers, one line each.
int DrawChargeSlips(const QStringList& args)
{
    auto conn = server::Open(args.value(0), false);
    Say("started");
    for (int i = 0; i < args.value(1).toInt(); ++i)
        Say(modGlobals::DrawSlipNumber(*conn, modGlobals::SlipCaller::PostCharges, {}, "2600001B", "WS2"));
    return 0;
}
const ChildRoutineRegistration kDrawChargeSlips("draw-charge-slips", DrawChargeSlips);

// The counter is set while another station draws: every number drawn is distinct, and the counter ends
// exactly past the numbers drawn after it was set.
TEST_F(SlipCounterTest, CounterSetWhileAnotherStationDraws)
{
    UseSlip("C3000T");
    const int count = 40;
    auto child = StartChild("draw-charge-slips", {HospitalPath(), QString::number(count)});
    child->waitForReadyRead(30000);
    const qint64 set = modGlobals::SetNextFreeChargeSlip(Db(), "3000");
    EXPECT_EQ(set, 3001);
    QStringList drawn = FinishChild(*child).filter(QRegularExpression("^C\\d+T$"));
    ASSERT_EQ(drawn.size(), count);
    int afterSet = 0;
    for (const QString& number : drawn)
        afterSet += number.mid(1, number.size() - 2).toLongLong() >= 3001 ? 1 : 0;
    drawn.removeDuplicates();
    EXPECT_EQ(drawn.size(), count);
    EXPECT_EQ(Counter(), 3001 + afterSet);
}

// The pointer over "Save" or "Close" lights that button's picture (image 5) and leaves the other plain
// (image 4); anywhere else in the window both are plain.
TEST_F(SlipCounterTest, ThePictureOfTheButtonUnderThePointerLightsUp)
{
    RunWindow([](frmChargeSlipVerification& window) {
        const auto shown = [&] { return std::pair{window.ImageList1->Shown(0), window.ImageList1->Shown(1)}; };
        EXPECT_EQ(shown(), std::pair(4, 4));
        const auto send = [](QWidget* widget, QEvent::Type type) {
            QEvent event(type);
            QCoreApplication::sendEvent(widget, &event);
        };
        send(window.lblExit[1], QEvent::Enter);
        EXPECT_EQ(shown(), std::pair(4, 5)) << "over Save";
        EXPECT_EQ(window.imgOption[1]->pixmap().toImage(), ui::HoverPictures::Image(5).toImage());
        send(window.lblExit[1], QEvent::Leave);
        send(window.lblExit[0], QEvent::Enter);
        EXPECT_EQ(shown(), std::pair(5, 4)) << "over Close";
        send(&window, QEvent::Enter);
        EXPECT_EQ(shown(), std::pair(4, 4)) << "over the window";
        EXPECT_EQ(window.imgOption[0]->pixmap().toImage(), ui::HoverPictures::Image(4).toImage());
        window.reject();
    });
}

}  // namespace
