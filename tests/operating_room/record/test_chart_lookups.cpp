// The operation chart's code boxes: the doctor, anesthesia-type and procedure look-ups on Enter, the nurse
// boxes through the OR staff picker, and the RVS code box by site.
#include <QApplication>
#include <QTableWidget>

#include "components/codes/RVSQuorix.h"
#include "components/frmPickList.h"
#include "operating_room/OperatingRoomLinks.h"
#include "session/settings/clsParameters.h"
#include "tests/operating_room/OperatingRoomFixture.h"
#include "tests/support/FailingStatements.h"

namespace {

using operating_room::frmChart;

class ChartLookupTest : public OperatingRoomTest {
protected:
    // The chart loaded, shown and active, so the focus can be followed.
    frmChart& Shown()
    {
        frmChart& chart = Load();
        chart.show();
        chart.activateWindow();
        QApplication::processEvents();
        return chart;
    }
    static QLineEdit& Box(frmChart& chart, const QString& name) { return *chart.findChild<QLineEdit*>(name); }
    // Enter in the box, with the keys the look-up sends handled as the event loop would.
    static void Enter(QLineEdit& box)
    {
        box.setFocus();
        Press(box, Qt::Key_Return, QStringLiteral("\r"));
        QApplication::processEvents();
    }
};

struct LookupCase {
    const char* box;
    const char* typed;
    const char* boxAfter;
    int label;  // -1: none
    const char* labelAfter;
    bool movesOn;
};

TEST_F(ChartLookupTest, EnterInACodeBoxTakesWhatTheSearchFindsAndMovesOnOrKeepsTheTextAndTheFocus)
{
    SetSwitch(QStringLiteral("ClinicalOperationWithNoPostCharge"), QStringLiteral("1"));
    const LookupCase cases[] = {
        {"txtSurgeon(0)", "D-SURG", "D-SURG", 0, "GARCIA, MARIA", true},
        {"txtSurgeon(2)", "d-surg", "D-SURG", 2, "GARCIA, MARIA", true},
        {"txtAnesthesiologist", "D-SURG", "D-SURG", 7, "GARCIA, MARIA", true},
        {"txtAnesth(1)", "D-SURG", "D-SURG", 12, "GARCIA, MARIA", true},
        {"txtAnesthesia", "EA01", "GENERAL ANESTHESIA", -1, "", true},
        {"txtOPerformed", "O003", "O003", 9, "APPENDECTOMY", true},
        {"txtSurgeon(1)", "ZZZ", "ZZZ", 1, "", false},
        {"txtAnesthesia", "QQQ", "QQQ", -1, "", false},
        {"txtOPerformed", "ZZZ", "ZZZ", 9, "", false},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.box + std::string(" ") + c.typed);
        frmChart& chart = Shown();
        QLineEdit& box = Box(chart, QLatin1String(c.box));
        box.setText(QLatin1String(c.typed));
        Enter(box);
        EXPECT_EQ(box.text(), QLatin1String(c.boxAfter));
        if (c.label >= 0) {
            EXPECT_EQ(chart.lblInfo[std::size_t(c.label)]->text(), QLatin1String(c.labelAfter));
        }
        EXPECT_EQ(chart.focusWidget() != &box, c.movesOn);
    }
    EXPECT_TRUE(BoxTexts().isEmpty());
}

// The anesthesia type shows the search's list even when a refused save left the search checking silently.
TEST_F(ChartLookupTest, TheAnesthesiaTypeLookUpOffersTheListWhateverModeTheSearchWasLeftIn)
{
    frmChart& chart = Shown();
    session::App().components.CodeSearch->SearchMode = false;
    session::App().components.CodeSearch->OtherSectionID = QStringLiteral("OR");
    Ui().OnModal(QStringLiteral("frmCodeSearchList"), [](QDialog& list) {
        auto& pick = static_cast<components::frmPickList&>(list);
        ASSERT_TRUE(pick.SelectRow(1, QStringLiteral("GENERAL ANESTHESIA")));
        pick.cmdOK_Click();
    });
    chart.txtAnesthesia->setText(QStringLiteral("GEN"));
    Enter(*chart.txtAnesthesia);
    EXPECT_EQ(chart.txtAnesthesia->text(), QStringLiteral("GENERAL ANESTHESIA"));
    EXPECT_TRUE(Ui().PendingModals().isEmpty());
}

