#pragma once
#include <QString>

#include "platform/ui/MsgBox.h"
#include "session/pricing/WardRequestPrice.h"

// What tells the pharmacy request window from the central-supply one, as data: their departments and
// inventory locations, the places of their hidden columns, and their own wording. The two windows share
// everything else through WardRequestWindow and the item entry grid.
namespace medication {

// Columns every request window keeps in the same place; kDosage holds the dosage code.
enum WardColumn {
    kNumber = 0,
    kCode = 1,
    kDescription = 2,
    kDosage = 3,
};

// The columns of the plain pharmacy and the central-supply windows past the dosage; the windows with a
// typed dosage or the item's route put that column before the quantity and shift the rest by one.
enum PlainWardColumn {
    kQuantity = 4,
    kAmount = 5,
    kRemarks = 6,
};

// What the column between the dosage code and the quantity holds, in the windows that have one.
enum class ItemDetail {
    None,
    Dosage,  // the dosage as the nurse types it, in her own case; required
    Route,   // the item's route from the inventory master, filled by the look-up; typing there changes nothing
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
    int quantityColumn;
    int amountColumn;
    int remarksColumn;
    int remarksLimit;
    ItemDetail detail;  // in column kDosage + 1 when not None
    int detailLimit;    // longest detail typed; 0 no limit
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
    // The Item Description stays open until a code other than "00" was entered once (else skipped from the start).
    bool descriptionOpenUntilCode;
    // The plain pharmacy window refuses items tagged non-PNDF under NurseCheckPNF.
    bool nonPndfRefusal;
    // A formulary look-up that fails stops the line with the error, rather than counting the item as
    // outside the list.
    bool formularyErrorStops;
    // A quantity of 0 or less puts "1" back into the cell.
    bool refusedQuantityBecomesOne;
    // F3 deletes a line while the edit box has the focus (else only from the window itself).
    bool f3InEditBox;
    // An apostrophe typed in the edit box becomes a backquote (else the window drops it).
    bool apostropheAsBackquote;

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
// The pharmacy windows with a frequency code and a typed dosage, and with a frequency code and the route.
const WardRequestKind& PharmacyDosageRequests();
const WardRequestKind& PharmacyRouteRequests();

}  // namespace medication
