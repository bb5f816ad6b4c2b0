/*
 * Finds the device key once per run and remembers the outcome. The key file is tried first, then
 * the keyring if the mark says that the key went there, and only when neither exists is a new key
 * made. A new key goes to the keyring where one may be used, and to the file otherwise.
 */
#include "platform/storage/SecureKeyStorage.h"

#include "platform/formats/Convert.h"
#include "platform/formats/Files.h"
#include "platform/runtime/Runtime.h"

#include <libsecret/secret.h>

#include <algorithm>

namespace tessarune {

namespace {

constexpr const char* KEY_FILE = "device.key";
/// Says that the key is in the keyring, so that a run which cannot reach it does not replace it.
constexpr const char* KEYRING_MARK_FILE = "device.keyring";

constexpr const char* DIRECTORY_ATTRIBUTE = "directory";
// The data directory is the attribute looked up, so each directory has a key of its own in the
// keyring.
const SecretSchema SCHEMA{
    "org.tessarune.DeviceKey", SECRET_SCHEMA_NONE, {{DIRECTORY_ATTRIBUTE, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

std::optional<SecretKey> parseKey(std::string_view hex)
{
    const auto bytes = fromHex(hex);
    SecretKey key;
    // A key is 32 bytes, so 64 hex digits; any other length is refused before the copy, which
    // would overrun the array or leave it part filled.
    if (bytes.size() != key.size())
        return std::nullopt;
    std::ranges::copy(bytes, key.begin());
    return key;
}

SecretKey freshKey()
{
    SecretKey key;
    std::ranges::copy(secureRandomBytes(key.size()), key.begin());
    return key;
}

/// Without a session bus, asking would try to start one.
bool mayUseKeyring()
{
    return !runtime().options().headless && std::getenv("DBUS_SESSION_BUS_ADDRESS");
}

std::optional<SecretKey> lookUpInKeyring(const std::filesystem::path& directory)
{
    const std::unique_ptr<gchar, decltype(&secret_password_free)> hex(
        secret_password_lookup_sync(&SCHEMA, nullptr, nullptr, DIRECTORY_ATTRIBUTE, directory.c_str(),
                                    nullptr),
        secret_password_free);
    return hex ? parseKey(hex.get()) : std::nullopt;
}

bool storeInKeyring(const std::filesystem::path& directory, const SecretKey& key)
{
    // The mark is written only once the keyring has taken the key. Put first, it would make later
    // runs wait for a key that was never stored. If the mark fails, the result is false and the
    // caller writes the key file, which later runs read first.
    return secret_password_store_sync(&SCHEMA, SECRET_COLLECTION_DEFAULT, "Tessarune saved accounts",
                                      toHex(key).c_str(), nullptr, nullptr, DIRECTORY_ATTRIBUTE,
                                      directory.c_str(), nullptr) &&
           writeFileAtomically(directory / KEYRING_MARK_FILE, "");
}

std::optional<SecretKey> loadOrMakeKey(const std::filesystem::path& directory)
{
    const auto file = directory / KEY_FILE;
    if (const auto stored = readFile(file)) {
        if (const auto key = parseKey(*stored))
            return *key;
        // Moved away rather than overwritten, since a new key may be written to this path below.
        setFileAside(file);
    }

    // Only the mark's presence counts, not its content.
    if (readFile(directory / KEYRING_MARK_FILE)) {
        if (const auto key = mayUseKeyring() ? lookUpInKeyring(directory) : std::nullopt)
            return *key;
        trace("the keyring does not give the device key: saved passwords are unavailable in this run");
        return std::nullopt;
    }

    const SecretKey key = freshKey();
    // The file is written only when the keyring is not used or did not take the key; a headless
    // run goes straight to it.
    if (!(mayUseKeyring() && storeInKeyring(directory, key)) && !writeFileAtomically(file, toHex(key)))
        trace("the device key could not be stored");
    return key;
}

} // namespace

const std::optional<SecretKey>& SecureKeyStorage::key()
{
    // A flag of its own, because having no key is also an answer: testing `key_` would ask the
    // keyring again on each call.
    if (!looked_) {
        key_ = loadOrMakeKey(runtime().dataDirectory());
        looked_ = true;
    }
    return key_;
}

} // namespace tessarune
