#pragma once
#include <QString>
#include <stdexcept>

namespace db {

// A failure reported by the database: the server's own text and the statement that caused it.
class DbError : public std::runtime_error {
public:
    DbError(const QString& serverText, const QString& statement = {});

    const QString& ServerText() const { return serverText_; }
    const QString& Statement() const { return statement_; }
    // What a user sees in the standard error box: the server's text alone.
    QString Description() const { return serverText_; }

private:
    QString serverText_;
    QString statement_;
};

}  // namespace db
