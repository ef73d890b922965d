#pragma once
#include <QString>

namespace db {
class Connection;
}

// The base of the family's components. Each is made by its ProgID (ComponentFactory.h), lives for the
// session in its program-wide reference and is released at shutdown. Members are virtual so that a
// test can stand a recording fake in the factory's place.
namespace components {

class Component {
public:
    explicit Component(QString progId) : progId_(std::move(progId)) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const QString& ProgID() const { return progId_; }

private:
    QString progId_;
};

// A component the start-up chain connects with the session's connection string.
class ConnectedComponent : public Component {
public:
    using Component::Component;

    const QString& ConnectionString() const { return connectionString_; }
    // The session's connection offered under that string (SharedConnection.h); throws DbError when none is.
    db::Connection& Connection() const;

protected:
    // Keeps the string; a component that is handed none stays unconnected.
    bool Connect(const QString& connectionString)
    {
        connectionString_ = connectionString;
        return !connectionString_.isEmpty();
    }

private:
    QString connectionString_;
};

}  // namespace components
