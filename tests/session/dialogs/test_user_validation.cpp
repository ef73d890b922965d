// The user validation window and its reason picker.
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QWindow>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "session/dialogs/frmCMRemarks.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "tests/session/dialogs/SignInFixture.h"
#include "session/settings/HospitalSettings.h"
#include "tests/support/DialogKeyForTests.h"

namespace {

using Window = frmTransaction_UserValidation;

class UserValidationTest : public SignInTest {
protected:
    session::DialogResults& Results() { return DialogResultsForTests(); }

    // Shows the window in the mode; the handler acts as the user.
    session::Signer ShowValidation(int postOrCancel, std::function<void(Window&)> user)
    {
        Ui().OnModal(QStringLiteral("frmTransaction_UserValidation"),
                     [user](QDialog& window) { user(static_cast<Window&>(window)); });
        return postOrCancel == 1 ? Window::AskToCancel() : Window::Ask();
    }

    static void SignIn(Window& window, const QString& userId, const QString& accessCode)
    {
        window.txtUserID->setText(userId);
        window.txtAccessCode->setText(accessCode);
        Press(*window.txtAccessCode, Qt::Key_Return);
    }

    void AddRemarks()
    {
        for (const auto& [code, text] : {std::pair{"01", "WRONG ENTRY"}, std::pair{"02", "DOUBLE ENTRY"}})
            InsertRow(QStringLiteral("STATION..tbNurseCMRemarks"),
                      {{QStringLiteral("Category"), 7}, {QStringLiteral("Code"), code}, {QStringLiteral("Remarks"), text}});
        InsertRow(QStringLiteral("STATION..tbNurseCMRemarks"), {{QStringLiteral("Category"), 3},
                                                                {QStringLiteral("Code"), "09"},
                                                                {QStringLiteral("Remarks"), "OTHER LIST"}});
    }
};

TEST_F(UserValidationTest, PostingModeAcceptsAnERUserWithEnterInThePasswordBox)
{
    Results().ValidatedEmployeeName = QStringLiteral("EARLIER, USER");
    const session::Signer result = ShowValidation(0, [](Window& window) {
        EXPECT_TRUE(window.fraRemarks->isHidden());
        EXPECT_TRUE(window.cmdOK->isHidden());
        EXPECT_TRUE(DialogResultsForTests().ValidatedEmployeeName.isEmpty()) << "emptied when the window loads";
        window.txtUserID->setText(QStringLiteral(" n0042 "));
        Press(*window.txtUserID, Qt::Key_Return);  // moves on; checks nothing yet
        EXPECT_TRUE(DialogResultsForTests().ValidatedEmployeeCode.isEmpty());
        window.txtAccessCode->setText(QStringLiteral("maria-code"));
        Press(*window.txtAccessCode, Qt::Key_Return);
    });
    EXPECT_TRUE(result.Signed());
    EXPECT_EQ(result.EmployeeCode, "n0042");
    EXPECT_EQ(Results().ValidatedEmployeeCode, "n0042");
    EXPECT_EQ(Results().ValidatedEmployeeName, "SANTOS, MARIA LOPEZ");
    EXPECT_TRUE(Ui().Boxes().isEmpty());
    EXPECT_EQ(Window::Instance().PostOrCancel, 0) << "the next showing starts in posting mode";
}

// The answer goes back to the window that asked: the signer, the name and the reason of that showing, and
// nobody after an Esc or a refused code, whatever an earlier showing or another window left.
TEST_F(UserValidationTest, AskHandsBackTheAnswerOfItsOwnShowingOnly)
{
    session::SiteSettings().IsAllowEntryOfReasonForCancellation = true;
    auto answer = [&](bool cancel, std::function<void(Window&)> user) {
        Ui().OnModal(QStringLiteral("frmTransaction_UserValidation"), [user](QDialog& window) { user(static_cast<Window&>(window)); });
        return cancel ? Window::AskToCancel() : Window::Ask();
    };
    const session::Signer signer = answer(false, [](Window& window) { SignIn(window, QStringLiteral(" n0042 "), QStringLiteral("maria-code")); });
    EXPECT_EQ(signer.EmployeeCode, "n0042");
    EXPECT_EQ(signer.EmployeeName, "SANTOS, MARIA LOPEZ");
    EXPECT_TRUE(signer.Remarks.isEmpty());

    const session::Signer cancelling = answer(true, [](Window& window) {
        window.txtRemarks->setPlainText(QStringLiteral("WRONG\nPATIENT"));
        window.txtUserID->setText(QStringLiteral("N0042"));
        window.txtAccessCode->setText(QStringLiteral("maria-code"));
        window.cmdOK->click();
    });
    EXPECT_EQ(cancelling.EmployeeCode, "N0042");
    EXPECT_EQ(cancelling.Remarks, "WRONG  PATIENT");  // the line break, CR LF as typed, two blanks

    Ui().Answer(ui::Button::Ok);
    EXPECT_FALSE(answer(false, [](Window& window) { SignIn(window, QStringLiteral("N0042"), QStringLiteral("wrong")); }));
    EXPECT_FALSE(answer(true, [](Window& window) { Press(*window.txtUserID, Qt::Key_Escape); }));
    // The program-wide results a window no longer reads still say what the documents have them say.
    EXPECT_TRUE(Results().ValidatedEmployeeCode.isEmpty());
}

// The window is kept between showings: each one must start as a freshly loaded window would, whatever the
// one before it was left holding (typed boxes, a reason, cancellation mode, an answer).
TEST_F(UserValidationTest, EachShowingStartsEmptyInPostingModeWhateverTheLastOneLeft)
{
    struct Earlier {
        const char* how;
        int mode;
        std::function<void(Window&)> user;
    };
    const Earlier earlier[] = {
        {"accepted with a reason", 1,
         [](Window& window) {
             window.txtRemarks->setPlainText(QStringLiteral("WRONG ENTRY"));
             SignIn(window, QStringLiteral("N0042"), QStringLiteral("maria-code"));
         }},
        {"refused", 0,
         [this](Window& window) {
             Ui().Answer(ui::Button::Ok);  // the refusal's box
             SignIn(window, QStringLiteral("N0042"), QStringLiteral("wrong"));
         }},
        {"left with Esc", 1,
         [this](Window& window) {
             window.txtUserID->setText(QStringLiteral("N0042"));
             window.txtRemarks->setPlainText(QStringLiteral("DOUBLE ENTRY"));
             Ui().Answer(ui::Button::Yes);  // leaving drops the typed reason
             Press(*window.txtUserID, Qt::Key_Escape);
         }},
        {"closed by its handler without an answer", 1,
         [](Window& window) {
             window.txtAccessCode->setText(QStringLiteral("maria-code"));
             window.close();
         }},
    };
    for (const Earlier& e : earlier) {
        SCOPED_TRACE(e.how);
        ShowValidation(e.mode, e.user);

        Window& window = Window::Instance();
        EXPECT_EQ(window.PostOrCancel, 0);
        Ui().OnModal(QStringLiteral("frmTransaction_UserValidation"), [](QDialog& dialog) {
            auto& shown = static_cast<Window&>(dialog);
            EXPECT_TRUE(shown.txtUserID->text().isEmpty());
            EXPECT_TRUE(shown.txtAccessCode->text().isEmpty());
            EXPECT_TRUE(shown.txtRemarks->toPlainText().isEmpty());
            EXPECT_TRUE(shown.fraRemarks->isHidden());
            EXPECT_TRUE(shown.cmdOK->isHidden());
            // Nothing done in it: nobody validated, as with a fresh window.
        });
        Results().ValidatedEmployeeCode = QStringLiteral("EARLIER");
        EXPECT_FALSE(Window::Ask().Signed());
        EXPECT_TRUE(Results().ValidatedEmployeeCode.isEmpty());
    }
}

TEST_F(UserValidationTest, RefusesAWrongCodeAUserOfAnotherDepartmentAndInjectedText)
{
    AddUser(QStringLiteral("LAB01"), QStringLiteral("TAN"), QStringLiteral("ROY"), QString(), QStringLiteral("lab-code"),
            QStringLiteral("21"));
    const std::pair<QString, QString> attempts[] = {
        {QStringLiteral("N0042"), QStringLiteral("wrong")},
        {QStringLiteral("LAB01"), QStringLiteral("lab-code")},
        {QStringLiteral("N0042' OR '1'='1"), QStringLiteral("x")},
        {QStringLiteral("' OR 1=1 --"), QStringLiteral("' OR 1=1 --")},
    };
    for (const auto& [userId, code] : attempts) {
        SCOPED_TRACE(userId.toStdString());
        Results().ValidatedEmployeeName = QStringLiteral("EARLIER, USER");
        Ui().Answer(ui::Button::Ok);
        EXPECT_FALSE(ShowValidation(0, [&](Window& window) { SignIn(window, userId, code); }).Signed());
        EXPECT_TRUE(Results().ValidatedEmployeeCode.isEmpty());
        EXPECT_TRUE(Results().ValidatedEmployeeName.isEmpty());
    }
    ASSERT_EQ(Ui().Boxes().size(), 4);
    for (const ui::BoxRecord& box : Ui().Boxes()) {
        EXPECT_EQ(box.text, "Unauthorized user for this department(ER-Emergency Room)");
        EXPECT_EQ(box.title, "Notification");
        EXPECT_EQ(box.icon, ui::Icon::Information);
    }
}

TEST_F(UserValidationTest, EscInAnyBoxLeavesNobodyValidatedAndApostrophesAreDropped)
{
    Results().ValidatedEmployeeCode = QStringLiteral("EARLIER");
    ShowValidation(1, [this](Window& window) {
        Type(*window.txtUserID, QStringLiteral("N0'042"));
        EXPECT_EQ(window.txtUserID->text(), "N0042");
        Type(*window.txtRemarks, QStringLiteral("PATIENT'S"));
        EXPECT_EQ(window.txtRemarks->toPlainText(), "PATIENTS");
        Ui().Answer(ui::Button::Yes);  // leaving drops the typed reason
        Press(*window.txtRemarks, Qt::Key_Escape);
    });
    EXPECT_TRUE(Results().ValidatedEmployeeCode.isEmpty());

    for (auto box : {&Window::txtUserID, &Window::txtAccessCode}) {
        ShowValidation(0, [box](Window& window) {
            window.txtUserID->setText(QStringLiteral("N0042"));
            window.txtAccessCode->setText(QStringLiteral("maria-code"));
            Press(*(window.*box), Qt::Key_Escape);
        });
        EXPECT_TRUE(Results().ValidatedEmployeeCode.isEmpty());
    }
    ASSERT_EQ(Ui().Boxes().size(), 1) << "only the question about the typed reason";
    EXPECT_EQ(Ui().Boxes().first().text, "Are you sure you want to leave Access Code Entry? The reason you typed will be lost.");
}

// A reason typed for a cancellation is work: Esc and the close box ask before it is lost. No keeps the
// window and the reason, which the cancellation is then signed with; Yes leaves nobody validated. With
// no reason typed they leave at once, as before.
TEST_F(UserValidationTest, EscOrTheCloseBoxWithATypedReasonAsksAndNoKeepsTheReason)
{
    const QString question = QStringLiteral("Are you sure you want to leave Access Code Entry? The reason you typed will be lost.");
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Esc");
        const auto leave = [closeBox](Window& window) {
            if (closeBox) {
                QCloseEvent close;
                QApplication::sendEvent(window.windowHandle(), &close);
                QApplication::processEvents();
            } else {
                Press(*window.txtRemarks, Qt::Key_Escape);
            }
        };
        const qsizetype before = Ui().Boxes().size();
        const session::Signer kept = ShowValidation(1, [&](Window& window) {
            window.show();
            window.txtRemarks->setPlainText(QStringLiteral("WRONG PATIENT"));
            Ui().Answer(ui::Button::No);
            leave(window);
            EXPECT_TRUE(window.isVisible()) << "closed on No";
            EXPECT_EQ(window.txtRemarks->toPlainText(), "WRONG PATIENT");
            window.txtUserID->setText(QStringLiteral("N0042"));
            window.txtAccessCode->setText(QStringLiteral("maria-code"));
            window.cmdOK->click();
        });
        EXPECT_EQ(kept.EmployeeCode, "N0042");
        EXPECT_EQ(kept.Remarks, "WRONG PATIENT");

        Ui().Answer(ui::Button::Yes);
        EXPECT_FALSE(ShowValidation(1, [&](Window& window) {
                         window.show();
                         window.txtUserID->setText(QStringLiteral("N0042"));
                         window.txtRemarks->setPlainText(QStringLiteral("WRONG PATIENT"));
                         leave(window);
                         EXPECT_FALSE(window.isVisible()) << "stayed on Yes";
                     }).Signed());

        EXPECT_FALSE(ShowValidation(1, [&](Window& window) {
                         window.show();
                         window.txtRemarks->setPlainText(QStringLiteral(" \n "));
                         leave(window);
                         EXPECT_FALSE(window.isVisible());
                     }).Signed());
        QStringList asked;
        for (const ui::BoxRecord& box : Ui().Boxes().mid(before))
            asked << box.text;
        EXPECT_EQ(asked, QStringList({question, question})) << "asked for each typed reason, not for a blank one";
        EXPECT_TRUE(Results().ValidatedEmployeeCode.isEmpty());
    }
}

