#pragma once
#include <QString>

#include "platform/db/Recordset.h"

// The master patient search's statements and its rules that need no window.
namespace patients {

struct MasterSearchCriteria {
    QString lastName;
    QString firstName;
    QString middleName;
    QString sex;        // "M", "F" or empty for both
    QString hospNum;    // the card box's number on the "Hosp.No." tab, else empty
    QString birthDate;  // "1985", "1985.03" or "1985.03.07" (BuildDottedCode), or empty
    qint16 lowestAge = 0;
    qint16 highestAge = 0;  // both 0: any age
};

// An age bound from an age box: the number the text starts with, made positive and rounded to a whole
// number (halves to even), at most 32767; 0 for text that starts with no number.
qint16 AgeBound(const QString& text);

// PATIENT_DATA..sp_Adm_MasterPatientSearch: the persons matching the criteria; column 3 holds the
// hospital number. Every text is sent trimmed.
db::Recordset SearchMasterFile(const MasterSearchCriteria& criteria);

// PATIENT_DATA..sp_ER_CheckPatient: whether the person has an open ER registration.
bool IsRegisteredInER(const QString& hospNum);

// Whether the master file has the person (by the trimmed number) with a hospital card number.
bool HasHospitalCard(const QString& hospNum);

}  // namespace patients
