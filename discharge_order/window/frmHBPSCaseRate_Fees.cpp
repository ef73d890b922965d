// The professional-fee grids: filled from the saved order or the admission's doctors, the doctors and
// amounts typed into them, the roles' colours and the reset of the list.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>

#include "components/codes/CodeFinder.h"
#include "components/login/CurrentUser.h"
#include "discharge_order/OrderGuard.h"
#include "discharge_order/data/DischargeOrderSave.h"
#include "discharge_order/dialogs/DescriptionKeys.h"
#include "discharge_order/data/DischargeOrderData.h"
#include "discharge_order/rules/FeeDoctors.h"
#include "discharge_order/window/GridCells.h"
#include "discharge_order/window/frmHBPSCaseRate.h"
#include "platform/db/Connection.h"
#include "platform/ui/KeyFilters.h"
#include "platform/ui/MsgBox.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/settings/DischargeOrderSettings.h"
#include "session/settings/clsParameters.h"

using namespace discharge_order;

namespace {

constexpr int kMaxFeeDigits = 9;

QStringList CodesOf(const QTableWidget& grid)
{
    QStringList codes;
    for (int row = 0; row < grid.rowCount(); ++row)
        codes << Cell(grid, row, 0);
    return codes;
}

void Inform(const QString& text)
{
    ui::Notify(ui::Icon::Information, QStringLiteral("Notification"), text);
}

void ColourRow(QTableWidget& grid, int row, const QColor& colour)
{
    for (int column = 0; column < grid.columnCount(); ++column)
        ChangeCell(grid, row, column, [&colour](QTableWidgetItem& item) { item.setForeground(colour); });
}

// A fee as the grids show it: "#,###", but a typed or saved zero stays "0".
QString ShownFee(const QString& text)
{
    return text.trimmed() == QLatin1String("0") ? QStringLiteral("0") : FeeAmountText(double(FeeAmountOf(text)));
}

bool IsAttending(const QString& code, const session::StayValues& stay)
{
    const QString attending = stay.AttendingDoctorCode.trimmed();
    return !attending.isEmpty() && code.trimmed() == attending;
}

}  // namespace

QTableWidget& frmHBPSCaseRate::FeeGrid(FeeGridKind kind) const
{
    return kind == FeeGridKind::CaseRate1 ? *flxCaseRate1Dr : kind == FeeGridKind::CaseRate2 ? *flxCaseRate2Dr : *mshflxPF;
}

QLineEdit& frmHBPSCaseRate::FeeEditor(FeeGridKind kind) const
{
    return kind == FeeGridKind::CaseRate1 ? *txtCase1Dr : kind == FeeGridKind::CaseRate2 ? *txtCase2Dr : *txtEntry;
}

bool frmHBPSCaseRate::DoctorAlreadyListed(const QString& code, int row, FeeGridKind kind) const
{
    return discharge_order::DoctorAlreadyListed({CodesOf(*mshflxPF), CodesOf(*flxCaseRate1Dr), CodesOf(*flxCaseRate2Dr)}, code, row, kind);
}

void frmHBPSCaseRate::LoadProfessionalFees()
{
    db::Connection& conn = session::Db();
    if (data::HasSavedFees(conn, IdNum())) {
        ShowSavedFees();
        return;
    }
    session::clsParameters& switches = session::Switches();
    const QList<AdmissionDoctorColumn> columns =
        AdmissionDoctorColumns(switches.HBPSMoreThan5Dr(), switches.Has3rd4thDxFields(), session::App().site.SiteCode == QLatin1String("WIMBER"));
    const QList<data::DoctorRef> doctors = data::AdmissionDoctors(conn, IdNum(), columns);
    QList<FeeDoctorEntry> entries;
    for (int i = 0; i < doctors.size(); ++i) {
        if (doctors[i].Code.trimmed().isEmpty())
            continue;
        const bool caseRate = i == 0 && !switches.HideCaseRateOptions();
        entries.append({doctors[i].Code.trimmed(), doctors[i].Name, caseRate ? FeeGridKind::CaseRate1 : FeeGridKind::Others});
    }
    if (!AtBrlo())
        entries += LoadAdditionalDoctors();
    PlaceDoctors(entries);
}

