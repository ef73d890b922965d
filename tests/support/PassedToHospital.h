#pragma once
#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

// While it lives, the session connection is this one, which hands every query, procedure call and statement
// to the hospital unchanged, transactions too. The test connections that note or rewrite what passes derive
// from it and override what they change.
class PassedToHospital : public db::Connection {
public:
    explicit PassedToHospital(db::Connection& hospital) : hospital_(hospital), previous_(session::App().session.connection)
    {
        session::App().session.connection = this;
    }
    ~PassedToHospital() override { session::App().session.connection = previous_; }

    db::Recordset OpenStatement(const QString& sql, const db::Params& params) override { return hospital_.Open(sql, params); }
    int ExecuteStatement(const QString& sql, const db::Params& params) override { return hospital_.Execute(sql, params); }
    db::ProcResult Call(const QString& name, const db::Params& args, const QStringList& outputs) override
    {
        return hospital_.Call(name, args, outputs);
    }
    QString CurrentDatabase() const override { return hospital_.CurrentDatabase(); }
    bool IsEmbedded() const override { return true; }

protected:
    bool ServerHoldsTransaction() override { return hospital_.TransactionLevel() > 0; }
    void BeginOutermost() override { hospital_.BeginTrans(); }
    void CommitOutermost() override { hospital_.CommitTrans(); }
    void RollbackOutermost() override { hospital_.RollbackTrans(); }
    void Savepoint(const QString&) override { hospital_.BeginTrans(); }
    void ReleaseSavepoint(const QString&) override { hospital_.CommitTrans(); }
    void RollbackToSavepoint(const QString&) override { hospital_.RollbackTrans(); }

private:
    db::Connection& hospital_;
    db::Connection* previous_;
};
