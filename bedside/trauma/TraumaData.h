#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace db {
class Connection;
}

// Every statement of the trauma diagram and its incident details, on the connection given.
namespace bedside::trauma::data {

// The stored picture of the visit's view; nothing when there is none. With an empty view name, the
// visit's first picture whatever its view.
std::optional<QByteArray> StoredPicture(db::Connection& conn, const QString& idNum, const QString& viewName);
// Whether the visit has a stored picture of the view (any visit, admissions included).
bool PictureExists(db::Connection& conn, const QString& idNum, const QString& viewName);
// Deletes the visit's picture of the view; with an empty view name, all of the visit's pictures.
void DeletePicture(db::Connection& conn, const QString& idNum, const QString& viewName);

// One stored picture's row.
struct PictureRow {
    QString hospNum;
    QString idNum;
    QString doctorId;
    QDateTime transDate;
    QString fileName;
    QByteArray picture;
};
// Writes the row over the visit's row of that view (with anyView, over the visit's first row whatever its
// view), or adds it when there is none.
void StorePicture(db::Connection& conn, const PictureRow& row, bool anyView);

// The incident that brought the patient in, on the visit's history row.
struct Incident {
    QString NOI;  // name
    QString DOI;  // date
    QString TOI;  // time
    QString POI;  // place
    bool operator==(const Incident&) const = default;
};
// Nothing when the visit has no history row.
std::optional<Incident> StoredIncident(db::Connection& conn, const QString& idNum);
// Answers the rows changed: 0 when the visit has no history row.
int UpdateIncident(db::Connection& conn, const QString& idNum, const Incident& incident);

// The patient's sex and full name ("LAST, FIRST MIDDLE") in the master patient file; empty when unknown.
QString PatientSex(db::Connection& conn, const QString& hospNum);
QString PatientFullName(db::Connection& conn, const QString& hospNum);

}  // namespace bedside::trauma::data