void frmHBPSCaseRate::ShowSavedFees()
{
    db::Connection& conn = session::Db();
    session::clsParameters& switches = session::Switches();
    const bool hide = switches.HideCaseRateOptions();
    const auto fill = [&](QTableWidget& grid, db::Recordset rs) {
        if (rs.Eof())
            return;
        grid.setRowCount(0);
        for (int row = 0; !rs.Eof(); rs.MoveNext(), ++row) {
            grid.setRowCount(row + 1);
            SetCell(grid, row, 0, rs.Text(0).trimmed());
            SetCell(grid, row, 1, rs.Text(1));
            SetCell(grid, row, 2, ShownFee(rs.Text(2)));
            if (grid.columnCount() > 3)
                SetCell(grid, row, 3, rs.Text(QStringLiteral("Role")).toUpper());
            // Where roles are shown the row wears its role's colour; elsewhere the attending doctor stands out.
            if (hide && switches.ShowDoctorRoles() && grid.columnCount() > 3)
                ColourRow(grid, row, RoleColour(data::GetRoleColor(conn, Cell(grid, row, 3))));
            else if (IsAttending(Cell(grid, row, 0), stay_))
                ColourRow(grid, row, QColor(Qt::blue));
        }
    };
    if (hide) {
        fill(*mshflxPF, data::AllSavedFees(conn, IdNum()));
        return;
    }
    fill(*mshflxPF, data::SavedFees(conn, IdNum(), QStringLiteral("")));
    fill(*flxCaseRate1Dr, data::SavedFees(conn, IdNum(), QStringLiteral("1")));
    fill(*flxCaseRate2Dr, data::SavedFees(conn, IdNum(), QStringLiteral("2")));
}

void frmHBPSCaseRate::AddPhysicianRow(const QString& code, const QString& name, FeeGridKind kind)
{
    PlaceDoctors({{code, name, kind}});
}

QList<FeeDoctorEntry> frmHBPSCaseRate::LoadAdditionalDoctors()
{
    QList<FeeDoctorEntry> entries;
    modGlobals::Trap([&] {
        for (const data::DoctorRef& doctor : data::AdditionalDoctors(session::Db(), IdNum()))
            entries.append({doctor.Code, doctor.Name, FeeGridKind::Others, true});
    });
    return entries;
}

void frmHBPSCaseRate::PlaceDoctors(const QList<FeeDoctorEntry>& entries)
{
    if (entries.isEmpty())
        return;
    const std::array<FeeGridPlan, 3> plans = PlanFeeDoctors({CodesOf(*mshflxPF), CodesOf(*flxCaseRate1Dr), CodesOf(*flxCaseRate2Dr)}, entries);
    for (FeeGridKind kind : {FeeGridKind::Others, FeeGridKind::CaseRate1, FeeGridKind::CaseRate2}) {
        QTableWidget& grid = FeeGrid(kind);
        const FeeGridPlan& plan = plans[size_t(kind) - 1];
        const bool placed = std::any_of(plan.Rows.begin(), plan.Rows.end(), [](const FeeGridPlan::Row& row) { return row.Entry >= 0; });
        if (!placed && plan.Rows.size() == grid.rowCount())
            continue;
        // The grid's rows a listed doctor gave back, bottom up; new rows come after every row kept.
        QList<bool> kept(grid.rowCount(), false);
        for (const FeeGridPlan::Row& row : plan.Rows)
            if (row.Existing >= 0)
                kept[row.Existing] = true;
        for (int row = grid.rowCount() - 1; row >= 0; --row)
            if (!kept[row])
                grid.removeRow(row);
        grid.setRowCount(int(plan.Rows.size()));
        {
            const modGlobals::GridBatch batch(grid);
            for (int row = 0; row < plan.Rows.size(); ++row) {
                if (plan.Rows[row].Entry < 0)
                    continue;
                const FeeDoctorEntry& doctor = entries[plan.Rows[row].Entry];
                SetCell(grid, row, 0, doctor.Code);
                SetCell(grid, row, 1, doctor.Name);
                if (doctor.Additional)
                    continue;
                SetCell(grid, row, 2, QString());
                if (IsAttending(doctor.Code, stay_)) {
                    ColourRow(grid, row, QColor(Qt::blue));
                    if (kind == FeeGridKind::Others)
                        SetCell(grid, row, 3, QStringLiteral("PHYSICIAN"));
                }
            }
        }
        if (plan.Current >= 0)
            grid.setCurrentCell(plan.Current, 0);
    }
}

