#pragma once
#include <QString>
#include <functional>

#include "tests/support/PassedToHospital.h"

// While it lives, the session connection hands the answer of one procedure (named by a fragment of its
// name, any letter case) to a rewrite before the caller sees it, as a hospital server whose procedure
// answers otherwise than the embedded one would; every other query, call and statement, transactions too,
// reaches the hospital unchanged.
class RewrittenAnswers : public PassedToHospital {
public:
    using Rewrite = std::function<void(db::ProcResult&)>;

    RewrittenAnswers(db::Connection& hospital, QString procedure, Rewrite rewrite)
        : PassedToHospital(hospital), procedure_(std::move(procedure)), rewrite_(std::move(rewrite))
    {
    }

    // How many answers it has rewritten.
    int Rewritten() const { return rewritten_; }

    db::ProcResult Call(const QString& name, const db::Params& args, const QStringList& outputs) override
    {
        db::ProcResult result = PassedToHospital::Call(name, args, outputs);
        if (name.contains(procedure_, Qt::CaseInsensitive)) {
            rewrite_(result);
            ++rewritten_;
        }
        return result;
    }
    QString Describe() const override { return QStringLiteral("a hospital answering otherwise to ") + procedure_; }

private:
    QString procedure_;
    Rewrite rewrite_;
    int rewritten_ = 0;
};
