/*
 * Checks what the login model keeps in the "loginInfo" store and what it later offers from it.
 * Saving a login updates the last user and password, a numbered slot "recentN" and the user's list
 * of servers under "L_" and the name. A slot is one text with "#" between name, password, server
 * and sequence number. Tests read that raw text to check the layout, and restart to check what a
 * later run can still open with the key in device.key.
 */
#include "game/modules/login/model/LoginModel.h"

#include "game/global/common/Lang.h"
#include "game/modules/login/model/RegistrationRules.h"
#include "platform/formats/Convert.h"
#include "platform/formats/Files.h"
#include "platform/storage/LocalStore.h"
#include "tests/support/RuntimeTest.h"

namespace tessarune {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;

// Gives the tests a raw view of the store beside the model's own reading, so that slot positions
// and sequence numbers can be checked.
class StoredAccounts : public RuntimeTest {
protected:
    static LocalStore& store() { return LocalStore::named("loginInfo"); }

    /// Each slot as "name:sequence number".
    static std::vector<std::string> slots()
    {
        // Reading stops at the first missing slot number, so slots must be filled without gaps.
        // "old#plain123#s1#1" gives "old:1".
        std::vector<std::string> found;
        for (int slot = 0; store().has(fmt::format("recent{}", slot)); ++slot) {
            const std::string record = store().text(fmt::format("recent{}", slot));
            found.push_back(part(record, "#", 0) + ":" + part(record, "#", 3));
        }
        return found;
    }
};

TEST_F(StoredAccounts, TheFirstAccountStaysAndTheOthersGoOldestFirst)
{
    // Seven users share five slots. Slot 0 keeps a, the sixth login replaces b, the oldest of the
    // others, and the seventh replaces c.
    for (const char* user : {"a", "b", "c", "d", "e", "f", "g"})
        LoginModel::saveCurrentLoginInfo(user, "secret", "s1");
    EXPECT_THAT(slots(), ElementsAre("a:1", "f:6", "g:7", "d:4", "e:5"));

    // Logging in again as a known user leaves the slot as it was, sequence number included. The
    // servers are gathered under "L_d" instead, where s1 is not entered twice.
    const std::string before = store().text("recent3");
    for (const char* server : {"s2", "s1"})
        LoginModel::saveCurrentLoginInfo("d", "secret", server);
    EXPECT_EQ(store().text("recent3"), before);
    EXPECT_EQ(store().text("L_d"), "s1#s2");
}

TEST_F(StoredAccounts, AChangedOrClearPasswordIsRewrittenInItsSlot)
{
    // Writes records with a clear password, and one with nothing but a name. Both must be
    // readable; the absent fields come back empty.
    store().setAll(
        {{"recent0", "old#plain123#s1#1"}, {"recent1", "short"}, {"user", "old"}, {"password", "plain123"}});
    EXPECT_EQ(LoginModel::getCurrentLoginPws(), "plain123");
    EXPECT_THAT(LoginModel::getRecentList(),
                ElementsAre(FieldsAre("old", "plain123", "s1"), FieldsAre("short", "", "")));

    // Saving the same password again is enough to replace the clear text, both in the slot and
    // under "password".
    LoginModel::saveCurrentLoginInfo("old", "plain123", "s2");
    EXPECT_THAT(store().text("recent0") + store().text("password"), Not(HasSubstr("plain123")));
    LoginModel::saveCurrentLoginInfo("old", "changed456", "s2");
    restart();
    // The new password arrives in the old slot, but the slot keeps its first server s1 although
    // both saves named s2.
    EXPECT_THAT(LoginModel::getRecentList().front(), FieldsAre("old", "changed456", "s1"));
    EXPECT_EQ(slots().front(), "old:1");
}

TEST_F(StoredAccounts, APasswordThatDoesNotOpenIsAbsentAndARunWithoutItsKeyKeepsTheRecords)
{
    LoginModel::saveCurrentLoginInfo("old", "secret1", "s1");
    const std::string sealed = store().text("password");
    // Without the key that sealed it the password cannot be opened. The account stays in the list
    // with an empty password.
    ASSERT_TRUE(std::filesystem::remove(data_.path() / "device.key"));
    restart();
    EXPECT_EQ(LoginModel::getCurrentLoginPws(), std::nullopt);
    EXPECT_THAT(LoginModel::getRecentList(), ElementsAre(FieldsAre("old", "", "s1")));

    // Puts the password sealed with the lost key back, so that the next run again finds one it
    // cannot open.
    store().setAll({{"password", sealed}, {"recent0", "old#" + sealed + "#s1#1"}});
    // The removal succeeds a second time because the restart above made a new key file.
    ASSERT_TRUE(std::filesystem::remove(data_.path() / "device.key"));
    ASSERT_TRUE(writeFileAtomically(data_.path() / "device.keyring", ""));
    restart();
    // Taken before any further call, to compare the whole file with its state after the two saves
    // below.
    const auto stored = readFile(data_.path() / "loginInfo.json");
    EXPECT_EQ(LoginModel::getCurrentLoginPws(), std::nullopt);
    EXPECT_THAT(LoginModel::getRecentList(), ElementsAre(FieldsAre("old", "", "s1")));
    EXPECT_FALSE(loginModel().resetQuickLoginAcount());
    // Joining both fields checks them at once: the user is "old" and the password is empty.
    EXPECT_EQ(loginModel().currentUser + loginModel().currentPws, "old");
    // One known and one new user, since neither updating a slot nor adding one may touch the file
    // in a run without its key.
    for (const char* user : {"old", "new"})
        LoginModel::saveCurrentLoginInfo(user, "typed22", "s2");
    EXPECT_EQ(readFile(data_.path() / "loginInfo.json"), stored);
}

TEST_F(StoredAccounts, ASeparatorInANameOrPasswordCorruptsNothing)
{
    // "a" must not be taken for the start of "a#b#", and saving "a#b#" again must find its own
    // slot, so two accounts remain. The "#" in the password must come back too.
    for (const char* user : {"a#b#", "a", "a#b#"})
        LoginModel::saveCurrentLoginInfo(user, "p#w", "s1");
    EXPECT_THAT(LoginModel::getRecentList(),
                ElementsAre(FieldsAre("a#b#", "p#w", "s1"), FieldsAre("a", "p#w", "s1")));
}

TEST_F(StoredAccounts, QuickLoginTakesTheReviewAccountThenTheLastThenANewGuest)
{
    LoginModel& model = loginModel();
    model.guestPassword = "guest";
    model.reviewUser = "judge";
    // The review account is set but the review flag is not, and no login is stored, so a guest is
    // made up. Choosing it stores no user.
    EXPECT_TRUE(model.resetQuickLoginAcount());
    EXPECT_EQ(model.currentUser.size(), 36u);
    EXPECT_EQ(model.currentPws, "guest");
    EXPECT_FALSE(store().has("user"));

    LoginModel::saveCurrentLoginInfo("last", "secret", "s1");
    EXPECT_TRUE(model.resetQuickLoginAcount());
    EXPECT_EQ(model.currentUser + model.currentPws, "lastsecret");

    // With the flag set, the review account goes before the stored login.
    config().isInReviewVersion = true;
    EXPECT_TRUE(model.resetQuickLoginAcount());
    EXPECT_EQ(model.currentUser, "judge");
}

TEST_F(StoredAccounts, AServerThatIsNoLongerListedGivesWayToTheFirst)
{
    EXPECT_FALSE(loginModel().getInitServerInfo());
    config().setServerList({{.id = "s1", .port = 1}, {.id = "s2", .port = 2}});
    // The stored s2 is listed and gives port 2; "gone" is not, so the first server and port 1 are
    // taken.
    for (const auto& [stored, port] : {std::pair("s2", 2), {"gone", 1}}) {
        LoginModel::saveCurrentLoginInfo("user", "secret", stored);
        EXPECT_EQ(loginModel().getInitServerInfo()->id, loginModel().currentServerId);
        EXPECT_EQ(loginModel().currentPort, port);
    }
}

TEST_F(StoredAccounts, RegistrationStopsAtTheFirstBrokenRule)
{
    // Each key is registered as its own text, so the tips below can be compared with the keys.
    for (const char* key : {"liang_ci_shu_ru_bu_tong", "name_chang_du_4-20", "mima_zhi_shao_6_wei"})
        Lang::append(key, key);
    const char* const illegal = "用户名含有非法符号，符号只能是:@ . _";
    // The rows follow the order of the checks, and early rows break later rules as well: "abc" is
    // too short, but the empty password is reported first. Length is counted in characters, so
    // "哪吒闹" is 3 and too short although it takes 9 bytes in UTF-8, while "哪吒闹海" passes that check
    // and fails on its symbols.
    const std::array<const char*, 4> cases[] = {
        {"abc", "", "x", "新设密码不能为空"},
        {"abc", "123", "124", "liang_ci_shu_ru_bu_tong"},
        {"哪吒闹", "123", "123", "name_chang_du_4-20"},
        {"abcd", "12345", "12345", "mima_zhi_shao_6_wei"},
        {"哪吒闹海", "123456", "123456", illegal},
        {"abcd", "123 456", "123 456", illegal},
        {"a_b@c.D9", "12345678901234567890", "12345678901234567890", "accepted"},
    };
    for (const auto& [name, password, repeated, tip] : cases)
        EXPECT_EQ(registrationFault(name, password, repeated).value_or("accepted"), tip) << name;
}

} // namespace
} // namespace tessarune
