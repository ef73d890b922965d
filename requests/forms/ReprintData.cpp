#include "requests/forms/ReprintData.h"

#include "components/personfinder/PersonFinder.h"
#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"
#include "session/lookups/OwnRecords.h"

namespace requests::data {

namespace {

// Listings take a mode: "0" everything, "1" only the key given.
QString Mode(const QString& key)
{
    return key.trimmed().isEmpty() ? QStringLiteral("0") : QStringLiteral("1");
}

}  // namespace

db::Recordset RequestTransactions(const QString& revenueId, const QString& idNum)
{
    return session::Db().Call(QStringLiteral("STATION..GetRequestByRevenueID"), {revenueId, idNum, 1}).rows;
}

db::Recordset RequestTransactionItems(const QString& revenueId, const QString& idNum, const QString& transactionKey)
{
    return session::Db().Call(QStringLiteral("STATION..GetRequestByRevenueID"), {revenueId, idNum, 0, transactionKey}).rows;
}

db::Recordset LaboratoryRequests(const QString& idNum, const QString& station, const QString& printGroup)
{
    return session::Db()
        .Call(QStringLiteral("STATION..Get_LaboratoryRequests"), {idNum, station, printGroup, Mode(printGroup)})
        .rows;
}

db::Recordset LaboratoryExamPosted(const QString& idNum, const QString& station, const QString& chargeSlip)
{
    return session::Db()
        .Call(QStringLiteral("STATION..sp_Nurse_Get_LaboratoryExamPosted"), {idNum, station, chargeSlip, Mode(chargeSlip)})
        .rows;
}

QString StayAccommodation(const QString& idNum)
{
    if (idNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive))
        return QStringLiteral("OPD/HEMODIALYSIS");
    // Read into a record of its own: the admission another window loaded stays as that window left it.
    const std::shared_ptr<PersonFinder::clsPatientSearch> search = session::NewPatientSearch();
    if (!search->ValidateAdmission(idNum.trimmed()))
        return QString();
    return search->Admission.Room.Accomodation.Description;
}

QString StayAttendingDoctor(const QString& idNum, const QString& hospNum)
{
    const std::shared_ptr<PersonFinder::clsPatientSearch> search = session::NewPatientSearch();
    if (!idNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive))
        return search->ValidateAdmission(idNum.trimmed()) ? search->Admission.AttendingDoctor1.Code : QString();
    PersonFinder::OutPatientVisit& visit = search->PatientClass.clsOutPatient;
    return visit.OpenOutPatient(idNum.trimmed(), hospNum.trimmed()) ? visit.Doctor1.Code : QString();
}

void CleanUpRequestForm(const QString& owner)
{
    session::Db().Call(QStringLiteral("LABORATORY..Lab_CleanUp_tbLabRequestForm"), {owner});
}

void SaveRequestFormLine(const RequestFormLine& line)
{
    session::Db().Call(QStringLiteral("LABORATORY..Lab_SaveRequestForm"),
                       {QStringLiteral("NS"), line.examId, line.specimenId, line.owner, line.sectionId, line.nurse,
                        line.priority, line.accountNumber, line.requestNum, line.doctorCode,
                        line.requestDate.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")), line.owner});
}

}  // namespace requests::data
