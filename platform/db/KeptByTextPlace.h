#pragma once
#include <QString>
#include <array>
#include <cstddef>
#include <utility>

namespace db {

// A few values found by a text the program gives again and again (a statement, a procedure's name) in one
// database: nearly every such text is a literal of the program, passed in the same string each time, so its
// value is known by where the text lies, without hashing or comparing it. An entry holds its text, so the
// text it was found by cannot change or be freed while it is kept. A slot holds the last text that fell in
// it; a miss is answered by the caller's own cache.
template <typename Value, std::size_t Size>
class KeptByTextPlace {
public:
    const Value* Find(const QString& text, const QString& database) const
    {
        const Entry& entry = entries_[Slot(text)];
        if (entry.kept && entry.text.constData() == text.constData() && entry.text.size() == text.size() &&
            entry.database == database)
            return &entry.value;
        return nullptr;
    }
    void Keep(const QString& text, const QString& database, Value value)
    {
        entries_[Slot(text)] = {text, database, std::move(value), true};
    }
    void Clear() { entries_ = {}; }

private:
    struct Entry {
        QString text;
        QString database;
        Value value{};
        bool kept = false;
    };
    static std::size_t Slot(const QString& text)
    {
        return std::size_t((quintptr(text.constData()) >> 4) ^ quintptr(text.size())) % Size;
    }
    std::array<Entry, Size> entries_;
};

}  // namespace db
