#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>
#include <stdexcept>

#include "registration/data/VisitGuards.h"

namespace db {
class Connection;
}
namespace PersonFinder {
class PersonRecord;
}

// The registration save's writes, apart from the window: what the clerk entered, turned into the values
// the statements take, and the one transaction that writes them all or none of them.
namespace registration {

struct Informant {
    QString name, address, relation, contact;
};

// One registration as the save writes it. The numbers are empty until assigned; the save fills them.
struct RegistrationRecord {
    QString hospNum;  // empty for a new person: the patient component gives one
    QString idNum;    // empty for a new visit: drawn, with "B" appended
    QString erNum;    // empty for a new visit: drawn
    QString hospNumFormat;  // a format picture the site shows hospital numbers in; empty for none
    QString account;        // txtAccount; the hospital number for a personal account
    bool personalAccount = true;

    // The ER master values, in the order of the visit statement.
    QDateTime registered;
    QString opdType;      // "O" old, "N" new patient
    QString accountType;  // "C" company, "P" personal
    QStringList services;  // five codes
    QString bloodPressure, temperature, weight, chiefComplaint, howAdmitted, broughtBy;
    QString classification;  // the ER classification letter of the option buttons
    // With the classification taken from the patient type: the type's name, looked up in the catalogue.
    std::optional<QString> classificationFromType;
    QString user;
    QStringList doctors;   // five codes
    QStringList chiefIds;  // three codes
    QString pulse, respiratory, admissionType;
    int tesnova = 0, houseCase = 0;
    QString loaNum, height, referredBy;
    std::optional<QStringList> sepsisFlags;  // six "0"/"1" with the sepsis screening on

    QVariantList otherMasterInfo;  // the 15 values after the hospital number
    bool keepStoredOtherMasterInfo = false;  // it could not be read: leave what is stored as it is
    std::optional<Informant> informant;
    std::optional<QString> approvalNumber;
    bool saveAdditionalInformation = false;
    bool keptAdditionalInformation = false;  // the panel would have been written, but was held back
    std::optional<QString> vesselCode;
    QList<QPair<QString, QDate>> dependents;
    // The stored list could not be read: leave it as it is, and add the dependents given beside it.
    bool keepStoredDependents = false;
    std::optional<int> renal;
    std::optional<QString> referralHospital;
    bool chargeERFee = false;
    std::optional<QString> transferFromOPD;  // the out-patient visit that sent the patient
    QString supervisor;                      // who allowed a blacklisted patient; empty when nobody
    QString opdVisitToDischarge;             // the open out-patient visit to close; empty when none
    // An edit: the stored rows as the window loaded them, compared with what is stored when it saves.
    std::optional<StoredVisit> loaded;

    QString erClassificationCode;  // worked out by the save
    QString feeSlip;               // the ER fee's charge slip, when one was posted
    int dependentsStored = 0;      // the dependents the save stored (not those it found stored already)
};

// The save's steps that belong to the window (its audit trail, its extras, its log file lines), run at
// their places inside the transaction. Any may be empty.
struct WindowSteps {
    std::function<void(const QString& opdIdNum)> autoDischarge;  // closes the patient's open out-patient visit
    std::function<void(const RegistrationRecord&)> numbersAssigned;  // the numbers are known: show them
    std::function<void()> auditTrail;
    std::function<void(const QString&)> log;
    std::function<void(const QString& hospNum, const QString& idNum)> additionalInformation;
    std::function<void()> extras;
};

// A step of the save that failed; the transaction has been rolled back.
class SaveStepError : public std::runtime_error {
public:
    SaveStepError(const QString& step, const QString& description);
    const QString& Step() const { return step_; }
    const QString& Description() const { return description_; }

private:
    QString step_;
    QString description_;
};

// A hospital number shown in a format picture ("00-00-00"): its digits fill the picture's 0 and #
// places from the right, a 0 place with nothing left shows 0, a # place nothing. A number with letters,
// or an empty picture, stays as it is.
QString FormatHospitalNumber(const QString& number, const QString& picture);

// Writes the registration in one transaction on the connection: the person's master record (through
// `master`, whose properties the caller has set), the numbers, the visit's rows, the extras, the
// dependents, the ER fee, the transfer and the supervisor's row. Any failure rolls every write back,
// counters included, and throws SaveStepError naming the step; the record's numbers are then as the
// caller gave them. Before writing, inside the same transaction, it refuses (Refused, nothing written)
// an edit of a visit that another workstation has changed or revoked since it was loaded, a new visit of a
// person who already has an open ER visit, and a new person whose names and birth date are on file already.
void WriteRegistration(db::Connection& conn, PersonFinder::PersonRecord& master, RegistrationRecord& record,
                       const WindowSteps& steps);

}  // namespace registration
