// "&Save" of Receivable Update: the checks on the grid, the user who signs, the dosage of every medicine
// line, then the late-charge slip posted in one transaction (its number, every line, the settled late
// charges), and after its commit the reset, the printed slip and the list of charges entered.
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include "charges/posting/ChargeSlipPrint.h"
#include "charges/posting/SlipPosting.h"
#include "charges/window/EntryLines.h"
#include "charges/window/ItemTestData.h"
#include "charges/window/UnusedPackageItems.h"
#include "components/drugs/DrugCatalog.h"
#include "platform/db/ServerClock.h"
#include "platform/ui/MsgBox.h"
#include "receivables/ReceivableGuard.h"
#include "receivables/update/frmRecievable.h"
#include "session/checks/CatalogueLookups.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/itemgrid/LateChargePolicy.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/lookups/PatientLookups.h"
#include "session/mainwindow/ShowCurrentChargeSlip.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "platform/ui/FormConstants.h"

namespace receivables {

namespace {

namespace col = itemgrid::latecharge;

using ui::kNotification;

void TellSave(ui::Icon icon, const QString& text)
{
    ui::Notify(icon, kNotification, text);
}

}  // namespace

bool frmRecievable::CheckLateChargesBeforeSave()
{
    if (!PatientLoaded()) {
        TellSave(ui::Icon::Information, QStringLiteral("Please select patient first."));
        return false;
    }
    const itemgrid::ItemGridModel& grid = entry->Grid();
    if (grid.Rows() == 2 && grid.TextMatrix(1, col::Department).trimmed().isEmpty()) {
        TellSave(ui::Icon::Warning, QStringLiteral("Can't save a blank data! Please enter charges first."));
        entry->mshflexEntry->setFocus();
        return false;
    }
    if (!charges::EntryLinesSavable(*entry, false))
        return false;
    // A tank number the server cannot keep is named before anyone confirms or signs.
    if (!modGlobals::SavedBoxesFit(charges::SlipBoxes(CompleteLateChargeLines())))
        return false;
    return charges::VerifiedTrueAndCorrect(QStringLiteral("this charge(s)?"));
}

// The person who signs the slip, asked again until someone signs or the user gives up.
bool frmRecievable::ValidateLateChargeSaver()
{
    SlipSigner = charges::SignedOrGivenUp(
        QStringLiteral("Selected charge(s) will not be saved. \r\nAre you sure you want to save this Charge(s)?"));
    return SlipSigner.Signed();
}

// Every medicine line needs its dosage before anything of the slip is written, where entry asks for one;
// the message names the line's own item. Without the switch no dosage is asked at entry, so requiring one
// here would refuse every medicine.
bool frmRecievable::LateDosagesComplete()
{
    return charges::DosagesGiven(entry->Grid(), true);
}

charges::SlipPostingInput frmRecievable::LateChargeInput() const
{
    charges::SlipPostingInput in;
    in.caller = modGlobals::SlipCaller::ReceivableUpdate;
    in.hospNum = txtPno->text();
    in.idNum = txtId->text();
    in.room = txtRoom->text();
    in.station = QStringLiteral("ER");
    in.patientType = pricing::IsErVisit(txtId->text().trimmed()) ? QStringLiteral("O") : QStringLiteral("I");
    in.user = SlipSigner.EmployeeCode;
    // The window asks for no requesting doctor: the lines carry none.
    in.doctorCode = QStringLiteral(" ");
    in.workstation = db::WorkstationName();
    in.formats = modGlobals::CurrentSlipFormats();
    in.isMarkUp = session::SiteSettings().isMarkUp;
    in.tagPackageStockLines = false;
    in.lateChargesIdNum = txtId->text().trimmed();
    // Billing may invoice the account while the window stays open: the slip, its number and the settled
    // late charges are refused then, as the search refuses the account.
    in.guard = ReceivableUpdateGuard(in.idNum);
    in.appendStockCard = [](const QVariantList& values) { session::App().components.DrugItem->Drug.AppendStockCard(values); };
    in.saveUnusedPackageItems = [this, user = in.user](db::Connection& conn, const QString& slipNumber) {
        charges::SaveUnusedPackageItems(conn, entry->Grid(), *mshflexPackageItems, txtId->text(), user, slipNumber);
    };
    for (charges::SlipLine& line : CompleteLateChargeLines()) {
        line.heartStationProcedure = in.isMarkUp && charges::data::IsHeartStationProcedure(line.itemCode);
        in.lines.push_back(line);
    }
    return in;
}

std::vector<charges::SlipLine> frmRecievable::CompleteLateChargeLines() const
{
    std::vector<charges::SlipLine> lines;
    const itemgrid::ItemGridModel& grid = entry->Grid();
    for (int row = 1; row < grid.Rows(); ++row)
        if (entry->CompleteRow(row))
            lines.push_back(charges::SlipLineOfGridRow(grid, row));
    return lines;
}

void frmRecievable::SaveLateCharges()
{
    bool go = false;
    charges::SlipPostingInput in;
    modGlobals::Trap([&] {
        go = CheckLateChargesBeforeSave() && ValidateLateChargeSaver() && LateDosagesComplete();
        if (go)
            in = LateChargeInput();
    });
    if (!go)
        return;
    if (in.lines.empty()) {
        // Nothing complete: no number is drawn, nothing is written or printed.
        TellSave(ui::Icon::Warning, QStringLiteral("Can't save a blank data. Please enter charges first."));
        return;
    }
    Command1[0]->setEnabled(false);
    charges::SlipPostingResult result;
    try {
        result = charges::PostChargeSlip(session::Db(), in);
    } catch (const modGlobals::VisitRefused& refused) {
        // Nothing was posted and no number drawn: the lines stay.
        refused.Show();
        Command1[0]->setEnabled(true);
        return;
    } catch (const charges::SlipLineError& error) {
        // Rolled back: the grid keeps what was typed for another try, and the number went back to the counter.
        ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"),
                   QStringLiteral("Error while saving charges. Line %1 (%2) could not be posted: ").arg(error.row).arg(error.description) +
                       QString::fromStdString(error.what()));
        Command1[0]->setEnabled(true);
        return;
    } catch (const std::exception& error) {
        ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"), QStringLiteral("Error while saving charges. ") + modGlobals::ErrorDescription(error));
        Command1[0]->setEnabled(true);
        return;
    }
    FinishLateChargeSave(result);
}

