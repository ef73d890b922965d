#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "discharge_instructions/data/SheetTypes.h"
#include "session/itemgrid/ItemGridPolicy.h"

// The sheet's take-home medicine grid as a policy of the item entry grid: nine columns (the line number,
// drug, dose or quantity, frequency code, duration, three time marks, remarks), typed as they are, growing
// by one line when its last line is complete, with no key that removes a line. Site WOQ shows only the
// drug, the frequency and the remarks.
namespace discharge_instructions {

namespace drugs {
enum Column { Number, Drug, Dose, Frequency, Duration, TimeA, TimeB, TimeC, Remarks, Count };
}

struct DrugGridOptions {
    bool woq = false;                // SiteCode "WOQ"
    bool printPrescription = false;  // StationEnablePrintPrescription: column 2 is the quantity
};
DrugGridOptions CurrentDrugGridOptions();

QString DrugFormatString(const DrugGridOptions& options);
// Widths in twips by column; -1 where the grid sizes the column to its heading.
QList<int> DrugColumnTwips(const DrugGridOptions& options);
// The edit box's longest text by column; 0 is no limit.
int DrugColumnMaxLength(int column);

// A line is complete at WOQ with a drug and a frequency; elsewhere with drug, dose, frequency and duration
// and at least one of the three time marks. A cell is empty only when it holds no character at all.
bool IsDrugRowComplete(const MedicineRow& row, bool woq);
MedicineRow DrugRowOf(const itemgrid::ItemGridModel& grid, int row);
// Up or Down to the target line is refused while that line lacks the drug (from beyond column 1) or the
// frequency (from beyond column 3).
bool DrugMoveRefused(const itemgrid::ItemGridModel& grid, int column, int targetRow);

// The dosage look-up behind Enter in the frequency column: the code picked, or none.
using DosageLookup = std::function<std::optional<QString>(const QString& typed)>;
itemgrid::Policy DrugGridPolicy(const DrugGridOptions& options, DosageLookup dosage);

}  // namespace discharge_instructions
