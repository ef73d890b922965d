#pragma once
// What the discharge order's write benchmarks share: the size of their hospital, its first two visits, and
// an order as the window sends it final, 30 doctors' fees in three grids.
#include <QDate>
#include <QDateTime>
#include <QStringList>

#include "bench/FilledHospital.h"
#include "discharge_order/data/DischargeOrderData.h"
#include "discharge_order/data/DischargeOrderSave.h"
#include "platform/db/Connection.h"
#include "session/settings/clsParameters.h"

namespace bench {

constexpr int kDischargeVisits = 100000;
constexpr int kDoctorsPerGrid = 10;

// Two visits of the filled hospital, taken by their order: the program's and the floor's.
inline QStringList TwoVisits(db::Connection& conn)
{
    db::Recordset rs = conn.Open(QStringLiteral("SELECT TOP 2 IDNum FROM PATIENT_DATA..tbOutPatient ORDER BY IDNum"));
    QStringList visits;
    for (; !rs.Eof(); rs.MoveNext())
        visits << rs.Text(0);
    if (visits.size() < 2)
        qFatal("the hospital has fewer than two visits");
    return visits;
}

// What the window read of the visit's notice on opening, which the save's guard compares.
inline discharge_order::LoadedNotice LoadedNoticeOf(db::Connection& conn, const QString& idNum)
{
    const discharge_order::data::Notice notice = discharge_order::data::CheckDcrNotice(conn, idNum);
    return {notice.Exists, notice.RecordStatus, notice.Noticedate};
}

// The visit's order as the window sends it final: ten doctors in each of the three fee grids; the caller
// adds its diagnoses and what else its window sends.
inline discharge_order::DischargeOrderRecord FinalOrder(const QString& idNum)
{
    using namespace discharge_order;
    DischargeOrderRecord record;
    NoticeInputs& in = record.Notice;
    in.IdNum = idNum;
    in.ValidatedEmployeeCode = QStringLiteral("ERNURSE");
    in.PName = QStringLiteral("SANTOS, JUAN REYES");
    in.PatientType = QStringLiteral("O");
    in.Ordered = in.BillUpTo = in.Operation = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
    in.Mode = QStringLiteral("F");
    in.UseICDNurseDischarge = true;
    for (QList<FeeRow>* grid : {&in.Fees.CaseRate1, &in.Fees.CaseRate2, &in.Fees.Others})
        for (int row = 1; row <= kDoctorsPerGrid; ++row)
            grid->append({row, QStringLiteral("D%1").arg(row, 3, 10, QLatin1Char('0')), QStringLiteral("DOCTOR %1").arg(row),
                          QStringLiteral("1,500"), QString()});
    return record;
}

}  // namespace bench
