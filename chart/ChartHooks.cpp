#include "chart/ChartHooks.h"

namespace chart {

ChartHooks& Hooks()
{
    static ChartHooks hooks;
    return hooks;
}

void ClearHooks()
{
    Hooks() = ChartHooks{};
}

}  // namespace chart
