#pragma once
#include <QDateTime>
#include <QString>
#include <memory>

// The program-wide values, named as the system names them, kept in one place so that each test can
// start from a fresh copy (ResetProgramState). Each concern keeps its values in its own section.
namespace db {
class Connection;
}

namespace session {

// Values the system holds for the whole session.
struct SessionValues {
    // The session's one connection (CurrentUser.SQLConnection), set by the log-in or by the test fixture.
    db::Connection* connection = nullptr;
    QString StationCode = QStringLiteral("ER");
    QString StationName = QStringLiteral("Emergency Room");
    // The server's clock as last read; the zero date until the first refresh.
    QDateTime ServerNow = QDateTime(QDate(1899, 12, 30), QTime(0, 0));
};

// Answers of the dialogs that other windows read after the dialog closes.
struct DialogResults {
    QString ValidatedEmployeeCode;
    QString ValidatedEmployeeName;
    QString SupervisorEmployeeCode;
    QString ValidationRemarks;  // shared by the validation and the supervisor window
    QString SelectedRemarks;
};

// The site: the hospital settings row's names and the site code that menus, forms and rules branch on.
struct SiteValues {
    QString HospitalName;
    QString HospitalAddress;
    QString HospitalPhone;
    QString SiteCode;
};

struct ProgramState {
    SessionValues session;
    SiteValues site;
    DialogResults dialogs;
};

// The program-wide values.
ProgramState& App();
// Starts every program-wide value afresh (start-up and each test).
void ResetProgramState();

// The session connection; throws DbError when nobody has signed in.
db::Connection& Db();

}  // namespace session
