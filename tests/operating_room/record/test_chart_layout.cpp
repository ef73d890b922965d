// How the operation chart lays itself out by site and switch, and what a new operation opens with.
#include "operating_room/record/ChartLayout.h"
#include "platform/ui/CaptionColour.h"
#include "tests/operating_room/OperatingRoomFixture.h"

namespace {

using operating_room::ChartLayout;
using operating_room::ChartSetup;
namespace captions = operating_room::captions;

const QStringList kAllCaptions = {captions::Surgeons,  captions::Anesthesiologists, captions::ScrubNurses,    captions::CirculatingNurses,
                                  captions::DateTime,  captions::Procedure,         captions::Room,           captions::AnesthesiaType,
                                  captions::RVSCode,   captions::RVSDescription,    captions::RVSPoints,      captions::Category};
const QStringList kRequiredAtFirst = {captions::Surgeons,  captions::Anesthesiologists, captions::ScrubNurses,  captions::CirculatingNurses,
                                      captions::DateTime,  captions::Procedure,         captions::Room,         captions::AnesthesiaType,
                                      captions::RVSCode,   captions::RVSDescription,    captions::RVSPoints};
const QStringList kAllCategories = {"Major", "Medium", "Minor", "Open Heart"};

QStringList Without(QStringList captions, const QStringList& gone)
{
    for (const QString& caption : gone)
        captions.removeAll(caption);
    return captions;
}

struct LayoutCase {
    const char* name;
    ChartSetup setup;
    QStringList categories;
    bool categoryEnabled;
    QList<int> hiddenNoteTabs;
    bool anesthesiaRecord;
    bool arod;
    QStringList red;  // every other caption is black
};

TEST(ChartLayout, SitesAndSwitchesDecideTabsButtonsCategoriesAndRequiredCaptions)
{
    const QStringList brloBlack = {captions::CirculatingNurses, captions::Anesthesiologists, captions::ScrubNurses, captions::AnesthesiaType};
    const LayoutCase cases[] = {
        {"any other site", {.SiteCode = "DEMO"}, kAllCategories, true, {9}, false, true, kRequiredAtFirst},
        {"GYF keeps the specific description", {.SiteCode = "GYF"}, kAllCategories, true, {6, 2, 3}, false, false, kRequiredAtFirst},
        {"BRLO keeps the anesthesia record", {.SiteCode = "BRLO"}, kAllCategories, true, {9, 2, 3}, true, true,
         Without(kRequiredAtFirst, brloBlack)},
        {"VOLQEN waives the times", {.SiteCode = "VOLQEN"}, kAllCategories, true, {9}, false, true, Without(kRequiredAtFirst, {captions::DateTime})},
        {"both categories hidden", {.SiteCode = "DEMO", .HideOpenHeartCategory = true, .HideMediumCategory = true}, {"Major", "Minor"}, true,
         {9}, false, true, kRequiredAtFirst},
        {"only Medium hidden", {.SiteCode = "DEMO", .HideMediumCategory = true}, {"Major", "Minor", "Open Heart"}, true, {9}, false, true,
         kRequiredAtFirst},
        {"automatic category ignores the hide switches",
         {.SiteCode = "DEMO", .ORCategoryAuto = true, .HideOpenHeartCategory = true, .HideMediumCategory = true}, kAllCategories, false, {9},
         false, true, kRequiredAtFirst},
        {"waivers and the required category",
         {.SiteCode = "DEMO", .DontRequirePHICCOde = true, .RequireChartCategory = true, .DontRequireAnes = true, .DontRequireScrub = true,
          .DontRequireCirc = true},
         kAllCategories, true, {9}, false, true,
         {captions::Surgeons, captions::DateTime, captions::Procedure, captions::Room, captions::Category}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ChartLayout layout = operating_room::LayoutFor(c.setup);
        EXPECT_EQ(layout.categories, c.categories);
        EXPECT_EQ(layout.categoryEnabled, c.categoryEnabled);
        EXPECT_EQ(layout.hiddenNoteTabs, c.hiddenNoteTabs);
        EXPECT_EQ(layout.anesthesiaRecordShown, c.anesthesiaRecord);
        EXPECT_EQ(layout.arodShown, c.arod);
        for (const QString& caption : kAllCaptions) {
            SCOPED_TRACE(caption.toStdString());
            EXPECT_EQ(layout.captionColours.value(caption), c.red.contains(caption) ? ui::CaptionColour::Red : ui::CaptionColour::Black);
        }
    }
}

// The window follows the settings the database holds when it opens: BRLO with the counts, the anesthesia's
// end, printing and the typed procedure switched on.
TEST_F(OperatingRoomTest, TheChartOpensLaidOutForTheSiteAndSwitchesTheDatabaseHolds)
{
    SetSite(QStringLiteral("BRLO"), {{"isORTechPrint", 1}});
    SetStationSettings({{"ORCategoryAuto", 0}});
    SetSwitch(QStringLiteral("ORShowCompleteInc"), QStringLiteral("1"));
    SetSwitch(QStringLiteral("ORShowAnesthesiaDone"), QStringLiteral("1"));
    SetSwitch(QStringLiteral("ClinicalOperationWithNoPostCharge"), QStringLiteral("1"));
    SetSwitch(QStringLiteral("ORHideOpenHeartCategory"), QStringLiteral("1"));
    operating_room::frmChart& chart = Load();

    EXPECT_TRUE(chart.SSTab2->isTabVisible(3));
    EXPECT_TRUE(chart.SSTab2->isTabVisible(2));
    EXPECT_FALSE(chart.SSTab1->isTabVisible(2));
    EXPECT_FALSE(chart.SSTab1->isTabVisible(3));
    EXPECT_FALSE(chart.SSTab1->isTabVisible(9));
    EXPECT_FALSE(chart.cmdOption[3]->isHidden());
    EXPECT_FALSE(chart.cmdOption[2]->isHidden());
    EXPECT_TRUE(chart.optSponge[0]->isHidden());
    EXPECT_FALSE(chart.dtpAnesDone->isHidden());
    EXPECT_FALSE(chart.txtOPerformed->isReadOnly());
    EXPECT_EQ(ui::CaptionColourOf(*chart.fraScrubNurses), ui::CaptionColour::Black);
    EXPECT_EQ(ui::CaptionColourOf(*chart.fraSurgeons), ui::CaptionColour::Red);
    QStringList categories;
    for (int i = 0; i < chart.cboCategory->count(); ++i)
        categories << chart.cboCategory->itemText(i);
    EXPECT_EQ(categories, QStringList({"Major", "Medium", "Minor"}));
    // The anesthesia record's times and the anesthesia's end open at the server's time.
    EXPECT_EQ(chart.dtpTimeStart->time(), FixedNow().time());
    EXPECT_EQ(chart.dtpTimeEnd->time(), FixedNow().time());
    EXPECT_EQ(chart.dtpAnesDoneDate->date(), FixedNow().date());
}

// A new operation at an ordinary site: every picker at the server's date and time, every code box empty,
// the procedure the caller gave, the active rooms by their order, no Reset, and Print refused.
TEST_F(OperatingRoomTest, ANewOperationOpensWithTheServerTimeAndTheCallersProcedureAndCannotBePrintedOrReset)
{
    SetSite(QStringLiteral("DEMO"), {{"isORTechPrint", 1}});
    operating_room::frmChart::Instance().ProcedureID = QStringLiteral("O003");
    operating_room::frmChart::Instance().ProcedureName = QStringLiteral("APPENDECTOMY");
    operating_room::frmChart& chart = operating_room::frmChart::Instance();
    ASSERT_TRUE(chart.Form_Load(VisitStay()));

    EXPECT_EQ(chart.txtId->text(), idNum);
    EXPECT_EQ(chart.txtPatient->text(), QStringLiteral("SANTOS, JUAN REYES"));
    EXPECT_EQ(chart.txtRoom->text(), QStringLiteral("OPD"));
    for (QDateEdit* date : {chart.dtpOp, chart.dtpOut, chart.dtpAnesDate, chart.dtpCutDate, chart.dtpCloseDate})
        EXPECT_EQ(date->date(), FixedNow().date()) << date->objectName().toStdString();
    for (QTimeEdit* time : {chart.dtpTimeIn, chart.dtpTimeOut, chart.dtpAnesTime, chart.dtpCuttingTime, chart.dtpClosingTime})
        EXPECT_EQ(time->time(), FixedNow().time()) << time->objectName().toStdString();
    // Only the hidden operation date keeps the admission day as its minimum.
    EXPECT_EQ(chart.dtpOperation[0]->minimumDate(), FixedNow().addSecs(-3600).date());
    EXPECT_LT(chart.dtpOp->minimumDate(), QDate(2000, 1, 1));
    for (QLineEdit* box : {chart.txtSurgeon[0], chart.txtSNurse[0], chart.txtCNurse[1], chart.txtAnesthesiologist, chart.txtAnesthesia})
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(chart.txtOPerformed->text(), QStringLiteral("O003"));
    EXPECT_EQ(chart.lblInfo[9]->text(), QStringLiteral("APPENDECTOMY"));
    EXPECT_TRUE(chart.txtOPerformed->isReadOnly());
    EXPECT_TRUE(chart.optSponge[0]->isChecked());
    QStringList rooms;
    for (int i = 0; i < chart.cboORRoom->count(); ++i)
        rooms << chart.cboORRoom->itemText(i);
    EXPECT_EQ(rooms, QStringList({"OR 1", "MINOR OR", "OR 2"}));
    EXPECT_TRUE(chart.cmdReset->isHidden());

    Ui().Answer(ui::Button::Ok);
    chart.cmdOption[2]->click();
    EXPECT_EQ(BoxTexts(), QStringList({"Sorry, no clinical operation record."}));
    EXPECT_TRUE(Reports().Openings().isEmpty());
    EXPECT_EQ(CountRows(QStringLiteral("STATION..tbStationLogs")), 0);
}

// A header that cannot give the admission date (the visit is not on file) ends the loading with the
// standard box: the window does not open half-filled.
TEST_F(OperatingRoomTest, AVisitThatCannotBeLoadedClosesTheChartWithTheErrorBox)
{
    session::StayValues missing = VisitStay();
    missing.IdNum = QStringLiteral("9999999B");
    Ui().Answer(ui::Button::Ok);
    operating_room::frmChart::Open(missing);
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes()[0].text.contains(QStringLiteral("Please notify your IT department.")));
    EXPECT_FALSE(Ui().ModalsRun().contains(QStringLiteral("frmChart")));
}

// The pickers that follow each other, and the keyboard rule: typed or pasted apostrophes arrive as backquotes.
TEST_F(OperatingRoomTest, CoupledPickersFollowEachOtherAndApostrophesBecomeBackquotes)
{
    SetSite(QStringLiteral("BRLO"));
    operating_room::frmChart& chart = Load();
    chart.dtpTimeStart->setTime(QTime(7, 15));
    EXPECT_EQ(chart.dtpAnesTime->time(), QTime(7, 15));
    chart.dtpAnesTime->setTime(QTime(7, 45));
    EXPECT_EQ(chart.dtpTimeStart->time(), QTime(7, 15));
    chart.dtpAnesDone->setTime(QTime(8, 5));
    EXPECT_EQ(chart.dtpTimeEnd->time(), QTime(8, 5));
    chart.dtpTimeEnd->setTime(QTime(8, 20));
    EXPECT_EQ(chart.dtpAnesDone->time(), QTime(8, 20));

    Type(*chart.txtRemarks, QStringLiteral("pt's ok"));
    EXPECT_EQ(chart.txtRemarks->text(), QStringLiteral("pt`s ok"));
    Type(*chart.txtEntry[0], QStringLiteral("o'clock"));
    EXPECT_EQ(chart.txtEntry[0]->toPlainText(), QStringLiteral("o`clock"));
    chart.txtProphylaxis->insert(QStringLiteral("cefazolin 'stat'"));
    EXPECT_EQ(chart.txtProphylaxis->text(), QStringLiteral("cefazolin `stat`"));
    chart.txtEntry[1]->insertPlainText(QStringLiteral("surgeon's note"));
    EXPECT_EQ(chart.txtEntry[1]->toPlainText(), QStringLiteral("surgeon`s note"));
}

}  // namespace
