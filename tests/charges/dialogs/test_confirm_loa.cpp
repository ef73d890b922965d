// "Confirm LOA and Approval Numbers" and the approval-number question: what OK writes and logs, an empty
// box, Cancel, and the input box's blank answer.
#include <QLineEdit>

#include "charges/posting/ApprovalNumbers.h"
#include "charges/dialogs/ApprovalStep.h"
#include "charges/dialogs/frmConfirmLOAandApprovalNo.h"
#include "session/core/DamagedText.h"
#include "session/core/ProgramState.h"
#include "tests/support/FailingStatements.h"
#include "tests/support/ErTest.h"
#include "tests/support/DialogKeyForTests.h"

namespace {

class ConfirmLoaTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        idNum_ = build::AddOutPatientVisit(Db(), {.AccountNum = QStringLiteral("HMO001"), .LOANum = QStringLiteral("LOA-1")});
        hospNum_ = Db().Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum_}).Text(0);
        // Another window's sign-in left its user where the dialogs' results are kept: not the signer of this save.
        DialogResultsForTests().ValidatedEmployeeCode = QStringLiteral("OTHERNURSE");
        signer_.EmployeeCode = TestUser();
    }
    void Run(std::function<void(frmConfirmLOAandApprovalNo&)> steps)
    {
        Ui().OnModal(QStringLiteral("frmConfirmLOAandApprovalNo"),
                     [steps](QDialog& d) { steps(static_cast<frmConfirmLOAandApprovalNo&>(d)); });
        frmConfirmLOAandApprovalNo::Show(hospNum_, idNum_, signer_);
    }
    charges::VisitLoa Stored() { return charges::ReadVisitLoa(hospNum_, idNum_); }

    QString idNum_;
    QString hospNum_;
    session::Signer signer_;
};

TEST_F(ConfirmLoaTest, OkWithBothNumbersWritesAndLogsThem)
{
    Run([](frmConfirmLOAandApprovalNo& w) {
        EXPECT_EQ(w.txtLOANum->text(), "LOA-1");
        EXPECT_EQ(w.txtHMOApprovalNum->text(), "");
        w.txtHMOApprovalNum->setText(QStringLiteral("AP-'7"));
        w.cmdOK_Click();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    });
    EXPECT_EQ(Stored().HMOApprovalNum, "AP-'7");
    EXPECT_EQ(Stored().LOANum, "LOA-1");
    db::Recordset log = StationLog();
    QStringList lines;
    for (; !log.Eof(); log.MoveNext()) {
        lines << log.Text(QStringLiteral("Remarks"));
        EXPECT_EQ(log.Text(QStringLiteral("UserID")), TestUser());
    }
    EXPECT_EQ(lines, (QStringList{"Update HMO ApprovalNum:AP-'7", "Update HMO LOA Num:LOA-1"}));
}

TEST_F(ConfirmLoaTest, AnEmptyBoxKeepsTheWindowOpenAndCancelWritesNothing)
{
    Run([this](frmConfirmLOAandApprovalNo& w) {
        Ui().Answer(ui::Button::Ok);
        w.cmdOK_Click();
        EXPECT_EQ(Ui().Boxes().last().text, "Please complete HMO LOA and Approval number.");
        EXPECT_EQ(Ui().Boxes().last().title, "Information");
        EXPECT_EQ(w.result(), QDialog::Rejected);
        w.txtHMOApprovalNum->setText(QStringLiteral("AP-9"));
        w.cmdCancel_Click();
    });
    EXPECT_EQ(Stored().HMOApprovalNum, "");
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbStationLogs")), 0);
}