// Typed letters go upper case; with the switch off the procedure box is the caller's and does nothing.
TEST_F(ChartLookupTest, CodeBoxesUpperCaseTypingAndTheLockedProcedureBoxIgnoresEnter)
{
    frmChart& chart = Shown();
    Type(*chart.txtSurgeon[0], QStringLiteral("d-s"));
    EXPECT_EQ(chart.txtSurgeon[0]->text(), QStringLiteral("D-S"));
    Type(*chart.txtSNurse[1], QStringLiteral("orn"));
    EXPECT_EQ(chart.txtSNurse[1]->text(), QStringLiteral("ORN"));
    chart.lblInfo[9]->setText(QStringLiteral("CALLER'S PROCEDURE"));
    chart.txtOPerformed->setReadOnly(false);
    chart.txtOPerformed->setText(QStringLiteral("O003"));
    Enter(*chart.txtOPerformed);
    EXPECT_EQ(chart.lblInfo[9]->text(), QStringLiteral("CALLER'S PROCEDURE"));
}

// A nurse box takes the picker's answer, nothing picked included.
TEST_F(ChartLookupTest, ANurseBoxTakesThePickersChoiceOrIsEmptiedWhenNothingIsPicked)
{
    frmChart& chart = Shown();
    QStringList listed;
    Ui().OnModal(QStringLiteral("frmStaff"), [&](QDialog& dialog) {
        auto& picker = static_cast<operating_room::frmStaff&>(dialog);
        EXPECT_EQ(picker.Text1->text(), QStringLiteral("BAU"));
        for (int row = 0; row < picker.MSHFlexGrid1->rowCount(); ++row)
            listed << picker.MSHFlexGrid1->item(row, 1)->text();
        picker.MSHFlexGrid1->setCurrentCell(1, 1);
        picker.MSHFlexGrid1_DblClick();
    });
    chart.txtSNurse[2]->setText(QStringLiteral("BAU"));
    Enter(*chart.txtSNurse[2]);
    EXPECT_EQ(listed, QStringList({"ORN03", "ORN01"}));
    EXPECT_EQ(chart.txtSNurse[2]->text(), QStringLiteral("ORN01"));
    EXPECT_EQ(chart.lblInfo[13]->text(), QStringLiteral("BAUTISTA, ROSARIO CRUZ"));
    EXPECT_NE(chart.focusWidget(), chart.txtSNurse[2]);

    chart.txtCNurse[0]->setText(QStringLiteral("ORN02"));
    chart.lblInfo[5]->setText(QStringLiteral("VILLANUEVA, MARK SANTOS"));
    Ui().OnModal(QStringLiteral("frmStaff"), [](QDialog& dialog) { static_cast<operating_room::frmStaff&>(dialog).cmdExit->click(); });
    Enter(*chart.txtCNurse[0]);
    EXPECT_TRUE(chart.txtCNurse[0]->text().isEmpty());
    EXPECT_TRUE(chart.lblInfo[5]->text().isEmpty());
}

// A server that fails during a look-up shows the standard box; the chart goes on with the box as typed.
TEST_F(ChartLookupTest, AFailingLookUpShowsTheErrorBoxAndKeepsTheBox)
{
    frmChart& chart = Shown();
    FailingStatements failing(Db(), QStringLiteral("tbCoDoctor"));
    session::App().components.CodeSearch->Connection = &failing;
    chart.txtSurgeon[0]->setText(QStringLiteral("D-SURG"));
    Ui().Answer(ui::Button::Ok);
    Enter(*chart.txtSurgeon[0]);
    session::App().components.CodeSearch->Connection = &Db();
    EXPECT_EQ(chart.txtSurgeon[0]->text(), QStringLiteral("D-SURG"));
    ASSERT_EQ(BoxTexts().size(), 1);
    EXPECT_TRUE(BoxTexts()[0].startsWith(FailingStatements::Text()));
}

