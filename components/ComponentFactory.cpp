#include "components/ComponentFactory.h"

#include <QHash>

#include "components/codes/CodeFinder.h"
#include "components/login/CurrentUser.h"
#include "components/codes/DiseaseCodes.h"
#include "components/drugs/DrugCatalog.h"
#include "components/drugs/DrugLists.h"
#include "components/visits/InformantKit.h"
#include "components/drugs/IssuedItems.h"
#include "components/KeyFilter.h"
#include "components/personfinder/PersonFinder.h"
#include "components/personfinder/PersonRecords.h"
#include "components/codes/RVSQuorix.h"
#include "components/visits/ResultBrowser.h"
#include "components/visits/SlipLister.h"
#include "components/visits/StatementKit.h"
#include "components/visits/TissueOrders.h"
#include "components/visits/WardTasks.h"

namespace components {

namespace {

template <class T>
void Register(QHash<QString, Creator>& table)
{
    table.insert(QString::fromLatin1(T::ProgId).toLower(), [] { return std::make_shared<T>(); });
}

// The components this workstation has, by ProgID.
QHash<QString, Creator>& Registered()
{
    static QHash<QString, Creator> table = [] {
        QHash<QString, Creator> t;
        Register<Quorix_User::clsCurrentuser>(t);
        Register<PersonFinder::clsPatientSearch>(t);
        Register<CodeFinder::clsCodeSearch>(t);
        Register<DrugCatalog::clsDrug>(t);
        Register<DrugLister::clsListDrugs>(t);
        Register<GenericLister::clsListGeneric>(t);
        Register<DiseaseCodes::ICDCodeSearch>(t);
        Register<KeyFilter::KeyPress>(t);
        Register<WardTasks::clsRequest>(t);
        Register<WardTasks::clsResults>(t);
        Register<WardTasks::clsConfinementResults>(t);
        Register<WardTasks::clsConfinement>(t);
        Register<InformantKit::Informant>(t);
        Register<ResultBrowser::Labresultviewer>(t);
        Register<SlipLister::clsChargeSlip>(t);
        Register<IssuedItems::clsIssuedMedicines>(t);
        Register<PersonRecords::Patient>(t);
        Register<RVSQuorix::RVS>(t);
        Register<TissueOrders::clsHistopathRequest>(t);
        Register<StatementKit::clsOpenConnection>(t);
        Register<StatementKit::clsSOA>(t);
        return t;
    }();
    return table;
}

}  // namespace

std::shared_ptr<Component> CreateObject(const QString& progId)
{
    const auto it = Registered().constFind(progId.trimmed().toLower());
    if (it == Registered().constEnd() || !*it)
        return nullptr;
    try {
        return (*it)();
    } catch (...) {
        return nullptr;
    }
}

FactoryOverride::FactoryOverride(const QString& progId, Creator creator) : key_(progId.trimmed().toLower())
{
    auto& table = Registered();
    hadPrevious_ = table.contains(key_);
    if (hadPrevious_)
        previous_ = table.value(key_);
    if (creator)
        table.insert(key_, std::move(creator));
    else
        table.remove(key_);
}

FactoryOverride::~FactoryOverride()
{
    auto& table = Registered();
    if (hadPrevious_)
        table.insert(key_, previous_);
    else
        table.remove(key_);
}

}  // namespace components
