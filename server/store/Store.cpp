/*
 * Keeps each fetched record as a live object beside its last committed bytes, so that `commit`
 * writes just the edited records whose bytes differ and `rollBack` drops the edited ones to be
 * read afresh.
 */
#include "server/store/Store.h"

#include "server/store/Database.h"

namespace tessarune::server {

Store::Record& Store::fetch(const std::string& key, Record* (*make)())
{
    if (const auto cached = records_.find(key); cached != records_.end())
        return *cached->second;

    std::unique_ptr<Record> record(make());
    if (const auto bytes = database_.read(key))
        record->load(*bytes);
    // Saving again, rather than keeping the loaded bytes, includes fields the stored record
    // lacked, so they alone do not count as a change.
    record->committed = record->save();
    return *(records_[key] = std::move(record));
}

void Store::commit()
{
    std::vector<Database::Change> changes;
    for (const std::string& key : edited_) {
        const Record& record = *records_.at(key);
        if (protocol::Body bytes = record.save(); bytes != record.committed)
            changes.emplace_back(key, std::move(bytes));
    }
    // If this throws, `edited_` is still complete and `rollBack` knows what to drop.
    database_.write(changes);
    for (auto& [key, bytes] : changes)
        records_.at(key)->committed = std::move(bytes);
    edited_.clear();
}

void Store::rollBack()
{
    for (const std::string& key : edited_)
        records_.erase(key);
    edited_.clear();
}

} // namespace tessarune::server
