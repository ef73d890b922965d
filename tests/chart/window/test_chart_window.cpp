#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include "platform/ui/BackColour.h"
#include "session/orders/CatalogueListModel.h"
#include "session/checks/ProfileChecks.h"
#include "session/orders/DepartmentLists.h"
#include "session/orders/OrderBasket.h"
#include "session/settings/HospitalSettings.h"
#include "tests/chart/ChartFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace {

struct SetUpCase {
    const char* name;
    const char* site;
    bool inPatient;
    std::vector<std::pair<const char*, const char*>> switches;
    bool showSOP;
    std::vector<int> hiddenTabs;
    QString tab1;
    std::vector<int> enabledButtons;
    std::vector<int> disabledButtons;
    bool revokeVisible;
};

// What each site, mode and switch opens and closes when the chart loads.
TEST_F(ChartTest, LoadSetsTheChartUpBySiteModeAndSwitch)
{
    const SetUpCase cases[] = {
        {"ER visit, plain site", "DEMO", false, {}, false, {7}, "Nurses Activity Request", {7, 1, 2}, {3, 6}, false},
        {"NYBOR", "NYBOR", false, {}, false, {3, 4, 7}, "Request Status", {}, {}, false},
        {"TOVE", "TOVE", false, {}, false, {4, 6, 7}, "Nurses Activity Request", {}, {}, false},
        {"SOP shown", "DEMO", false, {}, true, {}, "Nurses Activity Request", {}, {}, false},
        {"ER visit with the discharge order and bulk revoke", "DEMO", false,
         {{"EnableDischargeOrderOPD", "1"}, {"ERMultiRevokePending", "1"}}, false, {7}, "Nurses Activity Request", {6}, {3}, true},
        {"in-patient", "DEMO", true, {{"ERMultiRevokePending", "1"}}, false, {7}, "Nurses Activity Request", {3, 6, 7, 5}, {}, true},
        {"in-patient, view only", "DEMO", true, {{"ERInpatientViewOnly", "1"}, {"ERMultiRevokePending", "1"}}, false, {7},
         "Nurses Activity Request", {}, {1, 2, 3, 5, 6, 7, 10, 11}, false},
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        Db().Execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbHospitalInfo"));
        Db().Execute(QStringLiteral("DELETE FROM STATION..tbNurseSetup"));
        InsertRow(QStringLiteral("PATIENT_DATA..tbHospitalInfo"), {{"ClientName", c.site}, {"IsShowSOP", c.showSOP ? 1 : 0}});
        for (const auto& [key, value] : c.switches)
            SetSwitch(QLatin1String(key), QLatin1String(value));
        LoadHospitalSettings();
        ListShows(c.inPatient);
        const QString hospNum = build::AddPatient(Db());
        const QString idNum = c.inPatient ? build::AddAdmission(Db(), {.HospNum = hospNum})
                                          : build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}, .PatientClassification = "P"});
        chart::frmFinal& chart = Open(hospNum, idNum);
        for (int tab = 0; tab < chart::kChartTabCount; ++tab) {
            const bool hidden = std::find(c.hiddenTabs.begin(), c.hiddenTabs.end(), tab) != c.hiddenTabs.end();
            EXPECT_EQ(chart.tabSSTab1->isTabVisible(tab), !hidden) << "tab " << tab;
        }
        EXPECT_EQ(chart.tabSSTab1->tabText(1), c.tab1);
        for (int button : c.enabledButtons)
            EXPECT_TRUE(chart.cmdNextPatient[std::size_t(button)]->isEnabled()) << "button " << button;
        for (int button : c.disabledButtons)
            EXPECT_FALSE(chart.cmdNextPatient[std::size_t(button)]->isEnabled()) << "button " << button;
        EXPECT_EQ(!chart.cmdRevoke->isHidden(), c.revokeVisible);
        EXPECT_EQ(!chart.cmdViewSOP->isHidden(), c.showSOP);
        session::FormInstance<chart::frmFinal>::Unload();
        session::FormInstance<frmSearch>::Unload();
    }
}

// The caption names the package of the chart's own stay, whatever row the list's cursor last stood on.
TEST_F(ChartTest, CaptionNamesThePackageOfTheStay)
{
    build::AddPackage(Db(), QStringLiteral("PK9"), QStringLiteral("MATERNITY PACKAGE"));
    const QString hospNum = build::AddPatient(Db());
    const QString plain = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    const QString packaged = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum, .PackageID = "PK9"}});
    session::App().patient.CurrentPatient(PickKeyForTests()).PatientType = QStringLiteral("O");
    session::App().patient.CurrentPatient(PickKeyForTests()).IdNum = packaged;

    EXPECT_EQ(Open(hospNum, plain).windowTitle(), QStringLiteral("Clinical Procedures"));
    session::FormInstance<chart::frmFinal>::Unload();
    session::App().patient.CurrentPatient(PickKeyForTests()).IdNum = plain;
    EXPECT_TRUE(Open(hospNum, packaged).windowTitle().startsWith(QStringLiteral("Package Type : MATERNITY PACKAGE")));
}

