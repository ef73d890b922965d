#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

// How a saved operation's row goes back into the operation chart: the names shown beside the codes, the
// category, the counts and the transfer, and how a stored date or time becomes a picker's value. The
// columns that the save writes come back through the save's own field map.
namespace operating_room {

// A name column of the saved row and the lblInfo label that shows it.
struct NameColumn {
    QString column;
    int label;
};
const QList<NameColumn>& NameColumns();

// The category by RVS units: 30 or fewer "Minor", 31 to 80 "Medium", 81 or more "Major"; nothing for a
// Null, a text that is no number, or units between 30 and 31.
std::optional<QString> CategoryByUnits(const QVariant& units);
// The category by its saved code: "1" Medium, "2" Minor, "3" Major, "4" Open Heart; nothing otherwise.
std::optional<QString> CategoryByCode(const QString& code);
// A count's option: "Y" option 0, "N" option 1; -1 (none) otherwise.
int CountOption(const QString& code);
// The transfer option of PostOPTO: 0 RR, 1 WARD, 2 ICU by number; -1 (none) for anything else.
int TransferOption(const QVariant& value);

// A stored date or time as the picker takes it; nothing for a Null or empty value. A value that is no
// date (or time) throws, naming the column.
std::optional<QDate> StoredDate(const QString& column, const QVariant& value);
std::optional<QTime> StoredTime(const QString& column, const QVariant& value);

}  // namespace operating_room