// The RVS component's list as the tests script it: the code it hands back, and how often it was shown.
class ScriptedRVS : public RVSQuorix::RVS {
public:
    void List() override
    {
        ++shown;
        RVSCode = QStringLiteral("44950");
        RVSDescription = QStringLiteral("APPENDECTOMY");
        RVSPoints = 120;
    }
    int shown = 0;
};

struct RVSCase {
    const char* site;
    bool nonPHICSwitch;
    const char* typed;
    bool linked;
    bool componentList;
    const char* code;
    const char* description;
    const char* points;
    int searchWindows;
    const char* message;
};

TEST_F(ChartLookupTest, TheRVSBoxUsesTheComponentsListAtGYFAndKLUAndTheCatalogueWithItsSearchElsewhere)
{
    const RVSCase cases[] = {
        {"GYF", false, "10060", true, true, "44950", "APPENDECTOMY", "120", 0, ""},
        {"KLU", false, "", true, true, "44950", "APPENDECTOMY", "120", 0, ""},
        {"DEMO", true, "10060", true, true, "44950", "APPENDECTOMY", "120", 0, ""},
        {"DEMO", false, "10060", true, false, "10060", "INCISION AND DRAINAGE", "20", 0, ""},
        {"DEMO", false, "APPEN", true, false, "44950", "APPENDECTOMY, OPEN", "120", 1, ""},
        {"DEMO", false, "10060", false, false, "10060", "", "", 0, "PHIC (RVS Code) is not available yet."},
    };
    for (const RVSCase& c : cases) {
        SCOPED_TRACE(c.site + std::string(" ") + c.typed);
        SetSite(QLatin1String(c.site));
        SetSwitch(QStringLiteral("ORUseNonPHICDescription"), c.nonPHICSwitch ? QStringLiteral("1") : QStringLiteral("0"));
        auto rvs = std::make_shared<ScriptedRVS>();
        session::App().components.RVSLookup = rvs;
        int searchWindows = 0;
        QString searchedFor;
        operating_room::Links() = {};
        if (c.linked) {
            operating_room::Links().GetRVSDescription = [](const QString& code) {
                return code == QLatin1String("10060") ? QStringLiteral("INCISION AND DRAINAGE") : QString();
            };
            operating_room::Links().GetRVSUnit = [](const QString& code) { return code == QLatin1String("10060") ? QStringLiteral("20") : QString(); };
            operating_room::Links().PHICRVSSearch = [&](const QString& key) {
                ++searchWindows;
                searchedFor = key;
                return operating_room::PHICRVSChoice{"44950", "APPENDECTOMY, OPEN", "120"};
            };
        }
        const int boxesBefore = int(BoxTexts().size());
        frmChart& chart = Shown();
        chart.txtRVSDescription->setText(QStringLiteral("OLD"));
        chart.txtPhicCode->setText(QLatin1String(c.typed));
        if (*c.message)
            Ui().Answer(ui::Button::Ok);
        Enter(*chart.txtPhicCode);
        EXPECT_EQ(rvs->shown, c.componentList ? 1 : 0);
        EXPECT_EQ(chart.txtPhicCode->text(), QLatin1String(c.code));
        EXPECT_EQ(chart.txtRVSDescription->text(), QLatin1String(c.description));
        EXPECT_EQ(chart.lblInfo[15]->text(), QLatin1String(c.points));
        EXPECT_EQ(searchWindows, c.searchWindows);
        if (c.searchWindows > 0) {
            EXPECT_EQ(searchedFor, QLatin1String(c.typed));
        }
        EXPECT_EQ(chart.focusWidget(), chart.txtPhicCode);
        EXPECT_EQ(BoxTexts().mid(boxesBefore), (*c.message ? QStringList{QLatin1String(c.message)} : QStringList{}));
    }
}

