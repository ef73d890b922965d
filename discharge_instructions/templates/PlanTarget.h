#pragma once
#include <QString>

#include "discharge_instructions/data/PlanTypes.h"

// What a sheet hands the template search: the text to search by and the plan boxes a picked template fills.
// Every form of the discharge instruction sheet is one.
namespace discharge_instructions {

class HomeCarePlanTarget {
public:
    virtual ~HomeCarePlanTarget() = default;
    virtual QString TemplateSearchText() const = 0;
    // The template's code and description, and its five texts in their boxes (the follow-up is left alone).
    virtual void ApplyTemplate(const PlanTemplate& chosen) = 0;
};

}  // namespace discharge_instructions
