#pragma once
#include <QString>

// What the item tests of Post Charges read of the catalogue.
namespace charges::data {

// The item is an ER procedure of the heart station: its other-revenue row under section "ER" has the
// SectionID "HS" (blanks around it aside).
bool IsHeartStationProcedure(const QString& itemCode);

}  // namespace charges::data
