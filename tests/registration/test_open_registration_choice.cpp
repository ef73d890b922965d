// The choice over an open registration: the three ways on, the rights to edit and to revoke, and the
// preconditions of a revocation, each refusing with its own message and in its order.
#include <QApplication>
#include <QPushButton>

#include "registration/RegistrationGlobals.h"
#include "tests/registration/EditFixture.h"
#include "tests/support/Builders.h"

namespace {

class ChoiceTest : public EditRegistrationTest {
protected:
    void SetUp() override
    {
        EditRegistrationTest::SetUp();
        AddOpenVisit();
    }
    // Shows the dialog; the clerk presses the buttons in order (empty: closes it without one).
    QString Ask(const QStringList& presses, bool* revokeEnabledAfter = nullptr)
    {
        Ui().OnModal(QStringLiteral("frmMessage"), [=](QDialog& dialog) {
            for (const QString& button : presses) {
                if (!dialog.isVisible() && dialog.result() == QDialog::Accepted)
                    break;
                dialog.findChild<QPushButton*>(button)->click();
            }
            if (revokeEnabledAfter)
                *revokeEnabledAfter = dialog.findChild<QPushButton*>(QStringLiteral("cmdRevoke"))->isEnabled();
        });
        return frmMessage::Ask(hospNum, idNum);
    }
};

TEST_F(ChoiceTest, TheThreeChoicesAndTheTwoRights)
{
    EXPECT_EQ(Ask({"cmdEdit"}), QStringLiteral("E"));
    EXPECT_EQ(Ask({"cmdCancel"}), QStringLiteral("C"));
    EXPECT_EQ(Ask({"cmdRevoke"}), QStringLiteral("R"));
    EXPECT_TRUE(Ui().Boxes().isEmpty());

    // Closed without a button after an earlier Edit: an Exit, never an edit without the right.
    EXPECT_EQ(Ask({"cmdEdit"}), QStringLiteral("E"));
    EXPECT_EQ(Ask({}), QStringLiteral("C"));

    // Without rights 39 and 40 only Exit leads out; a refused right leaves Revoke enabled.
    Db().Execute(QStringLiteral("UPDATE STATION..tbNurseUserRights SET EmployeeRights = '|14' WHERE EmployeeID = ?"), {TestUser()});
    AnswerOk(3);
    bool revokeEnabled = false;
    EXPECT_EQ(Ask({"cmdEdit", "cmdRevoke", "cmdRevoke", "cmdCancel"}, &revokeEnabled), QStringLiteral("C"));
    EXPECT_TRUE(revokeEnabled);
    EXPECT_EQ(BoxTexts(), (QStringList{"You don' have the RIGHTS to EDIT PATIENT RECORD.",
                                       "You don' have the RIGHTS to REVOKE PATIENT REGISTATION.",
                                       "You don' have the RIGHTS to REVOKE PATIENT REGISTATION."}));
    EXPECT_EQ(Ui().Boxes()[0].title, QApplication::applicationName());
}

TEST_F(ChoiceTest, RevokeIsHiddenWhenTheHospitalDisablesIt)
{
    SetSwitch(QStringLiteral("ERDisableRevokeAdm"), QStringLiteral("1"));
    frmMessage dialog;
    EXPECT_TRUE(dialog.cmdRevoke->isHidden());
    EXPECT_FALSE(dialog.cmdEdit->isHidden());
}

TEST_F(ChoiceTest, EachRevocationPreconditionRefusesInItsOrder)
{
    const auto charge = [&](double amount) {
        build::InsertRow(Db(), "BILLING..tbBillOPDailyOut",
                         {{"IDNum", idNum}, {"RefNum", "C1T"}, {"RevenueID", "ER"}, {"ItemID", "5914"}, {"Amount", amount}});
    };
    const auto request = [&] {
        build::InsertRow(Db(), "STATION..tbNurseCommunicationFile", {{"IDNum", idNum}, {"HospNum", hospNum}, {"RevenueID", "LB"}});
    };
    const auto assessment = [&] { build::InsertRow(Db(), "BILLING..tbCashAssessment", {{"IDNum", idNum}, {"HospNum", hospNum}}); };
    const auto operation = [&](const QVariant& status) {
        build::InsertRow(Db(), "SCHEDULE..tbORScheduleRequest", {{"IDNum", idNum}, {"HospNum", hospNum}, {"Status", status}});
    };
    const auto discharge = [&] {
        Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = GETDATE() WHERE IDNum = ?"), {idNum});
    };
    const QString charges = QStringLiteral("Unable to revoke registration. ER charges were already posted.");
    const QString discharged = QStringLiteral("Unable to revoke registration. Patient is already discharged.");
    const QString pending = QStringLiteral("Unable to revoke registration due to pending requests. \n\n"
                                           "Please verify or cancel those requests.");
    const QString assessed = QStringLiteral("There are cash assessments entered for this patient.\n\n"
                                            "Please cancel them first before revoking the registration record. ");
    const QString scheduled = QStringLiteral("Unable to revoke registration due to an OR schedule request. \n\n"
                                             "Please verify or revoke the request in the List of OR Schedule Requests.");
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString refusal;  // empty: the revocation is allowed
    };
    const QList<Case> cases = {
        {"nothing stands in the way", [] {}, {}},
        {"a charge line of zero is no balance", [&] { charge(0); }, {}},
        {"charges and pending requests: the charges only", [&] { charge(250); request(); }, charges},
        {"discharged", [&] { discharge(); }, discharged},
        {"a pending request", [&] { request(); }, pending},
        {"an open cash assessment", [&] { assessment(); }, assessed},
        {"an OR schedule request waiting for the operating room", [&] { operation(QVariant()); }, scheduled},
        {"OR schedule requests confirmed or revoked", [&] { operation("Confirmed"); operation("Revoked"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* table : {"BILLING..tbBillOPDailyOut", "STATION..tbNurseCommunicationFile", "BILLING..tbCashAssessment",
                                  "SCHEDULE..tbORScheduleRequest"})
            Db().Execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = NULL"));
        c.arrange();
        const qsizetype before = Ui().Boxes().size();
        bool revokeEnabled = true;
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(Ask({"cmdRevoke"}), QStringLiteral("R"));
            EXPECT_EQ(Ui().Boxes().size(), before);
            continue;
        }
        // Refused: the message, Revoke disabled for this showing, Edit still there.
        AnswerOk();
        EXPECT_EQ(Ask({"cmdRevoke", "cmdEdit"}, &revokeEnabled), QStringLiteral("E"));
        ASSERT_EQ(Ui().Boxes().size(), before + 1);
        EXPECT_EQ(Ui().Boxes().last().text, c.refusal);
        EXPECT_FALSE(revokeEnabled);
    }
}

}  // namespace
