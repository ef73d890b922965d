#include "platform/server/SavepointReasons.h"

namespace server {

const QHash<QString, QString>& SavepointReasons()
{
    static const QHash<QString, QString> reasons = {
        // Several writes, each of which may fail after the one before it has been written.
        {QStringLiteral("STATION..NURSE_UPDATEPATIENTHISTORY"),
         QStringLiteral("writes the diet, then the stay's diagnosis and complaints: a failure at the second must not leave the first")},
        {QStringLiteral("STATION..SP_NURSE_UPDATE_PATIENT_DOCTORS"),
         QStringLiteral("writes each changed doctor's slot and its log line: a failure part-way must not leave some slots changed")},
        {QStringLiteral("STATION..NURSE_APPENDDIET"),
         QStringLiteral("writes the diet and its history line: a failure at the history must not leave the diet changed")},
        {QStringLiteral("PATIENT_DATA..SP_ER_REPRINTCHARGESLIP"),
         QStringLiteral("empties the print buffer and refills it line by line: a failure part-way must not leave half a slip to print")},
        {QStringLiteral("PATIENT_DATA..SP_ADM_CENSUSBYSTATION"),
         QStringLiteral("replaces the day's census by a delete and two inserts: a failure part-way must not leave half a census")},
        {QStringLiteral("STATION..NURSE_DISCHARGELIST"),
         QStringLiteral("replaces the day's list by a delete and an insert: a failure at the insert must not leave the list empty")},
        {QStringLiteral("STATION..SAVE_NURSE_HOMECAREPLAN"),
         QStringLiteral("replaces the plan by a delete and an insert: a failure at the insert must not leave the plan deleted")},
        {QStringLiteral("BILLING..SP_BILLING_REVOKEHBPS"),
         QStringLiteral("takes the final order back and records why: a failure at the record must not leave it taken back unrecorded")},
        {QStringLiteral("PATIENT_DATA..SP_ER_REVOKEDISCHARGE"),
         QStringLiteral("clears the discharge of the visit and of its ER record and revokes the admitting communication: a failure "
                        "part-way must not leave them disagreeing")},
        {QStringLiteral("PATIENT_DATA..SP_ER_UPDATEOPDHISTORY"),
         QStringLiteral("updates the visit, its history and its ER record: a failure part-way must not leave them disagreeing")},
        {QStringLiteral("STATION..NURSE_SAVE_PROFILE"),
         QStringLiteral("deletes the visit's extra profile rows, then updates the first: a failure at the update must not leave "
                        "the rows deleted")},
        {QStringLiteral("STATION..SP_NURSE_SAVETO_TBTRANSFERFROMOPDTOER"),
         QStringLiteral("updates the referral and records the transfer: a failure at the record must not leave the referral changed")},
        {QStringLiteral("PATIENT_DATA..SAVEADDITIONALINFORMATION"),
         QStringLiteral("updates four tables of the person and the visit: a failure part-way must not leave them half updated")},
        {QStringLiteral("STATION..SP_NURSE_REVOKE_REQUEST"),
         QStringLiteral("revokes the request, then reverses its charge: a failure at the reversal must not leave the request "
                        "revoked and still charged")},
        {QStringLiteral("RADIOLOGY..SPRADIO_RESULTPRINT"),
         QStringLiteral("replaces the user's result-print rows by a delete and an insert: a failure at the insert must not leave "
                        "them emptied")},
        {QStringLiteral("PATIENT_DATA..SP_ER_PRINTASSESSMENT"),
         QStringLiteral("replaces the workstation's print rows by a delete and an insert: a failure at the insert must not leave "
                        "them emptied")},
        {QStringLiteral("LABORATORY..LAB_REQUESTFORM_GENERATECONTROLNUMBER"),
         QStringLiteral("moves the form's counter, then reads the number back: a failure at the read must not leave a number "
                        "drawn and never given")},

        // One write only, after a read; the server counts every statement, so it is not one statement.
        {QStringLiteral("STATION..SP_NURSE_UPDATE_DISCHARGEINSTRUCTIONS_MEDICATIONSSHEET"),
         QStringLiteral("a new sheet reads the next number before its one insert")},
        {QStringLiteral("STATION..BUILDHCP"), QStringLiteral("a new interpretation reads the codes in use before its one insert")},
        {QStringLiteral("STATION..NURSE_SENDDCRNOTICE"),
         QStringLiteral("updates the notice or, when there is none, reads the visit's hospital number and inserts one")},
        {QStringLiteral("STATION..SP_NURSE_SAVE_CREDITMEMO_COMMUNICATIONFILE"),
         QStringLiteral("reads whether the return is on the stock card before its one insert")},
        {QStringLiteral("STATION..SP_UPDATE_MARKERFORMONITOR"),
         QStringLiteral("updates the marker or, when there is none, inserts it")},
        {QStringLiteral("STATION..SAVELABRESULTACKNOWLEDGEMENT"),
         QStringLiteral("marks the result received or, when someone received it before, reads who holds it")},
        {QStringLiteral("STATION..SP_NURSE_UPDATE_OTHERINFO"),
         QStringLiteral("updates the visit's other information or, when it has none, reads the visit and inserts it")},

        // A transaction of its own, which inside a caller's is a savepoint all the same.
        {QStringLiteral("PATIENT_DATA..ER_SUMMARYSERVICE"),
         QStringLiteral("replaces the workstation's report rows in a transaction of its own")},
        {QStringLiteral("PATIENT_DATA..SP_ADM_PATIENTDATA"),
         QStringLiteral("replaces the workstation's data-sheet row in a transaction of its own")},
        {QStringLiteral("STATION..SPNURSE_SAVEUSERRIGHTS"), QStringLiteral("updates or inserts the rights in a transaction of its own")},
        {QStringLiteral("STATION..SPERSAVE"),
         QStringLiteral("replaces the resident's doctor by a delete and an insert in a transaction of its own")},
    };
    return reasons;
}

}  // namespace server
