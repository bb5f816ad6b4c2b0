/*
 * Checks what the local store and the encryption keep across a restart of the runtime, and how
 * they treat damaged or missing files. The restart takes the place of closing and reopening the
 * game: the files in the data directory stay, so whatever is read afterwards comes from them.
 * Secrets depend on the device key being the same on both sides of it.
 */
#include "platform/formats/Files.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/SecureKeyStorage.h"
#include "tests/support/RuntimeTest.h"

namespace tessarune {
namespace {

class Storage : public RuntimeTest {
protected:
    static SecretKey key() { return SecureKeyStorage::getInstance().key().value(); }
};

TEST_F(Storage, ValuesOutliveTheRuntime)
{
    LocalStore::named("settings").setAll({{"name", "哪吒"}, {"level", 7}, {"gone", true}});
    LocalStore::named("settings").remove("gone");
    restart();
    EXPECT_EQ(LocalStore::named("settings").text("name"), "哪吒");
    EXPECT_EQ(LocalStore::named("settings").get("level").integer(), 7);
    EXPECT_FALSE(LocalStore::named("settings").has("gone"));
    EXPECT_FALSE(LocalStore::named("other").has("name"));
}

TEST_F(Storage, TheDataDirectoryIsAnAbsoluteOneOfTheUser)
{
    const char* const before = std::getenv("XDG_DATA_HOME");
    // Copied, because changing the variable below may invalidate the pointer that getenv returned.
    const std::string saved = before ? before : "";
    const std::filesystem::path home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::pair<const char*, std::filesystem::path> cases[] = {
        {"/srv/games", "/srv/games/tessarune"},
        {"games", home / ".local/share/tessarune"},
        {"", home / ".local/share/tessarune"},
    };
    // A relative or empty setting is passed over for the default below the home directory.
    for (const auto& [setting, directory] : cases) {
        setenv("XDG_DATA_HOME", setting, 1);
        EXPECT_EQ(RuntimeOptions::userDataDirectory(), directory) << setting;
    }
    if (before)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST_F(Storage, EveryDamagedFileIsKeptAside)
{
    // The first text is cut off, and the second is valid JSON but no object. Writing a new value
    // after each must not overwrite the copy set aside, so the copies are numbered.
    for (const char* damaged : {"{\"name\":", "[]"}) {
        ASSERT_TRUE(writeFileAtomically(data_.path() / "settings.json", damaged));
        restart();
        EXPECT_FALSE(LocalStore::named("settings").has("name"));
        LocalStore::named("settings").set("name", "new");
    }
    EXPECT_EQ(readFile(data_.path() / "settings.json.damaged1"), "{\"name\":");
    EXPECT_EQ(readFile(data_.path() / "settings.json.damaged2"), "[]");
}

TEST_F(Storage, SecretsOpenAfterARestartAndOnlyUnchanged)
{
    const std::string sealed = encrypt("secret12", key());
    // Sealing the same text twice gives different results, so equal secrets cannot be recognised
    // by comparing them.
    EXPECT_NE(encrypt("secret12", key()), sealed);
    restart();
    EXPECT_EQ(decrypt(sealed, key()), "secret12");
    EXPECT_EQ(decrypt(encrypt("", key()), key()), "");

    std::string changed = sealed;
    // Picks a letter that surely differs from the one there, as writing a fixed one might change
    // nothing.
    changed[40] = changed[40] == 'A' ? 'B' : 'A';
    for (const std::string& text : {changed, std::string("secret12"), std::string()})
        EXPECT_EQ(decrypt(text, key()), std::nullopt);
    EXPECT_EQ(decrypt(sealed, SecretKey{}), std::nullopt);

    using std::filesystem::perms;
    // The file holds the device key, so no other user may read it.
    EXPECT_EQ(status(data_.path() / "device.key").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Storage, AKeyInAnUnreachableKeyringIsNotReplaced)
{
    ASSERT_TRUE(writeFileAtomically(data_.path() / "device.keyring", ""));
    // The marker file alone makes the key count as existing elsewhere. A new one in its place
    // could not open what was sealed with the old.
    EXPECT_EQ(SecureKeyStorage::getInstance().key(), std::nullopt);
    EXPECT_FALSE(exists(data_.path() / "device.key"));
}

} // namespace
} // namespace tessarune
