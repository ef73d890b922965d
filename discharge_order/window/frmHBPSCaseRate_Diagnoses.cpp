// The final diagnoses grid: its saved rows, the case-rate tags a row's pop-up menu sets with their effects
// on the doctors' grids, the totals and minimum doctors' fees, and a row cleared while its code is retyped.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>
#include <vector>

#include "discharge_order/rules/CaseRateTagging.h"
#include "discharge_order/dialogs/frmSpecificDiagnosis.h"
#include "discharge_order/dialogs/frmSpecificProcedure.h"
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

QColor TagColour(CaseRateTag tag)
{
    switch (tag) {
    case CaseRateTag::First: return QColor(192, 255, 192);
    case CaseRateTag::Second: return QColor(192, 255, 255);
    case CaseRateTag::None: break;
    }
    return QColor(Qt::white);
}

void ClearAmounts(QTableWidget& grid, AmountsCleared which)
{
    if (which == AmountsCleared::None)
        return;
    const int last = which == AmountsCleared::FirstRow ? std::min(grid.rowCount(), 1) : grid.rowCount();
    for (int row = 0; row < last; ++row)
        SetCell(grid, row, 2, QString());
}

}  // namespace

CaseRateTag frmHBPSCaseRate::Tag(int row) const
{
    return row >= 0 && row < tags_.size() ? tags_[row] : CaseRateTag::None;
}

void frmHBPSCaseRate::SetTag(int row, CaseRateTag tag)
{
    EnsureICDRow(row);
    tags_[row] = tag;
    const QBrush colour(TagColour(tag));
    for (int column = 0; column < mshflxICD->columnCount(); ++column)
        ChangeCell(*mshflxICD, row, column, [&colour](QTableWidgetItem& item) { item.setBackground(colour); });
}

void frmHBPSCaseRate::EnsureICDRow(int row)
{
    const int before = mshflxICD->rowCount();
    if (before <= row)
        mshflxICD->setRowCount(row + 1);
    while (tags_.size() < mshflxICD->rowCount())
        tags_.append(CaseRateTag::None);
    if (before >= mshflxICD->rowCount())
        return;
    // Each new cell is a copy of one untagged cell, made once, instead of a cell made and then coloured.
    QTableWidgetItem untagged;
    untagged.setBackground(TagColour(CaseRateTag::None));
    const modGlobals::GridBatch batch(*mshflxICD);
    for (int added = before; added < mshflxICD->rowCount(); ++added)
        for (int column = 0; column < mshflxICD->columnCount(); ++column)
            mshflxICD->setItem(added, column, untagged.clone());
}

void frmHBPSCaseRate::ShowCaseRateName(int row, const QString& name)
{
    const bool none = name.isEmpty() || name.compare(QLatin1String("No case rate."), Qt::CaseInsensitive) == 0;
    ChangeCell(*mshflxICD, row, 5, [&name, none](QTableWidgetItem& item) {
        item.setText(name);
        item.setForeground(none ? QColor(Qt::red) : QColor(Qt::blue));
    });
}

QString frmHBPSCaseRate::RowPackage(int row) const
{
    return PackageOfCodes(Cell(*mshflxICD, row, 1), Cell(*mshflxICD, row, 2));
}

QString frmHBPSCaseRate::PackageOfCodes(const QString& icd, const QString& rvs)
{
    db::Connection& conn = session::Db();
    const QString operation = rvs.trimmed();
    return operation.isEmpty() ? data::GetICDPackageID(conn, icd.trimmed()) : data::GetRVSPackageID(conn, operation);
}

FeeSplit frmHBPSCaseRate::CaseRateFees(const QString& package, int caseType)
{
    // Both shares come from the one package row.
    return CaseRateFees(data::ReadPackage(session::Db(), package), caseType);
}

FeeSplit frmHBPSCaseRate::CaseRateFees(const std::optional<PackageFigures>& figures, int caseType)
{
    const FeeSplit split = SplitPackage(figures ? &*figures : nullptr, caseType);
    return {PlainFeeShown(split.HospitalFee), PlainFeeShown(split.ProfessionalFee)};
}

