#include "chart/ordering/RequestSave.h"

#include <QSet>
#include <QVariantList>

#include "charges/posting/ApprovalNumbers.h"
#include "chart/ordering/OrderingRules.h"
#include "platform/db/Connection.h"
#include "session/shared/database/NurseRequests.h"
#include "session/shared/database/StationLog.h"

namespace chart {

namespace {

QString MdyTime(const QDateTime& when)
{
    return when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
}

// The leading number of a cell, 0 when it has none, as plain decimal.
double LeadingNumber(const QString& text)
{
    QString digits;
    for (const QChar c : text.trimmed()) {
        if (!c.isDigit() && c != QLatin1Char('.') && !(digits.isEmpty() && (c == QLatin1Char('-') || c == QLatin1Char('+'))))
            break;
        digits.append(c);
    }
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok ? value : 0.0;
}

QString FlagOrZero(const QString& flag)
{
    return flag.trimmed().isEmpty() ? QStringLiteral("0") : flag.trimmed();
}

bool IsToInclude(db::Connection& conn, const QString& requestNum)
{
    return !conn.Open(QStringLiteral("SELECT 1 FROM station..tbNurseCommunicationFile WHERE requestnum = ? AND ISNULL(toinclude, 0) = 1"),
                      {requestNum})
                .Eof();
}

QString FirstText(const db::Recordset& rs, const QString& field)
{
    return rs.Eof() ? QString() : rs.Text(field);
}

const char* const kStationChargings[][2] = {{"XR", "STATION..sp_Nurse_Save_XRCharging"},
                                             {"US", "STATION..sp_Nurse_Save_USCharging"},
                                             {"CT", "STATION..sp_Nurse_Save_CTCharging"},
                                             {"HS", "STATION..sp_Nurse_Save_HSCharging"}};

bool ChargesDirectly(const DirectCharging& direct, const QString& dept)
{
    return (dept == QLatin1String("XR") && direct.XR) || (dept == QLatin1String("US") && direct.US) ||
           (dept == QLatin1String("CT") && direct.CT) || (dept == QLatin1String("HS") && direct.HS);
}

// The rows whose request number is one of the numbers given, in their order.
db::Recordset OwnRequests(db::Recordset rows, const QStringList& requestNums)
{
    const QSet<QString> own(requestNums.cbegin(), requestNums.cend());
    QList<QVariantList> kept;
    for (; !rows.Eof(); rows.MoveNext()) {
        if (!own.contains(rows.Text(QStringLiteral("RequestNum")).trimmed()))
            continue;
        QVariantList row;
        for (int i = 0; i < rows.FieldCount(); ++i)
            row << rows.Value(i);
        kept << row;
    }
    return db::Recordset(rows.Columns(), kept);
}

}  // namespace

QVariantList RequestArguments(const RequestSaveInput& in, const orders::OrderRow& row, const QDateTime& now)
{
    QVariantList args{in.hospNum,
                      in.idNum,
                      in.patientType,
                      row.Code.trimmed(),
                      row.Amount.trimmed(),
                      row.Qty.trimmed(),
                      QStringLiteral(" "),
                      row.Section.trimmed(),
                      MdyTime(now),
                      row.Dept.trimmed(),
                      in.doctorCode,
                      QStringLiteral(" "),
                      in.user,
                      row.Remarks.trimmed(),
                      row.Description.trimmed(),
                      in.stationCode,
                      row.Stat.trimmed(),
                      QStringLiteral("0"),
                      row.Specimen.trimmed(),
                      FlagOrZero(in.transplantCode),
                      FlagOrZero(in.dialysisCode),
                      int(LeadingNumber(row.AMPickUp)),
                      in.doctorName,
                      int(LeadingNumber(row.PortableMachine)),
                      row.Reason.trimmed(),
                      row.RequestGridValue.trimmed(),
                      QString()};
    if (in.brlo)
        args << QString() << 0 << 0 << QString() << FlagOrZero(row.IncludePreviousSample);
    if (in.scheduledRequests)
        args << (in.scheduledTestDateTime.isValid() ? MdyTime(in.scheduledTestDateTime) : QString());
    return args;
}

QList<modGlobals::SavedBox> RequestBoxes(const std::vector<orders::OrderRow>& rows)
{
    const QString requests = QStringLiteral("STATION..tbNurseCommunicationFile");
    QList<modGlobals::SavedBox> boxes;
    for (const orders::OrderRow& row : rows) {
        const QString of = QStringLiteral(" of ") + row.Description.trimmed();
        boxes.append({QStringLiteral("Remarks") + of, requests, QStringLiteral("Remarks"), row.Remarks.trimmed()});
        boxes.append({QStringLiteral("Reason of Procedure") + of, requests, QStringLiteral("Reason"), row.Reason.trimmed()});
    }
    return boxes;
}

modGlobals::VisitGuard RequestSaveGuard(const QString& idNum, const std::vector<orders::OrderRow>& rows,
                                        const std::optional<QString>& finalNoticeWords,
                                        const std::function<QString(const QString&)>& departmentLine)
{
    using modGlobals::VisitState;
    modGlobals::VisitGuard guard{idNum.trimmed(), {}};
    guard.Check(VisitState::Revoked, modGlobals::RevokedWords()).Check(VisitState::AccountClosed, modGlobals::AccountClosedWords());
    if (finalNoticeWords)
        guard.Check(VisitState::FinalNotice, {ui::Icon::Critical, QStringLiteral("Notification"), *finalNoticeWords});
    QStringList departments;
    for (const orders::OrderRow& row : rows)
        if (const QString dept = row.Dept.trimmed(); !dept.isEmpty() && !departments.contains(dept))
            departments << dept;
    for (const QString& dept : departments)
        guard.Check(VisitState::Cleared,
                    {ui::Icon::Information, QStringLiteral("Notification"),
                     DepartmentClearedMessage(dept, departmentLine ? departmentLine(dept) : QString())},
                    dept);
    return guard;
}

RequestSaveResult SaveRequestTransaction(db::Connection& conn, const RequestSaveInput& in)
{
    RequestSaveResult result;
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, in.guard);
    result.now = conn.ServerNow();
    const QString idNum = in.idNum.trimmed();
    // The staging rows are the user's, wherever the user signed in; the hospital keeps no workstation on them.
    conn.Execute(QStringLiteral("DELETE STATION..tbNurse_StatRequest Where UserID = ?"), {in.user});
    conn.Execute(QStringLiteral("DELETE STATION..tbNurse_DepartmentCharging Where UserID = ?"), {in.user});