// A chart that closes takes all its widgets along: opened and closed again and again, with its request
// status page built each time, the program holds no more widgets than after the first time.
TEST_F(ChartTest, AClosedChartLeavesNoWidgetBehind)
{
    const QString hospNum = build::AddPatient(Db());
    const QString idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    const auto openAndClose = [&] {
        ShowTab(Open(hospNum, idNum), chart::kTabRequestStatus);
        session::FormInstance<chart::frmFinal>::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    openAndClose();
    const qsizetype widgets = QApplication::allWidgets().size();
    for (int i = 0; i < 3; ++i)
        openAndClose();
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
}

TEST_F(ChartTest, ExitAsksAboutUnsentRequestsThenWhetherToLeave)
{
    const QString hospNum = build::AddPatient(Db());
    const QString idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    frmSearch& list = frmSearch::Instance(PickKeyForTests());
    chart::frmFinal& chart = Open(hospNum, idNum);

    // An empty basket: no alert, only the question; No keeps the chart.
    Ui().Answer(ui::Button::No);
    EXPECT_FALSE(chart.cmdExit_Click());
    EXPECT_EQ(Ui().Boxes().back().text, QStringLiteral("Do you want to exit?"));
    EXPECT_TRUE(Ui().ModalsRun().isEmpty());

    // Unsent rows: the alert first; NO there and No here keep the rows and the chart.
    orders::OrderRow row;
    row.Dept = QStringLiteral("LB");
    row.Code = QStringLiteral("L001");
    chart.Basket().Add(row);
    Ui().OnModal(QStringLiteral("frmMessageAlert"), [](QDialog& alert) { alert.reject(); });
    Ui().Answer(ui::Button::No);
    EXPECT_FALSE(chart.cmdExit_Click());
    EXPECT_EQ(Ui().ModalsRun(), QStringList{QStringLiteral("frmMessageAlert")});
    EXPECT_FALSE(chart.Basket().IsEmpty());
    EXPECT_TRUE(chart::frmFinal::Loaded());

    // Yes leaves: the chart unloads and the list's procedure links go grey.
    Ui().OnModal(QStringLiteral("frmMessageAlert"), [](QDialog& alert) { alert.reject(); });
    Ui().Answer(ui::Button::Yes);
    EXPECT_TRUE(chart.cmdExit_Click());
    EXPECT_FALSE(chart::frmFinal::Loaded());
    for (QLabel* link : list.lblProcedures)
        EXPECT_FALSE(link->isEnabled());
}

// A catalogue that cannot be read is named in the error box; the others still fill their lists.
TEST_F(ChartTest, AFailingCatalogueIsNamedAndTheOthersStillLoad)
{
    InsertRow(QStringLiteral("BUILD_FILE..tbCoLabExam"), {{"LabExamID", "L001"}, {"LabExam", "CBC"}, {"LabSectionID", "HE"}});
    InsertRow(QStringLiteral("STATION..tbNurse_CommonExams"), {{"RevenueID", "LB"}, {"ExamID", "L001"}, {"Common", "Y"}});
    InsertRow(QStringLiteral("BUILD_FILE..tbCoCTExam"), {{"CTExamID", "C001"}, {"CTExam", "CT BRAIN"}});
    Db().Execute(QStringLiteral("DROP TABLE BUILD_FILE..tbCoXrayExam"));
    const QString hospNum = build::AddPatient(Db());
    const QString idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});

    Ui().Answer(ui::Button::Ok);
    chart::frmFinal& chart = Open(hospNum, idNum);
    ASSERT_EQ(Ui().Boxes().size(), 1);
    EXPECT_TRUE(Ui().Boxes().front().text.startsWith(QStringLiteral("STATION..XrayExams: ")));
    EXPECT_EQ(chart.XrayList().Count(), 0);
    EXPECT_EQ(chart.LaboratoryList().Count(), 1);
    EXPECT_EQ(orders::ExamList(orders::DepartmentList::CT).Count(), 1);
}