TEST_F(UserValidationTest, CancellationNeedsAReasonOnOneLineWhenTheSiteAsksForIt)
{
    session::SiteSettings().IsAllowEntryOfReasonForCancellation = true;
    struct Case {
        QString typed;
        QString remarks;  // empty: refused
    };
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("\r\n\n  "), QString()},
        {QStringLiteral("  WRONG\r\nPATIENT "), QStringLiteral("WRONG  PATIENT")},
        {QStringLiteral("DOUBLE\nENTRY"), QStringLiteral("DOUBLE  ENTRY")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Results().ValidationRemarks = QStringLiteral("EARLIER REASON");
        if (c.remarks.isEmpty()) {
            Ui().Answer(ui::Button::Ok);
            ShowValidation(1, [&](Window& window) {
                EXPECT_FALSE(window.fraRemarks->isHidden());
                EXPECT_FALSE(window.cmdOK->isHidden());
                window.txtRemarks->setPlainText(c.typed);
                window.txtUserID->setText(QStringLiteral("N0042"));
                window.txtAccessCode->setText(QStringLiteral("maria-code"));
                window.cmdOK->click();
                EXPECT_NE(window.result(), QDialog::Accepted) << "the window stays open";
                EXPECT_TRUE(DialogResultsForTests().ValidatedEmployeeCode.isEmpty());
                // The user closes it instead of giving a reason: nobody is validated.
                window.reject();
            });
            ASSERT_FALSE(Ui().Boxes().isEmpty());
            EXPECT_EQ(Ui().Boxes().last().text, "Please provide reason or remarks.");
            EXPECT_EQ(Ui().Boxes().last().icon, ui::Icon::Critical);
            EXPECT_TRUE(Results().ValidatedEmployeeCode.isEmpty());
            EXPECT_TRUE(Results().ValidationRemarks.isEmpty());
        } else {
            EXPECT_TRUE(ShowValidation(1, [&](Window& window) {
                            window.txtRemarks->setPlainText(c.typed);
                            SignIn(window, QStringLiteral("N0042"), QStringLiteral("maria-code"));
                        }).Signed());
            EXPECT_EQ(Results().ValidatedEmployeeCode, "N0042");
            EXPECT_EQ(Results().ValidationRemarks, c.remarks);
        }
    }
}

