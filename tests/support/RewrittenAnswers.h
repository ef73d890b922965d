#pragma once
#include <QString>
#include <functional>

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

// While it lives, the session connection hands the answer of one procedure (named by a fragment of its
// name, any letter case) to a rewrite before the caller sees it, as a hospital server whose procedure
// answers otherwise than the embedded one would; every other query, call and statement, transactions too,
// reaches the hospital unchanged.
class RewrittenAnswers : public db::Connection {
public:
    using Rewrite = std::function<void(db::ProcResult&)>;

    RewrittenAnswers(db::Connection& hospital, QString procedure, Rewrite rewrite)
        : hospital_(hospital), procedure_(std::move(procedure)), rewrite_(std::move(rewrite)), previous_(session::App().session.connection)
    {
        session::App().session.connection = this;
    }
    ~RewrittenAnswers() override { session::App().session.connection = previous_; }

    // How many answers it has rewritten.
    int Rewritten() const { return rewritten_; }

    db::Recordset Open(const QString& sql, const db::Params& params) override { return hospital_.Open(sql, params); }
    int Execute(const QString& sql, const db::Params& params) override { return hospital_.Execute(sql, params); }
    db::ProcResult Call(const QString& name, const db::Params& args, const QStringList& outputs) override
    {
        db::ProcResult result = hospital_.Call(name, args, outputs);
        if (name.contains(procedure_, Qt::CaseInsensitive)) {
            rewrite_(result);
            ++rewritten_;
        }
        return result;
    }
    QString CurrentDatabase() const override { return hospital_.CurrentDatabase(); }
    bool IsEmbedded() const override { return true; }
    QString Describe() const override { return QStringLiteral("a hospital answering otherwise to ") + procedure_; }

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
    QString procedure_;
    Rewrite rewrite_;
    db::Connection* previous_;
    int rewritten_ = 0;
};
