#include "bedside/BedsideCommands.h"

#include <stdexcept>

#include "bedside/inquiry/frmFluid.h"
#include "bedside/inquiry/frmInfo.h"
#include "bedside/trauma/TraumaCommands.h"
#include "patients/list/frmSearch.h"
#include "session/core/Errors.h"
#include "session/shared/MenuCommands.h"

namespace bedside {

namespace {

// The fluid sheet of the visit in the Patient List's current row: its number and name from the row.
void ShowFluidSheet()
{
    QString idNum;
    QString name;
    const bool read = modGlobals::Trap([&] {
        const int row = frmSearch::Loaded() ? frmSearch::Instance().Row() : 0;
        if (row < 1 || row >= frmSearch::Instance().Rows() || frmSearch::Instance().TextMatrix(row, 2).trimmed().isEmpty())
            throw std::runtime_error("There is no patient in the Patient List's current row.");
        idNum = frmSearch::Instance().TextMatrix(row, 2);
        name = frmSearch::Instance().TextMatrix(row, 3);
    });
    if (read)
        frmFluid::Open(idNum, name);
}

}  // namespace

void WireBedsideCommands()
{
    session::WireCommand(QStringLiteral("mnuFluidIO"), ShowFluidSheet);
    session::WireCommand(QStringLiteral("mnuInfo"), [] { frmInfo::Open(); });
    trauma::WireTraumaCommands();
}

}  // namespace bedside
