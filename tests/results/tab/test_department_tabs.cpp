// Rehabilitation medicine, nuclear medicine, pulmonary and neurology: their lists, row clicks, and the
// reports their "View" buttons open by site, switch, form type and section.
#include <QGroupBox>
#include <QLineEdit>
#include <QTextDocument>

#include "platform/reports/Report.h"
#include "tests/results/ResultsFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace {

using results::ResultTabPage;

TEST_F(ResultsTest, RehabilitationRowsWithEmptyFieldsLoadAndShow)
{
    SetSite("BRLO", true);
    AddDepartmentResult("PT", "301", {{"RefNum", "PT-1"}, {"Result", "TOLERATED WELL"}, {"InitialEvaluation", QVariant()}, {"Endorsement", QVariant()}});
    AddDepartmentResult("PT", "302", {{"RefNum", QVariant()}, {"Result", "SECOND"}, {"InitialEvaluation", "PAIN 6/10"}, {"Endorsement", "HOME PROGRAM"}});
    ResultTabPage& page = OpenResults();
    page.tabSSTab2->setCurrentIndex(5);
    EXPECT_TRUE(Ui().Boxes().isEmpty());
    EXPECT_EQ(Column(*page.mshflexPT, 1), QStringList({"PT-1", ""}));
    EXPECT_EQ(Column(*page.mshflexPT, 2), QStringList({"301", "302"}));
    ClickRow(*page.mshflexPT, 1);
    ClickRow(*page.mshflexPT, 0);
    EXPECT_EQ(page.txtPT[0]->toPlainText(), "TOLERATED WELL");
    EXPECT_EQ(page.txtPT[1]->toPlainText(), "");
    EXPECT_EQ(page.txtPT[2]->toPlainText(), "");
    EXPECT_EQ(page.fraPT[2]->title(), "Endorsement");
}

// Nuclear and pulmonary rows show their details in labels 5 to 9 and their reading; a row without doctor
// shows " , " and a blank. Only the pulmonary click enables a "View".
TEST_F(ResultsTest, NuclearAndPulmonaryRowsShowTheirDetails)
{
    SetSite("BRLO", true);
    AddDepartmentResult("NU", "401", {{"DoctorID", QVariant()}, {"Interpretation", "Thyroid's uptake normal"}});
    AddDepartmentResult("PA", "402");
    ResultTabPage& page = OpenResults();
    page.tabSSTab2->setCurrentIndex(6);
    ClickRow(*page.mshflexNuclear, 0);
    QStringList nuclear;
    for (int i = 5; i <= 9; ++i)
        nuclear.append(page.lblNuclearInfo[std::size_t(i)]->text());
    EXPECT_EQ(nuclear, QStringList({"401", "12/14/2026 8:30:00 AM", "12/14/2026 9:30:00 AM", "EXAM 401", " ,  "}));
    EXPECT_EQ(page.txtNucInterp->toPlainText(), "Thyroid's uptake normal");
    page.tabSSTab2->setCurrentIndex(7);
    EXPECT_FALSE(page.cmdPulmoView->isEnabled());
    ClickRow(*page.mshflexPulmo, 0);
    EXPECT_EQ(page.lblPulmoInfo[9]->text(), "LIM , ANTON SY");
    EXPECT_EQ(page.txtPulmoInterpretation->toPlainText(), "READING OF 402");
    EXPECT_TRUE(page.cmdPulmoView->isEnabled());
}

TEST_F(ResultsTest, AVisitWithoutNeurologyResultsShowsADisabledBlankRow)
{
    SetSite("BRLO", true);
    AddDepartmentResult("NE", "501", {{"SectionID", "A"}, {"FileNum", "N-1"}});
    ResultTabPage& page = OpenResults();
    page.tabSSTab2->setCurrentIndex(8);
    EXPECT_TRUE(page.mshflexNeuro->isEnabled());
    ClickRow(*page.mshflexNeuro, 0);
    ASSERT_TRUE(page.cmdNeuro[1]->isEnabled());
    Db().Execute("DELETE FROM STATION..tbDepartmentResult");
    page.cmdNeuro[0]->click();
    EXPECT_EQ(page.mshflexNeuro->rowCount(), 1);
    EXPECT_EQ(Column(*page.mshflexNeuro, 1), QStringList({""}));
    EXPECT_FALSE(page.mshflexNeuro->isEnabled());
    EXPECT_FALSE(page.cmdNeuro[1]->isEnabled());
}

struct RouteCase {
    const char* site;
    bool pulmoSwitch;
    int subTab;             // 7 pulmonary, 8 neurology
    const char* kind;       // the row's form type (pulmonary) or section (neurology)
    const char* opens;      // template, or nullptr
    int valueCount;
    const char* caption;
    QStringList subreports;
    bool viewAfter;
};

