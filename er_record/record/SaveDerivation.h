#pragma once
#include <QString>
#include <QStringList>

// What the save makes of the window's options: the disposition letter, the ER classification the visit
// stores, and at BRLO the procedure positions ticked. Both the loader and this read one letter table.
namespace er_record {

struct DerivationInput {
    QString site;
    bool ShowReferredACC = false;
    bool ShowQ4VNNewERClass = false;
    int category = -1;          // the chosen optPatient; -1 none
    int erClass = -1;           // the chosen optERClass; -1 none
    QList<int> procedures;      // the ticked chkERClass positions, in index order
};

struct Derivation {
    QString category;        // the letter; empty when nothing maps
    QString classification;  // "0" to "13"; empty when none counts, always at BRLO
    QStringList classIds;    // BRLO's ticked positions as text, in index order
};

Derivation Derive(const DerivationInput& input);

}  // namespace er_record
