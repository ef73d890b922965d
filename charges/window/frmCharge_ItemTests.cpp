#include "charges/window/ItemTestData.h"
#include "charges/window/frmCharge.h"
#include "session/itemgrid/PostChargesPolicy.h"

namespace charges {

// The line's own item code decides, whatever code the caller passes.
bool frmCharge::IsProcedure(const QString& /*itemCode*/, int row) const
{
    return data::IsHeartStationProcedure(entry->Grid().TextMatrix(row, itemgrid::postcharges::ItemCode));
}

}  // namespace charges
