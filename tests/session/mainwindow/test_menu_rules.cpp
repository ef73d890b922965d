// What start-up shows, hides, enables and renames by site, setting and switch.
#include <QAction>

#include "tests/session/mainwindow/MainWindowFixture.h"

namespace startup_test {
namespace {

// One fact about a control after start-up: shown, hidden, enabled, disabled, or its caption.
struct Fact {
    const char* control;  // a menu item, or "Toolbar1.<key>" for a toolbar button
    const char* state;    // "shown", "hidden", "enabled", "disabled" or "caption=<text>"
};

struct Case {
    const char* name;
    const char* site;
    QVariantMap hospital;  // PATIENT_DATA..tbHospitalInfo
    QVariantMap nursing;   // STATION..tbNursing_Settings
    QList<std::pair<const char*, const char*>> switches;
    QList<Fact> facts;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

const Case kCases[] = {
    {"no site, nothing switched on", "", {}, {},
     {},
     {{"mnuResult", "disabled"}, {"Toolbar1.Result", "hidden"}, {"mnuTrauma", "shown"},
      {"mnuTrauma", "caption=Anatomical/Trauma Sheet"}, {"mnuRevoke", "disabled"}, {"mnuAssess", "shown"},
      {"mnuBuild", "shown"}, {"mnuDetailed", "shown"}, {"mnuDetailedJOLV", "hidden"},
      {"mnuListDischargeNotice", "shown"}, {"mnuReprintDsheet", "shown"}, {"mnuPHCSonHand", "shown"},
      {"mnuUpdatePatient", "hidden"}, {"mnuERDeath", "hidden"}, {"mnuIncomeBRLO", "hidden"},
      {"mnuListOfPatientLabResultReceived", "hidden"}, {"mnuVarMenu", "caption=More Reports"}}},
    {"BRLO keeps the plain income reports hidden with the new format off", "BRLO", {}, {},
     {},
     {{"mnuDetailed", "hidden"}, {"mnuSummaryI", "hidden"}, {"mnuDischargereport", "hidden"},
      {"mnuIncomeBRLO", "shown"}, {"mnuSOA", "shown"}, {"mnuCensusBRLO", "shown"}, {"mnuDetailedJOLV", "hidden"}}},
    {"NYBOR renames the result entry and trims the census", "NYBOR", {}, {},
     {},
     {{"mnuResult", "caption=Discharge Status"}, {"mnuResult", "disabled"}, {"Toolbar1.Result", "caption=Discharge Status"},
      {"Toolbar1.Result", "hidden"}, {"mnuDaily", "shown"}, {"mnuDailyWalkin", "hidden"}, {"mnuProcMeds", "shown"},
      {"mnuProcedures", "hidden"}}},
    {"YOPH names the result entry Discharge Entry", "YOPH", {}, {},
     {},
     {{"mnuResult", "caption=Discharge Entry"}, {"Toolbar1.Result", "caption=Discharge Entry"},
      {"Toolbar1.Result", "tooltip=Discharge Entry"}}},
    {"PEVLO's own trauma caption and forms", "PEVLO", {}, {},
     {},
     {{"mnuTrauma", "caption=Anatomical Diagram"}, {"mnuLabChemistry", "shown"}, {"mnuLogbook", "shown"}}},
    {"DUV with the new income format and discharge notices off", "DUV", {}, {},
     {{"ShowNewFormatIncomeReport", "1"}, {"DisableERDcrNotice", "1"}},
     {{"mnuDetailed", "hidden"}, {"mnuSummaryI", "hidden"}, {"mnuDetailedJOLV", "shown"}, {"mnuSummaryJOLV", "shown"},
      {"mnuDoctors", "shown"}, {"mnuAudit", "shown"},
      {"mnuVarMenu", "caption=Summary of ER Monthly Admission and Discharge"}, {"mnuListDischargeNotice", "hidden"}}},
    {"BRLO with the new income format: the format pairs, never the plain pair", "BRLO", {}, {},
     {{"ShowNewFormatIncomeReport", "1"}},
     {{"mnuDetailed", "hidden"}, {"mnuSummaryI", "hidden"}, {"mnuDetailedJOLV", "shown"}, {"mnuSummaryJOLV", "shown"},
      {"mnuIncomeBRLO", "shown"}, {"mnuBRLOAuditReport", "shown"}, {"mnuAudit", "hidden"}}},
    {"KLU's audit and the plain income pair", "KLU", {}, {},
     {},
     {{"mnuAudit", "shown"}, {"mnuDetailed", "shown"}, {"mnuSummaryI", "shown"}, {"mnuDetailedJOLV", "hidden"},
      {"mnuSummaryJOLV", "hidden"}, {"mnuBRLOAuditReport", "hidden"}, {"mnuIncomeBRLO", "hidden"}, {"mnuMonthly", "shown"}}},
    {"ZELT with the record update switched on", "ZELT", {}, {},
     {{"ShowUpdateERRecord", "1"}},
     {{"mnuUpdatePatient", "shown"}, {"mnuUpdatePatient", "caption=Viewing of Previous Records"}}},
    {"settings rows", "KORBY", {{"isAllowERRevoke", 1}}, {{"HideERAssessmentEntry", 1}, {"TagforOR", 1}, {"HideERBuildFile", 1}},
     {},
     {{"mnuRevoke", "enabled"}, {"mnuAssess", "hidden"}, {"mnuTagOR", "shown"}, {"mnuRepTagOR", "shown"},
      {"mnuBuild", "hidden"}, {"mnuProcedures", "shown"}}},
    {"switches read after the components", "", {}, {},
     {{"MnuERDeathCaption", "ER DEATHS (24 HRS)"}, {"ERShowERDeath", "1"}, {"ERShowCF4", "1"},
      {"EREnableDischargeMedication", "1"}, {"EnableLabResultRelease", "1"}, {"ERHideStockMonitoring", "1"}},
     {{"mnuERDeath", "shown"}, {"mnuERDeath", "caption=ER DEATHS (24 HRS)"}, {"mnuCF4", "shown"},
      {"mnuHCPTemplates", "shown"}, {"mnuListOfPatientLabResultReceived", "shown"}, {"mnuPHCSonHand", "hidden"}}},
};

class MenuRulesTest : public MainWindowTest, public ::testing::WithParamInterface<Case> {};

TEST_P(MenuRulesTest, StartUpSetsTheMenusOfTheSiteAndItsSwitches)
{
    const Case& c = GetParam();
    QVariantMap hospital = c.hospital;
    hospital.insert("ClientName", c.site);
    SetHospital(hospital);
    if (!c.nursing.isEmpty())
        SetNursing(c.nursing);
    for (const auto& [key, value] : c.switches)
        AddSwitch(key, value);
    WriteCharacterFile();

    ASSERT_TRUE(StartUp());

    for (const Fact& fact : c.facts) {
        const QString control = fact.control;
        const QString state = fact.state;
        SCOPED_TRACE(control.toStdString() + " " + state.toStdString());
        QAction* item = control.startsWith("Toolbar1.") ? Window().ToolButton(control.mid(9)) : Window().Menu(control);
        ASSERT_NE(item, nullptr);
        if (state == "shown" || state == "hidden")
            EXPECT_EQ(item->isVisible(), state == "shown");
        else if (state == "enabled" || state == "disabled")
            EXPECT_EQ(item->isEnabled(), state == "enabled");
        else if (state.startsWith("caption="))
            EXPECT_EQ(item->text(), state.mid(8));
        else if (state.startsWith("tooltip="))
            EXPECT_EQ(item->toolTip(), state.mid(8));
        else
            ADD_FAILURE() << "unknown state";
    }
}

INSTANTIATE_TEST_SUITE_P(SitesAndSwitches, MenuRulesTest, ::testing::ValuesIn(kCases));

TEST_F(MainWindowTest, TimersAndChecksStartedBySiteSettingAndSwitch)
{
    SetHospital({{"ClientName", "OJD"}});
    SetNursing({{"ShowLBAbnormal", 1}});
    AddSwitch("DisableERDcrNotice", "1");
    AddSwitch("EREnableDischargeMedication", "1");
    AddSwitch("EnableLabResultRelease", "1");
    AddSwitch("EnableOPDCommunicationBtn", "1");
    AddSwitch("ERShowTotalCurrent", "1");
    QStringList ran;
    for (const char* name : {"tmrLBAbnormal", "tmrDCRInstructions", "tmrCheck_OPDCom_Timer", "tmrComm"})
        session::WireCommand(name, [&ran, name] { ran << name; });
    for (const char* name : {"ForLabRelease_Timer_Enable", "lblCS_Visibility"})
        session::WireSetter(name, [&ran, name](bool on) { ran << QString(name) + (on ? " on" : " off"); });

    ASSERT_TRUE(StartUp());

    // The polls that start-up runs at once, in its order; the timers it only turns on wait for their tick.
    EXPECT_EQ(ran, QStringList({"tmrLBAbnormal", "lblCS_Visibility on", "tmrDCRInstructions",
                                "ForLabRelease_Timer_Enable on", "tmrCheck_OPDCom_Timer"}));
    for (const char* on : {"tmrComm", "tmrButton", "tmrLBAbnormal", "tmrDCRInstructions", "Timer1"})
        EXPECT_TRUE(Window().Timer(on)->isActive()) << on;
    for (const char* off : {"TimerDischargeNotice", "tmrNotice", "tmrMerlin", "tmrTotalCurrent", "tmrPlayPanicValue"})
        EXPECT_FALSE(Window().Timer(off)->isActive()) << off;
}

TEST_F(MainWindowTest, CommandsRunWhatIsWiredAndOtherwiseSayTheyAreNotThereYet)
{
    int opened = 0;
    session::WireCommand("mnuPatientList", [&opened] { ++opened; });

    Ui().Answer(ui::Button::Ok);
    Ui().Answer(ui::Button::Ok);
    Window().Click("mnuPatientList");
    Window().Click("mnuLogs");
    Window().Click("Toolbar1.Register");

    EXPECT_EQ(opened, 1);
    ASSERT_EQ(Ui().Boxes().size(), 2);
    EXPECT_EQ(Ui().Boxes()[0].text, "User Logs is not available yet.");
    EXPECT_EQ(Ui().Boxes()[1].text, "ER Registration is not available yet.");
    EXPECT_EQ(Ui().Boxes()[0].title, "Notification");
}

}  // namespace
}  // namespace startup_test
