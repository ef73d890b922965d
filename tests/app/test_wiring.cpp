// The program's own wiring, as app/ plugs it, walked command by command: every menu item, toolbar button
// and drop-down item, alert opener and link between subsystems either opens its window or says that its
// window is not available yet, and then it is named in the one table below.
#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QLineEdit>
#include <QTableWidget>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>

#include "app/ProgramWiring.h"
#include "chart/bar/ChartLinks.h"
#include "components/personfinder/PersonFinder.h"
#include "discharge_order/OrderLinks.h"
#include "medication/PharmacyMenu.h"
#include "operating_room/OperatingRoomGlobals.h"
#include "operating_room/OperatingRoomLinks.h"
#include "operating_room/record/frmChart.h"
#include "patients/list/PatientPick.h"
#include "receivables/update/ReceivableUpdateLinks.h"
#include "session/core/FormInstance.h"
#include "tests/support/Keys.h"
#include "components/visits/TissueOrders.h"
#include "patients/lookups/frmOPDCommunication.h"
#include "registration/window/frmRegister.h"
#include "session/shared/lists/GridBinding.h"
#include "patients/lookups/LinkedWindows.h"
#include "patients/list/PatientListCommands.h"
#include "patients/list/frmSearch.h"
#include "platform/server/EmbeddedServer.h"
#include "session/mainwindow/MainWindowControls.h"
#include "session/mainwindow/MenuTree.h"
#include "tests/app/WiredProgram.h"
#include "tests/app/DemoVisitWindows.h"
#include "tests/patients/PatientListFixture.h"
#include "tests/session/mainwindow/MainWindowFixture.h"
#include "tests/support/PickKeyForTests.h"

