#pragma once
#include <QList>
#include <QString>
#include <optional>

#include "session/pricing/Price.h"

namespace db {
class Connection;
}

// The statements of the request windows, every value bound.
namespace requests::data {

struct Specimen {
    QString code;
    QString description;
};
// The specimens the laboratory exam may be done on (STATION..sp_Nurse_GetLabExam_Specimen).
QList<Specimen> LabExamSpecimens(const QString& examCode);

// Stores the visit's transplant and dialysis codes (STATION..sp_Nurse_Update_OtherInfo) on the caller's
// connection, inside the transaction of the request save that sends the request they came with.
void SaveTransplantAndDialysis(db::Connection& conn, const QString& IdNum, const QString& transplantCode,
                               const QString& dialysisCode);

// Whether a cash-basis patient may have the exam: the Unrestricted flag (NULL as 0) of the exam's row in
// the department's catalogue (laboratory, x-ray, ultrasound, CT, heart station, physical therapy,
// pulmonary, or other revenue for any other department); nothing when the catalogue has no row for the code.
std::optional<bool> ExamUnrestricted(const QString& dept, const QString& examCode);

// The special rate (RateF) of a department picker's exam, from the department's own catalogue; missing
// when the catalogue has no row or no special rate for the code.
pricing::Price SpecialRate(const QString& dept, const QString& examCode);

// The visit's magnetic resonance and mammography flags of tbPatient2 (NULL as 0); nothing without a row.
std::optional<bool> OkeyMRI(const QString& IdNum);
std::optional<bool> OkeyMammo(const QString& IdNum);

}  // namespace requests::data
