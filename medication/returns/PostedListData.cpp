#include "medication/returns/PostedListData.h"

#include "components/drugs/DrugCatalog.h"
#include "medication/returns/PostedListRules.h"
#include "medication/returns/ReturnPosting.h"
#include "platform/db/Connection.h"
#include "session/checks/InventoryLookups.h"
#include "session/core/ProgramState.h"

namespace medication::returns {

QString CreditMemoRemarks(db::Connection& conn, const QString& creditMemo)
{
    db::Recordset rs = conn.Open(QStringLiteral("SELECT ISNULL(Remarks, '') AS Remarks FROM BILLING..tbBillAdjustInfo WHERE RefNum = ?"),
                                 {creditMemo});
    return rs.Eof() ? QString() : rs.Text(QStringLiteral("Remarks"));
}

db::Recordset CreditMemoPrintLines(db::Connection& conn, const QString& idNum, const QString& creditMemo)
{
    return conn.Call(QStringLiteral("Inventory.dbo.Pharma_GetCMPrint"), {idNum, creditMemo}).rows;
}

CreditMemoCopy StageCreditMemoCopy(DrugCatalog::DrugRecord& drug, const QString& user, const QString& idNum, const QString& creditMemo,
                                   bool supplies)
{
    db::Connection& conn = session::Db();
    db::Recordset lines = CreditMemoPrintLines(conn, idNum, creditMemo);
    CreditMemoCopy copy;
    if (lines.Eof())
        return copy;
    copy.found = true;
    copy.dispenser = lines.Text(QStringLiteral("DispenserName"));
    copy.encoder = lines.Text(QStringLiteral("Encoder"));
    db::Transaction staging(conn);
    modGlobals::PharmacyEraseCreditMemo(user, idNum, creditMemo);
    for (; !lines.Eof(); lines.MoveNext()) {
        if (!drug.SearchDrug(lines.Text(QStringLiteral("ItemID")), LocationCode(supplies)))
            continue;
        modGlobals::PharmacyAppendCreditMemo(user, creditMemo,
                                             CreditMemoItemText(drug.DrugName, drug.Description, drug.GenericName,
                                                                drug.Classification.ClassificationCode, drug.Classification.Classification),
                                             qAbs(lines.Number(QStringLiteral("Quantity"))), lines.Number(QStringLiteral("Amount")),
                                             lines.Text(QStringLiteral("RefNum")), 0, idNum);
    }
    staging.Commit();
    return copy;
}

}  // namespace medication::returns
