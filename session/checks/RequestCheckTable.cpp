// The request, exam and charge checks that ask the database, with what each asks, answers when nothing
// is found, and does on an error. The checks that only read the caller's grids are not listed.
#include "session/checks/CheckRules.h"
#include "session/checks/CheckValues.h"

namespace modGlobals::checks {

const QList<CheckDef>& RequestChecks()
{
    using enum Source;
    using enum OnError;
    static const QList<CheckDef> table = {
        // Repeat requests: (IdNum, code, department), each trimmed.
        {"WarnPendingExamRequest", Procedure, "STATION..Nurse_CheckExamStatus", "False", Caller},
        {"ConfirmExamPostedToday", Procedure, "STATION..Nurse_CheckExam_Posted", "False", Caller},
        {"ConfirmItemPostedToday", Procedure, "STATION..Nurse_CheckExam_Posted", "False", Caller},
        // Profiles, maximum quantities, specimens and the STAT preset of laboratory requests.
        {"GetExamProfileList", Procedure, "STATION..sp_Nurse_Get_ProfileList", "False", Caller},
        {"GetLabExamMaxQty", Statement,
         "SELECT CASE WHEN ISNULL(Isprocedure, 0) = 1 AND ISNULL(Openquantity, 0) = 1 THEN ISNULL(MaxQty, 1) ELSE 1 END "
         "AS MaxQty FROM BUILD_FILE..tbCoLabExam WHERE LabexamID = ?",
         "1", Caller},
        {"GetXrayExamMaxQty", Statement,
         "SELECT CASE WHEN ISNULL(Isprocedure, 0) = 1 AND ISNULL(Openquantity, 0) = 1 THEN ISNULL(MaxQty, 1) ELSE 1 END "
         "AS MaxQty FROM BUILD_FILE..tbCoXrayExam WHERE XrayexamID = ?",
         "1", Caller},
        {"GetUltraExamMaxQty", Statement,
         "SELECT CASE WHEN ISNULL(Isprocedure, 0) = 1 AND ISNULL(Openquantity, 0) = 1 THEN ISNULL(MaxQty, 1) ELSE 1 END "
         "AS MaxQty FROM BUILD_FILE..tbCoultraExam WHERE UltraexamID = ?",
         "1", Caller},
        {"GetLabExamSpecimen", Procedure, "STATION..sp_Nurse_GetLabExam_Specimen", "None", Caller},
        // The server's own clock decides the day and the hour.
        {"SetLabStatOption", Statement,
         "SELECT ISNULL(stat, '') AS Stat, GETDATE() AS ServerNow FROM BUILD_FILE..tbcoLabExam WHERE LabexamID = ?",
         "buttons unchanged", Caller},
        // Request status and clearance.
        {"ShowRequestStatusMessage", Procedure, "STATION..sp_Nurse_Check_Request", "False", Caller},
        {"IsDepartmentCleared", Procedure, "STATION..sp_Nurse_Check_ClearedDepartment", "False", Caller},
        // What is still open on the visit.
        {"HasOpenNurseRequest", Statement,
         "SELECT TOP 1 1 FROM STATION..TBNurseCommunicationFile WHERE IDNum = ? AND LTRIM(RTRIM(ISNULL(RecordStatus, ''))) = ''",
         "False", Caller},
        {"HasPendingDischargeNotice", Statement,
         "SELECT TOP 1 1 FROM STATION..tbNurseDischargeNotice WHERE IDNUM = ? AND (RECORDSTATUS = 'F' OR RECORDSTATUS = 'P')",
         "False", Caller},
        {"HasActiveCashAssessment", Statement,
         "SELECT TOP 1 1 FROM BILLING..tbCashAssessment WHERE idnum = ? AND ISNULL(RecordStatus, '') = ''", "False", Caller},
        // Guards of the discharge: when they cannot ask, they hold.
        {"HasUnpaidAssessments", Procedure, "STATION..Check_UnpaidAssessments", "False", BoxAndHold},
        {"HasPendingReturnRequests", Statement,
         "SELECT TOP 1 1 FROM INVENTORY..TBPHARMACOMMUNICATION WHERE IDNUM = ? AND ISNULL(RECORDSTATUS, '') = ''", "False",
         BoxAndHold},
        {"CommunicationToInclude", Statement,
         "SELECT 1 FROM station..tbNurseCommunicationFile WHERE requestnum = ? AND ISNULL(toinclude, 0) = 1", "False", Box},
        {"HasNotAdministeredMeds", Procedure, "STATION..Check_NotAdministeredMeds", "False", Box},
    };
    return table;
}

}  // namespace modGlobals::checks