    QSet<QString> departments;
    for (const orders::OrderRow& row : in.rows) {
        const QString dept = row.Dept.trimmed();
        const QString requestNum =
            modGlobals::AppendNurseLogBook(conn, RequestArguments(in, row, result.now), idNum, dept, row.Code.trimmed());
        result.requestNums << requestNum;
        if (dept == QLatin1String("LB") && !(in.dontPrintToInclude && IsToInclude(conn, requestNum))) {
            conn.Call(QStringLiteral("STATION..sp_Nurse_SaveStatRequest"),
                      {row.Code.trimmed(), row.Specimen.trimmed(), row.Section.trimmed(), in.user, row.Stat.trimmed(),
                       in.stationCode, MdyTime(result.now)});
            result.labStaged = true;
        }
        departments.insert(dept);
        if (!in.supervisor.trimmed().isEmpty())
            conn.Call(QStringLiteral("Station..sp_Nurse_Append_tbBillAdjustInfo"),
                      {idNum, dept, row.Code.trimmed(), LeadingNumber(row.Amount), in.supervisor.trimmed(), 1, requestNum,
                       in.validationRemarks.trimmed() + QStringLiteral(" Note: By pass Cash Basis Condition For STAT Request.")});
    }

    if (in.direct.LB && result.labStaged) {
        result.labRequestNumber = FirstText(conn.Call(QStringLiteral("STATION..sp_Nurse_Get_RequestNum_ReferenceNum"),
                                                      {in.idNum, in.user, QString(), QString()})
                                                .rows,
                                            QStringLiteral("RequestNum"));
        conn.Call(QStringLiteral("LABORATORY..Lab_NurseCharging2"), {idNum});
        result.referenceNum = FirstText(conn.Call(QStringLiteral("STATION..sp_Nurse_Get_RequestNum_ReferenceNum"),
                                                  {in.idNum, in.user, result.labRequestNumber, QStringLiteral("X")})
                                            .rows,
                                        QStringLiteral("ReferenceNum"));
    }
    for (const auto& [dept, procedure] : kStationChargings)
        if (ChargesDirectly(in.direct, QLatin1String(dept)) && departments.contains(QLatin1String(dept)))
            conn.Call(QLatin1String(procedure), {idNum, in.user.trimmed()});

    if (in.writeApprovalNumber) {
        charges::WriteApprovalNumber(conn, in.idNum, in.approvalNumber, in.user);
    }
    if (!in.transplantCode.trimmed().isEmpty() || !in.dialysisCode.trimmed().isEmpty())
        conn.Call(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"),
                  {in.idNum, in.transplantCode.trimmed(), in.dialysisCode.trimmed(), QStringLiteral("I")});
    // The form's lines are read from the staging rows before the commit: the rows are the user's, and
    // the user's save at another workstation may replace them as soon as this one has committed. The
    // hospital's procedure pairs a staging row with its request by exam, user and second, so the same
    // nurse's save of the same exam for the same visit within that second answers too: the form keeps to
    // the requests this save made.
    if (result.labStaged)
        result.labFormRows = OwnRequests(conn.Call(QStringLiteral("STATION..sp_Nurse__GetLabStatRequest_RequestNumber"),
                                                   {idNum, in.user.trimmed(), result.referenceNum.trimmed()})
                                             .rows,
                                         result.requestNums);
    transaction.Commit();
    return result;
}

}  // namespace chart
