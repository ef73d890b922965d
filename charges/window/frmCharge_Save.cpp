// "&Save" of Post Charges: the checks on the grid, the user who signs, the requesting doctor, the HMO
// approval or LOA numbers, the dosage of every medicine line, then the slip in one transaction, and after
// its commit the reload, the printed slip and the posted list.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "charges/posting/ApprovalNumbers.h"
#include "charges/dialogs/ApprovalStep.h"
#include "charges/posting/ChargeSlipPrint.h"
#include "charges/posting/SlipPosting.h"
#include "charges/window/EntryLines.h"
#include "charges/window/OpenChargePosting.h"
#include "charges/window/frmCharge.h"
#include "charges/dialogs/frmConfirmLOAandApprovalNo.h"
#include "components/drugs/DrugCatalog.h"
#include "components/personfinder/Values.h"
#include "platform/db/Connection.h"
#include "platform/db/ServerClock.h"
#include "platform/ui/MsgBox.h"
#include "requests/details/frmRequestingDoctor.h"
#include "session/checks/CatalogueLookups.h"
#include "session/checks/InventoryLookups.h"
#include "session/checks/RequestChecks.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmSupervisorAccessCode.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/lookups/PatientLookups.h"
#include "session/mainwindow/ShowCurrentChargeSlip.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"
#include "session/shared/access/UserRights.h"
#include "platform/ui/FormConstants.h"

