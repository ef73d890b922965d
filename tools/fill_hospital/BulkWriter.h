#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

// Writing many rows to an embedded hospital file quickly: each statement is translated from T-SQL once
// and then run again for every row with its values bound, all in one transaction on a connection of its
// own. The session's Connection translates every statement it is given, which is right for the program
// but too slow for a few hundred thousand rows.
namespace fill {

class BulkWriter {
public:
    explicit BulkWriter(const QString& path);
    ~BulkWriter();  // rolls back what was not committed

    void Commit();

    // A statement written as the system's others are, its values bound to '?' in order.
    class Statement {
    public:
        void Run(const QVariantList& values);

    private:
        friend class BulkWriter;
        explicit Statement(QSqlQuery query, QList<int> params) : query_(std::move(query)), params_(std::move(params)) {}
        QSqlQuery query_;
        QList<int> params_;
    };
    Statement Prepare(const QString& tsql);
    // INSERT INTO table (columns) VALUES (?, ...).
    Statement PrepareInsert(const QString& table, const QStringList& columns);

private:
    QString name_;
    QString currentDatabase_;
    bool committed_ = false;
};

}  // namespace fill
