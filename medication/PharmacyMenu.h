#pragma once
#include <QList>
#include <QString>
#include <functional>

// What the pharmacy and supply request menu decides without its window: its captions and the order of
// its buttons, whether returns are offered, and which medicine request window the switches choose; and
// the windows it opens that other parts of the program own, plugged in at start-up.
namespace medication {

struct PharmacyMenuLayout {
    bool supplies = false;  // any department but "PH"
    QString title;          // lblPharmacy
    QString returnsCaption;  // cmdRequest(3)
    QList<int> buttons;      // the indexes of cmdRequest shown, top to bottom
};

// With the request forms printed, reprinting them is offered third and Close comes last; without, no reprint.
PharmacyMenuLayout MenuLayout(const QString& revenue, bool printForms);
// The returns button follows IsAllowPostReturnMedicinesInER, except in the supplies menu at site BRLO.
bool ReturnsEnabled(bool supplies, bool allowReturns, const QString& siteCode);

enum class EntryWindow { Dosage, Route, Plain };
// NurseShowDosage wins over NurseShowRoute; with neither, the plain window.
EntryWindow ChooseEntryWindow(bool showDosage, bool showRoute);

struct PharmacyMenuLinks {
    // The chart's medicine request entry with its refusals (frmFinal::OpenPharmacyRequestEntry).
    std::function<void()> PharmacyEntry;
    // The chart's central-supply request entry with its refusals (frmFinal::CSR).
    std::function<void()> SupplyEntry;
    // frmReturn: the visit's issued medicines (false) or supplies (true) to return.
    std::function<void(bool supplies, const QString& idNum)> Returns;
};

PharmacyMenuLinks& MenuLinks();

}  // namespace medication
