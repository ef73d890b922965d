#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "components/codes/CodeFinder.h"
#include "platform/ui/MsgBox.h"
#include "session/itemgrid/ItemGridPolicy.h"
#include "session/pricing/PostChargesPrice.h"

namespace DrugCatalog {
class DrugRecord;
}
namespace itemgrid {
class ItemEntryGrid;
class ItemGridModel;
}  // namespace itemgrid

// Enter in the item column of the windows that take lines of charges or assessments: the department's kind
// chooses the look-up (drugs and supplies from the inventory, catalogue items from the code search,
// doctors), the item found is checked against the other lines and becomes a line priced by the window's
// own rules. Every such window runs the same sequence; what sets them apart (the kind rule, the price
// variant, the grid's columns, the words of a refusal) is its ItemLookupVariant.
namespace charges {

// Where a window's grid keeps what a look-up writes; -1 for a column the grid does not have.
struct LookupColumns {
    int department = 1;
    int itemCode = 2;
    int description = 3;
    int quantity = 4;
    int unitPrice = 5;
    int amount = 6;
    int location = -1;
    int arCode = -1;
    int basePrice = -1;
    int fixedRate = -1;
    int markUpText = -1;
    int unused = -1;    // emptied whenever a look-up prices the line
    int dosageId = -1;  // the dosage a pharmacy line is asked for
    // The first of an oxygen line's four reading cells (flag, initial reading, last reading, tank): a new
    // item's line carries no earlier tank's reading to the save.
    int oxygenReading = -1;
};

struct ItemLookupVariant {
    LookupColumns col;
    // The kind of a line's department (as stored) with or without an inventory location.
    std::function<pricing::ItemKind(const QString& revenueId, bool hasInventoryLocation)> kindOf;
    // The window's price variant.
    std::function<pricing::ChargeLinePrice(const pricing::ChargeItem& item)> price;
    // The visit the drug search prices by room class, when the window asks it to (empty: none).
    std::function<QString()> drugVisit;
    QString arTransactionKind = QStringLiteral("1");  // GetARCode's kind of the window's lines

    // Drugs and supplies.
    bool refuseInactive = true;
    bool refuseNoStock = true;  // with the stock setting on, an item without stock is refused
    bool stockCheckedBeforeDuplicate = true;
    QString sameStock = QStringLiteral("Can't charge the same Medicine/Supply.");
    // The zero-price refusal, before the line "Please contact EDP for further assistance.".
    QString zeroPrice = QStringLiteral("Record(s) indicate that the amount of the item is zero! ");
    // What a refusal that empties the line leaves: from this column on, the cursor back on the department.
    int clearedFrom = 0;

    // The department is told by its trimmed text (a typed "PH " is the pharmacy).
    bool departmentTrimmed = false;
    // A code picked or typed for a drug or supply that the window refuses before it is looked up (its own
    // message shown, its cells emptied); true stops the look-up.
    std::function<bool(int row, const QString& code)> refusedBeforeSearch;
    // Asked of a drug or supply found, before the duplicate check: true (the user did not confirm an item
    // posted earlier the same day) stops the look-up.
    std::function<bool(const QString& code)> postedToday;
    // The drug list closed without a pick is looked up all the same, and so refused as a code that does
    // not exist.
    bool closedListLookedUp = false;
    // A doctor without fee rows empties the line from this column; -1: from clearedFrom.
    int doctorClearedFrom = -1;
    // A doctor's fee list closed without a pick stops the look-up, the doctor's line left without a fee (so
    // incomplete); otherwise the line is priced without a fee.
    bool feeListClosedStops = true;
    // A refusal puts the edit box back on the cell it moves to (PutTextBox) rather than entering that cell
    // afresh; the dosage's refusals then place it too.
    bool boxPutBack = false;
};

// One catalogue record the code search found, whatever its kind.
struct FoundItem {
    QString code;
    QString name;
    CodeFinder::Rates rates;
};

class ItemLookup {
public:
    ItemLookup(ItemLookupVariant variant, itemgrid::ItemEntryGrid& grid) : v_(std::move(variant)), grid_(grid) {}

    const ItemLookupVariant& Variant() const { return v_; }

