#include "assessment/AssessmentSaveSteps.h"

#include <QLineEdit>
#include <QTableView>

#include "assessment/AssessmentHeader.h"
#include "assessment/AssessmentLayout.h"
#include "assessment/AssessmentListColumns.h"
#include "assessment/core/AssessmentSave.h"
#include "assessment/core/AssessmentSlip.h"
#include "charges/posting/RevocationApproval.h"
#include "charges/window/PostedChargesModel.h"
#include "components/login/CurrentUser.h"
#include "platform/db/ServerClock.h"
#include "requests/details/frmRequestingDoctor.h"
#include "session/checks/RequestChecks.h"
#include "session/shared/database/ChargeSlipNumbers.h"
#include "session/shared/TextHelpers.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/itemgrid/CashAssessmentPolicy.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/settings/clsParameters.h"
#include "session/shared/lists/GridBinding.h"
#include "platform/ui/FormConstants.h"

namespace assessment {

namespace {

// Columns 1 to 4 are the same in every assessment grid.
namespace cashcol = itemgrid::cashassessment;

using ui::kNotification;

}  // namespace

bool EveryDescribedLineCounted(itemgrid::ItemEntryGrid& entry, QString& descriptions)
{
    const itemgrid::ItemGridModel& grid = entry.Grid();
    for (int row = 1; row < grid.Rows(); ++row) {
        const QString description = grid.TextMatrix(row, cashcol::Description);
        if (!description.isEmpty() && grid.TextMatrix(row, cashcol::Quantity).isEmpty()) {
            ui::Notify(ui::Icon::Information, kNotification,
                       QStringLiteral("Please enter quantity to request for ") + description + QStringLiteral("."));
            entry.txtEntry->hide();
            entry.txtEntry->clear();
            return false;
        }
        descriptions += description.trimmed();
    }
    return true;
}

bool GridHoldsCharges(itemgrid::ItemEntryGrid& entry, const QString& blankGrid, const QString& noDescription)
{
    const itemgrid::ItemGridModel& grid = entry.Grid();
    if (grid.Rows() == 2 && grid.TextMatrix(1, cashcol::Department).trimmed().isEmpty()) {
        ui::Notify(ui::Icon::Warning, kNotification, blankGrid);
        entry.mshflexEntry->setFocus();
        return false;
    }
    QString descriptions;
    if (!EveryDescribedLineCounted(entry, descriptions))
        return false;
    if (descriptions.isEmpty()) {
        ui::Notify(ui::Icon::Warning, kNotification, noDescription);
        entry.mshflexEntry->setFocus();
        return false;
    }
    return true;
}

bool NoIncompleteLine(itemgrid::ItemEntryGrid& entry)
{
    const itemgrid::ItemGridModel& grid = entry.Grid();
    for (int row = 1; row < grid.Rows(); ++row) {
        if (grid.TextMatrix(row, cashcol::ItemCode).trimmed().isEmpty() || entry.CompleteRow(row))
            continue;
        ui::Notify(ui::Icon::Information, kNotification,
                   QStringLiteral("Line %1 (%2) is not complete: it needs its quantity, unit price and amount before it can be saved.")
                       .arg(row)
                       .arg(grid.TextMatrix(row, cashcol::Description).trimmed()));
        return false;
    }
    return true;
}

session::Signer ValidateSaver(const QString& notSavedQuestion, ui::Icon icon)
{
    return SignedInOrGivenUp(icon, QStringLiteral("Confirmation"), notSavedQuestion);
}

session::Signer SignedForRevocation()
{
    return frmTransaction_UserValidation::AskToCancel();
}

session::Signer ValidateReprinter()
{
    for (;;) {
        session::Signer signer;
        if (session::Switches().NoValidationReprinting()) {
            const auto& user = *session::App().session.CurrentUser;
            signer = {user.EmployeeCode(), user.EmployeeName(), {}};
            frmTransaction_UserValidation::KeepAsValidated(signer);
        } else {
            signer = frmTransaction_UserValidation::Ask();
        }
        if (signer.Signed())
            return signer;
        if (ui::MsgBox(ui::Icon::Information, ui::Buttons::YesNo, QStringLiteral("Confirmation"),
                       QStringLiteral("Can't reprint this assessment. \r\nAre you sure you want to reprint this assessment?")) !=
            ui::Button::Yes)
            return {};
    }
}

QString SaveReported(const std::function<QString()>& save)
{
    try {
        return save();
    } catch (const modGlobals::VisitRefused& refused) {
        // The visit changed at another workstation since the window opened: nothing was saved, the lines stay.
        refused.Show();
    } catch (const AssessmentRefused& refused) {
        ui::Notify(ui::Icon::Warning, kNotification, refused.Message());
    } catch (const AssessmentLineError& error) {
        // Rolled back: the grid keeps what was typed, and the number went back to the counter.
        ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"),
                   QStringLiteral("Error while saving the assessment. Line %1 (%2) could not be saved: ").arg(error.row).arg(error.description) +
                       QString::fromStdString(error.what()));
    } catch (const std::exception& error) {
        ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"),
                   QStringLiteral("Error while saving the assessment. ") + modGlobals::ErrorDescription(error));
    }
    return {};
}

