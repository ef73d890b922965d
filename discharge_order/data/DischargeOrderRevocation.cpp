#include "discharge_order/data/DischargeOrderRevocation.h"

#include "discharge_order/data/DischargeOrderData.h"
#include "platform/db/Connection.h"

namespace discharge_order {

void ChooseRevocationDeletes(RevocationRecord& record, bool retainData, bool caseRates, bool icdDiagnoses)
{
    record.DeleteFees = !retainData && caseRates;
    record.DeleteDiagnoses = !retainData && icdDiagnoses;
}

QString NotRevocableText()
{
    return QStringLiteral("This discharge order is no longer the one sent to billing when you opened it (billing may have processed it, or "
                          "another workstation changed or revoked it). It was not revoked; please close the window and open the order again.");
}

void RevokeDischargeOrder(db::Connection& conn, const RevocationRecord& record)
{
    const QString idNum = record.IdNum.trimmed();
    db::Transaction transaction(conn);
    const data::Notice now = data::LockedDcrNotice(conn, idNum);
    if (!now.Exists || now.RecordStatus != QLatin1String("F") || now.Noticedate != record.Loaded.Noticedate)
        throw OrderRefused(NotRevocableText());
    if (record.DeleteFees)
        data::DeleteAllFees(conn, idNum);
    if (record.DeleteDiagnoses) {
        data::DeleteDiagnoses(conn, idNum);
        data::DeleteCodedRows(conn, idNum);
    }
    data::RevokeHBPS(conn, idNum, record.EmployeeCode.trimmed(), record.Reason);
    transaction.Commit();
}

QList<modGlobals::SavedBox> RevocationReasonBoxes(const QString& reason)
{
    return {{QStringLiteral("Reason"), QStringLiteral("BILLING..tbBillRevokedHBPS"), QStringLiteral("Reason"), reason}};
}

}  // namespace discharge_order