namespace {

// The commands whose windows are not built yet. A window that lands takes its command off this list:
// the walk fails for a name here that opens a window, and for one missing here that does not.
const QStringList kNotBuiltYet = {
    // The menu bar.
    // File.
    // Reports.
    // Inquiry.
    // The toolbar.
    // The alert openers.
    // The links between subsystems.
    // The chart's links to the windows of later subsystems.
};

using wiring_test::kFrameControls;
using wiring_test::Controls;

enum class Outcome { OpensAWindow, NotAvailableYet, Nothing };

const char* Name(Outcome outcome)
{
    switch (outcome) {
    case Outcome::OpensAWindow: return "opens a window";
    case Outcome::NotAvailableYet: return "not available yet";
    case Outcome::Nothing: return "shows nothing";
    }
    return "";
}

class WiringTest : public wiring_test::WiredProgramTest {
protected:
    void SetUp() override
    {
        WiredProgramTest::SetUp();
        hospNum_ = Db().Open(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?"), {idNum_}).Text(0);
    }

    void PickDemoVisit() { wiring_test::PickOutPatientVisit(idNum_); }

    // Runs the action with a user who answers every box and closes every window at once, and tells what
    // the user saw; whatever the action left open is closed again.
    Outcome Run(const std::function<void()>& action)
    {
        const QSet<QWidget*> beforePick = VisibleWindows();
        if (pickFirst_)
            PickDemoVisit();
        const QSet<QWidget*> before = VisibleWindows();
        ui::Script user([](const QString&) {});
        action();
        QApplication::processEvents();
        Outcome outcome = user.ModalsRun().isEmpty() ? Outcome::Nothing : Outcome::OpensAWindow;
        for (QWidget* window : VisibleWindows())
            if (!before.contains(window))
                outcome = Outcome::OpensAWindow;
        boxes_.clear();
        for (const ui::BoxRecord& box : user.Boxes()) {
            boxes_ << box.text;
            if (box.text.endsWith(QLatin1String("not available yet.")))
                outcome = Outcome::NotAvailableYet;
        }
        Close(beforePick);
        return outcome;
    }

    QSet<QWidget*> VisibleWindows()
    {
        QSet<QWidget*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                windows.insert(widget);
        for (QMdiSubWindow* child : Window().MdiArea()->subWindowList())
            windows.insert(child);
        return windows;
    }

    void Close(const QSet<QWidget*>& keep)
    {
        for (QWidget* window : VisibleWindows())
            if (!keep.contains(window) && window != &Window())
                window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const QString idNum_ = QStringLiteral("2600002B");
    bool pickFirst_ = true;  // the Patient List's own commands run with no list shown, so no pick
    QString hospNum_;
    // The texts of the boxes the last run showed.
    QStringList boxes_;
};

TEST_F(WiringTest, EveryCommandOpensItsWindowOrIsListedAsNotBuiltYet)
{
    QList<std::pair<QString, std::function<void()>>> actions;
    for (const QString& control : Controls())
        if (!kFrameControls.contains(control))
            actions.append({control, [this, control] { Window().Click(control); }});
    actions.append({"Links.UpdateERRecord", [] { patients::ShowUpdateERRecord(); }});
    actions.append({"Links.MedicalCertificate", [this] { patients::ShowMedicalCertificate(idNum_, QStringLiteral("DEMO")); }});
    actions.append({"Links.RegistrationFromOPD", [this] {
                        session::App().patient.FromOPDCommunication = true;
                        patients::OpenRegistrationFromOPD(hospNum_, idNum_);
                    }});
    // The chart opens from a double click on the picked row.
    actions.append({"OpenChart", [this] { grid_input::DoubleClick(*frmSearch::Instance(PickKeyForTests()).mshflexList, ListRowOf(idNum_)); }});
    const chart::ChartLinks& links = chart::Links();
    const QString id = idNum_;
    const QString hn = hospNum_;
    const session::PatientHeader header;
    session::StayValues stay;
    stay.IdNum = id;
    stay.HospNum = hn;
    const QList<std::pair<QString, std::function<void()>>> chartLinks = {
        {"HeightAndWeight", [&] { chart::OpenLinked(links.HeightAndWeight, "Height and Weight"); }},
        {"PharmacyRequest", [&] { chart::OpenLinked(links.PharmacyRequest, "Pharmacy", false, id, hn, QStringLiteral("PH")); }},
        {"PharmacyEntry", [&] { chart::OpenLinked(links.PharmacyEntry, "Medicine Request Entry", false, id, hn); }},
        {"SupplyEntry", [&] { chart::OpenLinked(links.SupplyEntry, "Central Supply Request Entry", false); }},
        {"PostDiet", [&] { chart::OpenLinked(links.PostDiet, "Change Diet"); }},
        {"Precautions", [&] { chart::OpenLinked(links.Precautions, "Precautions"); }},
        {"DischargeOrder", [&] { chart::OpenLinked(links.DischargeOrder, "Send Discharge Order", stay, hn); }},
        {"DischargeOrderCaseRate", [&] { chart::OpenLinked(links.DischargeOrderCaseRate, "ICD/RVS - Discharge Order", stay, hn, QString()); }},
        {"CashAssessment", [&] { chart::OpenLinked(links.CashAssessment, "CASH Assessment Entry", chart::DepartmentRows{}, "ER", header); }},
        {"ClinicalAssessment", [&] { chart::OpenLinked(links.ClinicalAssessment, "Assessment for Clinical Dept", chart::DepartmentRows{}, "ER", header); }},
        {"HemodialysisNotification", [&] { chart::OpenLinked(links.HemodialysisNotification, "Notification for Hemodialysis", stay); }},
        {"DischargeInstructions", [&] { chart::OpenLinked(links.DischargeInstructions, "Discharge Instructions", stay); }},
        {"ReprintLabRequests", [&] { chart::OpenLinked(links.ReprintLabRequests, "Reprint Laboratory Requests"); }},
        {"StationDischarge", [&] { chart::OpenLinked(links.StationDischarge, "Discharge Patient/Room Transfer"); }},
        {"ScheduleRequestStatus", [&] { chart::OpenLinked(links.ScheduleRequestStatus, "List of OR Schedule Requests"); }},
        {"Doctors", [&] { chart::OpenLinked(links.Doctors, "Doctors", false, id, hn); }},
        {"ORClearanceDetails", [&] { chart::OpenLinked(links.ORClearanceDetails, "CLEARANCE DETAILS", id, true); }},
    };
    for (const auto& [name, open] : chartLinks)
        actions.append({QStringLiteral("ChartLinks.") + name, open});
    actions.append({"HistopathRequestForm", [&] { TissueOrders::clsHistopathRequest().showform(id, false, QString()); }});

    QStringList wrong;
    QSet<QString> walked;
    for (const auto& [name, action] : actions) {
        walked.insert(name);
        pickFirst_ = name != QLatin1String("mnuPatientList") && name != QLatin1String("Toolbar1.Open");
        const Outcome outcome = Run(action);
        const Outcome expected = kNotBuiltYet.contains(name) ? Outcome::NotAvailableYet : Outcome::OpensAWindow;
        if (outcome != expected)
            wrong << QStringLiteral("%1: %2, expected: %3 %4")
                         .arg(name, QLatin1String(Name(outcome)), QLatin1String(Name(expected)), boxes_.join(u'|'));
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();

    // Every line of the tables names something the walk clicks; a misspelt one would never be checked.
    QStringList unknown;
    for (const QString& name : kNotBuiltYet + kFrameControls)
        if (!walked.contains(name) && !Controls().contains(name))
            unknown << name;
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(u',').toStdString();
}

// Every link of every links table, by table and name. A table's links are all std::function members of one
// size, so a link added to a table and not listed here fails the count.
struct LinksTable {
    const char* table;
    std::size_t links;  // members of the table, from its size
    QList<std::pair<const char*, std::function<bool()>>> plugged;
};

template <class Table>
constexpr std::size_t LinksIn()
{
    static_assert(sizeof(Table) % sizeof(std::function<void()>) == 0, "a links table holds links alone");
    return sizeof(Table) / sizeof(std::function<void()>);
}

#define LINK(accessor, name) {#name, [] { return bool(accessor().name); }}

const QList<LinksTable>& EveryLinksTable()
{
    static const QList<LinksTable> tables = {
        {"chart::ChartLinks", LinksIn<chart::ChartLinks>(),
         {LINK(chart::Links, HeightAndWeight), LINK(chart::Links, PharmacyRequest), LINK(chart::Links, PharmacyEntry),
          LINK(chart::Links, SupplyEntry), LINK(chart::Links, PostDiet), LINK(chart::Links, Precautions),
          LINK(chart::Links, DischargeOrder), LINK(chart::Links, DischargeOrderCaseRate), LINK(chart::Links, CashAssessment),
          LINK(chart::Links, ClinicalAssessment), LINK(chart::Links, HemodialysisNotification),
          LINK(chart::Links, DischargeInstructions), LINK(chart::Links, StationDischarge), LINK(chart::Links, ReprintLabRequests),
          LINK(chart::Links, ScheduleRequestStatus), LINK(chart::Links, Doctors), LINK(chart::Links, ORClearanceOf),
          LINK(chart::Links, ORClearanceDetails)}},
        {"patients::LinkedWindows", LinksIn<patients::LinkedWindows>(),
         {LINK(patients::Links, UpdateERRecord), LINK(patients::Links, MedicalCertificate), LINK(patients::Links, RegistrationFromOPD)}},
        {"medication::PharmacyMenuLinks", LinksIn<medication::PharmacyMenuLinks>(),
         {LINK(medication::MenuLinks, PharmacyEntry), LINK(medication::MenuLinks, SupplyEntry), LINK(medication::MenuLinks, Returns)}},
        {"discharge_order::OrderLinks", LinksIn<discharge_order::OrderLinks>(), {LINK(discharge_order::Links, ReloadPendingRequests)}},
        {"receivables::ReceivableUpdateLinks", LinksIn<receivables::ReceivableUpdateLinks>(),
         {LINK(receivables::UpdateLinks, ShowSearch), LINK(receivables::UpdateLinks, UnloadSearch)}},
        {"operating_room::OperatingRoomLinks", LinksIn<operating_room::OperatingRoomLinks>(),
         {LINK(operating_room::Links, GetRVSDescription), LINK(operating_room::Links, GetRVSUnit),
          LINK(operating_room::Links, PHICRVSSearch)}},
    };
    return tables;
}

#undef LINK

// The program plugs every link of every links table: a window never waits on one left empty.
TEST_F(WiringTest, TheProgramPlugsEveryLinkOfEveryLinksTable)
{
    QStringList unset;
    for (const LinksTable& table : EveryLinksTable()) {
        EXPECT_EQ(std::size_t(table.plugged.size()), table.links) << table.table << ": a link is missing from this test's list";
        for (const auto& [name, plugged] : table.plugged)
            if (!plugged())
                unset << QStringLiteral("%1.%2").arg(QLatin1String(table.table), QLatin1String(name));
    }
    EXPECT_TRUE(unset.isEmpty()) << unset.join(u',').toStdString();
}

// The operation record on the demo, as the program wires it: Enter on a code of the catalogue fills its
// description and units without a window; an unknown text opens the RVS search, whose choice fills the box.
TEST_F(WiringTest, TheOperationRecordLooksUpRVSCodesInTheCatalogueAndItsSearch)
{
    PickDemoVisit();
    // The patient component as start-up connects it, for the record's patient header.
    auto patients = std::make_shared<PersonFinder::clsPatientSearch>();
    QString mtsServer;
    patients->InitConnection(&Db(), mtsServer);
    session::App().components.PatientSearch(PickKeyForTests()) = patients;
    operating_room::OperatingRoom().CurrentOperatingNum = QStringLiteral("0");
    session::FormInstance<operating_room::frmChart>::Unload();
    operating_room::frmChart& chart = operating_room::frmChart::Instance();
    ASSERT_TRUE(chart.Form_Load(patients::PickedStay(PickKeyForTests())));
    chart.show();
    const auto enter = [&](const QString& typed) {
        chart.txtPhicCode->setText(typed);
        chart.txtPhicCode->setFocus();
        Press(*chart.txtPhicCode, Qt::Key_Return, QStringLiteral("\r"));
        QApplication::processEvents();
    };

    ui::Script user([](const QString&) {});
    QStringList searched;
    user.OnModal(QStringLiteral("frmPHICRVS"), [&](QDialog& window) {
        auto* key = window.findChild<QLineEdit*>(QStringLiteral("txtKey"));
        searched << key->text();
        auto* grid = window.findChild<QTableView*>(QStringLiteral("mshflexEntry"));
        grid->setCurrentIndex(grid->model()->index(0, 1));
        window.findChild<QPushButton*>(QStringLiteral("cmdSelect"))->click();
    });
    enter(QStringLiteral("44950"));
    EXPECT_EQ(chart.txtPhicCode->text(), "44950");
    EXPECT_FALSE(chart.txtRVSDescription->text().trimmed().isEmpty());
    EXPECT_FALSE(chart.lblInfo[15]->text().trimmed().isEmpty());
    EXPECT_TRUE(searched.isEmpty()) << "a known code opened the search";

    enter(QStringLiteral("APPENDEC"));
    EXPECT_EQ(searched, QStringList{"APPENDEC"});
    EXPECT_EQ(chart.txtPhicCode->text(), "44950");
    EXPECT_FALSE(chart.txtRVSDescription->text().trimmed().isEmpty());
    QStringList boxes;
    for (const ui::BoxRecord& box : user.Boxes())
        boxes << box.text;
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    session::FormInstance<operating_room::frmChart>::Unload();
}

// The demo hospital's settings offer the operation record: "&Clinical Operation" shows in the menu bar.
TEST_F(WiringTest, TheDemoOffersTheOperationRecord)
{
    const QAction* entry = Window().Menu(QStringLiteral("mnuClinOperation"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->text(), QStringLiteral("&Clinical Operation"));
}

// A patient accepted in the outpatient referral list goes to registration, which loads the person.
TEST_F(WiringTest, AcceptingAnOutpatientReferralOpensRegistrationOnThePatient)
{
    ui::Script user([](const QString&) {});
    Window().Click(QStringLiteral("cmdOPDCom"));
    frmOPDCommunication& list = frmOPDCommunication::Instance();
    int row = 0;
    while (row < list.flxOPDPxList->rowCount() && modGlobals::CellText(*list.flxOPDPxList, row, 2) != QLatin1String("100026"))
        ++row;
    ASSERT_LT(row, list.flxOPDPxList->rowCount());
    list.flxOPDPxList->setCurrentCell(row, 2);
    list.cmdAccept_Click();
    QStringList texts;
    for (const ui::BoxRecord& box : user.Boxes())
        texts << box.text;
    EXPECT_EQ(texts.filter(QStringLiteral("not available")), QStringList());
    ASSERT_TRUE(frmRegister::Loaded());
    frmRegister& registration = frmRegister::Instance();
    EXPECT_TRUE(registration.isVisible());
    EXPECT_EQ(registration.txtHospital[0]->text(), "100026");
    EXPECT_TRUE(session::App().patient.FromOPDCommunication);
    EXPECT_EQ(session::App().patient.OPDCommunicationIdNum, "2600033B");
}

}  // namespace
