#pragma once
#include <QString>

#include "components/drugs/DrugCatalog.h"
#include "components/login/SharedConnection.h"
#include "platform/db/Connection.h"

namespace bench {

// The drug catalogue component working on the benchmark's connection, as the program offers it its own:
// offered and connected on construction, withdrawn when it goes.
class OfferedDrugs {
public:
    explicit OfferedDrugs(db::Connection& conn)
    {
        components::OfferConnection(&drug_, Name(), &conn);
        drug_.InitConnect(Name());
    }
    ~OfferedDrugs() { components::WithdrawConnection(&drug_); }
    OfferedDrugs(const OfferedDrugs&) = delete;
    OfferedDrugs& operator=(const OfferedDrugs&) = delete;

    DrugCatalog::clsDrug& Drug() { return drug_; }

private:
    static QString Name() { return QStringLiteral("bench"); }
    DrugCatalog::clsDrug drug_;
};

}  // namespace bench
