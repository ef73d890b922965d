// The grids of the order: the final diagnoses with their case-rate tags, the saved fees and the billing
// checklist, and the order's rows as they hold them now.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include "components/codes/DiseaseCodes.h"
#include "discharge_order/DischargeOrderData.h"
#include "discharge_order/GridCells.h"
#include "discharge_order/frmHBPSCaseRate.h"
#include "platform/db/Connection.h"
#include "platform/ui/GridHelpers.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/settings/clsParameters.h"

using namespace discharge_order;

namespace {

// Ten rows at least: the header and nine coded rows.
constexpr int kICDRows = 9;

QColor TagColour(CaseRateTag tag)
{
    switch (tag) {
    case CaseRateTag::First: return QColor(192, 255, 192);
    case CaseRateTag::Second: return QColor(192, 255, 255);
    case CaseRateTag::None: break;
    }
    return QColor(Qt::white);
}

QString Fee(const QString& plain)
{
    return plain.isEmpty() ? QString() : FeeAmountText(plain.toDouble());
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
    for (int column = 0; column < mshflxICD->columnCount(); ++column)
        CellItem(*mshflxICD, row, column).setBackground(TagColour(tag));
}

void frmHBPSCaseRate::EnsureICDRow(int row)
{
    if (mshflxICD->rowCount() <= row)
        mshflxICD->setRowCount(row + 1);
    while (tags_.size() < mshflxICD->rowCount())
        tags_.append(CaseRateTag::None);
}

void frmHBPSCaseRate::LoadFinalDiagnoses()
{
    db::Connection& conn = session::Db();
    const bool brlo = AtBrlo();
    const db::Recordset rows = data::GetICDDiagnosis(conn, IdNum());
    tags_.clear();
    mshflxICD->setRowCount(std::max(rows.RecordCount(), kICDRows));
    EnsureICDRow(mshflxICD->rowCount() - 1);
    for (int row = 0; row < mshflxICD->rowCount(); ++row)
        SetTag(row, CaseRateTag::None);
    if (rows.IsEmpty())
        lblCase1->setText(QStringLiteral("Attending Doctor:"));
    db::Recordset rs = rows;
    for (int row = 0; !rs.Eof(); rs.MoveNext(), ++row) {
        for (int column = 0; column < 9 && column < rs.FieldCount(); ++column)
            SetCell(*mshflxICD, row, column, rs.Text(column));
        const QString icd = rs.Text(1).trimmed();
        const QString rvs = rs.Text(2).trimmed();
        if (!icd.isEmpty()) {
            const QString package = data::GetICDPackageID(conn, icd);
            const QString name = package.isEmpty() ? QString() : data::GetPackageName(conn, package);
            SetCell(*mshflxICD, row, 5, name.isEmpty() ? QStringLiteral("No case rate.") : name);
            CellItem(*mshflxICD, row, 5).setForeground(name.isEmpty() ? QColor(Qt::red) : QColor(Qt::blue));
            SetCell(*mshflxICD, row, 6, Fee(data::GetHospitalFee(conn, package, 1)));
            SetCell(*mshflxICD, row, 7, Fee(data::GetProfessionalFee(conn, package, 1)));
            QString description = rs.Text(3);
            if (description.isEmpty() && !package.isEmpty())
                description = data::GetCaseRateDescription(conn, icd);
            if (description.isEmpty())
                description = data::GetICDDescription(conn, icd);
            SetCell(*mshflxICD, row, 3, description);
            SetCell(*mshflxICD, row, 0, description);
        }
        if (brlo)
            continue;
        // The order's saved tag, and for a procedure row its saved description.
        if (const auto saved = data::SavedCodedRowOf(conn, IdNum(), icd, rvs)) {
            if (!rvs.isEmpty() && !saved->RVSDescription.isEmpty())
                SetCell(*mshflxICD, row, 3, saved->RVSDescription);
            const CaseRateTag tag = TagOfCaseType(saved->CaseType);
            if (tag != CaseRateTag::None) {
                SetTag(row, tag);
                if (tag == CaseRateTag::Second)
                    WriteCaseRateFees(row, 2);
            }
        }
    }
}

void frmHBPSCaseRate::WriteCaseRateFees(int row, int caseType)
{
    db::Connection& conn = session::Db();
    const QString rvs = Cell(*mshflxICD, row, 2).trimmed();
    const QString package = rvs.isEmpty() ? data::GetICDPackageID(conn, Cell(*mshflxICD, row, 1).trimmed()) : data::GetRVSPackageID(conn, rvs);
    SetCell(*mshflxICD, row, 6, Fee(data::GetHospitalFee(conn, package, caseType)));
    SetCell(*mshflxICD, row, 7, Fee(data::GetProfessionalFee(conn, package, caseType)));
}

void frmHBPSCaseRate::mshflxICD_MouseDown(const QPoint& position)
{
    modGlobals::Trap([&] {
        txtDiagEntry->hide();
        const int row = mshflxICD->rowAt(position.y());
        if (row < 0 || Cell(*mshflxICD, row, 3).trimmed().isEmpty())
            return;
        mshflxICD->setCurrentCell(row, 1);
        CodedRow coded;
        coded.CaseRate = Cell(*mshflxICD, row, 5);
        const bool offerTags = !session::Switches().HideCaseRateOptions() && HasCaseRate(coded);
        mnuFirstCaseRate->setVisible(offerTags);
        mnuSecondCaseRate->setVisible(offerTags);
        mnuUntag->setVisible(Tag(row) != CaseRateTag::None);
        if (offerTags || Tag(row) != CaseRateTag::None)
            mnuPop->popup(mshflxICD->viewport()->mapToGlobal(position));
    });
}

void frmHBPSCaseRate::TagCurrentRow(CaseRateTag choice)
{
    modGlobals::Trap([&] {
        const int row = mshflxICD->currentRow();
        if (row < 0)
            return;
        db::Connection& conn = session::Db();
        if (choice == CaseRateTag::Second) {
            const QString rvs = Cell(*mshflxICD, row, 2).trimmed();
            const QString package =
                rvs.isEmpty() ? data::GetICDPackageID(conn, Cell(*mshflxICD, row, 1).trimmed()) : data::GetRVSPackageID(conn, rvs);
            if (!data::AllowsSecondCaseRate(conn, package)) {
                ShowNotice(QStringLiteral("Case rate ") + Cell(*mshflxICD, row, 5).toUpper() +
                           QStringLiteral(" is not allowed for PHIC Second Case Rate."));
                return;
            }
        }
        // One row carries each tag: the row tagged before gives it up and shows first-case-rate fees again.
        if (choice != CaseRateTag::None)
            for (int other = 0; other < mshflxICD->rowCount(); ++other)
                if (other != row && Tag(other) == choice) {
                    SetTag(other, CaseRateTag::None);
                    WriteCaseRateFees(other, 1);
                }
        SetTag(row, choice);
        WriteCaseRateFees(row, choice == CaseRateTag::Second ? 2 : 1);
        flxCaseRate2Dr->setEnabled(choice == CaseRateTag::Second || std::count(tags_.begin(), tags_.end(), CaseRateTag::Second) > 0);
        ComputeCaseRateTotals();
    });
}

void frmHBPSCaseRate::ComputeCaseRateTotals()
{
    CaseRate1MinimumPF = 0;
    CaseRate2MinimumPF = 0;
    qint64 hospital = 0, professional = 0;
    for (int row = 0; row < mshflxICD->rowCount(); ++row) {
        const CaseRateTag tag = Tag(row);
        if (tag == CaseRateTag::None)
            continue;
        const qint64 pf = FeeAmountOf(Cell(*mshflxICD, row, 7));
        (tag == CaseRateTag::First ? CaseRate1MinimumPF : CaseRate2MinimumPF) = pf;
        hospital += FeeAmountOf(Cell(*mshflxICD, row, 6));
        professional += pf;
    }
    lblHF->setText(FeeAmountText(double(hospital)));
    lblPF->setText(FeeAmountText(double(professional)));
}

void frmHBPSCaseRate::txtDiagEntry_KeyDown(int keyCode)
{
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter)
        return;
    modGlobals::Trap([&] {
        const QString entry = txtDiagEntry->text().trimmed();
        if (entry.size() == 1 || entry.size() == 2) {
            ShowNotice(QStringLiteral("Please enter at least three characters for the search keyword."));
            return;
        }
        auto& component = session::App().components.ICDSearch;
        if (!component) {
            component = std::make_shared<DiseaseCodes::ICDCodeSearch>();
            component->ActiveConnection = &session::Db();
        }
        component->clsICD.isphilhealth = true;
        component->clsICD.SetNoSimilarSound = true;
        if (!component->ValidateICDCode(entry, QStringLiteral("Diagnosis")))
            return;
        const QString code = component->clsICD.ICDCode.trimmed();
        const int row = mshflxICD->currentRow() < 0 ? 0 : mshflxICD->currentRow();
        for (int other = 0; other < mshflxICD->rowCount(); ++other)
            if (other != row && Cell(*mshflxICD, other, 1).trimmed().compare(code, Qt::CaseInsensitive) == 0) {
                ShowNotice(code.toUpper() + QStringLiteral(" is already selected. Please double-check the code."));
                return;
            }
        db::Connection& conn = session::Db();
        const QString package = data::GetICDPackageID(conn, code);
        const QString name = package.isEmpty() ? QString() : data::GetPackageName(conn, package);
        QString description = package.isEmpty() ? QString() : data::GetCaseRateDescription(conn, code);
        if (description.isEmpty())
            description = session::Switches().DisableAutoUCaseHBPS() ? component->clsICD.Description : component->clsICD.Description.toUpper();
        SetCell(*mshflxICD, row, 1, code);
        SetCell(*mshflxICD, row, 0, description);
        if (Cell(*mshflxICD, row, 2).trimmed().isEmpty() || AtBrlo())
            SetCell(*mshflxICD, row, 3, description);
        SetCell(*mshflxICD, row, 5, name.isEmpty() ? QStringLiteral("No case rate.") : name);
        CellItem(*mshflxICD, row, 5).setForeground(name.isEmpty() ? QColor(Qt::red) : QColor(Qt::blue));
        SetCell(*mshflxICD, row, 6, Fee(data::GetHospitalFee(conn, package, 1)));
        SetCell(*mshflxICD, row, 7, Fee(data::GetProfessionalFee(conn, package, 1)));
        if (row == mshflxICD->rowCount() - 1)
            EnsureICDRow(row + 1);
        SetTag(mshflxICD->rowCount() - 1, Tag(mshflxICD->rowCount() - 1));
        txtDiagEntry->hide();
        if (!AtBrlo())
            ComputeCaseRateTotals();
    });
}