void frmHBPSCaseRate::ShowRowFees(int row, const FeeSplit& fees)
{
    SetCell(*mshflxICD, row, 6, fees.HospitalFee);
    SetCell(*mshflxICD, row, 7, fees.ProfessionalFee);
}

void frmHBPSCaseRate::WriteCaseRateFees(int row, int caseType)
{
    ShowRowFees(row, CaseRateFees(RowPackage(row), caseType));
}

void frmHBPSCaseRate::LoadFinalDiagnoses()
{
    db::Connection& conn = session::Db();
    const bool brlo = AtBrlo();
    const db::Recordset rows = data::GetICDDiagnosis(conn, IdNum());
    if (!icdRowsAsBuilt_ || mshflxICD->rowCount() != kICDRows) {
        tags_.clear();
        mshflxICD->setRowCount(0);
    }
    icdRowsAsBuilt_ = false;
    EnsureICDRow(std::max(rows.RecordCount(), kICDRows) - 1);
    if (rows.IsEmpty())
        lblCase1->setText(QStringLiteral("Attending Doctor:"));
    // The coded rows' figures are read first, all of them, then shown (see SavedCaseRateRead).
    struct CodedRow {
        int row = 0;
        QString caseRateName, description;
        FeeSplit fees;
        SavedCaseRateRead saved;
    };
    std::vector<CodedRow> coded;
    int row = 0;
    for (db::Recordset rs = rows; !rs.Eof(); rs.MoveNext(), ++row) {
        const QString icd = rs.Text(1).trimmed();
        if (icd.isEmpty())
            continue;
        CodedRow each;
        each.row = row;
        const QString package = data::GetICDPackageID(conn, icd);
        const QString name = package.isEmpty() ? QString() : data::GetPackageName(conn, package);
        each.caseRateName = name.isEmpty() ? QStringLiteral("No case rate.") : name;
        each.fees = CaseRateFees(package, 1);
        // The description saved with the order, else the case rate's, else the catalogue's. The server's
        // list of the order's diagnoses promises its codes, not the wording that was saved with them.
        each.description = data::GetSavedICDDescription(conn, icd, IdNum());
        if (each.description.isEmpty() && !package.isEmpty())
            each.description = data::GetCaseRateDescription(conn, icd);
        if (each.description.isEmpty())
            each.description = data::GetICDDescription(conn, icd);
        // A row whose saved operation and tag could not be read still shows its code; the order is then
        // not saved over the stored rows.
        if (!brlo)
            ReadPart(kDiagnosesPart, [&] { each.saved = ReadSavedCaseRate(icd, QString(), rs.Text(2)); });
        coded.push_back(std::move(each));
    }
    // Every row is there already: the cells are written as one change to the grid.
    const modGlobals::GridBatch batch(*mshflxICD);
    const int columns = std::min(int(rows.FieldCount()), 9);
    row = 0;
    for (db::Recordset rs = rows; !rs.Eof(); rs.MoveNext(), ++row) {
        // The row is blank: an empty text needs no cell, and a coded row's description, case rate and fees
        // are written below.
        const bool codedRow = !rs.Text(1).trimmed().isEmpty();
        for (int column = 0; column < columns; ++column) {
            if (codedRow && (column == 0 || (column >= 3 && column <= 7 && column != 4)))
                continue;
            const QString text = rs.Text(column);
            if (!text.isEmpty())
                SetCell(*mshflxICD, row, column, text);
        }
    }
    for (const CodedRow& each : coded) {
        ShowCaseRateName(each.row, each.caseRateName);
        ShowRowFees(each.row, each.fees);
        SetCell(*mshflxICD, each.row, 3, each.description);
        SetCell(*mshflxICD, each.row, 0, each.description);
        ShowSavedCaseRate(each.row, each.saved);
    }
}

