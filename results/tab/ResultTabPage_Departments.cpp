// Rehabilitation medicine, nuclear medicine, pulmonary and neurology: their lists from the departments'
// procedures, their row clicks and the two prints.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

#include "chart/window/frmFinal.h"
#include "components/login/CurrentUser.h"
#include "results/prints/ReportRoutes.h"
#include "results/tab/ResultTabPage.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

namespace results {

namespace {

bool PulmonaryFormTypeShown()
{
    return session::Switches().EnablePulmoResultPrint();
}

void ClearReading(std::array<QLabel*, 10>& labels, QTextEdit& box)
{
    for (int i = 5; i <= 9; ++i)
        labels[std::size_t(i)]->clear();
    box.clear();
}

}  // namespace

void ResultTabPage::LoadDepartment(ResultList list, QTableWidget& grid, const QString& procedure)
{
    const ListLayout layout = LayoutOf(list, PulmonaryFormTypeShown());
    LayOutEmpty(grid, layout);
    const ResultRows rows = ReadRows(data::DepartmentResults(procedure, chart_.ChartIdNum()), layout);
    ShowRows(grid, rows);
    // An empty list's blank row is not to be clicked.
    grid.setEnabled(!rows.isEmpty());
    grid.setCurrentCell(0, 1);
}

void ResultTabPage::Get_PTResults()
{
    for (QTextEdit* box : txtPT)
        box->clear();
    LoadDepartment(ResultList::Rehabilitation, *mshflexPT, QStringLiteral("STATION..Nurse_GetPT"));
}

void ResultTabPage::Get_NuclearResults()
{
    ClearReading(lblNuclearInfo, *txtNucInterp);
    LoadDepartment(ResultList::Nuclear, *mshflexNuclear, QStringLiteral("STATION..Nurse_GetNuclear"));
}

void ResultTabPage::LoadPulmonaryResults()
{
    ClearReading(lblPulmoInfo, *txtPulmoInterpretation);
    shownPulmoRow_.clear();
    LoadDepartment(ResultList::Pulmonary, *mshflexPulmo, QStringLiteral("STATION..Nurse_GetPulmo"));
}

void ResultTabPage::LoadNeurologyResults()
{
    LoadDepartment(ResultList::Neurology, *mshflexNeuro, QStringLiteral("STATION..Nurse_GetNeuro"));
    if (!mshflexNeuro->isEnabled())
        cmdNeuro[1]->setEnabled(false);
}

void ResultTabPage::ShowReading(QTableWidget& grid, std::array<QLabel*, 10>& labels, QTextEdit& box)
{
    ClearReading(labels, box);
    const int row = std::max(0, grid.currentRow());
    const auto cell = [&](int column) { return Cell(grid, row, column); };
    labels[5]->setText(cell(1));
    labels[6]->setText(cell(3));
    labels[7]->setText(cell(4));
    labels[8]->setText(cell(2));
    labels[9]->setText(cell(5) + QStringLiteral(" , ") + cell(6) + QStringLiteral(" ") + cell(7));
    box.setPlainText(cell(8));
}

void ResultTabPage::mshflexPT_Click()
{
    if (!mshflexPT->isEnabled())
        return;
    const int row = std::max(0, mshflexPT->currentRow());
    for (int i = 0; i < 3; ++i)
        txtPT[std::size_t(i)]->setPlainText(Cell(*mshflexPT, row, 5 + i));
}

void ResultTabPage::mshflexNuclear_Click()
{
    if (mshflexNuclear->isEnabled())
        ShowReading(*mshflexNuclear, lblNuclearInfo, *txtNucInterp);
}

void ResultTabPage::mshflexPulmo_Click()
{
    if (!mshflexPulmo->isEnabled())
        return;
    ShowReading(*mshflexPulmo, lblPulmoInfo, *txtPulmoInterpretation);
    shownPulmoRow_.clear();
    const int row = std::max(0, mshflexPulmo->currentRow());
    for (int column = 0; column < mshflexPulmo->columnCount(); ++column)
        shownPulmoRow_ << Cell(*mshflexPulmo, row, column);
    cmdPulmoView->setEnabled(true);
}

void ResultTabPage::mshflexNeuro_Click()
{
    // A list without results is disabled: its blank row cannot be clicked.
    if (mshflexNeuro->isEnabled())
        cmdNeuro[1]->setEnabled(true);
}

void ResultTabPage::cmdNuclear_Click(int index)
{
    if (index == 0)
        modGlobals::Trap([this] { Get_NuclearResults(); });
}

void ResultTabPage::cmdPulmo_Click(int index)
{
    if (index == 0)
        modGlobals::Trap([this] { LoadPulmonaryResults(); });
}

void ResultTabPage::cmdNeuro_Click(int index)
{
    if (index == 0) {
        modGlobals::Trap([this] { LoadNeurologyResults(); });
        return;
    }
    modGlobals::Trap([this] {
        const int row = std::max(0, mshflexNeuro->currentRow());
        OpenRoute(NeurologyRoute(Cell(*mshflexNeuro, row, 6).trimmed(), Cell(*mshflexNeuro, row, 7).trimmed(),
                                 chart_.ChartHospNum().trimmed()));
    });
}

void ResultTabPage::cmdPulmoView_Click()
{
    const std::optional<session::PatientHeader> read = chart_.HeaderToPrint();
    if (!read)
        return;
    modGlobals::Trap([&] {
        // The result whose reading is shown, wherever the cursor has moved since; before any is shown, the
        // current row's.
        const int row = std::max(0, mshflexPulmo->currentRow());
        const auto cell = [&](int column) { return shownPulmoRow_.isEmpty() ? Cell(*mshflexPulmo, row, column) : shownPulmoRow_.value(column); };
        const session::PatientHeader& header = *read;
        const session::ProgramState& app = session::App();
        PulmonaryPrintValues values;
        values.transNo = cell(1);
        values.formType = cell(9);
        values.patient = header.txtPatient;
        values.age = header.txtAge;
        values.sex = header.txtSex;
        values.hospNum = header.txtPno;
        values.room = header.txtRoom;
        values.doctor = header.txtDoctor2;
        values.hospitalAddress = app.site.HospitalAddress;
        values.employeeName = app.session.CurrentUser->EmployeeName();
        const ReportRoute route = PulmonaryRoute(app.site.SiteCode, session::Switches().EnablePulmoResultPrint(), values);
        if (!route.Opens())
            return;
        OpenRoute(route);
        if (route.disablesView)
            cmdPulmoView->setEnabled(false);
    });
}

}  // namespace results
