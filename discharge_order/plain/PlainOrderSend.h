#pragma once
#include <QDateTime>
#include <QString>
#include <QVariantList>

#include "discharge_order/data/DischargeOrderSave.h"

namespace db {
class Connection;
}

// The discharge order without case rates: free texts and dates sent final to billing as the notice, with
// the ER's additional fee where the site charges it, in one transaction.
namespace discharge_order {

struct PlainOrder {
    QString IdNum;
    QString ValidatedEmployeeCode;
    QString PName;
    QString PatientType;
    QDateTime Ordered;
    QDateTime BillUpTo;
    QDateTime Operation;  // sent also without an operation
    QString Diagnosis;
    bool WithOperation = false;
    QString OperationText;
    QString MedicalFees;
    QString Remarks;
    LoadedNotice Loaded;
    bool AddERFee = false;  // ERFeeOnDCRNotice
    // What the chart checked of the stay before it opened the window (OrderGuard).
    modGlobals::VisitGuard Guard;
};

// The notice's thirteen values in order; the operation text only with an operation.
QVariantList PlainNoticeArguments(const PlainOrder& order, const QDateTime& serverNow);

// Sends the order final in one transaction: the notice and, with AddERFee, the additional ER fee. A state of
// the stay's guard throws modGlobals::VisitRefused; an order changed since the window read it, or a damaged
// character in a box, throws OrderRefused; a database error reaches the caller; each leaves nothing of the
// attempt.
void SendPlainOrder(db::Connection& conn, const PlainOrder& order);

}  // namespace discharge_order