void frmHBPSCaseRate::mshflxICD_MouseDown(const QPoint& position)
{
    modGlobals::Trap([&] {
        txtDiagEntry->hide();
        mshflxICD->setFocus();
        const int row = mshflxICD->rowAt(position.y());
        if (row < 0)
            return;
        mshflxICD->setCurrentCell(row, std::max(mshflxICD->currentColumn(), 1));
        CaseRateMenuChoice = 5;
        const bool described = !Cell(*mshflxICD, row, 3).trimmed().isEmpty() || (AtBrlo() && !Cell(*mshflxICD, row, 4).trimmed().isEmpty());
        if (!described)
            return;
        const MenuItems items = MenuItemsFor(session::Switches().HideCaseRateOptions(), CodedRows().value(row));
        mnuFirstCaseRate->setVisible(items.FirstCaseRate);
        mnuSecondCaseRate->setVisible(items.SecondCaseRate);
        mnuUntag->setVisible(items.Untag);
        mnuEditICD->setVisible(items.EditICD);
        mnuEditRVS->setVisible(items.EditRVS);
        QAction* chosen = mnuPop->exec(mshflxICD->viewport()->mapToGlobal(position));
        const QList<QAction*> choices{mnuFirstCaseRate, mnuSecondCaseRate, mnuUntag, mnuEditICD, mnuEditRVS};
        if (chosen)
            CaseRateMenuChoice = int(choices.indexOf(chosen));
        ActOnMenuChoice();
    });
}

void frmHBPSCaseRate::ActOnMenuChoice()
{
    modGlobals::Trap([&] {
        for (QLineEdit* editor : {txtEntry, txtCase1Dr, txtCase2Dr})
            editor->hide();
        const int row = mshflxICD->currentRow();
        switch (CaseRateMenuChoice) {
        case 0: TagRow(row, TagChoice::First); break;
        case 1: TagRow(row, TagChoice::Second); break;
        case 2: TagRow(row, TagChoice::Untag); break;
        case 3: EditICDDescription(row); break;
        case 4: EditRVSDescription(row); break;
        default:
            mshflxICD->setCurrentCell(row, 1);
            ComputeCaseRateTotals();
            break;
        }
    });
}

void frmHBPSCaseRate::TagRow(int row, TagChoice choice)
{
    if (row < 0)
        return;
    QList<TaggedRow> rows;
    for (int each = 0; each < mshflxICD->rowCount(); ++each)
        rows.append({Tag(each), !Cell(*mshflxICD, each, 1).trimmed().isEmpty() || !Cell(*mshflxICD, each, 2).trimmed().isEmpty()});
    const bool allowsSecond = choice == TagChoice::Second && data::AllowsSecondCaseRate(session::Db(), RowPackage(row));
    const TaggingResult result = ApplyTagChoice(rows, row, choice, allowsSecond);
    if (result.Refused) {
        ShowNotice(QStringLiteral("Case rate ") + Cell(*mshflxICD, row, 5).toUpper() + QStringLiteral(" is not allowed for PHIC Second Case Rate."));
    } else {
        ApplyDoctorGridEffects(result.CaseRate1Amounts, result.CaseRate2Amounts, result.CaseRate2Grid, result.Case1Caption);
        for (int each = 0; each < rows.size(); ++each) {
            if (result.Tags[each] != Tag(each) || each == row)
                SetTag(each, result.Tags[each]);
            if (result.FeeCaseType[each] != 0)
                WriteCaseRateFees(each, result.FeeCaseType[each]);
        }
    }
    mshflxICD->setCurrentCell(row, 1);
    ComputeCaseRateTotals();
}

void frmHBPSCaseRate::ApplyDoctorGridEffects(AmountsCleared caseRate1, AmountsCleared caseRate2, TaggingResult::Grid2 grid2, const QString& caption)
{
    ClearAmounts(*flxCaseRate1Dr, caseRate1);
    ClearAmounts(*flxCaseRate2Dr, caseRate2);
    if (grid2 != TaggingResult::Grid2::Unchanged)
        flxCaseRate2Dr->setEnabled(grid2 == TaggingResult::Grid2::Enabled);
    if (!caption.isEmpty())
        lblCase1->setText(caption);
}