    // The start of every look-up: nothing when the line's department is not one of the list's. Each
    // look-up starts from nothing, so no line inherits an earlier line's location, fee, mark-up or reading.
    struct Line {
        int row = 0;
        QString dept;  // trimmed
        bool hasLocation = false;
        pricing::ItemKind kind = pricing::ItemKind::OtherRevenue;
    };
    std::optional<Line> Begin();

    // Enter in the item column: Begin, then the window's work for the line's kind; nothing to do (MoveOn)
    // when the line's department is not one of the list's. A kind without work of its own is a service.
    struct KindWork {
        using Work = std::function<itemgrid::Entry(ItemLookup&, const Line&)>;
        Work stock = {};
        Work heartStation = {};
        Work doctor = {};
        Work service = {};
    };
    itemgrid::Entry Run(const KindWork& work);

    // Drugs and supplies: the typed code, or the drug list when the text is no number; the search at the
    // location, then the inactive, stock and duplicate refusals in the variant's order. Nothing when refused
    // (its message shown) or the list closed without a choice.
    DrugCatalog::DrugRecord* FindDrug(int row, const QString& location);
    // The drug's code, name, quantity 1, price, location and receivable code on the line.
    void WriteDrug(int row, const DrugCatalog::DrugRecord& drug, const QString& location, const pricing::ChargeLinePrice& price);
    pricing::ChargeItem DrugItem(const QString& dept, const DrugCatalog::DrugRecord& drug, const QString& location) const;

    // A drug or supply line whole: the drug found at the location its department gave (FindDrug), held to
    // the PNF list for the visit (OutsidePNF), priced by the variant and written with its receivable code.
    // Nothing when refused.
    const DrugCatalog::DrugRecord* StockLine(const Line& line, const QString& idNum);

    // The code search of a kind; the other revenue of `section` for kind 21. Nothing when unresolved.
    static std::optional<FoundItem> Search(const QString& text, qint32 kind, const QString& section = {});
    // The edit box takes the found code; another line of the same department with it is refused.
    bool Repeated(const QString& code, const QString& refusal);

    // A doctor by the code search: code, name "LAST, FIRST" and quantity 1 on the line, which holds no fee
    // until the window prices it: a doctor typed over a priced line never keeps the other doctor's money.
    std::optional<FoundItem> FindDoctor(int row);
    // The fee list of a doctor kept with fee rows: the fee picked; nothing when the list was closed; a
    // doctor without fee rows is refused and the line emptied (noRows set).
    std::optional<double> PickDoctorFee(int row, bool& noRows);
    // A doctor's line whole: the doctor found, the fee picked from the fee list where the doctor keeps fee
    // rows or amounts are hidden (else the doctor's rate), priced by the variant, then the zero-price check.
    itemgrid::Entry DoctorLine(const Line& line);

    // The PNF check of the drug or supply in the edit box, where the switch asks it: an item outside the list, at a visit
    // that needs the CF4, is refused, or taken only when the user agrees. True when refused.
    bool OutsidePNF(const QString& location, const QString& idNum);
    // The dosage of a pharmacy line, where the switch asks it: the dosage picked becomes the line's dosage
    // and its frequency the quantity (the amount stays as priced); a frequency beyond the stock, or no
    // dosage on a line that holds none, is refused. True when refused.
    bool DosageRefused(int row, const QString& dept, const QString& drugName, double stockOnHand);

    // The quantity, unit price, amount and base price the price variant gave, the line's tank reading
    // emptied; the receivable code.
    void WritePrice(int row, const pricing::ChargeLinePrice& price, bool withQuantity = true);
    void WriteARCode(int row, const QString& dept);

    // A line whose unit price is not above 0 is refused while amounts are hidden, and emptied.
    itemgrid::Entry ZeroPriceCheck(int row);
    // The line emptied from the variant's column, the edit box emptied, the cursor on the department.
    void ClearLine(int row);
    void ClearLine(int row, int from);
    // The cursor moved to a cell of the line and the edit box put there, as the variant does it.
    void MoveTo(int row, int column);

    // A refusal of the look-up, in the box every look-up message is shown in.
    static void Refuse(ui::Icon icon, const QString& text);

    itemgrid::ItemEntryGrid& Grid() { return grid_; }
    itemgrid::ItemGridModel& Cells();

private:
    void ForgetOxygenReading(int row);

    ItemLookupVariant v_;
    itemgrid::ItemEntryGrid& grid_;
};

}  // namespace charges
