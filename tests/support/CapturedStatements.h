#pragma once
#include <QList>
#include <QString>
#include <QVariantList>

#include "tests/support/PassedToHospital.h"

// While it lives, the session connection notes every query, procedure call and statement on their way to
// the hospital, which receives them unchanged (transactions too): what the server is asked by an action,
// counted rather than timed.
class CapturedStatements : public PassedToHospital {
public:
    explicit CapturedStatements(db::Connection& hospital) : PassedToHospital(hospital) {}

    struct Statement {
        QString text;
        QVariantList values;
        QStringList outputs;  // a call's output parameters as it names them
    };
    QList<Statement> opened;
    QList<Statement> calls;
    QList<Statement> executed;
    // The texts of all three, in the order they were sent.
    QStringList sent;

    void Clear()
    {
        opened.clear();
        calls.clear();
        executed.clear();
        sent.clear();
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

    db::Recordset OpenStatement(const QString& sql, const db::Params& params) override
    {
        opened.append({sql, params});
        sent.append(sql);
        return PassedToHospital::OpenStatement(sql, params);
    }
    int ExecuteStatement(const QString& sql, const db::Params& params) override
    {
        executed.append({sql, params});
        sent.append(sql);
        return PassedToHospital::ExecuteStatement(sql, params);
    }
    db::ProcResult Call(const QString& name, const db::Params& args, const QStringList& outputs) override
    {
        calls.append({name, args, outputs});
        sent.append(name);
        return PassedToHospital::Call(name, args, outputs);
    }
    QString Describe() const override { return QStringLiteral("a hospital whose statements are noted"); }
};