void frmHBPSCaseRate::ShowFeeEditor(int column, int row, QTableWidget& grid, QLineEdit& editor)
{
    // The cell is brought whole into view first: the grid would scroll to it a moment after a click on its
    // cut-off edge, or once it is made current, and that scroll puts the editor away again.
    QTableWidgetItem& item = CellItem(grid, row, column);
    grid.scrollToItem(&item);
    // Exactly as wide as the column, whatever the cell's drawn rectangle leaves for the grid lines.
    const QRect cell = grid.visualItemRect(&item);
    editor.setGeometry(cell.left(), cell.top(), grid.columnWidth(column), cell.height());
    editor.setText(Cell(grid, row, column));
    editor.show();
}

void frmHBPSCaseRate::HideFeeEditor(QTableWidget& grid, QLineEdit& editor)
{
    if (editor.hasFocus() && grid.isEnabled())
        grid.setFocus();
    editor.hide();
}

void frmHBPSCaseRate::flxDx_Click(QTableWidget& grid, QLineEdit& editor)
{
    const int row = grid.currentRow(), column = grid.currentColumn();
    if (row < 0 || column < 0 || column > 2)
        return;
    // A named doctor's name and the amount of a row without a doctor take no typing.
    if ((column == 1 && Cell(grid, row, 0).trimmed() != QLatin1String("0")) || (column == 2 && Cell(grid, row, 1).trimmed().isEmpty())) {
        editor.hide();
        return;
    }
    ShowFeeEditor(column, row, grid, editor);
    editor.setFocus();
    editor.end(false);
}

void frmHBPSCaseRate::FeeGridClicked(FeeGridKind kind)
{
    modGlobals::Trap([&] {
        if (kind == FeeGridKind::Others && SendFinalLocked())
            return;
        flxDx_Click(FeeGrid(kind), FeeEditor(kind));
        for (FeeGridKind other : {FeeGridKind::Others, FeeGridKind::CaseRate1, FeeGridKind::CaseRate2})
            if (other != kind)
                FeeEditor(other).hide();
    });
}

void frmHBPSCaseRate::FeeEditorKeyPress(FeeGridKind kind, int& keyAscii)
{
    // Enter is the doctor entry's (EnterDoctor), which sees the key only after this filter: dropped here
    // as a non-digit, it would never commit an amount.
    if (keyAscii == 13)
        return;
    if (FeeGrid(kind).currentColumn() == 2) {
        modGlobals::FilterDigitKey(keyAscii);
        // Nine digits at most: a fee, and the grid's total, stay well inside what the order stores.
        const QLineEdit& editor = FeeEditor(kind);
        if (keyAscii >= '0' && keyAscii <= '9' && !editor.hasSelectedText() && QString(editor.text()).remove(u',').size() >= kMaxFeeDigits)
            keyAscii = 0;
    }
    keyAscii = AllUppersKey(keyAscii);
}

void frmHBPSCaseRate::FormatFeeAmount(FeeGridKind kind)
{
    QTableWidget& grid = FeeGrid(kind);
    QLineEdit& editor = FeeEditor(kind);
    const int row = grid.currentRow(), column = grid.currentColumn();
    if (row < 0 || column < 0)
        return;
    if (column > 0) {
        QString text = editor.text();
        if (column == 2 && text != QLatin1String("0"))
            text = FeeAmountText(double(FeeAmountOf(text)));
        SetCell(grid, row, column, text);
        if (text != editor.text()) {
            editor.setText(text);
            editor.end(false);
        }
        return;
    }
    // A changed code leaves the row without the doctor it named.
    if (Cell(grid, row, 0) != editor.text())
        for (int cleared = 0; cleared <= 2; ++cleared)
            SetCell(grid, row, cleared, QString());
}

