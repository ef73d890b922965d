// The supervisor window: a second sign-in whose own right "29" approves.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "session/dialogs/frmSupervisorAccessCode.h"
#include "session/core/ProgramState.h"
#include "tests/session/dialogs/SignInFixture.h"
#include "tests/support/DialogKeyForTests.h"

namespace {

using SupervisorWindow = frmSupervisorAccessCode;

class SupervisorTest : public SignInTest {
protected:
    session::DialogResults& Results() { return DialogResultsForTests(); }

    // Asks as a window does; the approval it hands back is kept in approval_.
    int ShowSupervisor(std::function<void(SupervisorWindow&)> user)
    {
        Ui().OnModal(QStringLiteral("frmSupervisorAccessCode"),
                     [user](QDialog& window) { user(static_cast<SupervisorWindow&>(window)); });
        approval_ = SupervisorWindow::Ask();
        return approval_.Given() ? QDialog::Accepted : QDialog::Rejected;
    }
    session::Approval approval_;

    static std::function<void(SupervisorWindow&)> SignsIn(const QString& userId, const QString& accessCode)
    {
        return [=](SupervisorWindow& window) {
            window.txtUserID->setText(userId);
            window.txtAccessCode->setText(accessCode);
            Press(*window.txtAccessCode, Qt::Key_Return);
        };
    }
};

TEST_F(SupervisorTest, SupervisorsApprovalReplacesTheReasonWithAllowed)
{
    Results().ValidationRemarks = QStringLiteral("WRONG ENTRY");
    Results().ValidatedEmployeeName = QStringLiteral("SANTOS, MARIA LOPEZ");
    EXPECT_EQ(ShowSupervisor(SignsIn(QStringLiteral(" SUP1 "), QStringLiteral("sup-code"))), QDialog::Accepted);
    EXPECT_EQ(approval_.EmployeeCode, "SUP1");
    EXPECT_EQ(approval_.Remarks, "Allowed ");
    EXPECT_EQ(Results().SupervisorEmployeeCode, "SUP1");
    EXPECT_EQ(Results().ValidationRemarks, "Allowed ");
    EXPECT_EQ(Results().ValidatedEmployeeName, "GARCIA, ROSA CRUZ");
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// The rows that record an approval name the supervisor as the server keeps them.
TEST_F(SupervisorTest, TheApprovalRecordsTheUserIdAsKeptNotAsTyped)
{
    EXPECT_EQ(ShowSupervisor(SignsIn(QStringLiteral(" sup1"), QStringLiteral("sup-code"))), QDialog::Accepted);
    EXPECT_EQ(Results().SupervisorEmployeeCode, "SUP1");
}

TEST_F(SupervisorTest, TheOkButtonActsAsEnterInThePasswordBox)
{
    EXPECT_EQ(ShowSupervisor([](SupervisorWindow& window) {
                  window.txtUserID->setText(QStringLiteral("SUP1"));
                  Press(*window.txtUserID, Qt::Key_Return);
                  EXPECT_TRUE(DialogResultsForTests().SupervisorEmployeeCode.isEmpty());
                  window.txtAccessCode->setText(QStringLiteral("sup-code"));
                  window.cmdOption[0]->click();
              }),
              QDialog::Accepted);
    EXPECT_EQ(Results().SupervisorEmployeeCode, "SUP1");
}

// The right is the signing-in person's own: a session user's right "29" lends nobody an approval.
TEST_F(SupervisorTest, PersonWithoutRight29IsRefusedWhateverTheSessionUserHolds)
{
    GrantRights(TestUser(), QStringLiteral("|29"));
    Results().ValidationRemarks = QStringLiteral("WRONG ENTRY");
    Ui().Answer(ui::Button::Ok);
    EXPECT_EQ(ShowSupervisor(SignsIn(QStringLiteral("N0042"), QStringLiteral("maria-code"))), QDialog::Rejected);
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].text, "Sorry, you don't have supervisory rights.");
    EXPECT_EQ(Ui().Boxes()[0].title, "Notification");
    EXPECT_EQ(Ui().Boxes()[0].icon, ui::Icon::Information);
    EXPECT_TRUE(Results().SupervisorEmployeeCode.isEmpty());
    EXPECT_TRUE(Results().ValidationRemarks.isEmpty()) << "not \"Allowed \"";

    // And a supervisor approves on the workstation of a session user who lacks it.
    Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseUserRights WHERE EmployeeID = ?"), {TestUser()});
    ShowSupervisor(SignsIn(QStringLiteral("SUP1"), QStringLiteral("sup-code")));
    EXPECT_EQ(Results().SupervisorEmployeeCode, "SUP1");
}

TEST_F(SupervisorTest, WrongCodeIsRefusedAsAnUnauthorizedUser)
{
    Ui().Answer(ui::Button::Ok);
    ShowSupervisor(SignsIn(QStringLiteral("SUP1"), QStringLiteral("wrong")));
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].text, "Unauthorized user for this department(ER-Emergency Room)");
    EXPECT_TRUE(Results().SupervisorEmployeeCode.isEmpty());
    EXPECT_TRUE(Results().ValidatedEmployeeName.isEmpty());
}

TEST_F(SupervisorTest, CloseAndEscLeaveNoApproval)
{
    const std::function<void(SupervisorWindow&)> ways[] = {
        [](SupervisorWindow& window) { window.cmdOption[1]->click(); },
        [](SupervisorWindow& window) { Press(*window.txtUserID, Qt::Key_Escape); },
        [](SupervisorWindow& window) {
            window.txtUserID->setText(QStringLiteral("SUP1"));
            window.txtAccessCode->setText(QStringLiteral("sup-code"));
            Press(*window.txtAccessCode, Qt::Key_Escape);
        },
    };
    for (const auto& way : ways) {
        Results().SupervisorEmployeeCode = QStringLiteral("SUP1");
        Results().ValidationRemarks = QStringLiteral("Allowed ");
        EXPECT_EQ(ShowSupervisor(way), QDialog::Rejected);
        EXPECT_TRUE(Results().SupervisorEmployeeCode.isEmpty());
        EXPECT_TRUE(Results().ValidationRemarks.isEmpty());
    }
}

TEST_F(SupervisorTest, CallersHeadingHoldsForOneShowing)
{
    SupervisorWindow::Instance().lblHeading[1]->setText(QStringLiteral("Please sign-in to revoke discharge record."));
    ShowSupervisor([](SupervisorWindow& window) {
        EXPECT_EQ(window.lblHeading[1]->text(), "Please sign-in to revoke discharge record.");
        window.cmdOption[1]->click();
    });
    ShowSupervisor([](SupervisorWindow& window) {
        EXPECT_EQ(window.lblHeading[1]->text(), "Please sign in to validate user");
        window.cmdOption[1]->click();
    });
}

}  // namespace