TEST_F(ChartTest, PrecautionsBlinkWhileTheStayHasSomeAndStopWhenThereAreNone)
{
    InsertRow(QStringLiteral("STATION..tbNursing_Settings"), {{"ShowPrecautions", "True"}});
    LoadHospitalSettings();
    const QString hospNum = build::AddPatient(Db());
    const QString idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum, .Precautions = "FALL PRECAUTION"}});
    chart::frmFinal& chart = Open(hospNum, idNum);
    ASSERT_FALSE(chart.cmdNextPatient[4]->isHidden());
    EXPECT_TRUE(chart.tmrPrecautions->isActive());
    ASSERT_TRUE(chart.tmrBlinkPrecautions->isActive());

    QList<QColor> colours;
    for (int tick = 0; tick < 12; ++tick) {
        chart.tmrBlinkPrecautions_Timer();
        colours << ui::BackColour(*chart.cmdNextPatient[4]);
    }
    EXPECT_EQ(colours[0], colours[11]);  // light to dark and back in twelve steps
    EXPECT_EQ(colours[5], colours[6]);
    EXPECT_EQ(colours[2], QColor(255, 255, 0));
    EXPECT_EQ(chart.PrecautionBlinkPhase, 0);

    Db().Execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatientHistory SET Precautions = '   ' WHERE IDNum = ?"), {idNum});
    chart.tmrPrecautions_Timer();
    EXPECT_FALSE(chart.tmrBlinkPrecautions->isActive());
}

TEST_F(ChartTest, TheUrgentCareMarkFollowsTheServiceOfAnEmergencyVisit)
{
    const QString hospNum = build::AddPatient(Db());
    const QString urgent = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}, .isEmergencyCase = 1});
    chart::frmFinal& chart = Open(hospNum, urgent);
    EXPECT_TRUE(chart.lblFinal[21]->text().endsWith(QStringLiteral("/ER Urgent Care Px")));
    // A reload (F5) marks it once, not twice.
    chart.Timer1_Timer();
    EXPECT_EQ(chart.lblFinal[21]->text().count(QStringLiteral("/ER Urgent Care Px")), 1);
    session::FormInstance<chart::frmFinal>::Unload();

    const QString plain = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}, .isEmergencyCase = 0});
    EXPECT_FALSE(Open(hospNum, plain).lblFinal[21]->text().contains(QStringLiteral("Urgent")));
}

TEST_F(ChartTest, ThePatientListOpensTheChartOfItsRowOnTheTabAsked)
{
    const QString hospNum = build::AddPatient(Db());
    const QString idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    SetRights(QStringLiteral("|10"));
    chart::frmFinal& chart = Open(hospNum, idNum, patients::ChartTab::Results);
    EXPECT_EQ(chart.txtID->text(), idNum);
    EXPECT_EQ(chart.txtPno->text(), hospNum);
    EXPECT_EQ(chart.tabSSTab1->currentIndex(), 2);
    EXPECT_TRUE(chart.tabSSTab1->isEnabled());

    // The same stay again brings the open chart forward on the new tab; nothing is asked.
    session::App().patient.ChartPatient(PickKeyForTests()) = {idNum, hospNum};
    patients::OpenChart(patients::ChartTab::Orders);
    EXPECT_EQ(&chart::frmFinal::Instance(), &chart);
    EXPECT_EQ(chart.tabSSTab1->currentIndex(), 0);
}

TEST_F(ChartTest, AnApostropheNeverReachesABoxAndTheNameTypesUpperCase)
{
    const QString hospNum = build::AddPatient(Db());
    chart::frmFinal& chart = Open(hospNum, build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}}));
    chart.txtPatient->clear();
    chart.txtPatient->setFocus();
    for (const QChar c : QStringLiteral("o'neil")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(chart.txtPatient, &press);
    }
    EXPECT_EQ(chart.txtPatient->text(), QStringLiteral("ONEIL"));
}

}  // namespace

namespace {

// The whole road by keyboard: Enter on a row of the Patient List opens that row's chart, header loaded.
TEST_F(ChartTest, EnterOnAPatientListRowOpensThatRowsChart)
{
    const QString hospNum = build::AddPatient(Db(), {.LastName = "VILLANUEVA", .FirstName = "ROSA"});
    const QString idNum = build::AddErVisit(Db(), {.visit = {.HospNum = hospNum}});
    frmSearch& list = frmSearch::Instance(PickKeyForTests());
    list.show();
    ASSERT_GE(list.Rows(), 2);
    list.mshflexList->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(list.mshflexList, &enter);

    ASSERT_TRUE(chart::frmFinal::Loaded());
    chart::frmFinal& chart = chart::frmFinal::Instance();
    chart.Timer1_Timer();
    EXPECT_EQ(chart.txtID->text(), idNum);
    EXPECT_EQ(chart.txtPatient->text(), QStringLiteral("VILLANUEVA, ROSA REYES"));
    EXPECT_EQ(chart.tabSSTab1->currentIndex(), 0);
}

}  // namespace
