#pragma once
#include "components/personfinder/PersonFinder.h"
#include "platform/db/DbError.h"
#include "session/core/ProgramState.h"
#include "tests/support/ErTest.h"
#include "tests/support/PickKeyForTests.h"

// A hospital server that is down: every statement and call fails with the server's text.
class FailingConnection final : public db::Connection {
public:
    static QString Text() { return QStringLiteral("The hospital server is not answering."); }

    db::Recordset OpenStatement(const QString& sql, const db::Params&) override { throw db::DbError(Text(), sql); }
    int ExecuteStatement(const QString& sql, const db::Params&) override { throw db::DbError(Text(), sql); }
    db::ProcResult Call(const QString& name, const db::Params&, const QStringList&) override { throw db::DbError(Text(), name); }
    QString CurrentDatabase() const override { return {}; }
    bool IsEmbedded() const override { return true; }
    QString Describe() const override { return QStringLiteral("a failing server"); }

protected:
    bool ServerHoldsTransaction() override { return true; }
    void BeginOutermost() override {}
    void CommitOutermost() override {}
    void RollbackOutermost() override {}
    void Savepoint(const QString&) override {}
    void ReleaseSavepoint(const QString&) override {}
    void RollbackToSavepoint(const QString&) override {}
};

// The session connection swapped for another while it lives.
class SessionConnectionSwap {
public:
    explicit SessionConnectionSwap(db::Connection& other) : previous_(session::App().session.connection)
    {
        session::App().session.connection = &other;
    }
    ~SessionConnectionSwap() { session::App().session.connection = previous_; }

private:
    db::Connection* previous_;
};

// The patient component as start-up makes and connects it, over the session's connection as it is now.
inline PersonFinder::clsPatientSearch& ConnectPatientComponent()
{
    auto& search = session::App().components.PatientSearch(PickKeyForTests());
    search = std::make_shared<PersonFinder::clsPatientSearch>();
    QString mtsServerName;
    search->InitConnection(session::App().session.connection, mtsServerName);
    return *search;
}

inline QString Text(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
