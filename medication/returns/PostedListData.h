#pragma once
#include <QString>

#include "platform/db/Recordset.h"

namespace db {
class Connection;
}
namespace DrugCatalog {
class DrugRecord;
}

// What the list of posted medicines and supplies reads, and stages, to reprint a credit memo.
namespace medication::returns {

// The reason recorded with the credit memo's billing adjustments; empty when none was recorded.
QString CreditMemoRemarks(db::Connection& conn, const QString& creditMemo);
// The credit memo's lines as the pharmacy keeps them: DispenserName, Encoder, ItemID, Quantity, Amount and
// RefNum (the charge slip), in their order; no row when the visit has no such credit memo.
db::Recordset CreditMemoPrintLines(db::Connection& conn, const QString& idNum, const QString& creditMemo);

struct CreditMemoCopy {
    bool found = false;  // the credit memo has lines: a slip is to print
    QString dispenser;
    QString encoder;
};

// Stages the credit memo's lines for the user at this workstation, in place of any staged before, each
// item named as the slip names it; an item the catalogue of the location ("20" medicines, "21" supplies)
// does not keep is left out. One transaction on the session's connection: a failure stages nothing.
CreditMemoCopy StageCreditMemoCopy(DrugCatalog::DrugRecord& drug, const QString& user, const QString& idNum, const QString& creditMemo,
                                   bool supplies);

}  // namespace medication::returns
