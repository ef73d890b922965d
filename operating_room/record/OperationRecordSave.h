#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>
#include <stdexcept>

#include "session/shared/database/SavedBoxes.h"
#include "session/shared/database/VisitGuard.h"

namespace db {
class Connection;
}

// The save of an operation record in one transaction: the hospital's procedure with the 47 values, the new
// record's number read back, then the columns the procedure does not take, one statement each. A
// transaction core, so two workstations can run it against one hospital.
namespace operating_room {

struct OperationRecord {
    // The 47 values in order; value 3, the time of the save, is the server's clock read inside the save.
    QVariantList values;
    // The columns written after the call (names from the record's field map only) and their values.
    QList<QPair<QString, QVariant>> updates;
    // "0" for a new record.
    QString operatingNum;
    // A saved record's row as the window loaded it (or last saved it); the save refuses when the row
    // stored now differs, or is gone.
    std::optional<QVariantMap> loaded;
    // The visit the record is for, read again before anything is written: its registration not revoked.
    modGlobals::VisitGuard guard;
};

// A column written after the procedure call that the server refused, with the server's text.
struct RefusedColumn {
    QString column;
    QString error;
};

struct SavedRecord {
    QString operatingNum;
    QVariantMap stored;  // the row as the save left it
    // The columns the server refused (a site whose table lacks one, a value its type refuses), in the order
    // written; the rest of the record was saved all the same.
    QList<RefusedColumn> refused;
};

// The save's own refusal, with the text the user is told; nothing was written.
class SaveRefused : public std::runtime_error {
public:
    explicit SaveRefused(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// The record's typed boxes with the columns of the operation record they are written in: the procedure's
// values and the columns written after it that come from a typed box (TypedBoxCaption).
QList<modGlobals::SavedBox> OperationRecordBoxes(const OperationRecord& record);

// Writes the record in one transaction on the connection. A column written after the procedure call that
// the server refuses is skipped and answered in SavedRecord::refused, the rest committed. Throws
// modGlobals::VisitRefused for a state of the visit's guard, SaveRefused, or the server's DbError (from the call, the read-back, or a column whose failure ended the
// transaction), with everything rolled back; std::invalid_argument for a column outside the field map.
SavedRecord SaveOperationRecord(db::Connection& conn, OperationRecord record);

}  // namespace operating_room
