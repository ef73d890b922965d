#include "bedside/doctors/DoctorsSave.h"

#include <QVariant>

#include "bedside/BedsideData.h"
#include "bedside/doctors/DoctorSlots.h"
#include "bedside/SaveRefused.h"
#include "platform/db/Connection.h"
#include "session/shared/database/LoadedRecord.h"
#include "session/shared/database/VisitGuard.h"

namespace bedside {

QStringList StoredDoctorCodes(db::Connection& conn, const QString& idNum, bool admission, bool fromDoctorList, bool has3rd4th)
{
    QStringList codes;
    for (int slot = 0; slot < kDoctorSlots; ++slot)
        codes << QString();
    if (!admission) {
        const QStringList visit = data::StoredVisitDoctors(conn, idNum);
        for (int i = 0; i < visit.size(); ++i)
            codes[i] = visit[i];
        return codes;
    }
    const QStringList own = data::StoredAdmissionDoctors(conn, idNum);
    const int ownSlots[] = {0, 1, 5, 6};
    for (int i = 0; i < 4; ++i)
        codes[ownSlots[i]] = own[i];
    const db::Recordset list = fromDoctorList ? data::LoadPxDoctors(conn, idNum) : data::InlineDoctorList(conn, idNum, has3rd4th);
    if (!list.Eof())
        for (const ListedDoctor& doctor : ReadDoctorList(list))
            codes[doctor.slot] = doctor.code.trimmed();
    return codes;
}

namespace {

// The slots the stay keeps in its own row, by their columns there: a visit's doctors 1 to 5, an admission's
// attending 1 and 2, admitting and referring doctors.
QList<std::pair<int, QString>> OwnSlots(bool admission)
{
    if (admission)
        return {{0, QStringLiteral("AttendingDr1")}, {1, QStringLiteral("AttendingDr2")}, {5, QStringLiteral("AdmittingDr")},
                {6, QStringLiteral("ReferringDr")}};
    QList<std::pair<int, QString>> slots;
    for (int slot = 0; slot < 5; ++slot)
        slots.append({slot, QStringLiteral("DoctorID%1").arg(slot + 1)});
    return slots;
}

// Whether every slot the window loaded holds the doctor it loaded: the stay's own columns read again under
// the row's lock, an admission's further doctors from its doctor list, read once that lock is held.
bool StillAsLoaded(db::Connection& conn, const DoctorsValues& v)
{
    QVariantMap own;
    for (const auto& [slot, column] : OwnSlots(v.admission))
        if (v.loaded.value(slot))
            own.insert(column, v.loadedCodes.value(slot));
    const QString stay = v.admission ? QStringLiteral("PATIENT_DATA..tbPatient") : QStringLiteral("PATIENT_DATA..tbOutPatient");
    if (!own.isEmpty() &&
        !modGlobals::StillAsLoaded(conn, {{modGlobals::LoadedRows::Shown(stay, QStringLiteral("IDNum = ?"), {v.idNum.trimmed()}, own)}}))
        return false;
    if (!v.admission)
        return true;
    const QStringList stored = StoredDoctorCodes(conn, v.idNum, true, v.fromDoctorList, v.has3rd4th);
    for (int slot = 0; slot < kDoctorSlots; ++slot)
        if (v.loaded.value(slot) && v.loadedCodes.value(slot).trimmed() != stored[slot])
            return false;
    return true;
}

}  // namespace

void SaveDoctors(db::Connection& conn, const DoctorsValues& v)
{
    db::Transaction transaction(conn);
    modGlobals::GuardVisit(conn, modGlobals::NotRevoked(v.idNum));
    if (!StillAsLoaded(conn, v))
        throw SaveRefused(ChangedElsewhere(QStringLiteral("doctors")));
    QVariantList sent;
    for (int slot = 0; slot < v.codesSent; ++slot) {
        const QString code = v.codes.value(slot).trimmed();
        const bool keepStored = !v.loaded.value(slot) && code.isEmpty();
        sent << (keepStored ? QVariant(QMetaType::fromType<QString>()) : QVariant(code));
    }
    data::UpdatePatientDoctors(conn, v.idNum, sent);
    data::SaveStationLog(conn, v.idNum, DoctorsLogRemarks(v.codes), v.user, v.station);
    transaction.Commit();
}

}  // namespace bedside
