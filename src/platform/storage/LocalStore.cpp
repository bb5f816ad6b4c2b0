/*
 * Keeps each named store as a JSON object in memory and rewrites its whole file after each change.
 * Stores are opened through one registry, so callers asking for the same name share the same
 * values.
 */
#include "platform/storage/LocalStore.h"

#include "platform/formats/Files.h"
#include "platform/runtime/Runtime.h"

#include <map>

namespace tessarune {

namespace {

// Map nodes stay where they are as others are added, so references handed out remain good.
struct OpenStores : Service<OpenStores> {
    std::map<std::string, LocalStore> byName;
};

std::optional<Json> readObject(const std::filesystem::path& file)
{
    try {
        // Valid JSON that is no object, such as a list, also gives nothing, but without a trace.
        if (Json values = Json::parse(readFile(file).value_or("")); values.isObject())
            return values;
    } catch (const FormatError& error) {
        trace("store {}: {}", file.filename().string(), error.what());
    }
    return std::nullopt;
}

} // namespace

LocalStore& LocalStore::named(std::string_view name)
{
    const auto file = runtime().dataDirectory() / fmt::format("{}.json", name);
    // The file is read only when the name is new; later calls find the open store.
    return OpenStores::getInstance().byName.try_emplace(std::string(name), file).first->second;
}

LocalStore::LocalStore(std::filesystem::path file) : file_(std::move(file))
{
    // The error code keeps a failed check from throwing; the store then starts empty, as for a
    // missing file.
    std::error_code error;
    if (!std::filesystem::exists(file_, error))
        return;
    if (auto values = readObject(file_))
        values_ = std::move(*values);
    else
        setFileAside(file_);
}

std::vector<std::string> LocalStore::keys() const
{
    std::vector<std::string> names;
    for (const auto& [key, value] : values_.members())
        names.push_back(key);
    return names;
}

void LocalStore::set(std::string_view key, Json value)
{
    values_.set(key, std::move(value));
    save();
}

void LocalStore::setAll(std::vector<Json::Member> entries)
{
    for (auto& [key, value] : entries)
        values_.set(key, std::move(value));
    save();
}

void LocalStore::remove(std::string_view key)
{
    values_.erase(key);
    save();
}

void LocalStore::save() const
{
    // After a failed write the change stays in memory, and the next save that succeeds writes it
    // along.
    if (!writeFileAtomically(file_, values_.dump()))
        trace("store {} could not be written", file_.string());
}

} // namespace tessarune
