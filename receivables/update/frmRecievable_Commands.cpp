// The commands of Receivable Update besides the save: picking the patient, an ER package's items, deleting
// a line, the list's refresh, closing, and the posted list's reprint and revocation buttons.
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include "charges/dialogs/frmListPackage.h"
#include "charges/window/EntryLines.h"
#include "charges/window/PostedChargesModel.h"
#include "platform/ui/MsgBox.h"
#include "receivables/update/ReceivableUpdateLinks.h"
#include "receivables/update/frmRecievable.h"
#include "session/core/Errors.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/LateChargePolicy.h"
#include "session/lookups/PatientLookups.h"
#include "session/settings/clsParameters.h"
#include "platform/ui/FormConstants.h"

namespace receivables {

namespace {

namespace col = itemgrid::latecharge;

using ui::kNotification;

bool Yes(const QString& title, const QString& text)
{
    return ui::MsgBox(ui::Icon::Question, ui::Buttons::YesNo, title, text) == ui::Button::Yes;
}

}  // namespace

ReceivableUpdateLinks& UpdateLinks()
{
    static ReceivableUpdateLinks links;
    return links;
}

bool frmRecievable::PatientPicked()
{
    if (PatientLoaded())
        return true;
    ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Please select patient first."));
    return false;
}

void frmRecievable::SearchPatient()
{
    if (!UpdateLinks().ShowSearch) {
        ui::NotAvailableYet(QStringLiteral("Search Patient"));
        return;
    }
    const ReceivablePatientValues before = Receivables().ReceivablePatient;
    listPick_.BeforeSearch();
    UpdateLinks().ShowSearch();
    listPick_.AfterSearch();
    ReceivablePatientValues& account = Receivables().ReceivablePatient;
    // No pick (the search closed, or its pick refused) leaves the header's account, its VA mark-up included.
    if (!account.HospNum.isEmpty() && !account.IdNum.isEmpty()) {
        if (!NewAccountClearsTheGrid(account)) {
            account = before;
            listPick_.DeclineSearch();
            return;
        }
        LoadReceivablePatient();
        Command1[0]->setEnabled(true);
        IsVAPatient = session::Switches().EnableVAMarkUp() && modGlobals::IsVAAccount(account.IdNum);
        Get_Charges();
    }
    if (!entry->txtEntry->isHidden())
        entry->txtEntry->setFocus();
}

// Lines typed for one account are priced for it: they never go on to be posted to another.
bool frmRecievable::NewAccountClearsTheGrid(const ReceivablePatientValues& picked)
{
    if (picked.IdNum.trimmed().compare(txtId->text().trimmed(), Qt::CaseInsensitive) == 0)
        return true;
    if (entry->HasTypedLines() && !Yes(QStringLiteral("Confirmation"), QStringLiteral("Entered data will be cleared. Do you want to continue?")))
        return false;
    entry->SetUpEntryGrid();
    return true;
}

void frmRecievable::ViewERPackages()
{
    if (!PatientPicked())
        return;
    charges::frmListPackage::Show(entry->Grid(), *mshflexPackageItems);
    entry->Renumber();
    entry->SetCurrentCell(entry->Grid().Rows() - 1, col::Department);
    entry->mshflexEntry_EnterCell();
}

void frmRecievable::DeleteLine()
{
    const int row = entry->Row();
    if (!entry->QualifiedRow(row)) {
        ui::Notify(ui::Icon::Information, kNotification, QStringLiteral("Row cannot be deleted because there are no entries yet."));
        return;
    }
    if (!Yes(kNotification, QStringLiteral("Are you sure to delete the request?")))
        return;
    charges::RemoveEntryLine(*entry, row);
}

bool frmRecievable::ConfirmLeave()
{
    return Yes(QStringLiteral("Confirmation"), QStringLiteral("Are you sure you want to leave Receivable Entry?"));
}

void frmRecievable::Command1_Click(int index)
{
    modGlobals::Trap([&] {
        switch (index) {
        case 0:
            SaveLateCharges();
            break;
        case 1:
            ViewERPackages();
            break;
        case 2:
            if (ConfirmLeave())
                close();
            break;
        case 3:
            SearchPatient();
            break;
        case 4:
            DeleteLine();
            break;
        case 5:
            if (PatientPicked())
                Get_Charges();
            break;
        default:
            break;
        }
    });
}

void frmRecievable::cmdOption_Click(int index)
{
    modGlobals::Trap([&] {
        if (index == 0)
            ReprintChargeSlip();
        else
            mshflexList_DblClick();
    });
}

}  // namespace receivables
