// The program's own wiring, as app/ plugs it, walked command by command: every menu item, toolbar button
// and drop-down item, alert opener and link between subsystems either opens its window or says that its
// window is not available yet, and then it is named in the one table below.
#include <QAction>
#include <QLineEdit>
#include <QTableWidget>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>

#include "app/ProgramWiring.h"
#include "chart/bar/ChartLinks.h"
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
#include "tests/session/mainwindow/MainWindowFixture.h"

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

    // The Inquiry menu's commands that read the Patient List's row: the demo visit's row is clicked first, as
    // a nurse does before the menu pops up.
    void PickDemoVisitInPatientList()
    {
        patients::ShowPatientList();
        frmSearch& list = frmSearch::Instance();
        for (int row = 1; row < list.Rows(); ++row)
            if (list.TextMatrix(row, 2) == idNum_) {
                list.mshflexList->setCurrentIndex(list.mshflexList->model()->index(row - 1, 1));
                list.mshflexList_Click();
                return;
            }
        FAIL() << "the demo visit is not in the Patient List";
    }

    // A visit of the demo shift is the current patient, as after a pick in the Patient List; a command
    // run before may have let it go.
    void PickDemoVisit()
    {
        session::App().patient.CurrentPatient.IdNum = idNum_;
        session::App().patient.CurrentPatient.HospNum = hospNum_;
        session::App().patient.ChartPatient = {idNum_, hospNum_};
    }

    // Runs the action with a user who answers every box and closes every window at once, and tells what
    // the user saw; whatever the action left open is closed again.
    Outcome Run(const std::function<void()>& action)
    {
        PickDemoVisit();
        const QSet<QWidget*> beforePick = VisibleWindows();
        if (pickListRow_)
            PickDemoVisitInPatientList();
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
    bool pickListRow_ = false;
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
                        session::App().patient.MasterSearchHospNum = hospNum_;
                        patients::OpenRegistrationFromOPD(hospNum_);
                    }});
    actions.append({"OpenChart", [] { patients::OpenChart(patients::ChartTab::Orders); }});
    const chart::ChartLinks& links = chart::Links();
    const QString id = idNum_;
    const QString hn = hospNum_;
    const session::PatientHeader header;
    const QList<std::pair<QString, std::function<void()>>> chartLinks = {
        {"HeightAndWeight", [&] { chart::OpenLinked(links.HeightAndWeight, "Height and Weight"); }},
        {"PharmacyRequest", [&] { chart::OpenLinked(links.PharmacyRequest, "Pharmacy", false, id, hn, QStringLiteral("PH")); }},
        {"PharmacyEntry", [&] { chart::OpenLinked(links.PharmacyEntry, "Medicine Request Entry", false, id, hn); }},
        {"SupplyEntry", [&] { chart::OpenLinked(links.SupplyEntry, "Central Supply Request Entry", false); }},
        {"PostDiet", [&] { chart::OpenLinked(links.PostDiet, "Change Diet"); }},
        {"Precautions", [&] { chart::OpenLinked(links.Precautions, "Precautions"); }},
        {"DischargeOrder", [&] { chart::OpenLinked(links.DischargeOrder, "Send Discharge Order"); }},
        {"DischargeOrderCaseRate", [&] { chart::OpenLinked(links.DischargeOrderCaseRate, "ICD/RVS - Discharge Order", id, hn); }},
        {"CashAssessment", [&] { chart::OpenLinked(links.CashAssessment, "CASH Assessment Entry", chart::DepartmentRows{}, "ER", header); }},
        {"ClinicalAssessment", [&] { chart::OpenLinked(links.ClinicalAssessment, "Assessment for Clinical Dept", chart::DepartmentRows{}, "ER", header); }},
        {"HemodialysisNotification", [&] { chart::OpenLinked(links.HemodialysisNotification, "Notification for Hemodialysis", id, hn); }},
        {"DischargeInstructions", [&] { chart::OpenLinked(links.DischargeInstructions, "Discharge Instructions"); }},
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
        pickListRow_ = name == QLatin1String("mnuInfo") || name == QLatin1String("mnuFluidIO") || name == QLatin1String("mnuTrauma");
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
