#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "menu_reports/ReportCommandCheck.h"
#include "menu_reports/ReportCommands.h"
#include "menu_reports/frmStockMonitoring.h"
#include "menu_reports/frmCensusbyShift.h"
#include "menu_reports/frmOtherReports.h"
#include <QAction>
#include <QPushButton>
#include "platform/db/ProcedureRegistry.h"
#include "platform/server/EmbeddedServer.h"
#include "session/mainwindow/MenuTree.h"
#include "session/reports/Reports.h"
#include "tests/support/ErTest.h"

namespace {

using namespace menu_reports;

// The controls a row may name: every item of the main menu and the buttons of the windows that run rows.
QStringList KnownControls()
{
    QStringList controls;
    for (const session::MenuEntry& entry : session::MenuTree())
        controls << QString::fromLatin1(entry.control);
    frmStockMonitoring stock;
    for (const QPushButton* button : stock.findChildren<QPushButton*>())
        controls << QStringLiteral("frmStockMonitoring.") + button->objectName();
    // The main window's report procedures, and the variants a command chooses between.
    controls << QStringLiteral("mdiERMenu.PrintOxygenPipeReport") << QStringLiteral("mdiERMenu.ReprintDataSheet")
             << QStringLiteral("mnuReprintDsheet.Visit") << QStringLiteral("mnuReprintDsheet.Admission") << QStringLiteral("mnuTrauma.PEVLO");
    frmOtherReports other;
    for (const QObject* control : other.findChildren<QObject*>())
        if (qobject_cast<const QPushButton*>(control) || qobject_cast<const QAction*>(control))
            controls << QStringLiteral("frmOtherReports.") + control->objectName();
    frmCensusbyShift census;
    for (const QPushButton* button : census.findChildren<QPushButton*>())
        controls << QStringLiteral("frmCensusbyShift.") + button->objectName();
    return controls;
}

class ReportTableTest : public ErTest {};

// Every row of the program's table names a control that exists, a template that is there and takes its values
// in number and kind, and a staging procedure the server answers.
TEST_F(ReportTableTest, EveryRowFitsWhatItNames)
{
    EXPECT_EQ(ReportCommandProblems(ReportCommands(), KnownControls(), modGlobals::ReportsFolder(), *server::Procedures()),
              QStringList());
}

// The check itself finds each kind of misfit.
TEST_F(ReportTableTest, TheCheckFindsEachMisfit)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("Census.rpt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PARAM From text\nPARAM Kind number\nPARAM Amounts boolean\nHEADER\nEND\n"
               "SUBREPORT Sub\n  PARAM A text\nEND SUBREPORT\n");
    file.close();
    const auto opening = [](const char* name, QList<Value> values, QList<Subreport> subreports = {}) {
        return ReportOpening{QLatin1String(name), std::move(values), {}, std::move(subreports)};
    };
    const QList<ReportCommand> rows = {
        // Fits: the file's letter case differs, a text to a text field, a number to a number field.
        {.control = "mnuDailyAdmission", .report = opening("CENSUS.RPT", {v::DateFrom(), v::Number(1), v::IsShowAmount()})},
        {.control = "mnuNoSuchItem", .report = opening("Census.rpt", {})},
        {.control = "mnuDailyWalkin", .report = opening("Missing.rpt", {})},
        {.control = "mnuCensusStat", .report = opening("Census.rpt", {v::DateFrom(), v::DateTo(), v::Text("x"), v::Text("y")})},
        {.control = "mnuInpatient", .report = opening("Census.rpt", {v::DateFrom(), v::Text("I")})},
        {.control = "mnuOutpatient", .report = opening("Census.rpt", {v::DateFrom(), v::Number(1), v::Text("False")})},
        {.control = "mnuWalkin", .report = opening("Census.rpt", {}, {{"Other", {}}, {"Sub", {v::DateFrom(), v::DateTo()}}})},
        {.control = "mnuPrivate", .staging = Staging{"PATIENT_DATA..NoSuchProcedure", {}}, .report = opening("Census.rpt", {})},
        {.control = "mnuCompany", .report = opening("Census.rpt", {}), .second = opening("Second.rpt", {})},
    };
    const QStringList problems = ReportCommandProblems(rows, KnownControls(), folder.path(), *server::Procedures());
    const QStringList expected = {
        "mnuNoSuchItem: no such control",
        "mnuDailyWalkin Missing.rpt: Report file not found: " + folder.filePath("Missing.rpt"),
        "mnuCensusStat Census.rpt: 4 values for 3 parameter fields",
        "mnuInpatient Census.rpt: value 2 goes to Kind, a number field",
        "mnuOutpatient Census.rpt: value 3 goes to Amounts, a boolean field",
        "mnuWalkin Census.rpt: no subreport Other",
        "mnuWalkin Census.rpt/Sub: 2 values for 1 parameter fields",
        "mnuPrivate: the server has no procedure PATIENT_DATA..NoSuchProcedure",
        "mnuCompany Second.rpt: Report file not found: " + folder.filePath("Second.rpt"),
    };
    EXPECT_EQ(problems, expected);
}

}  // namespace