void frmRecievable::FinishLateChargeSave(const charges::SlipPostingResult& result)
{
    session::App().session.ServerNow = result.now;
    Form_Load();
    Command1[0]->setEnabled(true);
    if (!entry->txtEntry->isHidden())
        entry->txtEntry->setFocus();
    if (session::SiteSettings().IsPrintChargeSlip) {
        try {
            PrintLateChargeSlip(result.slipNumber, result.now);
        } catch (const std::exception& error) {
            ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"),
                       QStringLiteral("The charges were posted under slip ") + result.slipNumber +
                           QStringLiteral(", but the slip could not be printed. ") + modGlobals::ErrorDescription(error));
        }
    }
    Get_Charges();
    modGlobals::Trap([] { session::ShowCurrentChargeSlip(); });
}

// The slip's header as this window shows it, with the account as it was when the header loaded.
charges::ChargeSlipPrint frmRecievable::SlipOfHeader(const QString& slipNumber, charges::SlipPaper paper) const
{
    charges::ChargeSlipPrint slip;
    slip.slipNumber = slipNumber;
    slip.patientName = txtPatient->text();
    slip.hospNum = txtPno->text();
    slip.ageSex = txtSex->text().trimmed() + QStringLiteral(" / ") + txtAge->text().trimmed();
    slip.membership = ShownAccount.Membership;
    slip.company = ShownAccount.Company;
    slip.room = txtRoom->text();
    slip.idNum = txtId->text();
    // Blank paper without the question would name the requesting doctor; this window asks for none.
    slip.doctor = session::SiteSettings().HideERPreprinted ? QString() : txtDoctor2->text();
    slip.admType = ShownAccount.AdmType;
    if (paper == charges::SlipPaper::Blank) {
        slip.patientClass = modGlobals::GetPatientClass(txtId->text());
        slip.oldHospNum = modGlobals::GetOldHospNum(txtPno->text());
    }
    return slip;
}

void frmRecievable::PrintLateChargeSlip(const QString& slipNumber, const QDateTime& when)
{
    const charges::SlipPaper paper =
        charges::AskSlipPaper(QStringLiteral("Print Charge Slip! [YES] Preprinted Form [NO] Blank Paper"), kNotification);
    charges::ChargeSlipPrint slip = SlipOfHeader(slipNumber, paper);
    slip.dateText = charges::SlipDateText(when);
    slip.userName = SlipSigner.EmployeeName;
    slip.postedBy = QStringLiteral("(") + SlipSigner.EmployeeCode.trimmed() + QStringLiteral(") ") + SlipSigner.EmployeeName;
    slip.signedBy = SlipSigner.EmployeeName;
    slip.copy = QStringLiteral("ORIGINAL COPY");
    charges::PrintChargeSlip(slip, paper, QStringLiteral("Print ChargeSlip"));
}

}  // namespace receivables