const RouteCase kRoutes[] = {
    {"DEMO", false, 7, "S", "Pulmo_PrintResult.RPT", 3, "Pulmonary Result", {}, false},
    {"DEMO", false, 7, "A", "Pulmo_PrintResult.RPT", 3, "Pulmonary Result", {}, false},
    {"DEMO", true, 7, "A", "ABGResult.Rpt", 3, "ABG RESULT", {}, true},
    {"DEMO", true, 7, "S", nullptr, 0, nullptr, {}, true},
    {"DEMO", true, 7, "a", nullptr, 0, nullptr, {}, true},
    {"BRLO", false, 7, "S", "PulmoResult_ABG_WithNValues.rpt", 11, "Pulmo Result", {}, true},
    {"BRLO", true, 7, "A", "PulmoResult_ABG_WithNValues.rpt", 11, "Pulmo Result", {}, true},
    {"BRLO", false, 8, "A", "EEGReport.Rpt", 1, "Neurology Results Viewing", {}, true},
    {"BRLO", false, 8, "B", "EMG-NCVReport.Rpt", 1, "Neurology Results Viewing", {"NCVDataReport", "EMGDataReport"}, true},
    {"BRLO", false, 8, "", "EMG-NCVReport.Rpt", 1, "Neurology Results Viewing", {"NCVDataReport", "EMGDataReport"}, true},
};

// Which report "View" opens, with which values in order, and whether it waits for the next row click;
// the patient is the chart's, whatever the Patient List has picked since.
TEST_F(ResultsTest, DepartmentViewsOpenTheirRoutesReports)
{
    for (const RouteCase& c : kRoutes) {
        SCOPED_TRACE(std::string(c.site) + (c.pulmoSwitch ? " on " : " off ") + std::to_string(c.subTab) + " '" + c.kind + "'");
        Db().Execute("DELETE FROM STATION..tbDepartmentResult");
        SetSite(QLatin1String(c.site), true);
        SetSwitch("EnablePulmoResultPrint", c.pulmoSwitch ? "1" : "0");
        if (c.subTab == 7)
            AddDepartmentResult("PA", "601", {{"FormType", c.kind}});
        else
            AddDepartmentResult("NE", "601", {{"SectionID", c.kind}, {"FileNum", "N-601"}, {"Result", "NCV DATA"}, {"InitialEvaluation", "EMG DATA"}});
        const int before = Reports().Openings().size();
        ResultTabPage& page = OpenResults();
        session::App().patient.CurrentPatient(PickKeyForTests()).HospNum = "999999";
        page.tabSSTab2->setCurrentIndex(c.subTab);
        QTableWidget& grid = *(c.subTab == 7 ? page.mshflexPulmo : page.mshflexNeuro);
        QPushButton& view = *(c.subTab == 7 ? page.cmdPulmoView : page.cmdNeuro[1]);
        ClickRow(grid, 0);
        view.click();

        if (!c.opens) {
            EXPECT_EQ(Reports().Openings().size(), before);
        } else {
            ASSERT_EQ(Reports().Openings().size(), before + 1);
            const reports::Opening& opening = Reports().Openings().last();
            EXPECT_EQ(opening.name, QLatin1String(c.opens));
            EXPECT_EQ(opening.caption, QLatin1String(c.caption));
            EXPECT_EQ(opening.zoom, 125);
            EXPECT_FALSE(opening.groupTree);
            ASSERT_EQ(opening.values.size(), c.valueCount);
            QStringList subreports;
            for (const auto& [name, values] : opening.subreports) {
                subreports.append(name);
                EXPECT_EQ(values, QVariantList({"N-601", hospNum_}));
            }
            EXPECT_EQ(subreports, c.subreports);
            if (c.subTab == 8)
                EXPECT_EQ(opening.values, QVariantList({"N-601"}));
            else if (c.valueCount == 3)
                EXPECT_EQ(opening.values, QVariantList({"601", hospNum_, "1 Test Road"}));
            else
                EXPECT_EQ(opening.values, QVariantList({"", " 1 Test Road ", "", Chart().txtPatient->text(), Chart().txtAge->text(),
                                                        Chart().txtSex->text(), hospNum_, Chart().txtRoom->text(),
                                                        Chart().txtDoctor2->text(), "601", CurrentUser().EmployeeName()}));
            const QString printed = opening.report->Document().toPlainText();
            EXPECT_TRUE(printed.contains("READING OF 601")) << printed.toStdString();
        }
        EXPECT_EQ(view.isEnabled(), c.viewAfter);
        session::FormInstance<chart::frmFinal>::Unload();
    }
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

// Under EnablePulmoResultPrint the pulmonary list stands alone across the sub-tab and carries the form type.
TEST_F(ResultsTest, PulmonaryLayoutFollowsTheSwitch)
{
    AddDepartmentResult("PA", "701", {{"FormType", "A"}});
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        SetSwitch("EnablePulmoResultPrint", on ? "1" : "0");
        ResultTabPage& page = OpenResults();
        Chart().Form_Activate();
        page.tabSSTab2->setCurrentIndex(7);
        EXPECT_EQ(page.fraPulmo->isHidden(), on);
        EXPECT_EQ(page.lblHead[11]->isHidden(), on);
        EXPECT_FALSE(page.lblHead[10]->isHidden());
        EXPECT_EQ(page.mshflexPulmo->columnCount(), 10);
        EXPECT_TRUE(page.mshflexPulmo->isColumnHidden(9));
        EXPECT_EQ(results::Cell(*page.mshflexPulmo, 0, 9), on ? "A" : "");
        session::FormInstance<chart::frmFinal>::Unload();
    }
}

}  // namespace
