#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

// The hemodialysis notification without its window: what must be entered before it is sent, and the
// 24 values it sends.
namespace requests {

struct HemoEntries {
    int transaction = -1;  // 0 cash, 1 charge, -1 none chosen
    int treatment = -1;    // 0 HD, 1 HDF, 2 SLED, 3 CRRT
    int priority = -1;     // 0 A, 1 B, 2 C
    QString duration;
    QString accessType;
    QString diagnosis;
    QString dialyzate;
    QString protamineSulfate;
    QString bfr;
    QString dfr;
    QString dialyzerName;
    QString dialyzerCode;
    QString heparin;
    QString others;
    QString consultantCode;
    QString residentCode;
};

// The one message that lists every missing entry, each on a line of its own; empty when all are there.
QString MissingHemoEntries(const HemoEntries& entries);

struct HemoNotification {
    QString hospNum;
    QString idNum;
    QDateTime sent;         // the server's time of the notification
    QString ward;
    QString room;
    QString classification;  // the caption: "P-ay Patient", "S-ervice Patient" or empty
    QDateTime dialysis;      // the date and time of the dialysis
    bool inPatient = false;
    QString validatedEmployee;
    HemoEntries entries;
};

// The values of HEMODIALYSIS..sp_Save_Hemodialysis_Request, in order.
QStringList HemoRequestValues(const HemoNotification& notification);

}  // namespace requests
