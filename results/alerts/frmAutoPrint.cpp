#include "results/alerts/frmAutoPrint.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "components/login/CurrentUser.h"
#include "components/visits/ResultBrowser.h"
#include "platform/ui/EscapeKey.h"
#include "results/prints/RadiologyPrint.h"
#include "results/alerts/AutoPrintRules.h"
#include "results/alerts/ResultAlertsData.h"
#include "results/alerts/ViewerPatient.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/shared/lists/GridBinding.h"
#include "platform/ui/GridHelpers.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"

namespace {

// The columns the window reads; the radiology lists carry the patient's details after the first six.
namespace printcol {
enum Column {
    PatientName = 1,
    ExamName = 2,
    DateTime = 3,
    ChargeSlip = 4,
    RequestNum = 5,
    IdNum = 6,
    HospNum = 7,
    Room = 8,
    Sex = 9,
    Age = 10,
    Address = 11,
    CivilStatus = 12,
    Doctor = 13,
    Radiologist = 14
};
}  // namespace printcol

const QList<int> kTwips = {300, 3000, 4000, 2000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};

// What sets the three radiology tabs apart.
struct RadiologyTab {
    int kind;
    const char* section;
    results::RadiologyDepartment department;
    const char* revenue;
};

const RadiologyTab& RadiologyOf(frmAutoPrint::Tab tab)
{
    static const RadiologyTab tabs[] = {
        {1, "X-RAY SECTION", results::RadiologyDepartment::Xray, "XR"},
        {2, "CT-SCAN SECTION", results::RadiologyDepartment::CT, "CT"},
        {3, "ULTRASOUND SECTION", results::RadiologyDepartment::Ultrasound, "US"},
    };
    return tabs[tab - 1];
}

// A row that found nothing to print stays listed, and the user is told so rather than left to think it printed.
void ReportNotPrinted(const QString& patient, const QString& exam)
{
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"),
               QStringLiteral("No result was found for ") + patient.trimmed() + QStringLiteral("'s ") + exam.trimmed() +
                   QStringLiteral(". It was not printed and stays in the list."));
}

}  // namespace

frmAutoPrint::frmAutoPrint()
{
    setObjectName(QStringLiteral("frmAutoPrint"));
    setWindowTitle(QStringLiteral("Verified Results"));
    BuildTabs();
    ui::OnEscape(*this, [this] { Close_Click(); });
}

frmAutoPrint& frmAutoPrint::Instance()
{
    return session::FormInstance<frmAutoPrint>::Get();
}

void frmAutoPrint::Show()
{
    frmAutoPrint& form = Instance();
    form.Form_Load();
    if (!form.Closed())
        ui::RunModal(form);
    session::FormInstance<frmAutoPrint>::Unload();
}

void frmAutoPrint::Form_Load()
{
    for (bool& rows : hasRows_)
        rows = false;
    LoadResultLists();
}

void frmAutoPrint::LoadResultLists()
{
    for (int tab = 0; tab < kTabs; ++tab)
        LoadList(Tab(tab));
    CheckAnythingToPrint();
}

void frmAutoPrint::LoadList(Tab tab)
{
    QTableWidget& grid = *Grid(tab);
    modGlobals::ClearGrid(grid, 0, {});
    hasRows_[tab] = false;
    modGlobals::Trap([&] {
        const db::Recordset result = tab == Laboratory ? results::alerts_data::LabResultsToPrint()
                                                       : results::alerts_data::RadiologyResultsToPrint(RadiologyOf(tab).kind);
        if (result.IsEmpty())
            return;
        modGlobals::BindGrid(grid, result, 1, 0);
        grid.setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
        hasRows_[tab] = true;
    });
    // The same widths in every grid, set once the grid has its columns.
    modGlobals::SetColumnWidthsInTwips(grid, kTwips);
    // Disabling the tab in view would move the view to another one; the list emptied stays in view.
    const int current = tabViewResults->currentIndex();
    tabViewResults->setTabEnabled(tab, hasRows_[tab]);
    tabViewResults->setCurrentIndex(current);
    for (int row = 0; row < grid.rowCount(); ++row)
        if (QTableWidgetItem* cell = grid.item(row, printcol::DateTime))
            cell->setText(results::autoprint::ListDateText(cell->text()));
}

bool frmAutoPrint::CheckAnythingToPrint()
{
    for (int tab = 0; tab < kTabs; ++tab)
        tabViewResults->setTabEnabled(tab, false);
    int first = -1;
    for (int tab = kTabs - 1; tab >= 0; --tab)
        if (hasRows_[tab])
            first = tab;
    if (first < 0) {
        ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("No results are available for printing."));
        Close_Click();
        return false;
    }
    for (int tab = 0; tab < kTabs; ++tab)
        tabViewResults->setTabEnabled(tab, hasRows_[tab]);
    tabViewResults->setCurrentIndex(first);
    return true;
}