void PrintSavedSlip(const QString& number, const std::function<void()>& print)
{
    try {
        print();
    } catch (const std::exception& error) {
        ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"),
                   QStringLiteral("The assessment was saved under number ") + number +
                       QStringLiteral(", but its slip could not be printed. ") + modGlobals::ErrorDescription(error));
    }
}

bool FillAssessmentList(AssessmentControls& c, const std::function<db::Recordset()>& read, const QList<int>& twips)
{
    c.assessmentList->Reset({}, 1);
    c.txtMessage->setVisible(true);
    c.mshflexList->setEnabled(false);
    modGlobals::SetColumnWidthsInTwips(*c.mshflexList, twips);
    c.assessmentList->Reset(read(), 1);
    // A line's date and time are shown whole, whatever the font makes of the width in twips.
    const int dateWidth = c.mshflexList->columnWidth(list::Date);
    c.mshflexList->resizeColumnToContents(list::Date);
    c.mshflexList->setColumnWidth(list::Date, std::max(dateWidth, c.mshflexList->columnWidth(list::Date)));
    if (c.assessmentList->PostedRows() == 0)
        return false;
    c.txtMessage->setVisible(false);
    c.mshflexList->setEnabled(true);
    c.mshflexList->setCurrentIndex(c.assessmentList->index(0, 1));
    return true;
}

int CurrentListRow(const AssessmentControls& c)
{
    const int row = c.mshflexList->currentIndex().row();
    return row >= 0 && row < c.assessmentList->PostedRows() ? row : -1;
}

AssessmentRevocation SignedRevocation(const QString& account, const QString& procedure, const session::Signer& signer,
                                      const QString& reason)
{
    AssessmentRevocation revocation;
    revocation.account = account;
    revocation.procedure = procedure;
    revocation.user = signer.EmployeeCode;
    revocation.remarks = reason;
    revocation.station = session::App().session.StationCode;
    return revocation;
}

bool ReasonFits(const QString& reason)
{
    // The reason goes to the hospital's revocation procedure, which keeps it on each line: one its column
    // cannot keep, or holding a damaged character, is named before anything is revoked.
    return modGlobals::SavedBoxesFit(RevocationReasonBoxes(reason));
}

bool RevokedOrRefused(const AssessmentRevocation& revocation, const QString& after)
{
    if (!ReasonFits(revocation.remarks))
        return false;
    try {
        RevokeAssessmentLines(session::Db(), revocation);
        return true;
    } catch (const modGlobals::VisitRefused& refused) {
        refused.Show();
        return false;
    } catch (const AssessmentRefused& refused) {
        ui::Notify(ui::Icon::Warning, kNotification, refused.Message() + after);
        return false;
    }
}

