#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>
#include <stdexcept>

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
};

struct SavedRecord {
    QString operatingNum;
    QVariantMap stored;  // the row as the save left it
};

// The save's own refusal, with the text the user is told; nothing was written.
class SaveRefused : public std::runtime_error {
public:
    explicit SaveRefused(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// Writes the record in one transaction on the connection. Throws SaveRefused, or the server's DbError, with
// everything rolled back; std::invalid_argument for a column outside the field map.
SavedRecord SaveOperationRecord(db::Connection& conn, OperationRecord record);

}  // namespace operating_room
