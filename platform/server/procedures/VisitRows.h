#pragma once
#include <QDateTime>
#include <QString>

#include "platform/db/Connection.h"

// What the procedures need to know of a visit or an admission, found by its IDNum in tbOutPatient
// (a visit) or tbPatient (an admission).
namespace server {

struct VisitRow {
    bool found = false;
    bool admission = false;
    QString hospNum;
    QString accountNum;
    QString medicareType;
    QString packageId;
    QDateTime admDate;
};

VisitRow FindVisit(db::Connection& conn, const QString& idNum);

// Whole years from birth to the day, by the calendar: the birthday reached or not.
int AgeOn(const QDate& birth, const QDate& day);

}  // namespace server
