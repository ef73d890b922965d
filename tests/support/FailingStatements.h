#pragma once
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "session/core/ProgramState.h"

// While it lives, the session connection fails every statement and procedure call whose text names the
// given fragment, as a server that cannot answer would; everything else reaches the hospital as usual.
// With Transactions::Pass the transactions begun on it are the hospital's too, so a save that fails
// half-way has its own work to roll back there.
class FailingStatements : public db::Connection {
public:
    enum class Transactions { Ignore, Pass };

    FailingStatements(db::Connection& hospital, QString fragment, Transactions transactions = Transactions::Ignore)
        : hospital_(hospital),
          fragment_(std::move(fragment)),
          pass_(transactions == Transactions::Pass),
          previous_(session::App().session.connection)
    {
        session::App().session.connection = this;
    }
    ~FailingStatements() override { session::App().session.connection = previous_; }

    static QString Text() { return QStringLiteral("The hospital server is not answering."); }
    // How many statements it has failed.
    int Failures() const { return failures_; }
    // The first `count` statements naming the fragment still reach the hospital: a failure half-way.
    void PassFirst(int count) { passFirst_ = count; }
    // Only the first `count` statements naming the fragment fail; the later ones reach the hospital: a
    // server that answers again, for the windows that keep the connection they loaded with.
    void FailOnlyFirst(int count) { failOnly_ = count; }

    db::Recordset OpenStatement(const QString& sql, const db::Params& params) override
    {
        FailOn(sql);
        return hospital_.Open(sql, params);
    }
    int ExecuteStatement(const QString& sql, const db::Params& params) override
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
    // Unless passed on, the statements this stands in for run outside any transaction.
    bool ServerHoldsTransaction() override { return pass_ && hospital_.TransactionLevel() > 0; }
    void BeginOutermost() override { Pass(&db::Connection::BeginTrans); }
    void CommitOutermost() override { Pass(&db::Connection::CommitTrans); }
    void RollbackOutermost() override { Pass(&db::Connection::RollbackTrans); }
    void Savepoint(const QString&) override { Pass(&db::Connection::BeginTrans); }
    void ReleaseSavepoint(const QString&) override { Pass(&db::Connection::CommitTrans); }
    void RollbackToSavepoint(const QString&) override { Pass(&db::Connection::RollbackTrans); }

private:
    void Pass(void (db::Connection::*step)())
    {
        if (pass_)
            (hospital_.*step)();
    }
    void FailOn(const QString& text)
    {
        if (text.contains(fragment_, Qt::CaseInsensitive)) {
            if (passFirst_ > 0) {
                --passFirst_;
                return;
            }
            if (failOnly_ == 0)
                return;
            if (failOnly_ > 0)
                --failOnly_;
            ++failures_;
            throw db::DbError(Text(), text);
        }
    }

    db::Connection& hospital_;
    QString fragment_;
    bool pass_;
    db::Connection* previous_;
    int failures_ = 0;
    int passFirst_ = 0;
    int failOnly_ = -1;  // every one while negative
};
