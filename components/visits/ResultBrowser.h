#pragma once
#include <QString>

#include "components/Component.h"

namespace db {
class Connection;
}

// The laboratory result viewer: one instance for the run of the program. A caller sets the members it
// needs and calls Show_Results, which shows the results of one request (or of the whole charge slip when
// RequestNum is empty) for the patient and visit given, in a viewer window of its own, or prints them at
// once when AutoPrint is set. Its report is its own template, LabResultViewer.rpt, beside the program.
namespace ResultBrowser {

class Labresultviewer : public components::Component {
public:
    static constexpr const char* ProgId = "ResultBrowser.Labresultviewer";
    Labresultviewer() : Component(QString::fromLatin1(ProgId)) {}

    QString CSNumber;
    QString RequestNum;
    bool AutoPrint = false;
    qint16 ViewMode = 0;  // kept for the callers that set it; the viewer shows or prints by AutoPrint alone
    db::Connection* SQLConnection = nullptr;
    // The patient's header values. They serve one call only: Show_Results empties them, so a caller that
    // sets none (the panic list, the verified results) gets the visit's own details from the database
    // instead of the last caller's patient.
    QString HospitalNumber;
    QString IdNumber;
    QString RoomNumber;
    QString PatientName;
    QString Age;
    QString Sex;
    QString Status;
    QString UserID;
    QString StationID;
    // Virtual so that a caller's test can stand a viewer without it, as an older viewer is.
    virtual void SetERPanicValuePrint(bool value) { erPanicValuePrint_ = value; }
    bool ERPanicValuePrint() const { return erPanicValuePrint_; }

    // Shows or prints the selected results; answers whether anything was shown or printed (false when the
    // slip or request has no result of the visit). Database and template errors reach the caller.
    virtual bool Show_Results();

    // The template's name in the program's Reports folder.
    static constexpr const char* TemplateName = "LabResultViewer.rpt";

private:
    bool erPanicValuePrint_ = false;
};

}  // namespace ResultBrowser
