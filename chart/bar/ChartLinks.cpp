#include "chart/bar/ChartLinks.h"

#include "platform/ui/MsgBox.h"
#include "session/core/ProgramReset.h"

namespace chart {

ChartLinks& Links()
{
    static ChartLinks links;
    static ChartLinks& kept = session::ResetWithProgramState(links);
    return kept;
}

void NotAvailable(const QString& caption)
{
    ui::NotAvailableYet(caption);
}

}  // namespace chart