void frmHBPSCaseRate::ComputeCaseRateTotals()
{
    // Only the tagged rows' fees count: the other rows' cells are not read.
    QList<CodedRow> tagged;
    for (int row = 0; row < mshflxICD->rowCount(); ++row) {
        if (Tag(row) == CaseRateTag::None)
            continue;
        CodedRow coded;
        coded.HospitalFee = Cell(*mshflxICD, row, 6);
        coded.ProfessionalFee = Cell(*mshflxICD, row, 7);
        coded.Tag = Tag(row);
        tagged.append(coded);
    }
    const CaseRateTotals totals = ComputeTotals(tagged);
    CaseRate1MinimumPF = totals.MinimumCaseRate1PF;
    CaseRate2MinimumPF = totals.MinimumCaseRate2PF;
    lblHF->setText(FeeAmountText(double(totals.HospitalFee)));
    lblPF->setText(FeeAmountText(double(totals.ProfessionalFee)));
}

void frmHBPSCaseRate::RefreshDiagnosisCaseRate()
{
    const int row = mshflxICD->currentRow();
    const int column = mshflxICD->currentColumn();
    if (row < 0)
        return;
    const bool brlo = AtBrlo();
    if (column == 1) {
        SetCell(*mshflxICD, row, 1, QString());
        SetCell(*mshflxICD, row, 0, QString());
        if (Cell(*mshflxICD, row, 2).trimmed().isEmpty() || brlo) {
            CellItem(*mshflxICD, row, 3).setForeground(QColor(Qt::black));
            SetCell(*mshflxICD, row, 3, QString());
            if (!brlo) {
                for (int cleared = 4; cleared <= 8; ++cleared)
                    SetCell(*mshflxICD, row, cleared, QString());
                UntagEffects(row);
                // The second case rate's doctor goes once no listed row may carry a second case rate.
                if (!LookUpDiagnosisPackage() && flxCaseRate2Dr->rowCount() > 0) {
                    SetCell(*flxCaseRate2Dr, 0, 0, QString());
                    SetCell(*flxCaseRate2Dr, 0, 1, QString());
                }
                SetTag(row, CaseRateTag::None);
            }
        }
        mshflxICD->setCurrentCell(row, 1);
    } else if (column == 2) {
        // Retyping the operation's code takes the operation's wording, package, fees and tag with it: left
        // without Enter, the row is its diagnosis again, never the diagnosis under the operation's name.
        if (!brlo && !Cell(*mshflxICD, row, 2).trimmed().isEmpty())
            DropRowOperation(row);
        SetCell(*mshflxICD, row, 2, QString());
        SetCell(*mshflxICD, row, 4, QString());
    }
    if (!brlo)
        ComputeCaseRateTotals();
    mshflxICD->setCurrentCell(row, column);
}

void frmHBPSCaseRate::UntagEffects(int row)
{
    const TaggingResult untag = ApplyTagChoice({{Tag(row), true}}, 0, TagChoice::Untag, false);
    ApplyDoctorGridEffects(untag.CaseRate1Amounts, untag.CaseRate2Amounts, untag.CaseRate2Grid, untag.Case1Caption);
}

void frmHBPSCaseRate::EditICDDescription(int row)
{
    db::Connection& conn = session::Db();
    const QString code = Cell(*mshflxICD, row, 1).trimmed();
    const bool procedureRow = !AtBrlo() && !Cell(*mshflxICD, row, 2).trimmed().isEmpty();
    frmSpecificDiagnosis dialog(this);
    dialog.txtICD->setText(code);
    dialog.txtFinal->setText(Cell(*mshflxICD, row, procedureRow ? 0 : 3).trimmed());
    if (!data::GetICDPackageID(conn, code).isEmpty())
        dialog.SplitDiagnosis(data::GetCaseRateDescription(conn, code).trimmed(), code);
    else
        dialog.SetDiagnosis(data::GetICDDescription(conn, code).trimmed());
    ui::RunModal(dialog);
    mshflxICD->setCurrentCell(row, 1);
}

void frmHBPSCaseRate::EditRVSDescription(int row)
{
    const QString rvs = Cell(*mshflxICD, row, 2).trimmed();
    frmSpecificProcedure dialog(this);
    dialog.txtRVS->setText(rvs);
    dialog.txtOriginalProcedure->setText(data::GetRVSDescription(session::Db(), rvs));
    dialog.txtProcedure->setText(Cell(*mshflxICD, row, AtBrlo() ? 4 : 3).trimmed());
    dialog.txtProcedure->end(false);
    ui::RunModal(dialog);
}
