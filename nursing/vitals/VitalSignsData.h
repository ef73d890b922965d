#pragma once
#include <QString>

#include "nursing/shared/WriteOutcome.h"
#include "platform/db/Recordset.h"
#include "session/shared/database/SavedBoxes.h"

namespace db {
class Connection;
}

// Every statement of the vital-signs tab. A save or delete takes the connection and a plain record and
// runs in one transaction, so a test runs it on any connection and from several processes at once.
namespace nursing::vitals {

// One reading as the tab sends it: texts as typed, the date taken as "mm/dd/yyyy hh:mm:ss AM".
struct VitalSignReading {
    QString idNum;
    QString taken;
    QString bloodPressure;
    QString temperature;
    QString pulseRate;
    QString respRate;
    QString o2Sat;
    QString nurse;  // the validated user, who becomes the record's author
    QString profileText;
    QString profileCode;
};

// A record's values as the list showed them when the edit began.
struct ListedVitalSign {
    QString transNum;
    QString taken;  // as stored
    QString bloodPressure;
    QString temperature;
    QString respRate;
    QString pulseRate;
    QString o2Sat;
    QString profileText;
    QString encoder = {};  // who entered it, by name, as a refusal names the record's author
};

// The visit's records as the ward-task list gives them (kind "4").
db::Recordset ReadVitalSigns(const QString& idNum);

// The reading's typed boxes with the columns of the visit's record they are kept in.
QList<modGlobals::SavedBox> VitalSignBoxes(const VitalSignReading& reading);

// Adds the reading and sets the visit's monitoring mark.
void SaveNewVitalSign(db::Connection& conn, const VitalSignReading& reading);
// Replaces the listed record with the reading and logs the change, by the station given. With byAuthor
// only the record's author may.
WriteOutcome SaveEditedVitalSign(db::Connection& conn, const VitalSignReading& reading, const ListedVitalSign& listed, bool byAuthor,
                                 const QString& station);
// Deletes the visit's record and logs it; with byAuthor only its author may. A record already gone is
// neither deleted nor logged.
WriteOutcome DeleteVitalSign(db::Connection& conn, const QString& transNum, const QString& idNum, const QString& user,
                             const QString& station, bool byAuthor);

// Whether the visit has the record and the employee entered it; any error answers false.
bool IsOwnVitalSign(db::Connection& conn, const QString& transNum, const QString& idNum, const QString& employee);

}  // namespace nursing::vitals
