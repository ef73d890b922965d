#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace session {

// The parts of a record (a list, a group of boxes) that a window tried to read when it loaded, and could
// not. What such a part shows is not what is stored, so a save never writes it over the stored rows: it
// leaves them as they are, or refuses, and its message names the parts it left. A window keeps one of these
// for the record it shows and starts it afresh with every load.
class UnreadParts {
public:
    // Runs the read of one part. A failure shows the standard error box and marks the part unread; a read
    // that finishes marks it read. Answers whether the read finished.
    bool Read(const QString& part, const std::function<void()>& read);

    void MarkUnread(const QString& part);
    void MarkRead(const QString& part);
    bool IsUnread(const QString& part) const { return parts_.contains(part); }
    bool Any() const { return !parts_.isEmpty(); }
    // In the order the reads failed.
    const QStringList& Parts() const { return parts_; }
    void Clear() { parts_.clear(); }

    // The paragraph a save's message ends with when it left parts as stored; empty when every part was read.
    QString LeftAsStored() const;
    // The message of a save that refuses while a part is unread.
    QString Refusal() const;
    // That message in the standard warning box.
    void ShowRefusal() const;
    // A save's guard: while any part is unread (or, given parts, any of those), shows the refusal and answers
    // true, and the save stops; otherwise answers false.
    bool Refuses() const;
    bool Refuses(const QStringList& parts) const;
    // The same guard for a print or a view made from the parts: it would show them empty.
    bool RefusesToPrint() const;

private:
    QStringList parts_;
};

}  // namespace session
