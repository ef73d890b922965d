#pragma once
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "session/shared/ProgramState.h"

// While it lives, the session connection fails the statements and procedure calls whose text names the
// fragment, and passes everything else, transactions included, to the hospital: a server that stops
// answering in the middle of a save, with the save's own transaction still to roll back.
class FaultAtStatement final : public db::Connection {
public:
    FaultAtStatement(db::Connection& hospital, QString fragment)
        : hospital_(hospital), fragment_(std::move(fragment)), previous_(session::App().session.connection)
    {
        session::App().session.connection = this;
    }
    ~FaultAtStatement() override { session::App().session.connection = previous_; }

    int Failures() const { return failures_; }

    db::Recordset Open(const QString& sql, const db::Params& params) override
    {
        FailOn(sql);
        return hospital_.Open(sql, params);
    }
    int Execute(const QString& sql, const db::Params& params) override
    {
        FailOn(sql);
        return hospital_.Execute(sql, params);
    }
    db::ProcResult Call(const QString& name, const db::Params& args, const QStringList& outputs) override
    {
        FailOn(name);
        return hospital_.Call(name, args, outputs);
    }
    QString CurrentDatabase() const override { return hospital_.CurrentDatabase(); }
    bool IsEmbedded() const override { return true; }
    QString Describe() const override { return QStringLiteral("a hospital failing on ") + fragment_; }

protected:
    bool ServerHoldsTransaction() override { return hospital_.TransactionLevel() > 0; }
    void BeginOutermost() override { hospital_.BeginTrans(); }
    void CommitOutermost() override { hospital_.CommitTrans(); }
    void RollbackOutermost() override { hospital_.RollbackTrans(); }
    void Savepoint(const QString&) override { hospital_.BeginTrans(); }
    void ReleaseSavepoint(const QString&) override { hospital_.CommitTrans(); }
    void RollbackToSavepoint(const QString&) override { hospital_.RollbackTrans(); }

private:
    void FailOn(const QString& text)
    {
        if (text.contains(fragment_, Qt::CaseInsensitive)) {
            ++failures_;
            throw db::DbError(QStringLiteral("The hospital server is not answering."), text);
        }
    }

    db::Connection& hospital_;
    QString fragment_;
    db::Connection* previous_;
    int failures_ = 0;
};
