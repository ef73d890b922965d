#pragma once
#include <QString>
#include <functional>

#include "components/codes/CodeFinder.h"
#include "session/pricing/RateRules.h"

// The price of one requested exam, one variant per window that adds exams to the chart's order list.
// Each keeps its own steps in its own order; they differ on purpose and are not to be merged. Each is
// worked out afresh for every exam and keeps nothing between calls.
namespace pricing {

// An exam of a department for the visit, at the rate letter the chart header chose for the patient
// (CurrentPatient.RoomClassID: "A", "I", a room class, or "H" for HMO and VA accounts).
struct ExamToPrice {
    PricedVisit visit;
    QString headerLetter;
    QString revenueId;
    QString examCode;
};

// The chart's laboratory, ultrasound and x-ray lists: the catalogue's price at the header's letter (none
// without a row); with letter "H" and ERHMORateByRoomClass the HMO rate by the visit's class; x 1.1 for an
// international patient; x (1 + the VA mark-up of services) for a VA patient.
Price ChartListExamPrice(const PriceSwitches& switches, const PriceLookups& lookups, const ExamToPrice& exam);

// The exam request entry grid: the looked-up record's rate column for the header's letter (the HMO rate by
// the visit's class for "H" with ERHMORateByRoomClass); x 1.1 for an international patient; a VA patient's
// price is instead RateH x (1 + the VA mark-up of services), replacing both.
Price RequestEntryExamPrice(const PriceSwitches& switches, const PriceLookups& lookups, const ExamToPrice& exam,
                            const CodeFinder::Rates& record);

// The department exam pickers: a patient on the special rate (GetPatientRateClass "F") pays the member's
// special rate (specialRate: the picker's own catalogue query, missing without a row), any other the
// catalogue's price at the header's letter; with letter "H" and ERHMORateByRoomClass the HMO rate by the
// visit's class, for a special patient too; x (1 + the VA mark-up) for a VA patient; then x 1.1 for an
// international patient.
Price DepartmentPickerExamPrice(const PriceSwitches& switches, const PriceLookups& lookups, const ExamToPrice& exam,
                                const std::function<Price()>& specialRate);

}  // namespace pricing
