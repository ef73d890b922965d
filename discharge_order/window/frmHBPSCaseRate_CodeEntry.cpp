// Coding the final diagnoses: the box laid over an ICD or RVS cell, and what Enter does with the code or
// keyword typed into it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableWidget>

#include "components/codes/DiseaseCodes.h"
#include "discharge_order/rules/CaseRateTagging.h"
#include "discharge_order/dialogs/DescriptionChoice.h"
#include "discharge_order/dialogs/frmPHICRVS.h"
#include "discharge_order/dialogs/frmSpecificDiagnosis.h"
#include "discharge_order/data/DischargeOrderData.h"
#include "discharge_order/window/GridCells.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "platform/db/Connection.h"
#include "platform/ui/Modal.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/clsParameters.h"

using namespace discharge_order;

namespace {

// Beyond this many rows (the header counted) a new row scrolls the grid to keep it in view.
constexpr int kShownRows = 10;

bool ListedElsewhere(const QTableWidget& grid, int column, const QString& code, int row)
{
    if (code.trimmed().isEmpty())
        return false;
    for (int other = 0; other < grid.rowCount(); ++other)
        if (other != row && Cell(grid, other, column).trimmed().compare(code.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

bool frmHBPSCaseRate::ICDAlreadyListed(const QString& code, int row) const
{
    return ListedElsewhere(*mshflxICD, 1, code, row);
}

bool frmHBPSCaseRate::RVSAlreadyListed(const QString& code, int row) const
{
    return ListedElsewhere(*mshflxICD, 2, code, row);
}

void frmHBPSCaseRate::mshflxICD_Click(int row, int column)
{
    modGlobals::Trap([&] {
        if (SendFinalLocked()) {
            ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), QStringLiteral("Sorry, you're no longer allowed to alter this information."));
            return;
        }
        if (row >= 0 && (column == 1 || (column == 2 && session::Switches().HBPSSearchRVS()))) {
            ShowDiagnosisEditor(column, row);
            txtDiagEntry->setFocus();
            txtDiagEntry->end(false);
        } else {
            txtDiagEntry->hide();
        }
    });
}

void frmHBPSCaseRate::ShowDiagnosisEditor(int column, int row)
{
    const QRect cell = mshflxICD->visualItemRect(&CellItem(*mshflxICD, row, column));
    txtDiagEntry->setGeometry(cell.adjusted(1, 1, -1, -1));
    txtDiagEntry->setText(Cell(*mshflxICD, row, column));
    txtDiagEntry->show();
}

void frmHBPSCaseRate::txtDiagEntry_KeyUp()
{
    modGlobals::Trap([&] {
        const int row = mshflxICD->currentRow();
        if (row >= 0 && txtDiagEntry->text() != Cell(*mshflxICD, row, mshflxICD->currentColumn()))
            RefreshDiagnosisCaseRate();
    });
}

void frmHBPSCaseRate::txtDiagEntry_KeyDown(int keyCode)
{
    // The grid takes no click while a key is handled, and is given back on every way out.
    mshflxICD->setEnabled(false);
    const auto enable = qScopeGuard([this] { mshflxICD->setEnabled(true); });
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter)
        return;
    modGlobals::Trap([&] {
        const QString text = txtDiagEntry->text().trimmed();
        if (text.size() == 1 || text.size() == 2) {
            ShowNotice(QStringLiteral("Please enter at least three characters for the search keyword."));
            return;
        }
        const int column = mshflxICD->currentColumn();
        if (column == 1)
            EnterICDCode(text);
        else if (column == 2 && session::Switches().HBPSSearchRVS())
            EnterRVSCode(text);
    });
}

void frmHBPSCaseRate::EnterICDCode(const QString& text)
{
    auto& component = session::App().components.ICDSearch;
    if (!component) {
        component = std::make_shared<DiseaseCodes::ICDCodeSearch>();
        component->ActiveConnection = &session::Db();
    }
    component->clsICD.isphilhealth = true;
    component->clsICD.SetNoSimilarSound = true;
    if (!component->ValidateICDCode(text, QStringLiteral("Diagnosis")))
        return;
    const QString code = component->clsICD.ICDCode.trimmed();
    const int row = std::max(mshflxICD->currentRow(), 0);
    if (ICDAlreadyListed(code, row)) {
        ShowNotice(code.toUpper() + QStringLiteral(" is already selected. Please double-check the code."));
        return;
    }
    db::Connection& conn = session::Db();
    const bool brlo = AtBrlo();
    const bool procedureRow = !Cell(*mshflxICD, row, 2).trimmed().isEmpty();
    const QString description = data::GetCaseRateDescription(conn, code).trimmed();
    const QString package = data::GetICDPackageID(conn, code);
    const int descriptionColumn = procedureRow && !brlo ? 0 : 3;
    blnCanceled = false;
    if (!package.isEmpty()) {
        frmSpecificDiagnosis dialog(this);
        if (dialog.LoadPHICSubDescriptions(description, code, kDecideOnly)) {
            dialog.txtICD->setText(code);
            dialog.SplitDiagnosis(description, code);
            ui::RunModal(dialog);
        } else {
            SetCell(*mshflxICD, row, descriptionColumn, description);
        }
    } else {
        SetCell(*mshflxICD, row, descriptionColumn, data::GetICDDescription(conn, code).trimmed());
    }
    if (blnCanceled)
        return;
    if (!brlo && !procedureRow) {
        UntagEffects(row);
        SetTag(row, CaseRateTag::None);
        if (!package.isEmpty()) {
            // A package code whose row has no description left is not written.
            if (Cell(*mshflxICD, row, 3).isEmpty())
                return;
            ShowCaseRateName(row, data::GetPackageName(conn, package));
            SetCell(*mshflxICD, row, 6, PlainFeeShown(data::GetHospitalFee(conn, package, 1)));
            SetCell(*mshflxICD, row, 7, PlainFeeShown(data::GetProfessionalFee(conn, package, 1)));
        } else {
            ShowCaseRateName(row, QStringLiteral("No case rate."));
            SetCell(*mshflxICD, row, 6, QString());
            SetCell(*mshflxICD, row, 7, QString());
        }
    }
    SetCell(*mshflxICD, row, 1, code);
    if (row == mshflxICD->rowCount() - 1) {
        EnsureICDRow(row + 1);
        if (mshflxICD->rowCount() + 1 > kShownRows)
            mshflxICD->verticalScrollBar()->setValue(mshflxICD->rowCount() - 8);
    }
    txtDiagEntry->hide();
    mshflxICD->setCurrentCell(row, 3);
    if (!brlo)
        ComputeCaseRateTotals();
}

void frmHBPSCaseRate::EnterRVSCode(const QString& text)
{
    const int row = std::max(mshflxICD->currentRow(), 0);
    const QString before = Cell(*mshflxICD, row, 2).trimmed();
    const QString known = data::GetRVSDescription(session::Db(), text);
    if (!known.isEmpty()) {
        SetCell(*mshflxICD, row, 2, text);
        SetCell(*mshflxICD, row, 4, known);
        txtDiagEntry->hide();
        mshflxICD->setCurrentCell(row, 3);
    } else {
        const frmPHICRVS::Choice choice = frmPHICRVS::Choose(text);
        SetCell(*mshflxICD, row, 2, choice.PHICCode);
        SetCell(*mshflxICD, row, 4, choice.PHICDescription);
        if (!choice.PHICCode.isEmpty()) {
            txtDiagEntry->hide();
            mshflxICD->setCurrentCell(row, 3);
        }
    }
    const QString code = Cell(*mshflxICD, row, 2);
    if (RVSAlreadyListed(code, row)) {
        ShowNotice(code.toUpper() + QStringLiteral(" already exists. Please double-check the code."));
        SetCell(*mshflxICD, row, 2, QString());
        SetCell(*mshflxICD, row, 4, QString());
    }
    // The row's operation is the one just entered, with its own wording, package and fees; the one it had
    // goes with everything that came with it.
    const QString after = Cell(*mshflxICD, row, 2).trimmed();
    if (AtBrlo() || after.compare(before, Qt::CaseInsensitive) == 0)
        return;
    if (!before.isEmpty()) {
        // DropRowOperation empties the code cells: what was just entered is put back after it.
        const QString description = Cell(*mshflxICD, row, 4);
        DropRowOperation(row);
        SetCell(*mshflxICD, row, 2, after);
        SetCell(*mshflxICD, row, 4, description);
    }
    if (!after.isEmpty())
        ShowRowOperation(row);
    ComputeCaseRateTotals();
}
