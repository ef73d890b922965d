#pragma once
#include <QList>
#include <QString>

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

}  // namespace requests::data
