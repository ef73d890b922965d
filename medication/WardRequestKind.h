#pragma once
#include <QString>

#include "platform/ui/MsgBox.h"
#include "session/pricing/WardRequestPrice.h"

// What tells the pharmacy request window from the central-supply one, as data: their departments and
// inventory locations, the places of their hidden columns, and their own wording. The two windows share
// everything else through WardRequestWindow and the item entry grid.
namespace medication {

// Columns both windows keep in the same place.
enum WardColumn {
    kNumber = 0,
    kCode = 1,
    kDescription = 2,
    kDosage = 3,
    kQuantity = 4,
    kAmount = 5,
    kRemarks = 6,
};

// A message box's icon, title and text.
struct Message {
    ui::Icon icon;
    QString title;
    QString text;
};

struct WardRequestKind {
    QString revenueId;  // "PH" or "CS"
    QString location;   // the inventory location: "20" the pharmacy, "21" central supply
    QString caption;
    QString printCaption;
    QString note;  // Label1, under the grid
    // The window's own variant of the price rule.
    double (*price)(const pricing::PriceSwitches&, const pricing::PriceLookups&, const pricing::RequestedItem&,
                    const pricing::CompanyAccountTest&);

    int columnCount;
    int genericColumn;    // -1: no generic-name requests
    int unitPriceColumn;  // the price one unit of the line costs
    int statColumn;
    int statLimit;  // longest STAT text typed; 0 no limit
    bool dosageEntered;  // the dosage is typed, and a line is complete only with it
    bool numbersShown;   // the "#" column is shown
    bool cursorKeys;     // Home, End, Left and Right are the grid's keys
    // The bill adjustment of a request made under a supervisor's approval also needs its remarks.
    bool adjustmentNeedsRemarks;
    bool deleteNamesItem;  // the delete question names the line's item

    QString formatString;
    QString loadPrompt;  // the prompt line as the window opens
    QString codePrompt;
    QString remarksPrompt;
    QString invalidStat;
    QString clearedDepartment;  // "(Pharmacy Department)"
    QString nothingToRequest;
    ui::Icon notValidatedIcon;
    QString notValidatedQuestion;
    ui::Icon saveErrorIcon;
    QString saveErrorTitle;  // empty: the program's own title
    QString saveErrorPrefix;
};

const WardRequestKind& PharmacyRequests();
const WardRequestKind& SupplyRequests();

}  // namespace medication