void frmHBPSCaseRate::EnterDoctor(int keyCode, FeeGridKind kind)
{
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter)
        return;
    QTableWidget& grid = FeeGrid(kind);
    QLineEdit& editor = FeeEditor(kind);
    const int row = grid.currentRow(), column = grid.currentColumn();
    if (row < 0 || column < 0)
        return;
    const auto focusEditor = [&] {
        if (editor.isEnabled())
            editor.setFocus();
    };
    if (column == 0) {
        const QString typed = editor.text().trimmed();
        if (typed == QLatin1String("0")) {
            SetCell(grid, row, 0, QStringLiteral("0"));
            ShowFeeEditor(1, row, grid, editor);
            grid.setCurrentCell(row, 1);
            focusEditor();
            return;
        }
        CodeFinder::clsCodeSearch& search = *session::App().components.CodeSearch;
        if (!search.SearchListing(typed, CodeFinder::kDoctors) || search.DoctorRecord.ResultCode.trimmed().isEmpty()) {
            for (int cleared = 0; cleared <= 2; ++cleared)
                SetCell(grid, row, cleared, QString());
            Inform(QStringLiteral("You have entered an invalid doctor code."));
            if (grid.isEnabled())
                grid.setFocus();
            return;
        }
        const CodeFinder::records::Doctor doctor = search.DoctorRecord;
        const QString code = doctor.ResultCode.trimmed();
        if (DoctorAlreadyListed(code, row, kind)) {
            Inform(QStringLiteral("Name of doctor already exists. Please double-check the list."));
            return;
        }
        if (!AtBrlo()) {
            ColourRow(grid, row, IsAttending(code, stay_) ? QColor(Qt::blue) : QColor(Qt::black));
        } else if (kind == FeeGridKind::Others) {
            if (IsAttending(code, stay_)) {
                ColourRow(grid, row, QColor(Qt::blue));
                SetCell(grid, row, 3, QStringLiteral("PHYSICIAN"));
            } else {
                db::Connection& conn = session::Db();
                grid.setCurrentCell(row, column);
                ColorizeDx(data::GetRoleName(conn, data::GetDoctorPHICRole(conn, code)));
            }
        } else {
            // A case-rate grid keeps no role: its doctor shows as the attending doctor or plainly.
            ColourRow(grid, row, IsAttending(code, stay_) ? QColor(Qt::blue) : QColor(Qt::black));
        }
        SetCell(grid, row, 0, code);
        SetCell(grid, row, 1, doctor.LastName.trimmed() + QStringLiteral(", ") + doctor.FirstName.trimmed() + u' ' + doctor.MiddleName.trimmed());
        ShowFeeEditor(2, row, grid, editor);
        grid.setCurrentCell(row, 2);
        focusEditor();
        return;
    }

    const bool multiple = session::DischargeOrder().MultipleDxNurseCaseRate;
    if (column == 2 && kind != FeeGridKind::Others && !multiple) {
        const qint64 minimum = kind == FeeGridKind::CaseRate1 ? CaseRate1MinimumPF : CaseRate2MinimumPF;
        SetCell(grid, row, 2, editor.text());
        if (ComputeTotalPF(grid) < minimum) {
            Inform(QStringLiteral("The total amount for 'Case Rate %1 Doctor' must not be less than ").arg(kind == FeeGridKind::CaseRate1 ? 1 : 2) +
                       FeeAmountText(double(minimum)) + u'.');
            SetCell(grid, row, 2, QString());
            return;
        }
    }
    SetCell(grid, row, column, column == 2 ? ShownFee(editor.text()) : editor.text());
    if (kind != FeeGridKind::Others && !multiple) {
        // Each case rate has one doctor, whose amount is reached by a click on its cell.
        editor.hide();
        return;
    }
    if (column == 1) {
        ShowFeeEditor(2, row, grid, editor);
        grid.setCurrentCell(row, 2);
        return;
    }
    if (row == grid.rowCount() - 1) {
        grid.setRowCount(row + 2);
        editor.clear();
    }
    grid.scrollToItem(&CellItem(grid, row + 1, 0));
    grid.setCurrentCell(row + 1, 0);
    ShowFeeEditor(0, row + 1, grid, editor);
    focusEditor();
}