AssessmentSaveInput SaveInputOf(const AssessmentHeader& header, itemgrid::ItemEntryGrid& entry, const session::Signer& signer,
                                const std::optional<requests::RequestingDoctor>& doctor)
{
    return SaveInputOf(header.txtPno->text(), header.txtId->text(), header.txtPatient->text(), entry, signer, doctor);
}

AssessmentSaveInput SaveInputOf(const QString& hospNum, const QString& idNum, const QString& name, itemgrid::ItemEntryGrid& entry,
                                const session::Signer& signer, const std::optional<requests::RequestingDoctor>& doctor)
{
    const session::ProgramState& app = session::App();
    AssessmentSaveInput in;
    in.hospNum = hospNum;
    in.idNum = idNum;
    in.name = name;
    in.user = signer.EmployeeCode;
    if (doctor) {
        in.doctorCode = doctor->code;
        in.doctorName = doctor->name;
    }
    in.formats = modGlobals::CurrentSlipFormats();
    in.workstation = db::WorkstationName();
    in.now = app.session.ServerNow;
    const itemgrid::ItemGridModel& grid = entry.Grid();
    for (int row = 1; row < grid.Rows(); ++row) {
        if (!entry.CompleteRow(row))
            continue;
        const auto cell = [&](int column) { return grid.TextMatrix(row, column); };
        AssessmentLine line;
        line.row = row;
        line.department = cell(cashcol::Department);
        line.itemCode = cell(cashcol::ItemCode);
        line.description = cell(cashcol::Description);
        line.quantity = cell(cashcol::Quantity);
        line.amount = cell(cashcol::Amount);
        line.oxygenReading =
            line.department.trimmed() == QLatin1String("OX") && modGlobals::LeadingNumber(cell(cashcol::OxygenFlag).trimmed()) > 0;
        line.initialReading = cell(cashcol::InitialReading);
        line.lastReading = cell(cashcol::LastReading);
        line.tankNumber = cell(cashcol::TankNumber);
        in.lines.push_back(line);
    }
    return in;
}

std::optional<requests::RequestingDoctor> RequestingDoctorOf(bool needed, const QString& attendingDoctor)
{
    if (!needed)
        return requests::RequestingDoctor{};
    return frmRequestingDoctor::Show(attendingDoctor);
}

void DeleteAssessmentLine(itemgrid::ItemEntryGrid& entry, const QString& question, bool renumber)
{
    const int row = entry.Row();
    if (!entry.QualifiedRow(row)) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Row cannot be deleted because there are no entries yet."));
        return;
    }
    if (ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, QStringLiteral("Confirmation"), question) != ui::Button::Yes)
        return;
    itemgrid::ItemGridModel& grid = entry.Grid();
    if (grid.Rows() < 3) {
        entry.txtEntry->clear();
        grid.BlankLine(row, 1);
    } else {
        entry.RemoveLine(row);
        const int current = std::min(row, grid.Rows() - 1);
        entry.SetCurrentCell(current, entry.Col());
        entry.txtEntry->setText(grid.TextMatrix(current, entry.Col()));
    }
    entry.txtEntry->hide();
    for (int line = 1; renumber && line < grid.Rows(); ++line)
        grid.SetTextMatrix(line, cashcol::Number, QString::number(line));
}

AssessmentSlipPrint SlipOfHeader(const AssessmentHeader& header, const QString& number)
{
    const session::StayValues& stay = header.Stay();
    AssessmentSlipPrint slip;
    slip.number = number;
    slip.patientName = header.txtPatient->text();
    slip.hospNum = header.txtPno->text();
    slip.ageSex = header.txtAge->text().trimmed() + QStringLiteral(" / ") + header.txtSex->text().trimmed();
    slip.membership = stay.Membership;
    slip.company = stay.Company;
    slip.room = header.txtRoom->text();
    slip.idNum = header.txtId->text();
    slip.doctor = header.txtDoctor2->text();
    slip.admType = stay.AdmType;
    return slip;
}

}  // namespace assessment
