#pragma once
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "session/core/ProgramState.h"

// While it lives, the session connection fails every statement and procedure call whose text names the
// given fragment, as a server that cannot answer would; everything else reaches the hospital as usual.
class FailingStatements final : public db::Connection {
public:
    FailingStatements(db::Connection& hospital, QString fragment)
        : hospital_(hospital), fragment_(std::move(fragment)), previous_(session::App().session.connection)
    {
        session::App().session.connection = this;
    }
    ~FailingStatements() override { session::App().session.connection = previous_; }

    static QString Text() { return QStringLiteral("The hospital server is not answering."); }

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
    // The statements this stands in for run outside any transaction.
    bool ServerHoldsTransaction() override { return false; }
    void BeginOutermost() override {}
    void CommitOutermost() override {}
    void RollbackOutermost() override {}
    void Savepoint(const QString&) override {}
    void ReleaseSavepoint(const QString&) override {}
    void RollbackToSavepoint(const QString&) override {}

private:
    void FailOn(const QString& text) const
    {
        if (text.contains(fragment_, Qt::CaseInsensitive))
            throw db::DbError(Text(), text);
    }

    db::Connection& hospital_;
    QString fragment_;
    db::Connection* previous_;
};