// Where no reason is required the box is still shown: what is typed there is kept, and nothing of an
// earlier action's remarks is.
TEST_F(UserValidationTest, CancellationWithoutRequiredReasonKeepsWhatIsTypedAndNoEarlierRemarks)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("WRONG\r\nPATIENT "), QStringLiteral("WRONG  PATIENT")},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        const QString typed = c.first;
        SCOPED_TRACE(typed.toStdString());
        Results().ValidationRemarks = QStringLiteral("Allowed ");
        EXPECT_TRUE(ShowValidation(1, [typed](Window& window) {
                        EXPECT_FALSE(window.fraRemarks->isHidden());
                        window.txtRemarks->setPlainText(typed);
                        SignIn(window, QStringLiteral("N0042"), QStringLiteral("maria-code"));
                    }).Signed());
        EXPECT_EQ(Results().ValidatedEmployeeCode, "N0042");
        EXPECT_EQ(Results().ValidationRemarks, c.second);
    }
    EXPECT_TRUE(Ui().Boxes().isEmpty());

    // Posting mode leaves the remarks as the last window left them.
    Results().ValidationRemarks = QStringLiteral("Allowed ");
    ShowValidation(0, [](Window& window) { SignIn(window, QStringLiteral("N0042"), QStringLiteral("maria-code")); });
    EXPECT_EQ(Results().ValidationRemarks, "Allowed ");
}

