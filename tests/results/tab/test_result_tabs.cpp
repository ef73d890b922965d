// The result tab's frame: which sub-tabs a site shows, which list loads on which visit, and what keeps a
// list from being fetched again.
#include "tests/results/ResultsFixture.h"

namespace {

using results::ResultTabPage;

TEST_F(ResultsTest, SitesShowTheirSubTabsAtFixedIndexes)
{
    struct Case {
        const char* site;
        bool nursePrint;
        QList<bool> shown;  // sub-tabs 0 to 8
    };
    const Case cases[] = {
        {"DEMO", true, {true, true, true, true, true, false, false, true, false}},
        {"BRLO", false, {true, true, true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        SetSite(QLatin1String(c.site), c.nursePrint);
        ResultTabPage& page = OpenResults();
        ASSERT_EQ(page.tabSSTab2->count(), 9);
        QList<bool> shown;
        for (int i = 0; i < 9; ++i)
            shown.append(page.tabSSTab2->isTabVisible(i));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(page.tabSSTab2->tabText(7), "Pulmonary");
        EXPECT_EQ(page.tabSSTab2->tabText(8), "Neurology");
        for (QPushButton* view : {page.cmdResultX[2], page.cmdResultU[2], page.cmdCTExit[2]}) {
            EXPECT_EQ(!view->isHidden(), c.nursePrint) << view->objectName().toStdString();
            EXPECT_FALSE(view->isEnabled());
        }
        session::FormInstance<chart::frmFinal>::Unload();
    }
}

// Each sub-tab's list is fetched on its first visit after the chart opened, never on a later visit, and
// again by its Refresh at any time. Rows added after the first fetch show which fetches ran.
TEST_F(ResultsTest, EachListLoadsOnItsFirstVisitAndOnRefreshOnly)
{
    SetSite("BRLO", true);
    struct Case {
        int subTab;
        std::function<void(const QString&)> add;
        std::function<QTableWidget*(ResultTabPage&)> grid;
        std::function<QPushButton*(ResultTabPage&)> refresh;
    };
    const auto radiology = [this](const char* table, const char* item) {
        return [this, table, item](const QString& number) { AddRadiologyResult(QLatin1String(table), number, QLatin1String(item)); };
    };
    const auto department = [this](const char* revenue) {
        return [this, revenue](const QString& number) {
            AddDepartmentResult(QLatin1String(revenue), number, {{"RefNum", number}, {"ItemID", number}, {"Result", "R"},
                                                                 {"InitialEvaluation", "E"}, {"Endorsement", "N"}});
        };
    };
    const Case cases[] = {
        {0, radiology("RADIOLOGY..tbXRResult", "X001"), [](ResultTabPage& p) { return p.mshflexXray; }, [](ResultTabPage& p) { return p.cmdResultX[0]; }},
        {1, radiology("RADIOLOGY..tbUlResult", "U001"), [](ResultTabPage& p) { return p.mshflexUltra; }, [](ResultTabPage& p) { return p.cmdResultU[0]; }},
        {2, radiology("RADIOLOGY..tbCTResult", "C001"), [](ResultTabPage& p) { return p.mshflexCT; }, [](ResultTabPage& p) { return p.cmdCTExit[0]; }},
        {5, department("PT"), [](ResultTabPage& p) { return p.mshflexPT; }, nullptr},
        {6, department("NU"), [](ResultTabPage& p) { return p.mshflexNuclear; }, [](ResultTabPage& p) { return p.cmdNuclear[0]; }},
        {7, department("PA"), [](ResultTabPage& p) { return p.mshflexPulmo; }, [](ResultTabPage& p) { return p.cmdPulmo[0]; }},
        {8, department("NE"), [](ResultTabPage& p) { return p.mshflexNeuro; }, [](ResultTabPage& p) { return p.cmdNeuro[0]; }},
    };
    // The column that shows the request number (neurology's column 5; rehabilitation's 2).
    const auto numbers = [](int subTab, QTableWidget& grid) { return Column(grid, subTab == 8 ? 5 : subTab == 5 ? 2 : 1); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subTab);
        c.add(QStringLiteral("1%1").arg(c.subTab));
        chart::frmFinal& chart = Open(hospNum_, idNum_);
        ResultTabPage& page = *ResultTabPage::Of(chart);
        QTableWidget& grid = *c.grid(page);
        EXPECT_EQ(numbers(c.subTab, grid), QStringList({""})) << "opening the chart fetches no list";

        chart.tabSSTab1->setCurrentIndex(chart::kTabResults);
        page.tabSSTab2->setCurrentIndex(c.subTab);
        EXPECT_EQ(numbers(c.subTab, grid), QStringList({QStringLiteral("1%1").arg(c.subTab)}));
        EXPECT_FALSE(session::App().patient.ChartTabPending.Results[c.subTab]);

        c.add(QStringLiteral("2%1").arg(c.subTab));
        page.tabSSTab2->setCurrentIndex(c.subTab == 3 ? 4 : 3);
        chart.tabSSTab1->setCurrentIndex(chart::kTabSendRequests);
        chart.tabSSTab1->setCurrentIndex(chart::kTabResults);
        page.tabSSTab2->setCurrentIndex(c.subTab);
        EXPECT_EQ(numbers(c.subTab, grid).size(), 1) << "a second visit fetches nothing";

        if (c.refresh) {
            c.refresh(page)->click();
            EXPECT_EQ(numbers(c.subTab, grid).size(), 2) << "Refresh fetches again";
        }
        session::FormInstance<chart::frmFinal>::Unload();
    }
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// Opening the chart on the result tab loads the x-ray list before the window shows; another sub-tab's
// list waits for its visit, whichever sub-tab the control shows.
TEST_F(ResultsTest, ViewClinicalResultsLoadsTheXrayListOnly)
{
    AddRadiologyResult("RADIOLOGY..tbXRResult", "501", "X001");
    AddDepartmentResult("PA", "502");
    ResultTabPage& page = OpenResults();
    EXPECT_EQ(Column(*page.mshflexXray, 1), QStringList({"501"}));
    EXPECT_EQ(Column(*page.mshflexPulmo, 1), QStringList({""}));
    EXPECT_TRUE(session::App().patient.ChartTabPending.Results[7]);
    EXPECT_EQ(page.tabSSTab2->currentIndex(), 0);
}

// The header's reload (what F5 arms) brings the control back to X-ray and fetches no list again.
TEST_F(ResultsTest, HeaderReloadReturnsToXrayWithoutFetching)
{
    AddDepartmentResult("PA", "601");
    ResultTabPage& page = OpenResults();
    page.tabSSTab2->setCurrentIndex(7);
    ASSERT_EQ(Column(*page.mshflexPulmo, 1), QStringList({"601"}));
    AddDepartmentResult("PA", "602");
    AddRadiologyResult("RADIOLOGY..tbXRResult", "603", "X001");
    Chart().Timer1->start();
    Chart().Timer1_Timer();
    EXPECT_EQ(page.tabSSTab2->currentIndex(), 0);
    EXPECT_EQ(Column(*page.mshflexPulmo, 1), QStringList({"601"}));
    EXPECT_EQ(Column(*page.mshflexXray, 1), QStringList({""}));
}

TEST_F(ResultsTest, RefusedRightLoadsNothingAndKeepsTheFlag)
{
    SetRights("|1");
    AddRadiologyResult("RADIOLOGY..tbXRResult", "701", "X001");
    Ui().Answer(ui::Button::Ok);
    ResultTabPage& page = OpenResults();
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].text, "Sorry, you don't have access right to View Results.");
    EXPECT_EQ(Chart().tabSSTab1->currentIndex(), 0);
    EXPECT_TRUE(session::App().patient.ChartTabPending.Results[0]);
    EXPECT_EQ(Column(*page.mshflexXray, 1), QStringList({""}));
}

// A list that could not be read shows the error, shows no rows that could pass for the list, and is
// fetched again on the next visit.
TEST_F(ResultsTest, AFailedLoadShowsTheErrorAndLoadsOnTheNextVisit)
{
    AddRadiologyResult("RADIOLOGY..tbXRResult", "801", "X001");
    AddDepartmentResult("PA", "802");
    auto component = session::App().components.NurseResultList;
    session::App().components.NurseResultList.reset();
    ExpectErrorBox();
    ResultTabPage& page = OpenResults();
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_EQ(Ui().Boxes()[0].title, "Notification");
    EXPECT_TRUE(Ui().Boxes()[0].text.startsWith("The ward-task results list is not available.")) << Ui().Boxes()[0].text.toStdString();
    EXPECT_TRUE(session::App().patient.ChartTabPending.Results[0]);
    session::App().components.NurseResultList = component;
    Chart().tabSSTab1->setCurrentIndex(chart::kTabSendRequests);
    Chart().tabSSTab1->setCurrentIndex(chart::kTabResults);
    EXPECT_EQ(Column(*page.mshflexXray, 1), QStringList({"801"}));
    EXPECT_FALSE(session::App().patient.ChartTabPending.Results[0]);

    {
        FailingStatements server(Db(), "Nurse_GetPulmo");
        ExpectErrorBox();
        page.tabSSTab2->setCurrentIndex(7);
        ASSERT_EQ(Ui().Boxes().size(), 2);
        EXPECT_TRUE(Ui().Boxes()[1].text.startsWith(FailingStatements::Text()));
        EXPECT_EQ(Column(*page.mshflexPulmo, 1), QStringList({""}));
        EXPECT_TRUE(session::App().patient.ChartTabPending.Results[7]);
    }
    page.tabSSTab2->setCurrentIndex(0);
    page.tabSSTab2->setCurrentIndex(7);
    EXPECT_EQ(Column(*page.mshflexPulmo, 1), QStringList({"802"}));
}

}  // namespace
