#include "medication/WardRequestKind.h"

namespace medication {

namespace {

const QString kNoteStart = QStringLiteral(
    "Upon hitting the SAVE button, all entered requests will be shown in the list of pending requests (Nursing Activity) and ");
const QString kNoteEnd = QStringLiteral(
    " department will be notified. Once processed, requests will be transferred to list of processed requests.");

WardRequestKind PlainPharmacy()
{
    return WardRequestKind{
        .revenueId = QStringLiteral("PH"),
        .location = QStringLiteral("20"),
        .caption = QStringLiteral("Pharmacy Request Entry"),
        .printCaption = QStringLiteral("PHARMACY REQUEST FORM"),
        .note = kNoteStart + QStringLiteral("Pharmacy") + kNoteEnd,
        .price = pricing::PharmacyRequestPrice,
        .columnCount = 10,
        .quantityColumn = kQuantity,
        .amountColumn = kAmount,
        .remarksColumn = kRemarks,
        .remarksLimit = 30,
        .detail = ItemDetail::None,
        .detailLimit = 0,
        .genericColumn = 7,
        .unitPriceColumn = 8,
        .statColumn = 9,
        .statLimit = 1,
        .dosageEntered = true,
        .numbersShown = false,
        .cursorKeys = false,
        .adjustmentNeedsRemarks = false,
        .deleteNamesItem = true,
        .descriptionOpenUntilCode = false,
        .nonPndfRefusal = true,
        .formularyErrorStops = false,
        .refusedQuantityBecomesOne = false,
        .f3InEditBox = true,
        .apostropheAsBackquote = false,
        .formatString = QStringLiteral("<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks    |||<STAT"),
        .loadPrompt = QStringLiteral("Type Item Code or first four(4) letters of Item Name then press <Enter>."),
        .codePrompt = QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>."),
        .remarksPrompt = QStringLiteral("Type additional remarks and then press <Enter>."),
        .invalidStat = QStringLiteral("Invalid entry. Please enter <Y> STAT and <N> Non STAT."),
        .clearedDepartment = QStringLiteral("(Pharmacy Department)"),
        .nothingToRequest = QStringLiteral("Please enter medicines to request."),
        .notValidatedIcon = ui::Icon::Question,
        .notValidatedQuestion =
            QStringLiteral("Entered request(s) will not be saved. \r\nDo you want to save and send the request(s)?"),
        .saveErrorIcon = ui::Icon::None,
        .saveErrorTitle = QString(),
        .saveErrorPrefix = QStringLiteral("Error While Saving Pharmacy Requests  "),
    };
}

// The windows with a frequency code and a fourth column differ from the plain one in these only.
WardRequestKind PharmacyWithDetail(ItemDetail detail)
{
    WardRequestKind kind = PlainPharmacy();
    const bool dosage = detail == ItemDetail::Dosage;
    kind.price = pricing::DosageRouteRequestPrice;
    kind.columnCount = 11;
    kind.quantityColumn = 5;
    kind.amountColumn = 6;
    kind.remarksColumn = 7;
    kind.remarksLimit = dosage ? 500 : 30;
    kind.detail = detail;
    kind.detailLimit = dosage ? 20 : 0;
    kind.genericColumn = 8;
    kind.unitPriceColumn = 9;
    kind.statColumn = 10;
    kind.descriptionOpenUntilCode = true;
    kind.nonPndfRefusal = false;
    kind.formularyErrorStops = true;
    kind.refusedQuantityBecomesOne = dosage;
    kind.f3InEditBox = false;
    kind.apostropheAsBackquote = true;
    kind.formatString = dosage ? QStringLiteral("<# |<Code |<Item Description    |<Freq.  |<Dosage |<Quantity|<Amount |<Remarks    |||<STAT")
                               : QStringLiteral("<# |<Code |<Item Description    |<Freq.  |<Route |<Quantity|<Amount |<Remarks    |||<STAT");
    return kind;
}

}  // namespace

const WardRequestKind& PharmacyRequests()
{
    static const WardRequestKind kind = PlainPharmacy();
    return kind;
}

const WardRequestKind& PharmacyDosageRequests()
{
    static const WardRequestKind kind = PharmacyWithDetail(ItemDetail::Dosage);
    return kind;
}

const WardRequestKind& PharmacyRouteRequests()
{
    static const WardRequestKind kind = PharmacyWithDetail(ItemDetail::Route);
    return kind;
}

const WardRequestKind& SupplyRequests()
{
    static const WardRequestKind kind{
        .revenueId = QStringLiteral("CS"),
        .location = QStringLiteral("21"),
        .caption = QStringLiteral("Central Supply Request Entry"),
        .printCaption = QStringLiteral("CSSR REQUEST FORM"),
        .note = kNoteStart + QStringLiteral("Central Supplies") + kNoteEnd,
        .price = pricing::SupplyRequestPrice,
        .columnCount = 9,
        .quantityColumn = kQuantity,
        .amountColumn = kAmount,
        .remarksColumn = kRemarks,
        .remarksLimit = 30,
        .detail = ItemDetail::None,
        .detailLimit = 0,
        .genericColumn = -1,
        .unitPriceColumn = 7,
        .statColumn = 8,
        .statLimit = 0,
        .dosageEntered = false,
        .numbersShown = true,
        .cursorKeys = true,
        .adjustmentNeedsRemarks = true,
        .deleteNamesItem = false,
        .descriptionOpenUntilCode = false,
        .nonPndfRefusal = false,
        .formularyErrorStops = false,
        .refusedQuantityBecomesOne = false,
        .f3InEditBox = true,
        .apostropheAsBackquote = false,
        .formatString = QStringLiteral("<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks ||<STAT"),
        .loadPrompt = QStringLiteral("Type Item Code or first four letters of Item Name then Press <Enter>."),
        .codePrompt = QStringLiteral("Type Item Code or first four letters of Item Name then Press <Enter>."),
        .remarksPrompt = QStringLiteral("Type Addition Remarks and then Press <Enter>."),
        .invalidStat = QStringLiteral("Invalid entry! Please Enter <Y> STAT and <N> Non STAT."),
        .clearedDepartment = QStringLiteral("(Central Supply Department)"),
        .nothingToRequest = QStringLiteral("Please enter supplies to request."),
        .notValidatedIcon = ui::Icon::Information,
        .notValidatedQuestion = QStringLiteral(
            "You entered invalid user information. Entered request(s) will not be saved! \r\nDo you want to save the request(s)?"),
        .saveErrorIcon = ui::Icon::Critical,
        .saveErrorTitle = QStringLiteral("Warning"),
        .saveErrorPrefix = QStringLiteral("Error while saving requested supplies.  "),
    };
    return kind;
}

}  // namespace medication
