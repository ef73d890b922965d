#pragma once
#include <QHash>
#include <QString>
#include <memory>

namespace db {

class Connection;

// What the server's catalogue answered on one connection, and what the program made of those answers once:
// the statements a stand-in writes and reads where the file may lack a column, which values they bind. The
// answers cannot change while the connection lives (a new sign-in opens a new connection and asks again), so
// a save's line pays nothing for them. A test that takes tables or columns out of the file it is connected to
// forgets them all.
class CatalogueMemory {
public:
    // The catalogue's answers, by the question (Catalogue.cpp).
    QHash<QString, bool>& Answers() { return answers_; }

    // What maker made of this connection, made on first use and kept with the answers it rests on.
    template <class Made, class Make>
    Made& MadeBy(const void* maker, Make&& make)
    {
        if (const auto kept = made_.constFind(maker); kept != made_.constEnd())
            return *static_cast<Made*>(kept->get());
        // Made before it is kept: the making may ask for what another maker makes.
        auto made = std::make_shared<Made>(make());
        made_.insert(maker, made);
        return *made;
    }

    // An answer about a table or column, by the names as the program writes them (letter case and all): a
    // stand-in asks of the same names at every row it writes, and one look-up of them costs less than the
    // question. ask gives it on the first use of the names; what keeps the answers tells them from others.
    template <class Key, class Ask>
    bool Remembered(const void* answers, const Key& key, Ask&& ask)
    {
        QHash<Key, bool>& known = MadeBy<QHash<Key, bool>>(answers, [] { return QHash<Key, bool>{}; });
        if (const auto found = known.constFind(key); found != known.constEnd())
            return *found;
        // The table stays where it is while the question keeps answers of its own.
        const bool answer = ask();
        known.insert(key, answer);
        return answer;
    }

    // Everything asked and made: the next use asks the catalogue again.
    void Forget()
    {
        answers_.clear();
        made_.clear();
    }

private:
    QHash<QString, bool> answers_;
    QHash<const void*, std::shared_ptr<void>> made_;
};

// What a stand-in makes once per connection from what the connection's file keeps (a statement, the values it
// binds), declared where the stand-in is (a static object: its address tells it from every other) and made
// on the first use of each connection.
template <class Made>
class PerConnection {
public:
    using Make = Made (*)(Connection& conn);
    explicit constexpr PerConnection(Make make) : make_(make) {}
    PerConnection(const PerConnection&) = delete;
    PerConnection& operator=(const PerConnection&) = delete;

    const Made& On(Connection& conn) const;

private:
    Make make_;
};

}  // namespace db
