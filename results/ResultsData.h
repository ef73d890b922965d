#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/Recordset.h"

namespace db {
class Connection;
}

// Every statement of the result tab and the result prints. Values are bound; the procedures are called by
// name with their arguments in order.
namespace results::data {

// The visit's radiology results of one kind ("1" x-ray, "2" ultrasound, "3" CT) through the ward-task
// results component, on the session's connection string.
db::Recordset RadiologyList(const QString& idNum, const QString& kind);

enum class RadiologyDepartment { Xray, Ultrasound, CT };

// The radiologist's interpretation of a request; nullopt when the query finds no row (the ultrasound
// query finds one only when the exam is in the ultrasound catalogue). A Null interpretation is empty text.
std::optional<QString> Interpretation(RadiologyDepartment department, const QString& requestNum);

// A department's results of the visit (STATION..Nurse_GetPT, ...), the number passed as it is.
db::Recordset DepartmentResults(const QString& procedure, const QString& idNum);

// The result record of the standard print (kind 1 x-ray, 2 CT, 3 ultrasound) and of the other form
// (kind "2" x-ray, "3" ultrasound, "1" CT).
db::Recordset StandardPrintRecord(const QString& requestNum, int kind);
db::Recordset OtherFormPrintRecord(const QString& kind, const QString& requestNum);

// The standard print's scratch rows: this user's rows of the admission at this workstation are replaced
// by what the print procedure stores from the 24 arguments, in one transaction, so a failure keeps the
// earlier rows.
void StoreStandardPrint(db::Connection& conn, const QString& userId, const QString& admission, const QStringList& arguments);
// The other form's print procedure with its 20 arguments.
void StoreOtherFormPrint(db::Connection& conn, const QStringList& arguments);

// The visit's laboratory results (the results component's kind "4"), the id number passed as it is.
db::Recordset LabResultList(const QString& idNum);
// The tabular view's day span (maxcol, StartDate) and its records, for the trimmed admission number.
db::Recordset LabTabularMaxCol(const QString& admissionNumber);
db::Recordset LabTabularNormalValues(const QString& admissionNumber);

// The visit's heart-station results, the number passed as it is.
db::Recordset HeartResults(const QString& idNum);
// The examinations of a package request (FormType, RequestNum); both values trimmed.
db::Recordset HeartPackageExams(const QString& idNum, const QString& requestNum);
// The log book's form type and treadmill protocol of a request.
db::Recordset HeartLogBook(const QString& requestNum);

}  // namespace results::data
