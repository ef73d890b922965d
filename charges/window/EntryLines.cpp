#include "charges/window/EntryLines.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/FormConstants.h"
#include "platform/ui/MsgBox.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/checks/CatalogueLookups.h"
#include "session/core/ProgramState.h"
#include "session/dialogs/frmTransaction_UserValidation.h"
#include "session/settings/clsParameters.h"

namespace charges {

namespace {

// Both windows' grids keep these columns in the same places.
namespace col = itemgrid::postcharges;

void Tell(ui::Icon icon, const QString& text) { ui::Notify(icon, ui::kNotification, text); }

}  // namespace

void RemoveEntryLine(itemgrid::ItemEntryGrid& entry, int row)
{
    if (entry.Grid().Rows() < 3) {
        entry.txtEntry->clear();
        entry.Grid().BlankLine(row, col::Department);
    } else {
        // The lines are numbered again, so the next line added takes the number after the last.
        entry.RemoveLine(row);
        const int current = std::min(row, entry.Grid().Rows() - 1);
        entry.SetCurrentCell(current, entry.Col());
        entry.txtEntry->setText(entry.Grid().TextMatrix(current, entry.Col()));
    }
    entry.txtEntry->hide();
}

bool EntryLinesSavable(itemgrid::ItemEntryGrid& entry, bool loneLineUnread)
{
    const itemgrid::ItemGridModel& grid = entry.Grid();
    QString descriptions;
    if (!loneLineUnread || grid.Rows() != 2) {
        for (int row = 1; row < grid.Rows(); ++row) {
            const QString description = grid.TextMatrix(row, col::Description);
            if (!description.isEmpty() && grid.TextMatrix(row, col::Quantity).isEmpty()) {
                Tell(ui::Icon::Information, QStringLiteral("Please enter quantity to request for ") + description + QStringLiteral("."));
                entry.txtEntry->hide();
                entry.txtEntry->clear();
                return false;
            }
            descriptions += description.trimmed();
        }
    }
    if (descriptions.isEmpty()) {
        Tell(ui::Icon::Warning, QStringLiteral("Can't save a blank data. Please enter charges first."));
        entry.mshflexEntry->setFocus();
        return false;
    }
    // The same item of the same department twice; descriptions that merely run together are no repeat.
    if (itemgrid::HasDuplicateItems(grid)) {
        Tell(ui::Icon::Information, QStringLiteral("Please double-check list for duplicate items."));
        return false;
    }
    return true;
}

bool DosagesGiven(const itemgrid::ItemGridModel& grid, bool blankIsNone)
{
    if (!session::Switches().ShowDosagePostMedicines())
        return true;
    for (int row = 1; row < grid.Rows(); ++row) {
        const QString dosage = grid.TextMatrix(row, col::DosageId);
        if (modGlobals::IsPharmacyStockRevenue(grid.TextMatrix(row, col::Department)) &&
            (blankIsNone ? dosage.trimmed() : dosage).isEmpty()) {
            Tell(ui::Icon::Critical, QStringLiteral("DOSAGE ID for ") + grid.TextMatrix(row, col::Description) +
                                         QStringLiteral(" is empty. The system can't process the specified item."));
            return false;
        }
    }
    return true;
}

bool VerifiedTrueAndCorrect(const QString& closing)
{
    return ui::MsgBox(ui::Icon::Information, ui::Buttons::YesNo, QStringLiteral("Important Message"),
                      QStringLiteral("Please verify that the item(s) entered are true and correct. Especially the Department "
                                     "Code and the Item Code of the Procedure/Item.\n\rDo you want to proceed in saving ") +
                          closing) == ui::Button::Yes;
}

QGroupBox* DepartmentCodesFrame(QWidget* window, QTreeWidget*& list)
{
    auto* frame = new QGroupBox(QStringLiteral("Department Codes"), window);
    list = new QTreeWidget(frame);
    list->setObjectName(QStringLiteral("lvwDepartments"));
    list->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Department")});
    list->setRootIsDecorated(false);
    list->setColumnWidth(0, 50);
    (new QVBoxLayout(frame))->addWidget(list);
    return frame;
}

session::Signer SignedOrGivenUp(const QString& question)
{
    return SignedInOrGivenUp(ui::Icon::Information, QStringLiteral("Confirmation"), question);
}

}  // namespace charges
