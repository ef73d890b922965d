#pragma once
#include <QString>

namespace itemgrid {
class ItemGridModel;
}

// The checks the windows run before they put an exam or item on an order, post a charge, revoke a request
// or move the visit on. Each asks the database afresh on the session connection with its values bound;
// how each fails and what it answers when nothing is found is its row in RequestCheckTable.cpp.
namespace modGlobals {

// Repeat requests, for the visit, the exam or item code and the department ("LB", "XR", ...).
// When the same exam is still pending: tells the user so and answers True (the caller drops the exam).
bool WarnPendingExamRequest(const QString& IdNum, const QString& code, const QString& revenueId);
// When the exam was processed today: asks whether to repeat it; True when the user answers No.
bool ConfirmExamPostedToday(const QString& IdNum, const QString& code, const QString& revenueId);
// The same for an item posted today.
bool ConfirmItemPostedToday(const QString& IdNum, const QString& code, const QString& revenueId);

// Request status: True, after telling the user why, when the request may not be revoked (another
// station's, already revoked or processed). An empty itemText becomes "Item(s)/exam(s) requested" once
// the request is found.
bool ShowRequestStatusMessage(const QString& requestNum, QString& itemText);
// Whether the department has cleared the visit, so that it takes no more requests or charges.
bool IsDepartmentCleared(const QString& IdNum, const QString& revenueId);
// Whether a line of an item entry grid (column 1, the department) is the ER's or the department that
// switch RevenueForRequestingDoctor names, so that the save asks for the requesting doctor. A blank
// department never counts.
bool GridHasRequestingDoctorRevenue(const itemgrid::ItemGridModel& grid);

// What is still open on a visit.
bool HasOpenNurseRequest(const QString& IdNum);        // a request neither processed nor revoked
bool HasPendingDischargeNotice(const QString& IdNum);  // a discharge order sent, pending or final
bool HasActiveCashAssessment(const QString& IdNum);    // a cash assessment not revoked
// Assessments of the visit made at the station and not paid. When the server cannot be asked, the error
// box shows and the answer is True, so the discharge waits.
bool HasUnpaidAssessments(const QString& IdNum, const QString& stationCode);
// Returns of the chart visit still pending; tells the user that the discharge order cannot be sent yet.
// When the server cannot be asked, the error box shows and the answer is True.
bool HasPendingReturnRequests();
// The same check of the visit given: a window checks its own visit, not the last chart opened.
bool HasPendingReturnRequests(const QString& IdNum);
// Whether the request is to be done on a sample sent before.
bool CommunicationToInclude(const QString& requestNum);
// Whether a medicine the pharmacy issued to the visit in the last days has not been charted as given.
bool HasNotAdministeredMeds(const QString& IdNum, const QString& itemCode, int days);

}  // namespace modGlobals
