#include "medication/frmCSREntry.h"

#include <QLineEdit>

#include "components/drugs/DrugCatalog.h"
#include "components/drugs/DrugLists.h"
#include "medication/WardRequestData.h"
#include "session/checks/RequestChecks.h"
#include "session/checks/ValueConversions.h"
#include "session/core/Errors.h"
#include "session/core/FormInstance.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/ItemEntryGrid.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/pricing/WardRequestPrice.h"
#include "session/settings/HospitalSettings.h"

using namespace medication;


namespace {

using frmCSREntryForm = session::FormInstance<frmCSREntry>;

}  // namespace

frmCSREntry::frmCSREntry() : WardRequestWindow(SupplyRequests())
{
    setObjectName(QStringLiteral("frmCSREntry"));
}

frmCSREntry& frmCSREntry::Instance()
{
    return ::frmCSREntryForm::Get();
}

bool frmCSREntry::Loaded()
{
    return ::frmCSREntryForm::Loaded();
}

void frmCSREntry::Unload()
{
    ::frmCSREntryForm::Unload();
}

bool frmCSREntry::LoadPatientAccount(const QString& idNum) const
{
    return data::IsCompanyAccount(idNum, true);
}

QString frmCSREntry::Flag18(int) const
{
    return QStringLiteral("0");
}

QString frmCSREntry::DuplicateMessage() const
{
    return QStringLiteral("Can't request the same supply.");
}

itemgrid::Entry frmCSREntry::KeyWork(const std::function<itemgrid::Entry()>& work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        Refuse(ui::Icon::Information, QStringLiteral("Error While Selecting Supply.  ") + modGlobals::ErrorDescription(error));
        return itemgrid::Entry::Stop;
    }
}

itemgrid::Entry frmCSREntry::CodeEntered()
{
    auto& grid = Grid();
    const int row = Entry->Row();
    if (grid.TextMatrix(row, kCode).isEmpty())
        grid.SetTextMatrix(row, kCode, txtEntry->text());
    const bool fromList = modGlobals::checks::LeadingNumber(txtEntry->text()) <= 0;
    if (fromList) {
        const QString picked = session::App().components.DrugList->ShowList(txtEntry->text(), false, Kind().location);
        txtEntry->setText(picked);
        if (picked.isEmpty())
            return itemgrid::Entry::Stop;
    }
    DrugCatalog::DrugRecord& drug = FoundItem();
    const bool byVisit = pricing::PriceDrugByVisit(pricing::CurrentPriceSwitches(Chart.header.stay), InventorySwitch89);
    if (!drug.SearchDrug(txtEntry->text(), Kind().location, byVisit ? IdNum() : QString())) {
        Refuse(ui::Icon::Information, QStringLiteral("Code does not exist."));
        return itemgrid::Entry::Stop;
    }
    if (drug.Status) {
        Refuse(ui::Icon::Warning, fromList ? QStringLiteral("Record is inactive. Please check build file of items.")
                                           : QStringLiteral("Record is inactive. Please check build of items."));
        DeleteRow();
        return itemgrid::Entry::Stop;
    }
    txtEntry->setText(drug.DrugCode);
    if (Check_Code(drug.DrugCode)) {
        Refuse(ui::Icon::Information, DuplicateMessage());
        DeleteRow();
        return itemgrid::Entry::Stop;
    }
    if (modGlobals::WarnPendingExamRequest(IdNum(), drug.DrugCode, Kind().revenueId) ||
        modGlobals::ConfirmExamPostedToday(IdNum(), drug.DrugCode, Kind().revenueId)) {
        DeleteRow();
        return itemgrid::Entry::Stop;
    }
    const QString amount = modGlobals::checks::PlainNumberText(PriceOfFoundItem(drug.DrugCode));
    grid.SetTextMatrix(row, kCode, drug.DrugCode);
    grid.SetTextMatrix(row, kDescription,
                       session::SiteSettings().AppendDrugDescCharge ? drug.DrugName + u' ' + drug.Description : drug.DrugName);
    grid.SetTextMatrix(row, kAmount, amount);
    grid.SetTextMatrix(row, Kind().unitPriceColumn, amount);
    WriteStatPresets(row);
    grid.SetTextMatrix(row, kQuantity, QStringLiteral("1"));
    if (StockCheckOn() && drug.Invent.StockOnHand <= 0) {
        Refuse(ui::Icon::Critical, QStringLiteral("There is no stock left for ") + drug.DrugName +
                                       QStringLiteral(". The system can't process the specified item."));
        DeleteRow();
        return itemgrid::Entry::Stop;
    }
    return itemgrid::Entry::MoveOn;
}
