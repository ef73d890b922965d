#pragma once
#include "medication/frmPHEntry.h"

// The pharmacy request windows that take a frequency code besides the dosage: "Pharmacy Request Entry" with
// the dosage as the nurse types it (frmPHEntrywithDosage), or with the item's route from the inventory
// (frmPHEntrywithRouting). They look items up, check and price them as the plain window does, with the
// differences their kinds hold. One program-wide instance each, unloaded when it closes.
class frmPHEntrywithDosage : public frmPHEntry {
    Q_OBJECT
public:
    frmPHEntrywithDosage();

    static frmPHEntrywithDosage& Instance();
    static bool Loaded();
    static void Unload();
};

class frmPHEntrywithRouting : public frmPHEntry {
    Q_OBJECT
public:
    frmPHEntrywithRouting();

    static frmPHEntrywithRouting& Instance();
    static bool Loaded();
    static void Unload();

    // The item's route as the inventory master keeps it; empty without one.
    QString Get_Route(const QString& itemCode) const;

protected:
    QString ResolvedDetail(const QString& code) const override;
};