QList<CodedRow> frmHBPSCaseRate::CodedRows() const
{
    QList<CodedRow> rows;
    for (int row = 0; row < mshflxICD->rowCount(); ++row) {
        const auto cell = [&](int column) { return Cell(*mshflxICD, row, column); };
        rows.append({cell(0), cell(1).trimmed(), cell(2).trimmed(), cell(3), cell(4), cell(5), cell(6), cell(7), cell(8), Tag(row)});
    }
    return rows;
}

namespace {

QList<FeeRow> FeeRowsOf(const QTableWidget& grid)
{
    QList<FeeRow> rows;
    for (int row = 0; row < grid.rowCount(); ++row)
        rows.append({row + 1, Cell(grid, row, 0).trimmed(), Cell(grid, row, 1), Cell(grid, row, 2),
                     grid.columnCount() > 3 ? Cell(grid, row, 3) : QString()});
    return rows;
}

}  // namespace

FeeGrids frmHBPSCaseRate::FeeRows() const
{
    return {FeeRowsOf(*flxCaseRate1Dr), FeeRowsOf(*flxCaseRate2Dr), FeeRowsOf(*mshflxPF)};
}

QList<CheckListRow> frmHBPSCaseRate::CheckListRows() const
{
    QList<CheckListRow> rows;
    for (int row = 0; row < mshFlexCheckList->rowCount(); ++row)
        rows.append({Cell(*mshFlexCheckList, row, 3).trimmed(), Cell(*mshFlexCheckList, row, 4).trimmed()});
    return rows;
}

qint64 frmHBPSCaseRate::ComputeTotalPF(const QTableWidget& grid)
{
    qint64 total = 0;
    for (int row = 0; row < grid.rowCount(); ++row)
        total += FeeAmountOf(Cell(grid, row, 2));
    return total;
}
