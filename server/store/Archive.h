/*
 * Turns a record into bytes and back by walking its `fields` template, the same one in both
 * directions, so values are read in the order they were written. Saver puts a count before the
 * elements of a container, and Loader has an overload for each kind of container that reads the
 * count and then that many elements. The archive adds no names or tags, so reordering `fields`
 * breaks what is already stored.
 */
#pragma once

/// How records are stored: like messages, through `fields(auto& io)`, but maps and sets are allowed too.
/// A member added at the end of a record's `fields` keeps its default when an older record is loaded.

#include "protocol/wire.h"

#include <map>
#include <set>

namespace tessarune::server {

class Saver {
public:
    void operator()(const auto&... fields) { (save(fields), ...); }
    protocol::Body takeBytes() { return writer_.takeBody(); }

private:
    template <class T>
    void save(const T& field)
    {
        if constexpr (requires(T & record) { record.fields(*this); }) {
            // Loading needs `fields` to be non-const, so the const is cast away here; Saver itself
            // only reads through it.
            const_cast<T&>(field).fields(*this);
        } else if constexpr (requires { field.second; }) {
            (*this)(field.first, field.second);
        } else if constexpr (requires { field.begin(); } && !std::is_same_v<T, std::string>) {
            // A map's elements are pairs, which the branch above splits, so {1: "a", 2: "b"} is
            // written as 2, 1, "a", 2, "b".
            writer_(static_cast<std::int32_t>(field.size()));
            for (const auto& element : field)
                save(element);
        } else {
            writer_(field);
        }
    }

    protocol::Writer writer_;
};

class Loader {
public:
    explicit Loader(protocol::BodyView bytes) : reader_(bytes) {}
    // The check is made before each field: bytes that hold two values leave the third of three
    // fields untouched. A record nested in the middle of another cannot grow this way, because its
    // new field would take the bytes of the value that follows.
    void operator()(auto&... fields) { ((reader_.remaining() > 0 ? load(fields) : void()), ...); }

private:
    template <class T>
    T next()
    {
        T value{};
        load(value);
        return value;
    }

    template <class T>
    void load(T& field)
    {
        if constexpr (requires { field.fields(*this); })
            field.fields(*this);
        else
            reader_(field);
    }

    template <class T, std::size_t Size>
    void load(std::array<T, Size>& list)
    {
        // The count is read once, before the loop. A stored count above Size makes `at` throw, and
        // a smaller one leaves the remaining elements as they were.
        for (int index = 0, count = next<std::int32_t>(); index < count; ++index)
            load(list.at(index));
    }

    template <class T>
    void load(std::vector<T>& list)
    {
        list.clear();
        for (int left = next<std::int32_t>(); left > 0; --left)
            list.push_back(next<T>());
    }

    template <class T>
    void load(std::set<T>& set)
    {
        set.clear();
        for (int left = next<std::int32_t>(); left > 0; --left)
            set.insert(next<T>());
    }

    template <class Key, class Value>
    void load(std::map<Key, Value>& map)
    {
        map.clear();
        // The key is read while the argument is evaluated, so it comes before the value, which is
        // then loaded in place.
        for (int left = next<std::int32_t>(); left > 0; --left)
            load(map[next<Key>()]);
    }

    protocol::Reader reader_;
};

} // namespace tessarune::server
