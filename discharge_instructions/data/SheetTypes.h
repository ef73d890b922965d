#pragma once
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

// What a discharge instruction sheet holds, as its window hands it to the save and as the server keeps it.
namespace discharge_instructions {

// The stored sheet and the visit's medicines as the window read them when it loaded the visit, each row by its
// columns' names in capitals: the save goes on only while the sheet is still so, and keeps the medicines another
// workstation added since.
struct LoadedSheet {
    QList<QVariantMap> Sheet;      // none: no sheet was stored
    QList<QVariantMap> Medicines;  // the visit's medicines

    // The loaded sheet's number and texts, as the window compares what is typed with them.
    int TransNum() const;
    QString Text(const char* column) const;
};

// One line of the take-home medicine grid, its cells as typed.
struct MedicineRow {
    QString Drug, Dose, Frequency, Duration, TimeA, TimeB, TimeC, Remarks;
};

// One save of a sheet: the values the window sends and the medicines it rewrites.
struct SheetRecord {
    QString IdNum;
    QString Instructions;
    QString Medications;       // the free-text medicines of the forms without a grid; "" otherwise
    QString CheckUpTo;
    QString FollowUpText;      // the follow-up date in the fixed form, or the typed "On/In" text
    std::optional<QString> Diet;  // sent as typed; none: the nine-value call of the forms without a diet
    bool Changed = false;      // SheetChanged, as the window works it out
    QString ValidatedUser;     // the user who validated this save
    LoadedSheet Loaded;
    bool WithMedicines = false;  // the grid's lines are rewritten
    QList<MedicineRow> Medicines;  // every line of the grid, in order; a blank drug is skipped
};

}  // namespace discharge_instructions
