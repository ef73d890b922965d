#include "registration/data/RegistrationSave.h"

#include <QRegularExpression>
#include <algorithm>

#include "components/personfinder/PersonRecord.h"
#include "platform/db/Connection.h"
#include "registration/data/EditLoadData.h"
#include "registration/data/RegistrationSaveData.h"
#include "session/core/Errors.h"

namespace registration {

SaveStepError::SaveStepError(const QString& step, const QString& description)
    : std::runtime_error((step + QStringLiteral(": ") + description).toStdString()), step_(step), description_(description)
{
}

QString FormatHospitalNumber(const QString& number, const QString& picture)
{
    const QString digits = number.trimmed();
    if (picture.isEmpty() || digits.isEmpty() || std::any_of(digits.begin(), digits.end(), [](QChar c) { return !c.isDigit(); }))
        return number;
    QString shown;
    int next = int(digits.size()) - 1;
    for (int i = int(picture.size()) - 1; i >= 0; --i) {
        const QChar place = picture[i];
        if (place == u'0' || place == u'#') {
            if (next >= 0)
                shown.prepend(digits[next--]);
            else if (place == u'0')
                shown.prepend(u'0');
        } else {
            shown.prepend(place);
        }
    }
    // Digits the picture has no place for stand before it.
    return digits.left(next + 1) + shown;
}

namespace {

// Runs one step; a failure becomes the step's error.
template <class Body>
void Step(const QString& name, Body&& body)
{
    try {
        body();
    } catch (const SaveStepError&) {
        throw;
    } catch (const std::exception& error) {
        throw SaveStepError(name, modGlobals::ErrorDescription(error));
    }
}

template <class Fn, class... Args>
void Run(const Fn& fn, Args&&... args)
{
    if (fn)
        fn(std::forward<Args>(args)...);
}

template <class T>
std::optional<QVariant> Optional(const std::optional<T>& value)
{
    return value ? std::optional<QVariant>(QVariant::fromValue(*value)) : std::nullopt;
}

// The visit's single columns that the site's switches ask for: each value that is set goes to its column.
void WriteVisitColumns(db::Connection& conn, const QString& idNum,
                       const QList<QPair<QString, std::optional<QVariant>>>& columns)
{
    for (const auto& [column, value] : columns)
        if (value)
            data::SetOutPatientColumn(conn, idNum, column, *value);
}

QVariantList ERMasterValues(const RegistrationRecord& r)
{
    QVariantList values = {r.hospNum, r.idNum, r.erNum, r.registered, r.account, QStringLiteral("E"), r.opdType,
                           r.accountType};
    for (int i = 0; i < 5; ++i)
        values.append(r.services.value(i));
    values << r.bloodPressure << r.temperature << r.weight << r.chiefComplaint << r.howAdmitted << r.broughtBy
           << r.erClassificationCode << r.user;
    for (int i = 0; i < 5; ++i)
        values.append(r.doctors.value(i));
    for (int i = 0; i < 3; ++i)
        values.append(r.chiefIds.value(i));
    values << r.pulse << r.respiratory << r.admissionType << r.tesnova << r.houseCase << r.loaNum << r.height
           << r.referredBy;
    if (r.sepsisFlags) {
        values.append(QStringLiteral("NULL"));
        for (const QString& flag : *r.sepsisFlags)
            values.append(flag);
    }
    return values;
}

// The master file keys the person by the plain number, whatever picture the site shows it in.
QString StoredHospitalNumber(const RegistrationRecord& r)
{
    return r.hospNumFormat.isEmpty() ? r.hospNum : QString(r.hospNum).remove(QRegularExpression(QStringLiteral("\\D")));
}

// What another workstation did since this one loaded or searched the patient, checked where it cannot
// change any more before the commit.
void GuardAgainstOtherWorkstations(db::Connection& conn, const PersonFinder::PersonRecord& master, const RegistrationRecord& r)
{
    if (!r.idNum.trimmed().isEmpty()) {
        if (r.loaded)
            CheckEditStillHolds(conn, *r.loaded);
    } else if (!r.hospNum.trimmed().isEmpty())
        CheckNoOpenVisit(conn, StoredHospitalNumber(r));
    else
        CheckNoSamePerson(conn, master.LastName, master.FirstName, master.MiddleName, master.BirthDate);
}

void WriteAll(db::Connection& conn, PersonFinder::PersonRecord& master, RegistrationRecord& r, const WindowSteps& steps)
{
    if (!r.opdVisitToDischarge.isEmpty() && steps.autoDischarge) {
        // Closing the out-patient visit is a courtesy to the clinic: when it cannot be done the
        // registration goes on, and only this step's own work is undone.
        try {
            db::Transaction discharge(conn);
            steps.autoDischarge(r.opdVisitToDischarge);
            discharge.Commit();
        } catch (const std::exception&) {
        }
    }
    Step(QStringLiteral("Writing the patient's master record"), [&] {
        master.HospitalNumber = StoredHospitalNumber(r);
        // The person's own account is the number: drawn first, so that the person's row is written once.
        if (r.personalAccount) {
            master.DrawNumberIfNone();
            master.Account.AccountNumber = FormatHospitalNumber(master.HospitalNumber, r.hospNumFormat);
        }
        master.Update();
        r.hospNum = FormatHospitalNumber(master.HospitalNumber, r.hospNumFormat);
    });
    Step(QStringLiteral("Drawing the admission and ER numbers"), [&] {
        if (r.idNum.isEmpty())
            r.idNum = data::NewERAdmissionNumber(conn) + QStringLiteral("B");
        if (r.erNum.isEmpty())
            r.erNum = data::NewERNumber(conn);
    });
    Run(steps.numbersAssigned, r);
    Step(QStringLiteral("Recording the changed master data"), [&] { Run(steps.auditTrail); });
    // The log line's time is asked of the server only when there is a log to write it to.
    if (steps.log)
        Step(QStringLiteral("Writing the ER log file"), [&] {
            steps.log(QStringLiteral("\r\n\r\n%1\r\nHospital No: %2\r\nID No: %3\r\nER No: %4")
                          .arg(conn.ServerNow().toString(QStringLiteral("M/d/yyyy h:mm:ss AP")), r.hospNum, r.idNum, r.erNum));
        });
    Step(QStringLiteral("Writing the ER master record"), [&] {
        r.erClassificationCode = r.classification;
        if (r.classificationFromType) {
            if (const auto id = data::AdmissionTypeIdOf(conn, *r.classificationFromType))
                r.erClassificationCode = *id;
        }
        if (r.personalAccount)
            r.account = r.hospNum;
        if (master.Account.AccountNumber != r.account) {
            master.Account.AccountNumber = r.account;
            master.Update();
        }
        data::UpdateERMaster(conn, ERMasterValues(r));
        // The statement's values carry the patient's data: the log names the statement and the visit only.
        Run(steps.log, QStringLiteral("Qry: PATIENT_DATA..sp_ER_UpdateMaster ") + r.idNum);
    });
    if (!r.keepStoredOtherMasterInfo)
        Step(QStringLiteral("Writing the patient's other information"),
             [&] { data::UpdateOtherMasterInfo(conn, r.hospNum, r.otherMasterInfo); });
    if (r.informant) {
        Step(QStringLiteral("Writing the informant"), [&] {
            const Informant& i = *r.informant;
            data::InsertUpdateInformant(conn, r.idNum, i.name, i.address, i.relation, i.contact);
        });
    }
    Step(QStringLiteral("Writing the visit's approval number and vessel"), [&] {
        WriteVisitColumns(conn, r.idNum, {{QStringLiteral("HMOApprovalNum"), Optional(r.approvalNumber)},
                                          {QStringLiteral("VesID"), Optional(r.vesselCode)}});
    });
    if (r.saveAdditionalInformation)
        Step(QStringLiteral("Writing the additional information"), [&] { Run(steps.additionalInformation, r.hospNum, r.idNum); });
    Step(QStringLiteral("Writing the dependents"),
         [&] { r.dependentsStored = data::ReplaceDependents(conn, r.hospNum, r.dependents, r.keepStoredDependents); });
    Step(QStringLiteral("Writing the registration's extras"), [&] { Run(steps.extras); });
    Step(QStringLiteral("Writing the renal tag and the referral"), [&] {
        WriteVisitColumns(conn, r.idNum, {{QStringLiteral("isRenal"), Optional(r.renal)},
                                          {QStringLiteral("ReferredFromID"), Optional(r.referralHospital)}});
    });
    if (r.chargeERFee)
        Step(QStringLiteral("Posting the ER fee"), [&] { r.feeSlip = data::ChargeEmergencyRoomFee(conn, r.hospNum, r.idNum, r.user); });
    if (r.transferFromOPD)
        Step(QStringLiteral("Recording the transfer from the OPD"),
             [&] { data::SaveTransferFromOPD(conn, r.hospNum, *r.transferFromOPD, r.idNum); });
    if (!r.supervisor.trimmed().isEmpty())
        Step(QStringLiteral("Recording the supervisor's permission"),
             [&] { data::SaveSupervisorTransaction(conn, r.idNum, r.supervisor); });
}

}  // namespace

void WriteRegistration(db::Connection& conn, PersonFinder::PersonRecord& master, RegistrationRecord& record,
                       const WindowSteps& steps)
{
    const RegistrationRecord given = record;
    try {
        db::Transaction transaction(conn);
        // An edit's visit as it stands; a new visit has none yet.
        modGlobals::GuardVisit(conn, modGlobals::NotRevoked(record.idNum));
        GuardAgainstOtherWorkstations(conn, master, record);
        WriteAll(conn, master, record, steps);
        Step(QStringLiteral("Committing the registration"), [&] { transaction.Commit(); });
    } catch (const SaveStepError&) {
        record = given;
        throw;
    } catch (const Refused&) {
        record = given;
        throw;
    } catch (const modGlobals::VisitRefused& refused) {
        record = given;
        throw Refused(refused);
    } catch (const std::exception& error) {
        record = given;
        throw SaveStepError(QStringLiteral("Beginning the registration"), modGlobals::ErrorDescription(error));
    }
}

}  // namespace registration
