#include "charges/rules/PackageRules.h"

#include <QTableWidget>

#include "session/checks/ValueConversions.h"
#include "session/core/ProgramState.h"
#include "session/itemgrid/ItemGridModel.h"
#include "session/itemgrid/PostChargesPolicy.h"
#include "session/settings/HospitalSettings.h"
#include "session/settings/clsParameters.h"

namespace charges {

namespace {

namespace col = itemgrid::postcharges;

using modGlobals::checks::LeadingNumber;

}  // namespace

PackageSwitches CurrentPackageSwitches()
{
    const auto& p = session::Switches();
    return {.AllowExcludePackageItems = p.AllowExcludePackageItems(),
            .NoPackageItemExclude = p.NoPackageItemExclude(),
            .HidePackageItemPrice = p.HidePackageItemPrice(),
            .DontMixPackages = p.DontMixPackages(),
            .DontAllowINCPackage = p.DontAllowINCPackage(),
            .ERShowZeroOnHand = session::SiteSettings().AllowZeroOnHand};
}

bool ItemsCanBeLeftOut(const PackageSwitches& sw)
{
    return !sw.AllowExcludePackageItems && !sw.NoPackageItemExclude;
}

bool AllPackageItemsExcluded(const QList<PackageItem>& items)
{
    for (const PackageItem& item : items)
        if (item.mark != kLeftOut)
            return false;
    return true;
}

bool PackageAlreadyInGrid(const itemgrid::ItemGridModel& grid, const QString& packageCode)
{
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, col::PackageId).trimmed() == packageCode.trimmed())
            return true;
    return false;
}

PackageRefusal PackageAcceptRefusal(const PackageSwitches& sw, const QList<PackageItem>& items,
                                    const itemgrid::ItemGridModel& source, const QString& packageCode)
{
    const bool firstHasDept = !source.TextMatrix(1, col::Department).isEmpty();
    const bool firstIsPackage = !source.TextMatrix(1, col::PackageId).isEmpty();
    if (AllPackageItemsExcluded(items))
        return {ui::Icon::Critical, QStringLiteral("Please select package items.")};
    if (sw.DontMixPackages && firstHasDept && !firstIsPackage)
        return {ui::Icon::Information, QStringLiteral("Please don't mix non-package and package items.")};
    if (PackageAlreadyInGrid(source, packageCode))
        return {ui::Icon::Information, QStringLiteral("Package was previously added to the list of charges.")};
    if (sw.DontMixPackages && firstIsPackage)
        return {ui::Icon::Information, QStringLiteral("Please don't mix two or more packages in a single chargeslip.")};
    return {};
}

QString ZeroQuantityMessage(const QString& description)
{
    return QStringLiteral("The quantity of ") + description.trimmed() +
           QStringLiteral(" in the package is zero(0). The item will not be included in the request.\r\n"
                          "Please contact EDP for further assistance.");
}

void CopyPackageItems(const QList<PackageItem>& items, const QString& packageCode, itemgrid::ItemGridModel& source,
                      QTableWidget* packageGrid)
{
    bool first = true;
    for (const PackageItem& item : items) {
        const double quantity = LeadingNumber(item.Quantity);
        if (quantity == 0)
            continue;
        const QString unitPrice = modGlobals::checks::PlainNumberText(LeadingNumber(item.Amount) / quantity);
        if (item.mark.trimmed() != kTaken) {
            if (!packageGrid)
                continue;
            const int row = packageGrid->rowCount();
            packageGrid->insertRow(row);
            const QString cells[] = {packageCode.trimmed(), item.RevenueID.trimmed(), item.ItemID.trimmed(), item.Description.trimmed(),
                                     item.Quantity.trimmed(), unitPrice, item.Amount.trimmed(), item.LocationID.trimmed()};
            for (int column = 0; column < 8; ++column)
                packageGrid->setItem(row, column, new QTableWidgetItem(cells[column]));
            continue;
        }
        int row = 1;
        if (!first || !source.TextMatrix(1, col::Department).isEmpty()) {
            source.AddItem();
            row = source.Rows() - 1;
        }
        first = false;
        source.SetTextMatrix(row, col::Number, QString::number(source.Rows() - 1));
        source.SetTextMatrix(row, col::Department, item.RevenueID.trimmed());
        source.SetTextMatrix(row, col::ItemCode, item.ItemID.trimmed());
        source.SetTextMatrix(row, col::Description, item.Description.trimmed());
        source.SetTextMatrix(row, col::Quantity, item.Quantity.trimmed());
        source.SetTextMatrix(row, col::UnitPrice, unitPrice);
        source.SetTextMatrix(row, col::Amount, item.Amount.trimmed());
        source.SetTextMatrix(row, col::Location, item.LocationID.trimmed());
        source.BlankLine(row, col::ARCode, col::Unused);
        source.SetTextMatrix(row, col::BasePrice, unitPrice);
        source.BlankLine(row, col::OxygenFlag, col::TankNumber);
        source.SetTextMatrix(row, col::PackageId, packageCode.trimmed());
        source.SetTextMatrix(row, col::DosageId, item.DosageID.trimmed());
    }
}

}  // namespace charges
