#include "medication/frmPHEntryVariants.h"

#include "medication/WardRequestData.h"
#include "session/core/FormInstance.h"

using namespace medication;

namespace {

using DosageInstance = session::FormInstance<frmPHEntrywithDosage>;
using RoutingInstance = session::FormInstance<frmPHEntrywithRouting>;

}  // namespace

frmPHEntrywithDosage::frmPHEntrywithDosage() : frmPHEntry(PharmacyDosageRequests())
{
    setObjectName(QStringLiteral("frmPHEntrywithDosage"));
}

frmPHEntrywithDosage& frmPHEntrywithDosage::Instance()
{
    return DosageInstance::Get();
}

bool frmPHEntrywithDosage::Loaded()
{
    return DosageInstance::Loaded();
}

void frmPHEntrywithDosage::Unload()
{
    DosageInstance::Unload();
}

frmPHEntrywithRouting::frmPHEntrywithRouting() : frmPHEntry(PharmacyRouteRequests())
{
    setObjectName(QStringLiteral("frmPHEntrywithRouting"));
}

frmPHEntrywithRouting& frmPHEntrywithRouting::Instance()
{
    return RoutingInstance::Get();
}

bool frmPHEntrywithRouting::Loaded()
{
    return RoutingInstance::Loaded();
}

void frmPHEntrywithRouting::Unload()
{
    RoutingInstance::Unload();
}

QString frmPHEntrywithRouting::Get_Route(const QString& itemCode) const
{
    return data::GetRoute(itemCode);
}

QString frmPHEntrywithRouting::ResolvedDetail(const QString& code) const
{
    return Get_Route(code);
}
