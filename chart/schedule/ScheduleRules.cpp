#include "chart/schedule/ScheduleRules.h"

#include <QTime>

namespace chart {

bool IsSpecialStartTime(const QString& startTime)
{
    const QString upper = startTime.toUpper();
    return upper == QLatin1String("ON CALL AM") || upper == QLatin1String("ON CALL PM") || upper == QLatin1String("EMERGENCY");
}

std::optional<QDateTime> ScheduledMoment(const QDate& day, const QString& startTime)
{
    const QString text = startTime.trimmed().toUpper();
    for (const char* format : {"h:mm:ss AP", "h:mm AP", "hAP", "h AP", "H:mm:ss", "H:mm"}) {
        const QTime time = QTime::fromString(text, QLatin1String(format));
        if (time.isValid())
            return QDateTime(day, time);
    }
    return std::nullopt;
}

QStringList StartTimeHours()
{
    QStringList hours;
    for (int hour = 1; hour <= 23; ++hour)
        hours << WholeHour(QDateTime(QDate(2000, 1, 1), QTime(hour, 0)));
    return hours;
}

QString WholeHour(const QDateTime& moment)
{
    return QTime(moment.time().hour(), 0).toString(QStringLiteral("h:mm:ss AP"));
}

QDateTime ProposedStart(const QDateTime& now)
{
    const QDateTime hour(now.date(), QTime(now.time().hour(), 0));
    return hour.addSecs(3600);
}

std::optional<QString> ScheduleRequestRefusal(const ScheduleRequest& request, bool procedureTypedFreely,
                                              const std::function<QDateTime()>& serverNow)
{
    if (procedureTypedFreely ? request.procedureName.trimmed().size() < 6 : request.procedureCode.trimmed().isEmpty())
        return QStringLiteral("Please enter operation procedure.");
    if (request.surgeonCode.isEmpty())
        return QStringLiteral("Please enter surgeon.");
    // A doctor's name without its code would go out as nobody, or as the doctor first looked up.
    const auto notLookedUp = [](const QString& box, const QString& name) {
        return box + QStringLiteral(" \"") + name.trimmed() +
               QStringLiteral("\" was typed but not looked up. Look the doctor up with the button beside the box, or erase the name.");
    };
    for (std::size_t i = 0; i < 3; ++i)
        if (request.coSurgeons[i].trimmed().isEmpty() && !request.coSurgeonNames[i].trimmed().isEmpty())
            return notLookedUp(QStringLiteral("Co-Surgeon"), request.coSurgeonNames[i]);
    if (request.anesthesiologistCode.trimmed().isEmpty() && !request.anesthesiologistName.trimmed().isEmpty())
        return notLookedUp(QStringLiteral("Anesthesiologist"), request.anesthesiologistName);
    if (IsSpecialStartTime(request.startTime))
        return std::nullopt;
    // A text that names no time cannot be compared with the clock: it is refused as a start already past is.
    const std::optional<QDateTime> moment = ScheduledMoment(request.day, request.startTime);
    if (!moment || *moment <= serverNow())
        return QStringLiteral("You have entered an invalid Starting Time for the operation.");
    return std::nullopt;
}

QStringList ScheduleRequestValues(const ScheduleRequest& request)
{
    const bool special = IsSpecialStartTime(request.startTime);
    const QString schedule = request.day.toString(QStringLiteral("MM/dd/yyyy ")) +
                             (special ? QStringLiteral("00:00:00") : request.startTime);
    const QString description = QStringLiteral("Patient Name :") + request.patientName + QStringLiteral(" ") + QStringLiteral("Procedure :") +
                                request.procedureName + QStringLiteral(" ") + QStringLiteral("Surgeon:") + request.surgeonName +
                                QStringLiteral(" ") + QStringLiteral("Anesthesiologist :") + request.anesthesiologistName + QStringLiteral(" ");
    return {schedule,
            description,
            schedule,
            request.idNum,
            request.validatedEmployee,
            request.procedureCode,
            request.surgeonCode,
            request.anesthesiologistCode,
            request.hospNum,
            request.station,
            request.remarks,
            QString(),
            QString(),
            QString(),
            request.coSurgeons[0],
            request.coSurgeons[1],
            QString(),
            QString(),
            request.coSurgeons[2],
            QString::number(request.clearance.con),
            QString::number(request.clearance.bo),
            QString::number(request.clearance.blood),
            QString::number(request.clearance.cpp),
            request.clearance.strBlood,
            request.clearance.strBO,
            request.procedureName,
            special ? request.startTime : QString()};
}

QList<modGlobals::SavedBox> ScheduleRequestBoxes(const ScheduleRequest& request)
{
    const QString requests = QStringLiteral("SCHEDULE..tbORScheduleRequest");
    return {{QStringLiteral("Procedure"), requests, QStringLiteral("ProcedureName"), request.procedureName},
            {QStringLiteral("Remarks"), requests, QStringLiteral("Remarks"), request.remarks}};
}

}  // namespace chart