// Any key in the RVS box clears what an earlier code showed.
TEST_F(ChartLookupTest, AnyKeyInTheRVSBoxClearsTheDescriptionAndPoints)
{
    frmChart& chart = Shown();
    chart.txtRVSDescription->setText(QStringLiteral("APPENDECTOMY"));
    chart.lblInfo[15]->setText(QStringLiteral("120"));
    Type(*chart.txtPhicCode, QStringLiteral("a"));
    EXPECT_EQ(chart.txtPhicCode->text(), QStringLiteral("A"));
    EXPECT_TRUE(chart.txtRVSDescription->text().isEmpty());
    EXPECT_TRUE(chart.lblInfo[15]->text().isEmpty());
}

// The component's own list: the relative value scale, and the row taken handed back in its three values.
TEST_F(ChartLookupTest, TheRVSComponentListsTheScaleAndHandsBackTheRowTaken)
{
    InsertRow(QStringLiteral("MEDICARE..tbMedRVS"), {{"node_key", "11042"}, {"description", "DEBRIDEMENT"}, {"Unit", "45"}});
    InsertRow(QStringLiteral("MEDICARE..tbMedRVS"), {{"node_key", "10060"}, {"description", "INCISION AND DRAINAGE"}, {"Unit", "20"}});
    auto rvs = std::make_shared<RVSQuorix::RVS>();
    rvs->InitConnection(CurrentUser().ConnectionString());
    QList<QStringList> offered;
    Ui().OnModal(QStringLiteral("frmRVSList"), [&](QDialog& list) {
        auto& pick = static_cast<components::frmPickList&>(list);
        for (int row = 0; row < pick.Rows(); ++row)
            offered.append({pick.Text(row, 0), pick.Text(row, 2)});
        pick.SelectRow(0, QStringLiteral("11042"));
        pick.cmdOK_Click();
    });
    rvs->List();
    EXPECT_EQ(offered, QList<QStringList>({{"10060", "20"}, {"11042", "45"}}));
    EXPECT_EQ(rvs->RVSCode, QStringLiteral("11042"));
    EXPECT_EQ(rvs->RVSDescription, QStringLiteral("DEBRIDEMENT"));
    EXPECT_EQ(rvs->RVSPoints, 45);
}

// The AROD doctor comes from the doctor list, shown with a leading blank.
TEST_F(ChartLookupTest, TheARODButtonTakesTheDoctorPickedFromTheWholeList)
{
    frmChart& chart = Shown();
    Ui().OnModal(QStringLiteral("frmCodeSearchList"), [](QDialog& list) {
        auto& pick = static_cast<components::frmPickList&>(list);
        ASSERT_TRUE(pick.SelectRow(0, QStringLiteral("D-SURG")));
        pick.cmdOK_Click();
    });
    chart.cmdAROD->click();
    EXPECT_EQ(chart.txtAROD->text(), QStringLiteral("D-SURG"));
    EXPECT_EQ(chart.lblInfo[8]->text(), QStringLiteral(" GARCIA, MARIA"));
}

// The two checks no command calls: a nurse code of the employee master, an OR item with a fixed rate.
TEST_F(ChartLookupTest, TheNurseCodeAndFixedRateChecksAnswerFromTheirTables)
{
    frmChart& chart = Load();
    chart.txtSNurse[0]->setText(QStringLiteral("NOBODY"));
    chart.txtSNurse[1]->setText(QStringLiteral(" ORN01 "));
    EXPECT_TRUE(chart.ValidateNurseCodes(frmChart::NursePair::Scrub));
    EXPECT_FALSE(chart.ValidateNurseCodes(frmChart::NursePair::Circulating));
    EXPECT_TRUE(chart.WithClinicalOperationData(QStringLiteral("OR"), QStringLiteral("O003")));
    EXPECT_FALSE(chart.WithClinicalOperationData(QStringLiteral("EA"), QStringLiteral("EA01")));
    chart.lblInfo[9]->setText(QStringLiteral("A VERY LONG PROCEDURE NAME"));
    chart.lblInfo_MouseMove(9);
    EXPECT_EQ(chart.lblInfo[9]->toolTip(), QStringLiteral("A VERY LONG PROCEDURE NAME"));
}

}  // namespace
