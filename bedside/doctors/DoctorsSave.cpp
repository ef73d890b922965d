#include "bedside/doctors/DoctorsSave.h"

#include <QVariant>

#include "bedside/BedsideData.h"
#include "bedside/doctors/DoctorSlots.h"
#include "bedside/SaveRefused.h"
#include "platform/db/Connection.h"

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

void SaveDoctors(db::Connection& conn, const DoctorsValues& v)
{
    db::Transaction transaction(conn);
    // A visit row that keeps no doctor codes of its own gives nothing to compare: the save goes on.
    if (v.admission || data::VisitKeepsDoctorCodes(conn)) {
        const QStringList stored = StoredDoctorCodes(conn, v.idNum, v.admission, v.fromDoctorList, v.has3rd4th);
        for (int slot = 0; slot < kDoctorSlots; ++slot)
            if (v.loaded.value(slot) && v.loadedCodes.value(slot).trimmed() != stored[slot])
                throw SaveRefused(ChangedElsewhere(QStringLiteral("doctors")));
    }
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