void frmAutoPrint::Grid_Click(Tab tab)
{
    PrintTaggedButton(tab)->setEnabled(true);
}

void frmAutoPrint::PrintTagged_Click(Tab tab)
{
    const int row = Grid(tab)->currentRow();
    {
        ui::Hourglass hourglass;  // while the print runs, whatever ends it
        if (row >= 0)
            PrintRow(tab, row, false);
    }
    PrintTaggedButton(tab)->setEnabled(false);
    if (tab == Laboratory)
        LoadResultLists();
    else
        LoadList(tab);  // the tab stays selected, even when its list is now empty
}

void frmAutoPrint::PrintAll_Click(Tab tab)
{
    {
        ui::Hourglass hourglass;  // while the print runs, whatever ends it
        QTableWidget& grid = *Grid(tab);
        QLabel& status = *Status(tab);
        QProgressBar& progress = *Progress(tab);
        const int rows = grid.rowCount();
        status.show();
        progress.setRange(0, rows);
        progress.setValue(0);
        progress.show();
        const QString prefix = tab == Laboratory ? QStringLiteral("  Printing : ") : QStringLiteral("Printing : ");
        for (int row = 0; row < rows; ++row) {
            grid.setCurrentCell(row, 1);
            status.setText(prefix + u' ' + modGlobals::CellText(grid, row, printcol::PatientName) + QStringLiteral("'s ") +
                           modGlobals::CellText(grid, row, printcol::ExamName) + QStringLiteral(" result."));
            progress.setValue(row + 1);
            PrintRow(tab, row, true);
        }
        status.hide();
        progress.hide();
    }
    LoadResultLists();
}

void frmAutoPrint::PrintRow(Tab tab, int row, bool printAll)
{
    if (tab == Laboratory)
        ShowLabResult(row, printAll);
    else
        PrintRadiologyRow(tab, row);
}

void frmAutoPrint::ShowLabResult(int row, bool printAll)
{
    const QTableWidget& grid = *grdResults;
    const auto cell = [&](int column) { return modGlobals::CellText(grid, row, column); };
    modGlobals::Trap([&] {
        ResultBrowser::Labresultviewer& viewer = results::LabViewer();
        viewer.SQLConnection = &session::Db();
        viewer.RequestNum = cell(printcol::RequestNum).trimmed();
        viewer.IdNumber = cell(printcol::IdNum);
        viewer.UserID = session::App().session.CurrentUser->EmployeeCode();
        viewer.CSNumber = cell(printcol::ChargeSlip);
        // The list has no hospital number: the viewer reads the visit's own rather than keep another patient's.
        results::GiveRowPatient(viewer, QString(), cell(printcol::PatientName).trimmed());
        const results::autoprint::LabViewerMode mode = results::autoprint::LabModeFor(session::App().site.SiteCode, printAll);
        viewer.AutoPrint = mode.autoPrint;
        viewer.ViewMode = mode.viewMode;
        if (!viewer.Show_Results()) {
            ReportNotPrinted(cell(printcol::PatientName), cell(printcol::ExamName));
            return;
        }
        results::alerts_data::MarkPrinted(cell(printcol::RequestNum).trimmed(), QStringLiteral("LB"));
    });
}

void frmAutoPrint::PrintRadiologyRow(Tab tab, int row)
{
    const QTableWidget& grid = *Grid(tab);
    const auto cell = [&](int column) { return modGlobals::CellText(grid, row, column).trimmed(); };
    const RadiologyTab& radiology = RadiologyOf(tab);
    results::RadiologyPrintValues values;
    values.requestNum = cell(printcol::RequestNum);
    values.examName = cell(printcol::ExamName);
    values.transDate = results::autoprint::ListDateText(cell(printcol::DateTime));
    values.radiologist = cell(printcol::Radiologist);
    values.patientName = cell(printcol::PatientName);
    values.hospNum = cell(printcol::HospNum);
    values.doctor = cell(printcol::Doctor);
    values.civilStatus = cell(printcol::CivilStatus);
    values.age = cell(printcol::Age);
    values.sex = cell(printcol::Sex);
    values.admissionNum = cell(printcol::IdNum);
    values.room = cell(printcol::Room);
    values.address = cell(printcol::Address);
    values.reportHospNum = cell(printcol::HospNum);
    values.sectionText = QLatin1String(radiology.section);
    values.caption = results::StandardCaption(radiology.department);
    values.trimResultFields = true;
    // An error ends this row's print and leaves it unmarked; a Print All goes on with the next row.
    modGlobals::Trap([&] {
        if (!results::PrintRadiologyResult(radiology.department, values, results::PrintOutput::Printer)) {
            ReportNotPrinted(values.patientName, values.examName);
            return;
        }
        results::alerts_data::MarkPrinted(values.requestNum, QLatin1String(radiology.revenue));
    });
}

void frmAutoPrint::Close_Click()
{
    closed_ = true;
    if (isVisible())
        reject();
}
