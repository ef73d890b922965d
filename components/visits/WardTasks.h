#pragma once
#include <QDateTime>
#include <QString>

#include "components/Component.h"
#include "platform/db/Recordset.h"

// The ward-task lists: a visit's requests, results and vital signs, and a person's confinements, each
// answered as rows whose fields the calling windows read by name or by position. Each call is handed the
// session's connection string and works on the connection offered under it; a kind the list does not
// know answers no rows. Errors of the server reach the caller as DbError. Start-up creates the lists;
// shutdown calls Class_Terminate on each before releasing it.
namespace WardTasks {

class TaskList : public components::Component {
public:
    using Component::Component;

    virtual void Class_Terminate() {}
};

// The visit's requests to the departments (STATION..tbNurseCommunicationFile), revoked ones left out,
// in the order they were sent, and its vital signs (STATION..tbNurseVitalSigns).
// Kinds "1" processed requests, "2" pending requests (open, not yet taken by the department), "3" requests
// whose result is out. Their fields, in this order: "ITEM DESCRIPTION", "QTY", "DEPT", "Request Date/Time",
// "Code", "REQUESTED BY", "PROCESS DATE/TIME", "PROCESSED BY", "RESULT DATE/TIME", "RESULT BY", "Remarks"
// and, last, "RequestNum" (the people by name when they are users of the system, else by code).
// Kind "4" vital signs, oldest first: "Date / Time", "BLOOD PRESSURE", "Temperature", "RESPIRATORY RATE",
// "Pulse RATE", "Oxygen Saturation", "Encoder", "ItemID", "Protocol", "Remarks", "Remarks2",
// "ScheduleTime", "TransNum".
class clsRequest : public TaskList {
public:
    static constexpr const char* ProgId = "WardTasks.clsRequest";
    clsRequest() : TaskList(QString::fromLatin1(ProgId)) {}

    virtual db::Recordset GetRequests(const QString& connectionString, const QString& idNum, const QString& kind);
};

// The visit's results. Kinds "1" X-ray, "2" ultrasound, "3" CT (RADIOLOGY..tbXRResult, tbUlResult,
// tbCTResult): "TRANS. NO" (the request number), "EXAM. NAME", "TRANS. DATE", "RESULT DATE",
// "DR. LASTNAME", "DR. FIRSTNAME", "Dr. MiddleName" (ultrasound and CT only), "Interpretation".
// Kind "4" laboratory (LABORATORY..tbLabResult), by section: "RequestNum", "Resultdate", "LabExamID",
// "LabExam", "SectionName", "Reference" (the charge slip).
class clsResults : public TaskList {
public:
    static constexpr const char* ProgId = "WardTasks.clsResults";
    clsResults() : TaskList(QString::fromLatin1(ProgId)) {}

    virtual db::Recordset GetResults(const QString& connectionString, const QString& idNum, const QString& kind);
};

// What an admission or visit received, for the clinical summary. Kind "1" the medicines issued to it:
// "TransDate", "Drug Name", "Dosage", "Quantity". Kinds "2" X-ray, "3" ultrasound and "4" CT results:
// "Examination", "Exam. Date", "Interpretation".
class clsConfinementResults : public TaskList {
public:
    static constexpr const char* ProgId = "WardTasks.clsConfinementResults";
    clsConfinementResults() : TaskList(QString::fromLatin1(ProgId)) {}
    static constexpr const char* kCTExaminations = "4";

    virtual db::Recordset GetConfinementResults(const QString& connectionString, const QString& admissionNumber,
                                                const QString& kind);
};

// A person's confinements, newest first: the admissions and the ER or out-patient visits that are not
// revoked, up to the admission date given (all of them when it is invalid). Fields "Admision No.",
// "Admision Date/Time", "Discharged Date/Time", "Room" ("ER/OPD" for a visit).
class clsConfinement : public TaskList {
public:
    static constexpr const char* ProgId = "WardTasks.clsConfinement";
    clsConfinement() : TaskList(QString::fromLatin1(ProgId)) {}

    virtual db::Recordset GetConfinementPeriod(const QString& connectionString, const QString& hospNum,
                                               const QDateTime& admissionDate);
};

}  // namespace WardTasks