TEST_F(UserValidationTest, PickerAddsEachPickedReasonOnce)
{
    AddRemarks();
    auto pick = [&](int row) {
        Ui().OnModal(QStringLiteral("frmCMRemarks"), [row](QDialog& dialog) {
            auto& picker = static_cast<frmCMRemarks&>(dialog);
            ASSERT_TRUE(picker.mshFlexCMRemarks->isEnabled());
            ASSERT_EQ(picker.mshFlexCMRemarks->rowCount(), 2) << "only the list of category 7";
            if (row < 0) {
                picker.imgLegend1->click();
                return;
            }
            picker.mshFlexCMRemarks->setCurrentCell(row, 1);
            Press(*picker.mshFlexCMRemarks, Qt::Key_Return);
        });
    };
    ShowValidation(1, [&](Window& window) {
        pick(0);
        window.cmdRemarks->click();
        EXPECT_EQ(window.txtRemarks->toPlainText(), "WRONG ENTRY");
        pick(0);
        window.cmdRemarks->click();
        EXPECT_EQ(window.txtRemarks->toPlainText(), "WRONG ENTRY") << "the same reason is not added twice";
        pick(1);
        window.cmdRemarks->click();
        EXPECT_EQ(window.txtRemarks->toPlainText(), "WRONG ENTRY, DOUBLE ENTRY");
        pick(-1);
        window.cmdRemarks->click();
        EXPECT_EQ(window.txtRemarks->toPlainText(), "WRONG ENTRY, DOUBLE ENTRY") << "closing the list picks nothing";
        EXPECT_TRUE(DialogResultsForTests().SelectedRemarks.isEmpty());
        window.txtRemarks->setPlainText(QStringLiteral("   "));
        pick(1);
        window.cmdRemarks->click();
        EXPECT_EQ(window.txtRemarks->toPlainText(), "   DOUBLE ENTRY");
        Ui().Answer(ui::Button::Yes);  // leaving drops the typed reason
        Press(*window.txtUserID, Qt::Key_Escape);
    });
}

