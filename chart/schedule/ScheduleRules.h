#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "chart/bar/ChartLinks.h"
#include "session/shared/database/SavedBoxes.h"

// The OR schedule request's rules without its window: which start times are special, the moment a
// start time names, and the 27 values the request sends.
namespace chart {

// "ON CALL AM", "ON CALL PM" or "EMERGENCY", in any letter case.
bool IsSpecialStartTime(const QString& startTime);
// The day at the time of day the text names ("2:00:00 PM", "14:00", ...); nullopt for a text that is no time.
std::optional<QDateTime> ScheduledMoment(const QDate& day, const QString& startTime);
// The 23 whole hours the start-time list offers: "1:00:00 AM" to "11:00:00 PM", no midnight.
QStringList StartTimeHours();
// A moment's whole hour as the reset shows it ("2:00:00 PM").
QString WholeHour(const QDateTime& moment);
// The start a reset proposes: the first whole hour after now (the current one has begun and would be
// refused as past), on the next day past 11 PM.
QDateTime ProposedStart(const QDateTime& now);

struct ScheduleRequest {
    QDate day;
    QString startTime;
    QString idNum;
    QString hospNum;
    QString patientName;
    QString validatedEmployee;
    QString station;
    QString procedureCode;
    QString procedureName;
    QString surgeonCode;
    QString surgeonName;
    QString coSurgeons[3];
    QString coSurgeonNames[3];
    QString anesthesiologistCode;
    QString anesthesiologistName;
    QString remarks;
    ORClearance clearance;
};

// Why the request cannot go as entered, in the order the nurse is told: the procedure (a name of six
// characters or more when typed freely, else a looked-up code), the surgeon's code, a co-surgeon or the
// anesthesiologist named without the code of a look-up (typed, or typed over the doctor looked up), then a
// start that is neither special nor a time later than the server's clock now (read only for such a start);
// nullopt when it may go.
std::optional<QString> ScheduleRequestRefusal(const ScheduleRequest& request, bool procedureTypedFreely,
                                              const std::function<QDateTime()>& serverNow);

// The values of SCHEDULE..sp_Save_RequestORSchedule, in order.
QStringList ScheduleRequestValues(const ScheduleRequest& request);

// The request's typed boxes (the procedure typed freely, the remarks) with the columns they are kept in.
QList<modGlobals::SavedBox> ScheduleRequestBoxes(const ScheduleRequest& request);

}  // namespace chart
