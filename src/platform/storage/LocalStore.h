#pragma once

#include "platform/formats/Json.h"

#include <filesystem>
#include <optional>

namespace tessarune {

/// A small named key/value store that outlives the process: "<name>.json" in the data directory. Every
/// change is on disk when the call returns. A damaged file reads as empty and is set aside.
///
///     LocalStore& settings = LocalStore::named("GameSetInfo");
///     settings.set("music", true);
///     const bool isOn = settings.get("music").boolean();
class LocalStore {
public:
    /// The runtime's one store of that name.
    static LocalStore& named(std::string_view name);

    explicit LocalStore(std::filesystem::path file);

    bool has(std::string_view key) const { return !get(key).isNull(); }
    /// Null when the key holds nothing.
    Json get(std::string_view key) const { return values_[key]; }
    std::string text(std::string_view key) const { return values_[key].text(); }

    std::vector<std::string> keys() const;

    void set(std::string_view key, Json value);
    /// Changes several keys in one write: a crash keeps all of them or none.
    void setAll(std::vector<Json::Member> entries);
    void remove(std::string_view key);

private:
    void save() const;

    std::filesystem::path file_;
    Json values_ = Json::object();
};

} // namespace tessarune