// A number holding a damaged character (half of a pasted emoji) is named with its box before anything is
// written, and the window keeps what was typed; the server's own words never reach the nurse.
TEST_F(ConfirmLoaTest, ANumberTheServerCannotKeepIsNamedAndNothingIsWritten)
{
    const QString damaged = QStringLiteral("AP-7") + QChar(0xD83D);
    const struct {
        const char* box;
        QString caption;
    } cases[] = {{"txtHMOApprovalNum", QStringLiteral("the aprroval no.")}, {"txtLOANum", QStringLiteral("the loa no.")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        Run([&](frmConfirmLOAandApprovalNo& w) {
            w.txtHMOApprovalNum->setText(QStringLiteral("AP-7"));
            auto* box = w.findChild<QLineEdit*>(QLatin1String(c.box));
            box->setText(damaged);
            Ui().Answer(ui::Button::Ok);
            w.cmdOK_Click();
            EXPECT_EQ(Ui().Boxes().last().text.toStdString(), session::DamagedTextRefusal({{c.caption, damaged}}).toStdString());
            EXPECT_EQ(w.result(), QDialog::Rejected);
            EXPECT_EQ(box->text(), damaged);
            w.cmdCancel_Click();
        });
        EXPECT_EQ(Stored().HMOApprovalNum, "");
        EXPECT_EQ(Stored().LOANum, "LOA-1");
        EXPECT_EQ(CountRows(QStringLiteral("STATION..tbStationLogs")), 0);
    }
}

TEST_F(ConfirmLoaTest, TheApprovalQuestionOffersTheStoredNumberAndRefusesABlankAnswer)
{
    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET HMOApprovalNum = 'AP-1' WHERE IDNum = ?"), {idNum_});
    EXPECT_EQ(charges::GetApprovalNumber(idNum_), "AP-1");
    QString number;
    Ui().OnModal(QStringLiteral("InputBox"), [](QDialog& box) {
        EXPECT_EQ(box.windowTitle(), "Approval Number");
        auto* text = box.findChild<QLineEdit*>(QStringLiteral("txtInput"));
        EXPECT_EQ(text->text(), "AP-1");
        text->setText(QStringLiteral("  "));
        box.accept();
    });
    Ui().Answer(ui::Button::Ok);
    EXPECT_FALSE(charges::AskApprovalNumber(idNum_, number));
    EXPECT_EQ(Ui().Boxes().last().text, "Please enter 'Approval Number' and click ok for verification.");

    Ui().OnModal(QStringLiteral("InputBox"), [](QDialog& box) {
        box.findChild<QLineEdit*>(QStringLiteral("txtInput"))->setText(QStringLiteral("AP-2"));
        box.accept();
    });
    EXPECT_TRUE(charges::AskApprovalNumber(idNum_, number));
    EXPECT_EQ(number, "AP-2");
}

// The one LOA step of both saves: whether it asks at all, which way, and whether the save goes on.
TEST_F(ConfirmLoaTest, OneStepForBothSavesBySwitchAndVisit)
{
    using charges::LoaStep;
    const QString personal = build::AddOutPatientVisit(Db(), {});
    const struct {
        const char* what;
        const char *showApprovalNo, *checkLoa;
        bool personalVisit;
        const char* window;  // what the window is given: "" not shown, "cancel", or the approval number typed
        const char* prompt;  // the approval question's answer: "" not asked, " " blank
        LoaStep step;
    } cases[] = {
        {"switch off", "0", "1", false, "", "", LoaStep::NotAsked},
        {"personal account needs no numbers", "1", "1", true, "", "", LoaStep::Confirmed},
        {"window completes the numbers", "1", "1", false, "AP-3", "", LoaStep::Confirmed},
        {"window cancelled", "1", "1", false, "cancel", "", LoaStep::Stopped},
        {"approval asked", "1", "0", false, "", "AP-4", LoaStep::ApprovalEntered},
        {"approval left blank", "1", "0", false, "", " ", LoaStep::Stopped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET HMOApprovalNum = NULL WHERE IDNum = ?"), {idNum_});
        SetSwitch(QStringLiteral("ShowApprovalNo"), QLatin1String(c.showApprovalNo));
        SetSwitch(QStringLiteral("ERCheckLOAandApprovalNumber"), QLatin1String(c.checkLoa));
        const QString visit = c.personalVisit ? personal : idNum_;
        const QString hospNum =
            Db().Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {visit}).Text(0);
        bool windowShown = false;
        if (QString::fromLatin1(c.window).size() > 0)
            Ui().OnModal(QStringLiteral("frmConfirmLOAandApprovalNo"), [&](QDialog& d) {
                windowShown = true;
                auto& w = static_cast<frmConfirmLOAandApprovalNo&>(d);
                if (QLatin1String(c.window) == QLatin1String("cancel"))
                    return w.cmdCancel_Click();
                w.txtHMOApprovalNum->setText(QLatin1String(c.window));
                w.cmdOK_Click();
            });
        if (QString::fromLatin1(c.prompt).size() > 0) {
            Ui().OnModal(QStringLiteral("InputBox"), [&](QDialog& box) {
                box.findChild<QLineEdit*>(QStringLiteral("txtInput"))->setText(QLatin1String(c.prompt));
                box.accept();
            });
            if (QLatin1String(c.prompt) == QLatin1String(" "))
                Ui().Answer(ui::Button::Ok);
        }
        QString number;
        EXPECT_EQ(charges::ERCheckLOAandApproval(hospNum, visit, signer_, number), c.step);
        EXPECT_EQ(windowShown, QString::fromLatin1(c.window).size() > 0);
        if (c.step == LoaStep::ApprovalEntered) {
            EXPECT_EQ(number, QLatin1String(c.prompt));
        }
    }
}

// The numbers and their log lines stand or fall together: a log that cannot be written stores no number.
TEST_F(ConfirmLoaTest, NumbersAreNotStoredWithoutTheirLogLines)
{
    {
        FailingStatements failing(Db(), QStringLiteral("tbStationLogs"), FailingStatements::Transactions::Pass);
        EXPECT_THROW(charges::SaveVisitLoa(hospNum_, idNum_, {QStringLiteral("LOA-2"), QStringLiteral("AP-2")}, TestUser()),
                     db::DbError);
        db::Transaction transaction(session::Db());
        EXPECT_THROW(charges::WriteApprovalNumber(session::Db(), idNum_, QStringLiteral("AP-5"), TestUser()), db::DbError);
    }
    EXPECT_EQ(Stored().LOANum, "LOA-1");
    EXPECT_EQ(Stored().HMOApprovalNum, "");
    charges::WriteApprovalNumber(Db(), idNum_, QStringLiteral(" AP-'6"), TestUser());
    EXPECT_EQ(Stored().HMOApprovalNum, " AP-'6") << "stored as typed";
    EXPECT_EQ(StationLog().Text(QStringLiteral("Remarks")), "Update HMO ApprovalNum: AP-'6");
}

}  // namespace
