#pragma once
#include <QStringList>

namespace db {
class Connection;
}

// The print buffers of the slips (PATIENT_DATA..tbERChargePrint, PATIENT_DATA..tbERAssessPrint) hold the
// lines of the slip a program is saving or reprinting, until its report reads them. The hospital's server
// keys them by the workstation's name; two programs on one host (a terminal server, two sign-ins of one
// machine) share that name, and each draw of a number empties the other's lines before its slip is
// printed. The embedded server gives every connection buffers of its own instead: tables of the same name
// and columns that only that connection sees, and that go with it. The program's statements keep their
// form (the workstation's rows of the buffer), and so do the reports that read them.
namespace server {

// The statements that give a connection its own buffers, made from the tables as the file declares them.
QStringList OwnPrintBufferStatements(db::Connection& conn);

// Runs them on the connection.
void GiveOwnPrintBuffers(db::Connection& conn);

}  // namespace server
