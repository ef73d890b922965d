#pragma once
#include <QString>

#include "session/shared/database/SavedBoxes.h"

namespace db {
class Connection;
}

// The medical certificate's save: the visit's findings, medications and remarks written back with the
// station-log row of the printing, in one transaction on the connection it is given. The texts the window
// loaded are compared with what is stored now, so an ER record saved at another workstation meanwhile is
// not overwritten unseen.
namespace er_record {

struct CertificateTexts {
    QString findings;
    QString medications;
    QString remarks;

    bool operator==(const CertificateTexts&) const = default;
};

struct MedicalCertificateValues {
    QString idNum;
    QString user;  // the validated user
    CertificateTexts loaded;
    CertificateTexts typed;
};

enum class CertificateOutcome { Saved, NoRecord, ChangedElsewhere };

// "No records found." and the refusal of a record changed at another workstation.
extern const QString kNoCertificateRecord;
extern const QString kCertificateChangedElsewhere;

// A failure of the server rolls the transaction back and reaches the caller as DbError.
CertificateOutcome SaveMedicalCertificate(db::Connection& conn, const MedicalCertificateValues& values);

// The certificate's three boxes with the columns of the visit's record they are saved in.
QList<modGlobals::SavedBox> CertificateBoxes(const CertificateTexts& typed);

}  // namespace er_record
