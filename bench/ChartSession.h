#pragma once
#include <QString>
#include <memory>

#include "components/login/CurrentUser.h"
#include "components/personfinder/PersonFinder.h"
#include "components/visits/WardTasks.h"
#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"
#include "session/settings/HospitalSettings.h"
#include "bench/BenchPickKey.h"

namespace bench {

// What the chart reads of the session, made over the connection as start-up makes it: the hospital's
// settings, a signed-in user, the request list component (the opening loads the stay's request lists) and
// the patient search.
inline void SignInForChart(db::Connection& conn)
{
    session::App().session.connection = &conn;
    LoadHospitalSettings();
    auto user = std::make_shared<Quorix_User::clsCurrentuser>(Quorix_User::LoginSettings{});
    user->UseConnection(conn);
    session::App().session.CurrentUser = user;
    session::App().components.NurseRequestList = std::make_shared<WardTasks::clsRequest>();
    auto search = std::make_shared<PersonFinder::clsPatientSearch>();
    QString mtsServer;
    search->InitConnection(&conn, mtsServer);
    session::App().components.PatientSearch(PickKeyForBench()) = search;
}

}  // namespace bench
