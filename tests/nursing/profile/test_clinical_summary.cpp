// The clinical summary: the patient's stays listed, the summary of a chosen stay composed, the chart's own
// patient records left on the chart's visit whatever happened, and the report of the row last clicked.
#include <QTableWidget>
#include <QTextEdit>

#include "components/personfinder/PersonFinder.h"
#include "tests/nursing/profile/ProfileFixture.h"
#include "tests/support/FailingStatements.h"

namespace {

using nursing::profile::ClinicalSummaryPage;

class ClinicalSummaryTest : public ProfileTest {
protected:
    void SetUp() override
    {
        ProfileTest::SetUp();
        hospNum = build::AddPatient(Db(), {.Sex = QStringLiteral("F")});
        admission = build::AddAdmission(Db(), {.HospNum = hospNum, .AdmDate = FixedNow().addDays(-30), .DcrDate = FixedNow().addDays(-27)});
        idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
        ListShows(false);
        chart::frmFinal& chart = Open(hospNum, idNum);
        chart.tabSSTab1->setCurrentIndex(chart::kTabClinicalSummary);
        page = nursing::profile::ClinicalSummaryPageOf(chart);
        ASSERT_NE(page, nullptr);
    }

    int RowOf(const QString& number) const
    {
        for (int r = 0; r < page->mshflexClin->rowCount(); ++r)
            if (page->mshflexClin->item(r, 1) && page->mshflexClin->item(r, 1)->text() == number)
                return r;
        return -1;
    }

    void View(const QString& number)
    {
        page->mshflexClin->setCurrentCell(RowOf(number), 1);
        page->cmdClinical_Click(0);
    }

    QString hospNum, admission, idNum;
    ClinicalSummaryPage* page = nullptr;
};

TEST_F(ClinicalSummaryTest, AVisitsSummaryAndTheChartsVisitGivenBack)
{
    ASSERT_EQ(page->mshflexClin->rowCount(), 2);
    EXPECT_TRUE(page->cmdClinical[0]->isEnabled());
    EXPECT_FALSE(page->cmdClinicalOption[1]->isEnabled());

    View(idNum);
    const QString text = page->rtbClinical->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Room/Ward Number : ER/OPD"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Sex         : Female    "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Findings             :")));
    EXPECT_TRUE(text.contains(QStringLiteral("Lastname   : SANTOS         ")));
    // The hospital's name of 25 characters stands 28 blanks in.
    EXPECT_TRUE(text.contains(QString(28, QLatin1Char(' ')) + QStringLiteral("ST. TEST GENERAL HOSPITAL\n")));

    View(admission);
    EXPECT_TRUE(page->rtbClinical->toPlainText().contains(QStringLiteral("Admission Number : ") + admission));
    EXPECT_FALSE(page->rtbClinical->toPlainText().contains(QStringLiteral("Findings")));
    EXPECT_EQ(chart::frmFinal::Instance().PatientRecords().PatientClass.clsOutPatient.IdNumber, idNum);
}

TEST_F(ClinicalSummaryTest, AFailureWhileComposingIsShownAndTheChartsVisitComesBack)
{
    Ui().Answer(ui::Button::Ok);
    {
        FailingStatements failing(Db(), QStringLiteral("Nurse_GetPostedMedicines"));
        View(admission);
    }
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes()[0].text.startsWith(FailingStatements::Text()));
    EXPECT_EQ(chart::frmFinal::Instance().PatientRecords().PatientClass.clsOutPatient.IdNumber, idNum);
}

TEST_F(ClinicalSummaryTest, PrintTakesTheRowLastClickedAndWaitsForAClickAfterARefresh)
{
    page->mshflexClin->setCurrentCell(RowOf(admission), 1);
    page->mshflexClin_Click();
    page->mshflexClin->setCurrentCell(RowOf(idNum), 1);  // moved by keyboard: no click
    ASSERT_TRUE(page->cmdClinicalOption[1]->isEnabled());
    page->cmdClinicalOption_Click(1);
    ASSERT_EQ(Reports().Openings().size(), 1);
    EXPECT_EQ(Reports().Openings()[0].name.section(QLatin1Char('\\'), -1), QStringLiteral("Clinical_Summary.RPT"));
    EXPECT_EQ(Reports().Openings()[0].values, (QVariantList{admission, QStringLiteral("1 TEST STREET")}));
    EXPECT_EQ(Reports().Openings()[0].caption, QStringLiteral("Clinical Summary"));
    EXPECT_FALSE(page->cmdClinicalOption[1]->isEnabled());
    page->cmdClinicalOption_Click(0);
    EXPECT_FALSE(page->cmdClinicalOption[1]->isEnabled());
    EXPECT_TRUE(page->rtbClinical->toPlainText().isEmpty());
}

}  // namespace
