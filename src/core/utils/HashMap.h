#pragma once

#include <fmt/format.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessarune {

namespace detail {

/// How a map says "none": a pointer can be null by itself, anything else is wrapped.
template <class Value>
struct MaybeOf {
    using Type = std::optional<Value>;
    static bool isNone(const Value&) { return false; }
};

template <class Record>
struct MaybeOf<std::shared_ptr<Record>> {
    using Type = std::shared_ptr<Record>;
    static bool isNone(const Type& record) { return !record; }
};

} // namespace detail

/// The dictionary from ids to records and counts. It is walked in key order, so runs repeat, and never
/// holds a null record. A missing key reads as a null pointer for records, as `std::nullopt` otherwise.
template <class Key, class Value>
class HashMap {
public:
    using Maybe = typename detail::MaybeOf<Value>::Type;

    HashMap() = default;
    HashMap(std::initializer_list<std::pair<Key, Value>> entries)
    {
        for (const auto& [key, value] : entries)
            put(key, value);
    }

    int size() const { return static_cast<int>(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    bool containsKey(const Key& key) const { return entries_.contains(key); }

    Maybe getValue(const Key& key) const
    {
        const auto found = entries_.find(key);
        return found == entries_.end() ? Maybe() : Maybe(found->second);
    }

    Value getOr(const Key& key, Value fallback = {}) const
    {
        const auto found = entries_.find(key);
        return found == entries_.end() ? fallback : found->second;
    }

    /// The stored value itself, to change in place; null when there is none.
    Value* find(const Key& key)
    {
        const auto found = entries_.find(key);
        return found == entries_.end() ? nullptr : &found->second;
    }

    /// Returns the value that it replaces. Putting a null record removes the key.
    Maybe put(Key key, Value value)
    {
        Maybe previous = remove(key);
        if (!detail::MaybeOf<Value>::isNone(value))
            entries_.emplace(std::move(key), std::move(value));
        return previous;
    }

    /// Returns the value that was there.
    Maybe remove(const Key& key)
    {
        auto entry = entries_.extract(key);
        return entry ? Maybe(std::move(entry.mapped())) : Maybe();
    }

    void clear() { entries_.clear(); }
    /// The copy shares the records.
    HashMap clone() const { return *this; }

    std::vector<Key> keys() const
    {
        std::vector<Key> list;
        for (const auto& entry : entries_)
            list.push_back(entry.first);
        return list;
    }

    /// A list of its own, so the map may change while it is walked.
    std::vector<Value> values() const
    {
        std::vector<Value> list;
        for (const auto& entry : entries_)
            list.push_back(entry.second);
        return list;
    }

    bool containsValue(const Value& value) const
    {
        for (const auto& entry : entries_) {
            if (entry.second == value)
                return true;
        }
        return false;
    }

    /// "HashMap Content:" and a line "key -> value" for each entry, for the trace.
    std::string toString() const requires fmt::is_formattable<Key>::value && fmt::is_formattable<Value>::value
    {
        std::string text = "HashMap Content:\n";
        for (const auto& [key, value] : entries_)
            text += fmt::format("{} -> {}\n", key, value);
        return text;
    }

    /// `for (const auto& [key, value] : map)`
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::map<Key, Value> entries_;
};

} // namespace tessarune
