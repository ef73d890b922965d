#include "discharge_order/data/DischargeOrderSave.h"

#include "discharge_order/data/DischargeOrderData.h"
#include "platform/db/Connection.h"
#include "session/shared/database/StationLog.h"

namespace discharge_order {

namespace {

void WriteFeeGrid(db::Connection& conn, const DischargeOrderRecord& record, const QList<FeeRow>& rows, const QString& caseType)
{
    const NoticeInputs& in = record.Notice;
    data::DeleteFees(conn, in.IdNum, caseType);
    // At BRLO the other doctors carry their PhilHealth role.
    const bool withRole = in.Brlo && caseType.isEmpty();
    for (const FeeRow& row : rows)
        if (!row.DoctorID.isEmpty())
            data::InsertFee(conn, in.IdNum, row, caseType,
                            withRole ? std::optional<QString>(data::GetRoleID(conn, row.Role)) : std::nullopt);
}

void WriteFees(db::Connection& conn, const DischargeOrderRecord& record)
{
    if (!record.Notice.HideCaseRateOptions) {
        WriteFeeGrid(conn, record, record.Notice.Fees.CaseRate1, QStringLiteral("1"));
        WriteFeeGrid(conn, record, record.Notice.Fees.CaseRate2, QStringLiteral("2"));
    }
    WriteFeeGrid(conn, record, record.Notice.Fees.Others, QStringLiteral(""));
}

void WriteCodedRows(db::Connection& conn, const NoticeInputs& in)
{
    data::DeleteDiagnoses(conn, in.IdNum);
    int written = 0;
    for (const CodedRow& row : in.Coded)
        if (!row.ICD.isEmpty()) {
            ++written;
            data::InsertDiagnosis(conn, in.IdNum, row.ICD, written, written == 1);
        }
    data::DeleteCodedRows(conn, in.IdNum);
    for (const CodedRow& row : in.Coded) {
        if (row.ICD.isEmpty() && row.RVS.isEmpty())
            continue;
        QString icdDescription, rvsDescription;
        if (in.Brlo) {
            icdDescription = row.Description;
            rvsDescription = row.Column4;
        } else if (row.RVS.isEmpty()) {
            icdDescription = row.Description;
        } else {
            icdDescription = row.IcdDescription;
            rvsDescription = row.Description;
        }
        data::InsertCodedRow(conn, in.IdNum, CaseTypeOf(row.Tag), row.RVS, row.ICD, icdDescription, rvsDescription);
    }
}

void CheckGuards(db::Connection& conn, const DischargeOrderRecord& record)
{
    const QString& idNum = record.Notice.IdNum;
    const data::Notice now = data::LockedDcrNotice(conn, idNum);
    const LoadedNotice& loaded = record.Loaded;
    if (now.Exists != loaded.Exists || now.RecordStatus != loaded.RecordStatus.trimmed() || now.Noticedate != loaded.Noticedate)
        throw OrderRefused(ChangedElsewhereText());
    if (record.RefuseWhenPhilHealthComputed && data::PhilHealthAlreadyComputed(conn, idNum))
        throw OrderRefused(PhilHealthComputedText(record.Notice.PName));
    if (record.RefuseWhenRequestsPending && data::HasPendingRequests(conn, idNum))
        throw OrderRefused(PendingRequestsText());
}

}  // namespace

QString ChangedElsewhereText()
{
    return QStringLiteral("This discharge order was changed at another workstation (or processed by Billing) since you opened it. "
                          "Nothing was saved; please close the window and open the order again.");
}

QString PhilHealthComputedText(const QString& pname)
{
    return QStringLiteral("Sorry, transaction will not proceed. PhilHealth benefits of ") + pname.toUpper() +
           QStringLiteral(" was already computed. Please contact the Billing department.");
}

QString PendingRequestsText()
{
    return QStringLiteral("You can't send discharge order at this time. There are still pending requests.\n"
                          "Please cancel pending requests first or notify concerned cost centers to process requests for this patient.");
}

LoadedNotice WriteDischargeOrder(db::Connection& conn, const DischargeOrderRecord& record)
{
    const NoticeInputs& in = record.Notice;
    const bool send = in.Mode == QLatin1String("F");
    // Before anything is written, so that the refusal names the box and not the procedure's argument.
    if (const QString refused = NoticeTextRefusal(conn, NoticeArguments(in, {})); !refused.isEmpty())
        throw OrderRefused(refused);
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, record.Guard);
    CheckGuards(conn, record);
    if (send) {
        if (in.UseICDNurseDischarge)
            WriteCodedRows(conn, in);
        if (in.FeesFromGrids)
            WriteFees(conn, record);
    } else {
        if (in.FeesFromGrids)
            WriteFees(conn, record);
        if (in.UseICDNurseDischarge)
            WriteCodedRows(conn, in);
    }
    data::SendDcrNotice(conn, NoticeArguments(in, conn.ServerNow()));
    if (send && record.WriteCheckList) {
        data::DeleteCheckList(conn, in.IdNum);
        for (const CheckListRow& row : record.CheckList)
            if (row.State == QLatin1String("2"))
                data::SaveCheckListItem(conn, in.IdNum, row.ItemNo.toInt(), in.ValidatedEmployeeCode.trimmed());
    }
    if (send && record.AddERFee)
        data::AddAdditionalERFee(conn, in.IdNum);
    const data::Notice written = data::CheckDcrNotice(conn, in.IdNum);
    transaction.Commit();
    return {written.Exists, written.RecordStatus, written.Noticedate};
}

void ResetDoctors(db::Connection& conn, const modGlobals::VisitGuard& guard, const QString& user, const QString& station)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, guard);
    data::DeleteAllFees(conn, guard.idNum);
    modGlobals::WriteStationLogRow(conn, guard.idNum, QStringLiteral("Reset doctors"), user, station);
    transaction.Commit();
}

}  // namespace discharge_order
