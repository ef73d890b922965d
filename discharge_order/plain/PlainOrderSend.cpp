#include "discharge_order/plain/PlainOrderSend.h"

#include "discharge_order/data/DischargeNotice.h"
#include "discharge_order/data/DischargeOrderData.h"
#include "platform/db/Connection.h"

namespace discharge_order {

QVariantList PlainNoticeArguments(const PlainOrder& order, const QDateTime& serverNow)
{
    return {order.IdNum,
            order.ValidatedEmployeeCode.trimmed(),
            NoticeDateText(serverNow),
            NoticeDateText(order.Ordered),
            NoticeDateText(order.BillUpTo),
            NoticeDateText(order.Operation),
            order.Diagnosis,
            order.WithOperation ? order.OperationText : QString(),
            order.MedicalFees,
            order.Remarks,
            QStringLiteral("F"),
            order.PName.trimmed(),
            order.PatientType};
}

void SendPlainOrder(db::Connection& conn, const PlainOrder& order)
{
    if (const QString refused = NoticeTextRefusal(conn, PlainNoticeArguments(order, {})); !refused.isEmpty())
        throw OrderRefused(refused);
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, order.Guard);
    const data::Notice now = data::LockedDcrNotice(conn, order.IdNum.trimmed());
    if (now.Exists != order.Loaded.Exists || now.RecordStatus != order.Loaded.RecordStatus.trimmed() || now.Noticedate != order.Loaded.Noticedate)
        throw OrderRefused(ChangedElsewhereText());
    data::SendDcrNotice(conn, PlainNoticeArguments(order, conn.ServerNow()));
    if (order.AddERFee)
        data::AddAdditionalERFee(conn, order.IdNum.trimmed());
    transaction.Commit();
}

}  // namespace discharge_order
