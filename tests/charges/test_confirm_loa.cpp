// "Confirm LOA and Approval Numbers" and the approval-number question: what OK writes and logs, an empty
// box, Cancel, and the input box's blank answer.
#include <QLineEdit>

#include "charges/ApprovalNumbers.h"
#include "charges/frmConfirmLOAandApprovalNo.h"
#include "session/core/ProgramState.h"
#include "tests/support/ErTest.h"

namespace {

class ConfirmLoaTest : public ErTest {
protected:
    void SetUp() override
    {
        ErTest::SetUp();
        idNum_ = build::AddOutPatientVisit(Db(), {.AccountNum = QStringLiteral("HMO001"), .LOANum = QStringLiteral("LOA-1")});
        hospNum_ = Db().Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum_}).Text(0);
        session::App().dialogs.ValidatedEmployeeCode = TestUser() + QStringLiteral(" ");
    }
    void Run(std::function<void(frmConfirmLOAandApprovalNo&)> steps)
    {
        Ui().OnModal(QStringLiteral("frmConfirmLOAandApprovalNo"),
                     [steps](QDialog& d) { steps(static_cast<frmConfirmLOAandApprovalNo&>(d)); });
        frmConfirmLOAandApprovalNo::Show(hospNum_, idNum_);
    }
    charges::VisitLoa Stored() { return charges::ReadVisitLoa(hospNum_, idNum_); }

    QString idNum_;
    QString hospNum_;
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

}  // namespace
