// The logbooks and lists: the ER logbook (one or two pages in the modal sheet window), the ER-OPD logbook,
// the procedure report, the doctors by status, the visits tagged for operation and the pending requests
// of every station or of this one.
#include "menu_reports/rows/ReportRows.h"

namespace menu_reports::rows {

QList<ReportCommand> LogbookListRows()
{
    const QList<Value> period = {v::DateFrom(), v::DateTo()};
    // The user's name closes the logbook as the one who printed it; the second page reads it again.
    const QList<Value> logbook = {v::DateFrom(), v::DateTo(), v::EmployeeName()};
    const Viewer logbookSheet{.title = "ER Admission LogBook", .medicationSheet = true};
    const QString logbookCaption = QStringLiteral("Enter Report Date for Admission LogBook");
    const QString pending = QStringLiteral("List_Of_All_PendingRequest_ByAll_Station.Rpt");
    return {
        // The two pages make one form: the second follows once the first page's window is closed.
        {.control = "mnuLogbook",
         .picker = {Picker::Report, logbookCaption},
         .report = {"DailyERLogbook.RPT", logbook, logbookSheet},
         .second = ReportOpening{"DailyERLogbook2.RPT", logbook, logbookSheet},
         .secondOnlyWhen = &session::clsParameters::ERLogbookTwoPages},
        // The title's stray parenthesis is what the users have always seen.
        PeriodRow("mnuEROPDLogbook", logbookCaption, "DailyOPDLogbook.RPT", period, "ER OPD LogBook)"),
        PeriodRow("mnuProcedure", "Enter Report Date for ER Procedure Report", "ER_Procedure_Report.rpt", period, "ER Procedure Report"),
        {.control = "mnuActiveDR", .report = {"ListDoctors.RPT", {v::Text("A")}, {"List of Active Doctors"}}},
        {.control = "mnuInactiveDR", .report = {"ListDoctors.RPT", {v::Text("I")}, {"List of Inactive Doctors"}}},
        // Titled as the discharge report, as it always has been.
        {.control = "mnuRepTagOR", .report = {"ERForOperation.RPT", {}, {"ER Discharge Report"}}},
        // One list for both: an empty station is every station.
        {.control = "mnuPendingAll", .report = {pending, {v::Text("")}, {"List of All Pending Requests By All Station"}}},
        {.control = "mnuPendingStation", .report = {pending, {v::StationCode()}, {"List of All Pending Requests By Station"}}},
    };
}

}  // namespace menu_reports::rows
