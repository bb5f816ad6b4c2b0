#pragma once

#include "server/store/Archive.h"

#include <memory>

namespace tessarune::server {

class Database;

/// The stored records as objects. Edits count only once `commit` has written them, and `rollBack`
/// forgets them; a reference to a record is good until then. A record that was never stored has its defaults.
class Store {
public:
    explicit Store(Database& database) : database_(database) {}

    template <class T>
    const T& read(const std::string& key)
    {
        return find<T>(key).value;
    }

    template <class T>
    T& edit(const std::string& key)
    {
        T& value = find<T>(key).value;
        edited_.insert(key);
        return value;
    }

    void commit();
    void rollBack();

private:
    struct Record {
        virtual ~Record() = default;
        virtual protocol::Body save() const = 0;
        virtual void load(protocol::BodyView bytes) = 0;
        protocol::Body committed;
    };

    template <class T>
    struct RecordOf : Record {
        protocol::Body save() const override
        {
            Saver saver;
            saver(value);
            return saver.takeBytes();
        }
        void load(protocol::BodyView bytes) override { Loader{bytes}(value); }
        T value{};
    };

    template <class T>
    RecordOf<T>& find(const std::string& key)
    {
        return dynamic_cast<RecordOf<T>&>(fetch(key, []() -> Record* { return new RecordOf<T>(); }));
    }

    Record& fetch(const std::string& key, Record* (*make)());

    Database& database_;
    std::map<std::string, std::unique_ptr<Record>> records_;
    std::set<std::string> edited_;
};

} // namespace tessarune::server
