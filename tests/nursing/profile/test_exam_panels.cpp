// The history and physical-examination panels: what their members take and give, the "essentially
// normal" and general-survey rules, and the checklist read back over what was ticked before.
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "tests/nursing/profile/ProfileFixture.h"

namespace {

using nursing::profile::VQPhysicalExam;

TEST(ExamPanel, RatesOfZeroOrNothingEmptyTheirBoxAndOtherTextsLeaveIt)
{
    VQPhysicalExam exam([] { return QString(); });
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {{"88", "88"}, {"0", ""}, {"", ""}, {"abc", "72"}, {" 90 ", " 90 "}};
    for (const auto& c : cases) {
        exam.txtHR->setText(QStringLiteral("72"));
        exam.txtRR->setText(QStringLiteral("72"));
        exam.SetHR(QLatin1String(c.text));
        exam.SetRR(QLatin1String(c.text));
        EXPECT_EQ(exam.GetHR(), QLatin1String(c.shown)) << c.text;
        EXPECT_EQ(exam.GetRR(), QLatin1String(c.shown)) << c.text;
    }
    exam.SetBP(QString());
    EXPECT_TRUE(exam.GetBP().isEmpty());
}

TEST(ExamPanel, PainAndPainScaleKeepTheirCodes)
{
    VQPhysicalExam exam([] { return QString(); });
    EXPECT_EQ(exam.GetPain(), 0);
    exam.SetPain(2);
    exam.SetPain(0);
    EXPECT_EQ(exam.GetPain(), 2);
    for (qint16 scale : {0, 1, 2, 3}) {
        exam.SetPainScale(scale);
        EXPECT_EQ(exam.GetPainScale(), scale);
    }
    exam.SetPainScale(5);
    EXPECT_EQ(exam.GetPainScale(), 3);
    exam.SetLabels();
    EXPECT_EQ(exam.entries[11]->lblName->text(), QStringLiteral("Other Physical Exams:"));
}

TEST(ExamPanel, EssentiallyNormalClearsAndLocksTheAreasOtherFindings)
{
    VQPhysicalExam exam([] { return QString(); });
    exam.fraPECF4OutStatus();
    auto& cvs = exam.areaBoxes[3];
    cvs.at(4)->click();
    exam.txtOthers[3]->setPlainText(QStringLiteral("S3"));
    cvs.at(5)->click();
    for (const auto& [index, box] : cvs)
        if (index != 5) {
            EXPECT_FALSE(box->isChecked()) << index;
            EXPECT_FALSE(box->isEnabled()) << index;
        }
    EXPECT_TRUE(exam.txtOthers[3]->toPlainText().isEmpty());
    EXPECT_FALSE(exam.Label11[2]->isEnabled());
    cvs.at(5)->click();
    EXPECT_TRUE(cvs.at(4)->isEnabled());
    EXPECT_FALSE(cvs.at(4)->isChecked());
    // Another area's findings stay as they were.
    exam.areaBoxes[4].at(8)->click();
    exam.areaBoxes[4].at(9)->click();
    EXPECT_TRUE(exam.areaBoxes[4].at(8)->isChecked());

    exam.txtGS->setText(QStringLiteral("DROWSY"));
    exam.optGS.at(1)->click();
    EXPECT_TRUE(exam.txtGS->text().isEmpty());
    EXPECT_FALSE(exam.txtGS->isEnabled());
    const QList<nursing::profile::data::ConditionRow> rows = exam.CF4Rows();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0].finding, QStringLiteral("Awake and alert"));
    EXPECT_EQ(rows[0].index, QStringLiteral("1"));
    EXPECT_TRUE(rows[0].text.isEmpty());
}

TEST(HistoryPanels, ChoicesStayUnlessReplacedAndItemsAnswerTheirNumbers)
{
    nursing::profile::VQPersonalSocialHistory social;
    EXPECT_EQ(social.GetSmoker(), 0);
    EXPECT_TRUE(social.GetPackYears().isEmpty());
    social.SetSmoker(2);
    social.SetSmoker(0);
    EXPECT_EQ(social.GetSmoker(), 2);
    social.SetSmoker(1);
    EXPECT_EQ(social.GetSmoker(), 1);
    EXPECT_FALSE(social.isEnabled());

    nursing::profile::VQPastMedicalHistory past;
    nursing::profile::VQFamilyMedicalHistory family;
    past.SetPastHistory(0, 1, 2, 0, QStringLiteral(" line one\n  two "));
    family.SetPastHistory(0, 1, 0, 1);
    EXPECT_EQ(past.GetPastHistory(2), QStringLiteral("1"));
    EXPECT_EQ(past.GetPastHistory(3), QStringLiteral("2"));
    EXPECT_EQ(past.GetPastHistory(5), QStringLiteral(" line one\n  two "));
    EXPECT_EQ(family.GetPastHistory(4), QStringLiteral("1"));
    EXPECT_EQ(past.Check[1]->text(), family.Check[1]->text());
}

// The checklist read back shows only what is stored: ticks made and not saved go.
TEST_F(ProfileTest, TheChecklistReadBackClearsWhatWasNotSaved)
{
    SetSwitch(QStringLiteral("EREnablePECF4Format"), QStringLiteral("1"));
    const QString hospNum = build::AddPatient(Db());
    const QString idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    Db().Call(QStringLiteral("Station..SavePatientCondition"),
              {idNum, QStringLiteral("PhysicalExam"), QStringLiteral("CVS"), QStringLiteral("Murmurs"), QStringLiteral("4"), 1,
               QStringLiteral(""), QStringLiteral("")});
    nursing::profile::ProfilePage& page = OpenProfile(hospNum, idNum);
    VQPhysicalExam& exam = *page.VQPhysicalExam_;
    EXPECT_TRUE(exam.CF4Shown());
    EXPECT_TRUE(exam.areaBoxes[3].at(4)->isChecked());
    page.cmdUpdate_Click();
    exam.areaBoxes[4].at(8)->click();
    exam.txtOthers[6]->setPlainText(QStringLiteral("UNSAVED"));
    // Refresh asks before it drops the typing; agreed to, it reads back what is stored.
    Ui().Answer(ui::Button::Yes);
    page.cmdProfileRefresh_Click();
    EXPECT_EQ(Ui().Boxes().size(), 1);
    EXPECT_FALSE(exam.areaBoxes[4].at(8)->isChecked());
    EXPECT_TRUE(exam.txtOthers[6]->toPlainText().isEmpty());
    EXPECT_TRUE(exam.areaBoxes[3].at(4)->isChecked());
}

}  // namespace

namespace {

// A chief-complaint code box: Backspace empties the box and the code's description, not one letter.
TEST_F(ProfileTest, BackspaceInACodeBoxEmptiesItAndItsDescription)
{
    const QString hospNum = build::AddPatient(Db());
    const QString idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    nursing::profile::ProfilePage& page = OpenProfile(hospNum, idNum);
    page.txtChiefID[1]->setText(QStringLiteral("CC01"));
    page.lblChiefID[1]->setText(QStringLiteral(" FEVER"));
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QCoreApplication::sendEvent(page.txtChiefID[1], &backspace);
    EXPECT_TRUE(page.txtChiefID[1]->text().isEmpty());
    EXPECT_TRUE(page.lblChiefID[1]->text().isEmpty());
}

}  // namespace
