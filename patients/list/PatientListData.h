#pragma once
#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <optional>

#include "platform/db/Recordset.h"

// Every statement of the Patient List, on the session connection. Values are always bound.
namespace patients {

// What the list is asked for: the patient type, the three search boxes as typed, and the admission
// dates when the list is searched by admission date.
struct ListCriteria {
    bool inPatients = false;
    QString lastName;
    QString hospNum;
    QString idNum;
    bool byAdmissionDate = false;
    QDate startDate;
    QDate endDate;
};

// The list procedure's rows (sp_Get_ER_PatientList_New, or its admission-date form). Errors reach the caller.
db::Recordset GetPatientList(const ListCriteria& criteria);

// The visits whose problem tag allows a separate claim (multi-diagnosis), all in one question.
QSet<QString> VisitsAllowingSeparateClaim();

// The person, admission and visit the pick of a row loads. Each answers nothing when the row is not there.
struct PersonRecord {
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString CompleteAddress;
};
std::optional<PersonRecord> FindPerson(const QString& hospNum);

struct StayRecord {
    QString RoomClassID;
    QString RoomID;
    QString RoomRate;
    QDateTime AdmissionDate;
    QDateTime DischargeDate;  // invalid while there is none
    QString AccountNum;
    QString Company;  // the guarantor's name; empty for none
};
std::optional<StayRecord> FindAdmission(const QString& idNum);
std::optional<StayRecord> FindVisit(const QString& idNum, const QString& hospNum);

}  // namespace patients
