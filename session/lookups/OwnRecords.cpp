#include "session/lookups/OwnRecords.h"

#include "components/ComponentFactory.h"
#include "components/login/CurrentUser.h"
#include "components/personfinder/PersonFinder.h"
#include "components/personfinder/PersonRecords.h"
#include "platform/db/DbError.h"
#include "session/core/ProgramState.h"
#include "session/settings/HospitalSettings.h"

namespace session {

namespace {

template <class T>
std::shared_ptr<T> Made()
{
    std::shared_ptr<T> made = components::CreateObjectAs<T>(QString::fromLatin1(T::ProgId));
    if (!made)
        throw db::DbError(QStringLiteral("Cannot create object ") + QString::fromLatin1(T::ProgId) + QStringLiteral("."));
    return made;
}

}  // namespace

std::shared_ptr<PersonFinder::clsPatientSearch> NewPatientSearch()
{
    std::shared_ptr<PersonFinder::clsPatientSearch> search = Made<PersonFinder::clsPatientSearch>();
    // The hospital's MTS setting is read by the component and left as it is: a copy keeps the site's own.
    QString mtsServer = SiteSettings().MTSServerName;
    if (!search->InitConnection(App().session.connection, mtsServer))
        throw db::DbError(QStringLiteral("The patient component could not be connected."));
    return search;
}

std::shared_ptr<PersonRecords::Patient> NewPatientRecord()
{
    std::shared_ptr<PersonRecords::Patient> record = Made<PersonRecords::Patient>();
    const auto& user = App().session.CurrentUser;
    if (!user || !record->InitConnect(user->ConnectionString()))
        throw db::DbError(QStringLiteral("The patient record component could not be connected."));
    return record;
}

}  // namespace session
