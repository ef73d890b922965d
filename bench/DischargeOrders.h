#pragma once
// What the discharge order's write benchmarks share: the size of their hospital, its first two visits, an
// order as the window sends it final, 30 doctors' fees in three grids, and that send's statements on the
// floor's own handle.
#include <QDate>
#include <QDateTime>
#include <QStringList>

#include "bench/FilledHospital.h"
#include "bench/RawSqlite.h"
#include "discharge_order/OrderGuard.h"
#include "discharge_order/data/DischargeOrderData.h"
#include "discharge_order/data/DischargeNotice.h"
#include "discharge_order/data/DischargeOrderSave.h"
#include "discharge_order/rules/OrderRows.h"
#include "platform/db/Connection.h"
#include "session/settings/clsParameters.h"

namespace bench {

const int kDischargeVisits = Rows(100000);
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
    // What the chart's button checked of the visit, read again inside the send.
    record.Guard = OrderGuard(idNum);
    for (QList<FeeRow>* grid : {&in.Fees.CaseRate1, &in.Fees.CaseRate2, &in.Fees.Others})
        for (int row = 1; row <= kDoctorsPerGrid; ++row)
            grid->append({row, QStringLiteral("D%1").arg(row, 3, 10, QLatin1Char('0')), QStringLiteral("DOCTOR %1").arg(row),
                          QStringLiteral("1,500"), QString()});
    return record;
}

// A Send Final's statements with the values the save core binds, on the floor's own handle: the send
// benchmark's floor, and the revocation benchmark's floor sending its order again before each revocation
// (a write on any other connection would empty the floor's page cache before every timed step). The
// checks and rows the record leaves out (pending requests, the checklist, the ER fee) are left out here too.
class RawSend {
public:
    explicit RawSend(RawWriter& writer) : writer_(writer)
    {
        notice_ = writer_.Prepare(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ?"));
        pending_ = writer_.Prepare(QStringLiteral("SELECT COUNT(*) FROM STATION..TBNurseCommunicationFile WHERE IDNum = ? AND ISNULL(RecordStatus, '') = ''"));
        deleteFees_ = writer_.Prepare(QStringLiteral("DELETE FROM STATION..tbNurseProfFees WHERE IDNUM = ? AND ISNULL(CASETYPE, '') = ?"));
        fee_ = writer_.Prepare(QStringLiteral("INSERT INTO STATION..tbNurseProfFees (IDNUM,DOCTORID,DOCTORNAME,PF,ORDERNUMBER,CASETYPE) VALUES (?, ?, ?, ?, ?, ?)"));
        deleteDiagnoses_ = writer_.Prepare(QStringLiteral("DELETE FROM PATIENT_DATA..tbPatientDiagnosis WHERE IDNUM = ?"));
        diagnosis_ = writer_.Prepare(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientDiagnosis (IDNUM,DIAGNOSISID,ORDERNUMBER,PRIMARYDIAGNOSIS) VALUES (?, ?, ?, ?)"));
        deleteCoded_ = writer_.Prepare(QStringLiteral("DELETE FROM STATION..tbPxICDRVS WHERE IDNUM = ?"));
        coded_ = writer_.Prepare(QStringLiteral("INSERT INTO STATION..tbPxICDRVS (IDNUM,CASETYPE,RVS,ICD,ICDDEScRIPTION,RVSDESCRIPTION) VALUES (?, ?, ?, ?, ?, ?)"));
        updateNotice_ = writer_.Prepare(QStringLiteral("UPDATE STATION..tbNurseDischargeNotice SET UserID = ?, NoticeDate = GETDATE(), OrderedDate = ?, "
                                                       "BillUpTo = ?, OperationDate = ?, FinalDiagnosis = ?, Procedures = ?, MedicalFees = ?, "
                                                       "Remarks = ?, RECORDSTATUS = 'F', PatientName = ?, PatientType = 'O', AutoDateTime = 0 WHERE IDNUM = ?"));
        insertNotice_ = writer_.Prepare(QStringLiteral("INSERT INTO STATION..tbNurseDischargeNotice (IDNUM, RECORDSTATUS) VALUES (?, 'F')"));
        deleteChecks_ = writer_.Prepare(QStringLiteral("DELETE FROM STATION..tbNurse_BillingCheckList WHERE IDNum = ?"));
        check_ = writer_.Prepare(QStringLiteral("INSERT INTO STATION..tbNurse_BillingCheckList (IDNum, ItemID, UserID, TransDate) VALUES (?, ?, 'ERNURSE', GETDATE())"));
        fee150_ = writer_.Prepare(QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (IDNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, UserID) "
                                                 "SELECT ?, 'DCR', 'ER', 'E009', 1, 150, GETDATE(), 'DCR' WHERE NOT EXISTS (SELECT 1 FROM "
                                                 "BILLING..tbBillOPDailyOut B WHERE B.IDNum = ? AND B.RefNum = 'DCR')"));
    }
    void Run(const discharge_order::DischargeOrderRecord& record)
    {
        using namespace discharge_order;
        const NoticeInputs& in = record.Notice;
        // What every row of the order binds alike, converted once.
        const Utf8 id = in.IdNum;
        writer_.Exec("BEGIN IMMEDIATE");
        const bool exists = writer_.Single(notice_, {id}) > 0;
        if (record.RefuseWhenRequestsPending)
            writer_.Single(pending_, {id});
        writer_.Run(deleteDiagnoses_, {id});
        int written = 0;
        for (const CodedRow& row : in.Coded) {
            ++written;
            writer_.Run(diagnosis_, {id, row.ICD, written, written == 1 ? "Y" : "N"});
        }
        writer_.Run(deleteCoded_, {id});
        for (const CodedRow& row : in.Coded)
            writer_.Run(coded_, {id, CaseTypeOf(row.Tag), "", row.ICD, row.Description, ""});
        const std::pair<const QList<FeeRow>*, const char*> grids[] = {{&in.Fees.CaseRate1, "1"}, {&in.Fees.CaseRate2, "2"}, {&in.Fees.Others, ""}};
        for (const auto& [rows, type] : grids) {
            writer_.Run(deleteFees_, {id, type});
            for (const FeeRow& row : *rows)
                writer_.Run(fee_, {id, row.DoctorID, row.DoctorName, "1500", row.GridRow, type});
        }
        if (!exists)
            writer_.Run(insertNotice_, {id});
        const char* const when = "2026-12-14 09:00:00";
        writer_.Run(updateNotice_, {"ERNURSE", when, when, when, FinalDiagnosisText(in), ProceduresText(in), MedicalFeesText(in), in.Remarks,
                                    in.PName, id});
        if (record.WriteCheckList) {
            writer_.Run(deleteChecks_, {id});
            for (const CheckListRow& row : record.CheckList)
                if (row.State == QLatin1String("2"))
                    writer_.Run(check_, {id, row.ItemNo});
        }
        if (record.AddERFee)
            writer_.Run(fee150_, {id, id});
        writer_.Exec("COMMIT");
    }

private:
    RawWriter& writer_;
    int notice_, pending_, deleteFees_, fee_, deleteDiagnoses_, diagnosis_, deleteCoded_, coded_, updateNotice_, insertNotice_,
        deleteChecks_, check_, fee150_;
};

}  // namespace bench
