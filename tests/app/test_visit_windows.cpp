// The windows a visit is worked in, as the running program opens them from the Patient List and the chart,
// and what becomes of them when the registration of that visit is revoked: each of them closes without a
// question, while a window showing no part of that visit stays open.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "assessment/cash/frmCashAssessment.h"
#include "charges/window/frmCharge.h"
#include "chart/window/frmFinal.h"
#include "components/personfinder/PersonFinder.h"
#include "patients/list/frmSearch.h"
#include "receivables/update/frmRecievable.h"
#include "registration/window/frmRegister.h"
#include "tests/app/WiredProgram.h"
#include "tests/patients/PatientListFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace {

class VisitWindowsTest : public wiring_test::WiredAreaTest {
protected:
    void SetUp() override
    {
        WiredAreaTest::SetUp();
        // The fixture's stand-in patient component only records its connection; the windows read the
        // visit through it, so it gets the test's hospital.
        QString server;
        ASSERT_TRUE(session::App().components.PatientSearch(PickKeyForTests())->PersonFinder::clsPatientSearch::InitConnection(&Db(), server));
        // The station lets a charged visit be assessed in cash too, so that both windows open on one visit.
        Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbHospitalInfo SET isAllowERCashIfPostCharge = 1"));
        visit_ = build::AddErVisit(Db(), {.visit = {.AdmDate = FixedNow().addSecs(-1800)}, .PatientClassification = "P"});
        Window().showMaximized();
        Window().Click(QStringLiteral("mnuPatientList"));
        Settle();
    }
    frmSearch& List() { return frmSearch::Instance(PickKeyForTests()); }
    QStringList LeaveQuestions() const
    {
        QStringList asked;
        for (const QString& text : BoxTexts())
            if (text.startsWith(QStringLiteral("Are you sure you want to leave")))
                asked << text;
        return asked;
    }

    QString visit_;
};

// The chart, Post Charges and the cash assessment of the visit close, in that order, without asking; the
// Patient List is read again; Receivable Update, which shows none of the visit, stays open.
TEST_F(VisitWindowsTest, ARevokedRegistrationClosesItsVisitsWindowsWithoutAQuestion)
{
    grid_input::DoubleClick(*List().mshflexList, grid_input::PickVisit(visit_));
    Settle();
    ASSERT_TRUE(chart::frmFinal::Loaded());
    chart::frmFinal& chart = chart::frmFinal::Instance();
    ASSERT_EQ(chart.txtID->text(), visit_);
    chart.cmdNextPatient_Click(5);
    Settle();
    chart.cmdNextPatient_Click(7);
    Settle();
    ASSERT_TRUE(charges::frmCharge::Loaded());
    ASSERT_TRUE(assessment::frmCashAssessment::Loaded());
    Window().Click(QStringLiteral("mnuRecvbles"));
    Settle();
    ASSERT_TRUE(receivables::frmRecievable::Loaded());

    // The clerk picks the row again and revokes its registration from the registration window.
    grid_input::PickVisit(visit_);
    Ui().OnModal(QStringLiteral("frmMessage"), [](QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("cmdRevoke"))->click(); });
    ScriptValidation(true);
    Ui().Answer(ui::Button::Yes);
    Ui().Answer(ui::Button::Ok);
    Window().Click(QStringLiteral("mnuEdit"));
    Settle();

    EXPECT_TRUE(BoxTexts().contains(QStringLiteral("Patient's registration successfully revoked."))) << BoxTexts().join(u'|').toStdString();
    EXPECT_EQ(Db().Open(QStringLiteral("SELECT RecordStatus FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {visit_}).Text(0),
              QStringLiteral("R"));
    EXPECT_EQ(LeaveQuestions(), QStringList());
    EXPECT_FALSE(chart::frmFinal::Loaded());
    EXPECT_FALSE(charges::frmCharge::Loaded());
    EXPECT_FALSE(assessment::frmCashAssessment::Loaded());
    EXPECT_TRUE(receivables::frmRecievable::Loaded());
    for (QMdiSubWindow* frame : Window().MdiArea()->subWindowList())
        EXPECT_NE(frame->widget(), nullptr) << "an empty frame stands in the main window";
    for (int row = 1; row < List().Rows(); ++row)
        EXPECT_NE(List().TextMatrix(row, 2), visit_) << "the Patient List was read again";
}

}  // namespace