bool frmHBPSCaseRate::DoctorFeeMissing()
{
    for (int row = 0; row < mshflxPF->rowCount(); ++row)
        if (!Cell(*mshflxPF, row, 0).trimmed().isEmpty() && Cell(*mshflxPF, row, 2).trimmed().isEmpty()) {
            Inform(QStringLiteral("Please provide professional fees for all doctors."));
            return true;
        }
    return false;
}

void frmHBPSCaseRate::ColorizeDx(const QString& role)
{
    const int row = mshflxPF->currentRow();
    if (row < 0)
        return;
    ColourRow(*mshflxPF, row, RoleColour(GetRoleColor(role)));
    SetCell(*mshflxPF, row, 3, role.toUpper());
}

qint64 frmHBPSCaseRate::GetRoleColor(const QString& role)
{
    qint64 colour = 0;
    modGlobals::Trap([&] { colour = data::GetRoleColor(session::Db(), role); });
    return colour;
}

void frmHBPSCaseRate::LoadDoctorRoles()
{
    modGlobals::Trap([this] {
        const QStringList roles = data::ActiveRoles(session::Db());
        for (int i = 0; i < roles.size(); ++i) {
            // The first role takes the menu's placeholder item; each further one adds its own.
            if (i == mnuRoles.size())
                mnuRoles.append(mnuRolesMenu->addAction(QString()));
            QAction* item = mnuRoles[i];
            item->setText(roles[i]);
            connect(item, &QAction::triggered, this, [this, i] { mnuRoles_Click(i); });
            RolesLoaded = true;
            if (size_t(i) < lblRoles.size()) {
                lblRoles[size_t(i)]->setText(roles[i]);
                QPalette palette = lblRoles[size_t(i)]->palette();
                palette.setColor(QPalette::WindowText, RoleColour(GetRoleColor(roles[i])));
                lblRoles[size_t(i)]->setPalette(palette);
                lblRoles[size_t(i)]->show();
            }
        }
    });
}

void frmHBPSCaseRate::mshflxPF_MouseDown(const QPoint& position)
{
    modGlobals::Trap([&] {
        const int row = mshflxPF->rowAt(position.y());
        if (!RolesLoaded || row < 0 || Cell(*mshflxPF, row, 0).trimmed().isEmpty())
            return;
        mshflxPF->setCurrentCell(row, std::max(mshflxPF->currentColumn(), 0));
        txtEntry->hide();
        mnuRolesMenu->popup(mshflxPF->viewport()->mapToGlobal(position));
    });
}

void frmHBPSCaseRate::mnuRoles_Click(int index)
{
    modGlobals::Trap([&] {
        if (SendFinalLocked()) {
            ui::Notify(ui::Icon::Critical, QStringLiteral("Notification"),
                       QStringLiteral("Sorry, discharge order was already sent. You can no longer modify the data."));
            return;
        }
        const int row = mshflxPF->currentRow();
        if (index < 0 || index >= mnuRoles.size() || row < 0)
            return;
        ColorizeDx(mnuRoles[index]->text());
        mshflxPF->setCurrentCell(row, 0);
    });
}

void frmHBPSCaseRate::cmdResetDoctors_Click()
{
    modGlobals::Trap([this] {
        if (!session::DischargeOrder().ERDOrderCaseRate)
            return;
        // An order sent to billing keeps its doctors.
        if (SendFinalLocked()) {
            const modGlobals::GuardWords words = AlreadySentWords();
            ui::Notify(words.icon, words.title, words.text);
            return;
        }
        if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                       QStringLiteral("Previous changes on list of professional fees will be deleted.")) != ui::Button::Yes)
            return;
        const auto& user = session::App().session.CurrentUser;
        try {
            ResetDoctors(session::Db(), ResetGuard(IdNum()), user ? user->EmployeeCode() : QString(), session::App().session.StationCode);
        } catch (const modGlobals::VisitRefused& refused) {
            // Sent to billing (or the stay changed) at another workstation since the window opened: the fees stay.
            refused.Show();
            return;
        }
        StartRows(*mshflxPF, 1);
        txtEntry->hide();
        LoadProfessionalFees();
        // The grids were emptied on file and read again: they now show what is stored.
        unread_.MarkRead(kFeesPart);
        Inform(QStringLiteral("Successfully reset list of professional fees."));
    });
}