namespace charges {

namespace {

namespace col = itemgrid::postcharges;

using ui::kNotification;

}  // namespace

bool frmCharge::CheckSlipBeforeSave()
{
    if (modGlobals::IsAccountClosed(true, txtId->text().trimmed()))
        return false;
    // A slip of one line is not read: it counts as blank.
    if (!EntryLinesSavable(*entry, true))
        return false;
    // Only incomplete lines: said before anyone is asked to sign or to name a doctor.
    const itemgrid::ItemGridModel& grid = entry->Grid();
    std::vector<SlipLine> lines;
    for (int row = 1; row < grid.Rows(); ++row)
        if (entry->CompleteRow(row))
            lines.push_back(SlipLineOfGridRow(grid, row));
    if (lines.empty()) {
        ui::Notify(ui::Icon::Warning, kNotification, QStringLiteral("Can't save a blank data. Please enter charges first."));
        entry->mshflexEntry->setFocus();
        return false;
    }
    // A tank number the server cannot keep is named before anyone confirms or signs.
    if (!modGlobals::SavedBoxesFit(SlipBoxes(lines)))
        return false;
    return VerifiedTrueAndCorrect(QStringLiteral("these charges?"));
}

// The person who signs the slip, asked again until someone signs or the user gives up; that person, not
// whoever is logged in, must hold the right to post charges.
bool frmCharge::ValidateSlipSaver()
{
    frmSupervisorAccessCode::ForgetApproval();
    SlipSigner = SignedOrGivenUp(QStringLiteral("Selected charges will not be saved. \r\nAre you sure you want to save these charges?"));
    if (!SlipSigner.Signed())
        return false;
    if (!modGlobals::HasUserRight(modGlobals::Rights::PostCharges, SlipSigner.EmployeeCode)) {
        ui::Notify(ui::Icon::Information, kNotification, modGlobals::FindUserRight(modGlobals::Rights::PostCharges)->refusals.value(0));
        return false;
    }
    return true;
}

// The requesting doctor of lines that need one (an empty doctor when none does); nothing when the dialog
// closed without a doctor, which stops the save.
std::optional<requests::RequestingDoctor> frmCharge::AskSlipRequestingDoctor()
{
    if (session::App().site.SiteCode == QLatin1String("BRLO") || !modGlobals::GridHasRequestingDoctorRevenue(entry->Grid()))
        return requests::RequestingDoctor{};
    return frmRequestingDoctor::Show(stay_.AttendingDoctorCode);
}

bool frmCharge::ConfirmSlipApproval()
{
    const LoaStep step = ERCheckLOAandApproval(txtPno->text(), txtId->text(), SlipSigner, ApprovalNumber, ChargePostingGuard(txtId->text()));
    ApprovalEntered = step == LoaStep::ApprovalEntered;
    return step != LoaStep::Stopped;
}

// Every medicine line needs its dosage before anything of the slip is written, where the grid asks for
// one: without the dosage column nothing could ever fill it, and no medicine could be posted at all.
bool frmCharge::DosageIdsComplete()
{
    return DosagesGiven(entry->Grid(), false);
}

SlipPostingInput frmCharge::SlipInput(const requests::RequestingDoctor& doctor) const
{
    const auto& params = session::Switches();
    SlipPostingInput in;
    in.hospNum = txtPno->text();
    in.idNum = txtId->text();
    in.room = txtRoom->text();
    in.station = lblDeptCode->text();
    in.patientType = PersonFinder::PatientTypeOf(txtId->text());
    in.user = SlipSigner.EmployeeCode;
    in.doctorCode = doctor.code;
    in.doctorName = doctor.name;
    in.workstation = db::WorkstationName();
    in.formats = modGlobals::CurrentSlipFormats();
    in.isMarkUp = session::SiteSettings().isMarkUp;
    in.onlyShowPackageCSlip = params.OnlyShowPackageCSlip();
    in.guard = ChargePostingGuard(in.idNum);
    in.writeApprovalNumber = ApprovalEntered;
    in.approvalNumber = ApprovalNumber;
    in.appendStockCard = [](const QVariantList& values) { session::App().components.DrugItem->Drug.AppendStockCard(values); };
    in.saveUnusedPackageItems = [this, user = in.user](db::Connection& conn, const QString& slipNumber) {
        SaveUnusedPackageItems(conn, slipNumber, user);
    };
    const itemgrid::ItemGridModel& grid = entry->Grid();
    for (int row = 1; row < grid.Rows(); ++row) {
        if (!entry->CompleteRow(row))
            continue;
        SlipLine line = SlipLineOfGridRow(grid, row);
        line.heartStationProcedure = in.isMarkUp && IsProcedure(line.itemCode, row);
        in.lines.push_back(line);
    }
    return in;
}

void frmCharge::SaveChargeSlip()
{
    bool go = false;
    modGlobals::Trap([&] { go = CheckSlipBeforeSave() && ValidateSlipSaver(); });
    if (!go)
        return;
    Command1[0]->setEnabled(false);
    SlipPostingInput in;
    bool ready = false;
    modGlobals::Trap([&] {
        const std::optional<requests::RequestingDoctor> doctor = AskSlipRequestingDoctor();
        ready = doctor && ConfirmSlipApproval() && DosageIdsComplete();
        if (ready)
            in = SlipInput(*doctor);
    });
    if (!ready) {
        Command1[0]->setEnabled(true);
        return;
    }
    if (in.lines.empty()) {
        // Nothing complete: no number is drawn, nothing is written or printed.
        ui::Notify(ui::Icon::Warning, kNotification, QStringLiteral("Can't save a blank data. Please enter charges first."));
        Command1[0]->setEnabled(true);
        return;
    }
    // The cells of the lines left out, to be put back once the reload has emptied the grid.
    QList<QStringList> leftOut;
    for (int row : LinesLeftOut()) {
        QStringList cells;
        for (int column = 0; column < entry->Grid().Cols(); ++column)
            cells << entry->Grid().TextMatrix(row, column);
        leftOut << cells;
    }
    SlipPostingResult result;
    try {
        result = PostChargeSlip(session::Db(), in);
    } catch (const modGlobals::VisitRefused& refused) {
        // The visit changed at another workstation since the window opened: nothing was posted, the lines stay.
        refused.Show();
        Command1[0]->setEnabled(true);
        return;
    } catch (const SlipLineError& error) {
        // Rolled back: the grid keeps what was typed for another try, and the number went back to the counter.
        ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"),
                   QStringLiteral("Error while saving charges. Line %1 (%2) could not be posted: ").arg(error.row).arg(error.description) +
                       QString::fromStdString(error.what()));
        Command1[0]->setEnabled(true);
        return;
    } catch (const std::exception& error) {
        ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"),
                   QStringLiteral("Error while saving charges. ") + modGlobals::ErrorDescription(error));
        Command1[0]->setEnabled(true);
        return;
    }
    FinishSlipSave(result, leftOut, in.doctorName);
}

QList<int> frmCharge::LinesLeftOut() const
{
    QList<int> rows;
    const itemgrid::ItemGridModel& grid = entry->Grid();
    for (int row = 1; row < grid.Rows(); ++row)
        if (!grid.TextMatrix(row, col::Description).trimmed().isEmpty() && !entry->CompleteRow(row))
            rows << row;
    return rows;
}