TEST_F(UserValidationTest, PickerListsTheRemarksTextInItsThirdColumn)
{
    AddRemarks();
    Ui().OnModal(QStringLiteral("frmCMRemarks"), [](QDialog& dialog) {
        auto& picker = static_cast<frmCMRemarks&>(dialog);
        EXPECT_EQ(picker.lblDoctor->text(), "List of CM Remarks");
        EXPECT_EQ(picker.mshFlexCMRemarks->columnCount(), 3);
        EXPECT_TRUE(picker.mshFlexCMRemarks->isColumnHidden(0));
        EXPECT_EQ(picker.mshFlexCMRemarks->item(0, 1)->text(), "01");
        EXPECT_EQ(picker.mshFlexCMRemarks->item(0, 2)->text(), "WRONG ENTRY");
        picker.mshFlexCMRemarks->setCurrentCell(0, 0);
        Q_EMIT picker.mshFlexCMRemarks->cellDoubleClicked(0, 0);
    });
    EXPECT_EQ(frmCMRemarks::Pick(), "WRONG ENTRY");
    EXPECT_EQ(Results().SelectedRemarks, "WRONG ENTRY");
}

TEST_F(UserValidationTest, PickerWithNoRemarksOrAFailingListIsEmptyAndDisabled)
{
    auto expectEmpty = [](QDialog& dialog) {
        auto& picker = static_cast<frmCMRemarks&>(dialog);
        EXPECT_FALSE(picker.mshFlexCMRemarks->isEnabled());
        EXPECT_EQ(picker.mshFlexCMRemarks->rowCount(), 1);
        EXPECT_EQ(picker.mshFlexCMRemarks->item(0, 2), nullptr);
        Q_EMIT picker.mshFlexCMRemarks->cellDoubleClicked(0, 2);
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    };
    Ui().OnModal(QStringLiteral("frmCMRemarks"), expectEmpty);
    EXPECT_TRUE(frmCMRemarks::Pick().isEmpty());
    EXPECT_TRUE(Ui().Boxes().isEmpty());

    Db().Execute(QStringLiteral("DROP TABLE STATION..tbNurseCMRemarks"));
    Ui().Answer(ui::Button::Ok);
    Ui().OnModal(QStringLiteral("frmCMRemarks"), expectEmpty);
    EXPECT_TRUE(frmCMRemarks::Pick().isEmpty());
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes()[0].text.endsWith(QLatin1String("\n\nPlease notify your IT department.")));
    EXPECT_TRUE(Results().SelectedRemarks.isEmpty());
}

TEST_F(UserValidationTest, ServerFailureDuringTheCheckShowsTheErrorBoxAndValidatesNobody)
{
    Db().Execute(QStringLiteral("DROP TABLE PASSWORD..tbPasswordMain"));
    Ui().Answer(ui::Button::Ok);
    ShowValidation(0, [](Window& window) { SignIn(window, QStringLiteral("N0042"), QStringLiteral("maria-code")); });
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes()[0].text.endsWith(QLatin1String("Please notify your IT department.")));
    EXPECT_TRUE(Results().ValidatedEmployeeCode.isEmpty());
}

}  // namespace
