// The x-ray, ultrasound and CT sub-tabs: their lists, the details a row click shows in the label array the
// three share, and the "View" button's states.
#include "tests/results/ResultsFixture.h"

namespace {

using results::ResultTabPage;

struct PanelCase {
    int subTab;
    const char* table;
    const char* item;
    std::array<int, 6> values;    // Trans. No., Trans.Date, Result Date, Exam Name, No. of Films, doctor
    std::array<int, 6> captions;
    const char* doctorCaption;
    const char* doctor;  // as the label shows it
};

const PanelCase kPanels[] = {
    {0, "RADIOLOGY..tbXRResult", "X001", {6, 7, 8, 9, 10, 11}, {0, 1, 2, 3, 4, 5}, "Radiologist", "LIM , ANTON "},
    {1, "RADIOLOGY..tbUlResult", "U001", {17, 16, 15, 14, 13, 12}, {23, 22, 21, 20, 19, 18}, "Sonologist", "LIM , ANTON SY"},
    {2, "RADIOLOGY..tbCTResult", "C001", {29, 28, 27, 26, 25, 24}, {35, 34, 33, 32, 31, 30}, "Radiologist", "LIM , ANTON SY"},
};

QTableWidget& GridOf(ResultTabPage& page, int subTab)
{
    return *(subTab == 0 ? page.mshflexXray : subTab == 1 ? page.mshflexUltra : page.mshflexCT);
}

QTextEdit& BoxOf(ResultTabPage& page, int subTab)
{
    return *(subTab == 0 ? page.txtXrayInterp : subTab == 1 ? page.txtUltraInterp : page.txtCTInterp);
}

QPushButton& ViewOf(ResultTabPage& page, int subTab)
{
    return *(subTab == 0 ? page.cmdResultX : subTab == 1 ? page.cmdResultU : page.cmdCTExit)[2];
}

// A row click puts each detail into the panel's own labels of the shared array, under the panel's
// captions, and the reading (apostrophes and all) into the panel's box.
TEST_F(ResultsTest, RowClickFillsThePanelsOwnLabels)
{
    for (const PanelCase& c : kPanels)
        AddRadiologyResult(QLatin1String(c.table), QStringLiteral("90%1").arg(c.subTab), QLatin1String(c.item),
                           {{"Interpretation", "The patient's film: NO ACUTE FINDINGS"}});
    ResultTabPage& page = OpenResults();
    for (const PanelCase& c : kPanels) {
        SCOPED_TRACE(c.subTab);
        page.tabSSTab2->setCurrentIndex(c.subTab);
        QTableWidget& grid = GridOf(page, c.subTab);
        ASSERT_EQ(grid.rowCount(), 1);
        ClickRow(grid, 0);
        const QStringList shown = [&] {
            QStringList texts;
            for (int label : c.values)
                texts.append(page.lblXrayInfo[std::size_t(label)]->text());
            return texts;
        }();
        EXPECT_EQ(shown, QStringList({QStringLiteral("90%1").arg(c.subTab), "12/14/2026 8:30:00 AM", "12/14/2026 9:30:00 AM",
                                      results::Cell(grid, 0, 2), "", QLatin1String(c.doctor)}));
        EXPECT_FALSE(results::Cell(grid, 0, 2).isEmpty());
        QStringList captions;
        for (int label : c.captions)
            captions.append(page.lblXrayInfo[std::size_t(label)]->text());
        EXPECT_EQ(captions, QStringList({"Trans. No.", "Trans.Date", "Result Date", "Exam Name", "No. of Films", c.doctorCaption}));
        EXPECT_EQ(BoxOf(page, c.subTab).toPlainText(), "The patient's film: NO ACUTE FINDINGS");
        EXPECT_TRUE(ViewOf(page, c.subTab).isEnabled());
    }
    // The x-ray loader blanks every panel's details; the ultrasound loader only its own reading.
    page.cmdResultU[0]->click();
    EXPECT_EQ(page.lblXrayInfo[17]->text(), "901");
    EXPECT_TRUE(page.txtUltraInterp->toPlainText().isEmpty());
    EXPECT_TRUE(page.cmdResultU[2]->isEnabled()) << "Refresh leaves View as it was";
    page.cmdResultX[0]->click();
    for (const PanelCase& c : kPanels)
        for (int label : c.values)
            EXPECT_TRUE(page.lblXrayInfo[std::size_t(label)]->text().isEmpty()) << label;
    EXPECT_EQ(page.lblXrayInfo[30]->text(), "Radiologist") << "captions stay";
    EXPECT_TRUE(page.txtXrayInterp->toPlainText().isEmpty());
    EXPECT_EQ(page.txtCTInterp->toPlainText(), "The patient's film: NO ACUTE FINDINGS");
}

TEST_F(ResultsTest, AnEmptyListHasOneBlankRowWhoseClickDisablesView)
{
    AddRadiologyResult("RADIOLOGY..tbUlResult", "911", "U001");
    ResultTabPage& page = OpenResults();
    EXPECT_EQ(page.mshflexXray->rowCount(), 1);
    EXPECT_EQ(page.mshflexXray->columnCount(), 9);
    EXPECT_EQ(page.mshflexXray->horizontalHeaderItem(1)->text(), "Trans. No");
    EXPECT_EQ(page.mshflexXray->horizontalHeaderItem(8)->text(), "Interpretation");
    page.tabSSTab2->setCurrentIndex(1);
    ClickRow(*page.mshflexUltra, 0);
    ASSERT_TRUE(page.cmdResultU[2]->isEnabled());
    Db().Execute("DELETE FROM RADIOLOGY..tbUlResult");
    page.cmdResultU[0]->click();
    ClickRow(*page.mshflexUltra, 0);
    EXPECT_FALSE(page.cmdResultU[2]->isEnabled());
    EXPECT_TRUE(page.lblXrayInfo[17]->text().isEmpty());
}

// A result whose exam is not in the ultrasound catalogue shows its details without a reading, and can
// still be viewed; a reading kept as rich text shows its text.
TEST_F(ResultsTest, ReadingsMissingOrRichText)
{
    AddRadiologyResult("RADIOLOGY..tbUlResult", "921", "U999");
    AddRadiologyResult("RADIOLOGY..tbCTResult", "922", "C001",
                       {{"Interpretation", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 No bleed\\'2e\\par Patient's \\{ok\\}}"}});
    ResultTabPage& page = OpenResults();
    page.tabSSTab2->setCurrentIndex(1);
    ClickRow(*page.mshflexUltra, 0);
    EXPECT_EQ(page.lblXrayInfo[17]->text(), "921");
    EXPECT_TRUE(page.txtUltraInterp->toPlainText().isEmpty());
    EXPECT_TRUE(page.cmdResultU[2]->isEnabled());
    page.tabSSTab2->setCurrentIndex(2);
    ClickRow(*page.mshflexCT, 0);
    EXPECT_EQ(page.txtCTInterp->toPlainText(), "No bleed.\nPatient's {ok}");
}

// After a print, x-ray and CT wait for the next row click outside BRLO, even when the request had no
// result to print; ultrasound does not, and at BRLO none does.
TEST_F(ResultsTest, ViewAfterAPrintBySite)
{
    struct Case {
        const char* site;
        std::array<bool, 3> enabledAfter;
    };
    const Case cases[] = {{"DEMO", {false, true, false}}, {"BRLO", {true, true, true}}};
    for (const PanelCase& c : kPanels)
        AddRadiologyResult(QLatin1String(c.table), QStringLiteral("93%1").arg(c.subTab), QLatin1String(c.item));
    for (const Case& site : cases) {
        SCOPED_TRACE(site.site);
        SetSite(QLatin1String(site.site), true);
        ResultTabPage& page = OpenResults();
        for (const PanelCase& c : kPanels) {
            page.tabSSTab2->setCurrentIndex(c.subTab);
            ClickRow(GridOf(page, c.subTab), 0);
            ViewOf(page, c.subTab).click();
            EXPECT_EQ(ViewOf(page, c.subTab).isEnabled(), site.enabledAfter[std::size_t(c.subTab)]) << c.subTab;
        }
        session::FormInstance<chart::frmFinal>::Unload();
    }
    EXPECT_TRUE(Ui().Boxes().isEmpty());
}

}  // namespace