void frmCharge::FinishSlipSave(const SlipPostingResult& result, const QList<QStringList>& leftOut, const QString& requestingDoctor)
{
    session::App().session.ServerNow = result.now;
    Form_Load();
    QStringList named;
    if (!leftOut.isEmpty()) {
        itemgrid::ItemGridModel& grid = entry->Grid();
        for (qsizetype line = 0; line < leftOut.size(); ++line) {
            const int row = int(line) + 1;
            if (row >= grid.Rows())
                grid.AddItem();
            for (int column = 1; column < grid.Cols() && column < leftOut[line].size(); ++column)
                grid.SetTextMatrix(row, column, leftOut[line][column]);
            named << leftOut[line][col::Department].trimmed() + QStringLiteral(" ") + leftOut[line][col::Description].trimmed();
        }
        grid.AddItem();
        entry->Renumber();
        ShadePackageRows();
    }
    SlipNumber = result.slipNumber;
    entry->txtEntry->setFocus();
    Command1[0]->setEnabled(true);
    if (session::SiteSettings().IsPrintChargeSlip) {
        try {
            PrintPostedSlip(result.slipNumber, result.now, requestingDoctor);
        } catch (const std::exception& error) {
            ui::Notify(ui::Icon::Critical, QStringLiteral("Warning"),
                       QStringLiteral("The charges were posted under slip ") + result.slipNumber +
                           QStringLiteral(", but the slip could not be printed. ") + modGlobals::ErrorDescription(error));
        }
    }
    if (!named.isEmpty())
        ui::Notify(ui::Icon::Information, kNotification,
                   QStringLiteral("These lines are incomplete and were not posted under slip ") + result.slipNumber +
                       QStringLiteral("; they stay in the grid:\n") + named.join(QLatin1Char('\n')));
    modGlobals::Trap([this] {
        Get_Charges();
        session::ShowCurrentChargeSlip();
    });
}

// The header of the slip as this window shows it; blank paper adds the patient's class and old number.
ChargeSlipPrint frmCharge::SlipOfHeader(const QString& slipNumber, SlipPaper paper) const
{
    ChargeSlipPrint slip;
    slip.slipNumber = slipNumber;
    slip.patientName = txtPatient->text();
    slip.hospNum = txtPno->text();
    slip.ageSex = txtAge->text().trimmed() + QStringLiteral(" / ") + txtSex->text().trimmed();
    slip.membership = stay_.Membership;
    slip.company = stay_.Company;
    slip.room = txtRoom->text();
    slip.idNum = txtId->text();
    slip.doctor = txtDoctor2->text();
    slip.admType = stay_.AdmType;
    if (paper == SlipPaper::Blank) {
        slip.patientClass = modGlobals::GetPatientClass(txtId->text());
        slip.oldHospNum = modGlobals::GetOldHospNum(txtPno->text());
    }
    return slip;
}

void frmCharge::PrintPostedSlip(const QString& slipNumber, const QDateTime& when, const QString& requestingDoctor)
{
    const SlipPaper paper = AskSlipPaper(QStringLiteral("Print Charge Slip! [YES] Preprinted Form [NO] Blank Paper"),
                                         QStringLiteral("Confirmation"));
    ChargeSlipPrint slip = SlipOfHeader(slipNumber, paper);
    slip.dateText = SlipDateText(when);
    slip.userName = SlipSigner.EmployeeName;
    slip.postedBy = QStringLiteral("(") + SlipSigner.EmployeeCode.trimmed() + QStringLiteral(") ") + SlipSigner.EmployeeName;
    slip.signedBy = SlipSigner.EmployeeName;
    slip.copy = QStringLiteral("ORIGINAL COPY");
    // Blank paper printed without the question names the requesting doctor; so does a slip whose visit
    // has no attending doctor yet, rather than printing "Doctor:" blank under a doctor just confirmed.
    if (session::SiteSettings().HideERPreprinted || slip.doctor.trimmed().isEmpty())
        slip.doctor = requestingDoctor;
    PrintChargeSlip(slip, paper, QStringLiteral("Print ChargeSlip"));
}

}  // namespace charges
