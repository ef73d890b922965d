#include "operating_room/record/OperationRecordSave.h"

#include <QLocale>

#include "operating_room/OperatingRoomData.h"
#include "operating_room/record/OperationRecordFields.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace operating_room {

namespace {

constexpr int kSaveTime = 2;      // value 3
constexpr int kIdNum = 1;         // value 2
constexpr int kUser = 3;          // value 4
constexpr int kRefNum = 29;       // value 30
constexpr int kOperatingNum = 30; // value 31
constexpr int kRVSCode = 35;      // value 36

// Whether the row stored now is the row the window loaded: every column the window read, compared as text.
bool SameAsLoaded(const QVariantMap& stored, const QVariantMap& loaded)
{
    for (auto it = loaded.cbegin(); it != loaded.cend(); ++it) {
        if (stored.value(it.key()).toString() != it.value().toString())
            return false;
    }
    return true;
}

}  // namespace

QList<modGlobals::SavedBox> OperationRecordBoxes(const OperationRecord& record)
{
    const QString table = QStringLiteral("STATION..tbORMasterFile");
    QList<modGlobals::SavedBox> boxes;
    const QList<ProcedureValue>& values = ProcedureValues();
    for (qsizetype i = 0; i < values.size() && i < record.values.size(); ++i)
        if (const QString caption = TypedBoxCaption(values[i].source); !caption.isEmpty())
            boxes.append({caption, table, values[i].column, record.values[i].toString()});
    for (const auto& [column, value] : record.updates)
        for (const UpdateColumn& update : UpdateColumns())
            if (update.column == column)
                if (const QString caption = TypedBoxCaption(update.source); !caption.isEmpty())
                    boxes.append({caption, table, PlainColumn(column), value.toString()});
    return boxes;
}

SavedRecord SaveOperationRecord(db::Connection& conn, OperationRecord record)
{
    for (const auto& update : record.updates) {
        if (!IsUpdateColumn(update.first))
            throw std::invalid_argument("Not a column of the operation record: " + update.first.toStdString());
    }
    if (record.values.size() != ProcedureValues().size())
        throw std::invalid_argument("The operation record's save takes 47 values.");

    // Every value but the number is text, an empty one included: the read-back compares them as sent.
    const auto asText = [](const QVariant& value) {
        const QString text = value.toString();
        return QVariant(text.isNull() ? QStringLiteral("") : text);
    };
    for (QVariant& value : record.values)
        value = asText(value);
    for (auto& update : record.updates)
        update.second = asText(update.second);

    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, record.guard);
    const bool isNew = record.operatingNum.trimmed() == QLatin1String("0");
    if (!isNew) {
        const std::optional<QVariantMap> stored = data::ReadOperationRow(conn, record.operatingNum, data::RowHeld::ForUpdate);
        if (!stored)
            throw SaveRefused(QStringLiteral("The operation record was reset at another workstation since this window opened. "
                                             "Nothing was saved."));
        if (record.loaded && !SameAsLoaded(*stored, *record.loaded))
            throw SaveRefused(QStringLiteral("The operation record was changed at another workstation since this window opened. "
                                             "Nothing was saved; close the window and open the operation again."));
    }
    record.values[kSaveTime] = QLocale::c().toString(conn.ServerNow(), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    record.values[kOperatingNum] = data::OperatingNumValue(record.operatingNum);
    conn.Call(QStringLiteral("STATION..sp_Save_ORDiagnosis"), record.values);

    QString operatingNum = record.operatingNum.trimmed();
    if (isNew) {
        // The row the procedure has just written, held as the rest of the save's rows are.
        db::Recordset rs = conn.Open(QStringLiteral("SELECT TOP 1 OperatingNum FROM STATION..TBORMASTERFILE WITH (UPDLOCK, HOLDLOCK) "
                                                    "WHERE IDNUM = ? AND USERID = ? AND REFNUM = ? AND PHICCODE = ? order by OPERATINGNUM desc"),
                                     {record.values[kIdNum], record.values[kUser], record.values[kRefNum], record.values[kRVSCode]});
        if (rs.IsEmpty())
            throw SaveRefused(QStringLiteral("The new operation record could not be found after it was written. Nothing was saved."));
        operatingNum = rs.Text(0);
    }
    QList<RefusedColumn> refused;
    for (const auto& [column, value] : record.updates) {
        // The column comes from the record's field map (checked above), never from what was typed.
        try {
            conn.Execute(QStringLiteral("UPDATE STATION..TBORMASTERFILE SET ") + column + QStringLiteral("= ? WHERE OPERATINGNUM = ?"),
                         {value, data::OperatingNumValue(operatingNum)});
        } catch (const db::DbError& error) {
            // One column refused (a site whose table lacks it, a value its type refuses) costs that column
            // only: the statement failed whole, and the record and its other columns are still worth keeping.
            // A server that ended the transaction over it has kept nothing, and the save fails whole.
            if (conn.TransactionEnded())
                throw;
            refused.append({column, error.Description()});
        }
    }
    SavedRecord saved{operatingNum, data::ReadOperationRow(conn, operatingNum).value_or(QVariantMap{}), refused};
    transaction.Commit();
    return saved;
}

}  // namespace operating_room
