#pragma once
#include <QDateTime>
#include <QString>

namespace db {

// The embedded server's clock, which GETDATE() answers. Tests fix it; the program leaves it running.
class ServerClock {
public:
    static QDateTime Now();
    static void Fix(const QDateTime& moment);
    static void Release();
};

// The workstation name the server sees (Host_Name()); tests may set their own.
QString WorkstationName();
void SetWorkstationName(const QString& name);

}  // namespace db
