#pragma once
#include <QDateTime>
#include <QString>

#include "platform/db/Connection.h"
#include "platform/db/KeptColumns.h"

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

// Makes a stay's further-data row (tbPatient2), for a procedure that writes into it and finds none, as the
// hospital's own systems make it: billing has placed nothing under cash basis (OkeyER 1, the departments'
// flags on), no transplant or dialysis, no VIP tag, no medicines of the patient's own; then the given values.
void AddFurtherDataRow(db::Connection& conn, const QString& idNum, const QString& hospNum, const db::ColumnValues& values = {});

// Whole years from birth to the day, by the calendar: the birthday reached or not.
int AgeOn(const QDate& birth, const QDate& day);

}  // namespace server
