#pragma once
#include <QList>
#include <QString>
#include <QVariantList>

#include "platform/db/Connection.h"
#include "session/core/ProgramState.h"

// While it lives, the session connection notes every query, procedure call and statement on their way to
// the hospital, which receives them unchanged (transactions too): what the server is asked by an action,
// counted rather than timed.
class CapturedStatements : public db::Connection {
public:
    explicit CapturedStatements(db::Connection& hospital) : hospital_(hospital), previous_(session::App().session.connection)
    {
        session::App().session.connection = this;
    }
    ~CapturedStatements() override { session::App().session.connection = previous_; }

    struct Statement {
        QString text;
        QVariantList values;
    };
    QList<Statement> opened;
    QList<Statement> calls;
    QList<Statement> executed;

    void Clear()
    {
        opened.clear();
        calls.clear();
        executed.clear();
    }
    // How many of the queries, calls and statements noted so far name the fragment (any letter case).
    int Naming(const QString& fragment) const
    {
        int count = 0;
        for (const QList<Statement>* list : {&opened, &calls, &executed})
            for (const Statement& statement : *list)
                count += statement.text.contains(fragment, Qt::CaseInsensitive) ? 1 : 0;
        return count;
    }

    db::Recordset Open(const QString& sql, const db::Params& params) override
    {
        opened.append({sql, params});
        return hospital_.Open(sql, params);
    }
    int Execute(const QString& sql, const db::Params& params) override
    {
        executed.append({sql, params});
        return hospital_.Execute(sql, params);
    }
    db::ProcResult Call(const QString& name, const db::Params& args, const QStringList& outputs) override
    {
        calls.append({name, args});
        return hospital_.Call(name, args, outputs);
    }
    QString CurrentDatabase() const override { return hospital_.CurrentDatabase(); }
    bool IsEmbedded() const override { return true; }
    QString Describe() const override { return QStringLiteral("a hospital whose statements are noted"); }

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
