#pragma once
#include <QHash>
#include <limits>

namespace db {

// A map of at most capacity entries; adding one more drops the entry used longest ago.
template <typename Key, typename Value>
class LruCache {
public:
    explicit LruCache(int capacity) : capacity_(capacity) {}

    // The value kept for key, now the most recently used; nullptr when none is kept.
    Value* Find(const Key& key)
    {
        auto it = entries_.find(key);
        if (it == entries_.end())
            return nullptr;
        it->used = ++clock_;
        return &it->value;
    }

    Value& Insert(const Key& key, Value value)
    {
        if (entries_.size() >= capacity_ && !entries_.contains(key))
            DropOldest();
        Entry& entry = entries_[key];
        entry.value = std::move(value);
        entry.used = ++clock_;
        return entry.value;
    }

    void Clear() { entries_.clear(); }
    int Size() const { return int(entries_.size()); }

private:
    struct Entry {
        Value value;
        quint64 used = 0;
    };

    void DropOldest()
    {
        auto oldest = entries_.end();
        quint64 least = std::numeric_limits<quint64>::max();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->used < least) {
                least = it->used;
                oldest = it;
            }
        }
        if (oldest != entries_.end())
            entries_.erase(oldest);
    }

    qsizetype capacity_;
    quint64 clock_ = 0;
    QHash<Key, Entry> entries_;
};

}  // namespace db
