#include "game/modules/login/model/LoginModel.h"

#include "game/global/device/MobilePayUtil.h"
#include "platform/formats/Convert.h"
#include "platform/formats/Utf8.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/SecureKeyStorage.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr int RECENT_SLOTS = 5;
constexpr char SEPARATOR[] = "#";

LocalStore& store()
{
    return LocalStore::named("loginInfo");
}

std::string recentKey(int slot)
{
    return fmt::format("recent{}", slot);
}

std::string serversKey(const std::string& user)
{
    return "L_" + user;
}

const std::optional<SecretKey>& deviceKey()
{
    return SecureKeyStorage::getInstance().key();
}

std::string protect(const std::string& password)
{
    return encrypt(password, deviceKey().value());
}

/// The password as typed, or nothing when it cannot be read in this run: then nothing is sent on its
/// behalf and the player types it again. One kept in the clear is sent as it stands and sealed at the
/// next save.
std::optional<std::string> asTyped(const std::string& stored)
{
    if (!deviceKey())
        return std::nullopt;
    if (!looksEncrypted(stored))
        return stored;
    return decrypt(stored, *deviceKey());
}

/// One recent account as it is stored.
struct RecentRecord {
    static constexpr std::size_t FIELDS = 4;

    int slot = 0;
    std::string user;
    std::string storedPassword;
    std::string serverId;
    std::int64_t sequence = 0;

    /// Only the name can hold the separator, so the other fields are counted from the end.
    static RecentRecord parse(int slot, const std::string& text)
    {
        auto fields = split(text, SEPARATOR);
        fields.resize(std::max(fields.size(), FIELDS));
        const auto nameParts = std::span(fields).first(fields.size() - FIELDS + 1);
        const auto rest = std::span(fields).last(FIELDS - 1);
        return {slot, join(nameParts, SEPARATOR), rest[0], rest[1], toInt(rest[2])};
    }

    std::string text() const { return fmt::format("{}#{}#{}#{}", user, storedPassword, serverId, sequence); }
};

std::vector<RecentRecord> recentRecords()
{
    std::vector<RecentRecord> records;
    for (int slot = 0; slot < RECENT_SLOTS; ++slot) {
        if (store().has(recentKey(slot)))
            records.push_back(RecentRecord::parse(slot, store().text(recentKey(slot))));
    }
    return records;
}

/// The account's record after this login.
RecentRecord chooseRecord(const std::string& user, const std::string& pws, const std::string& serverId)
{
    auto records = recentRecords();
    if (const auto known = std::ranges::find(records, user, &RecentRecord::user); known != records.end()) {
        // A changed password, or one still in the clear, is sealed again.
        if (decrypt(known->storedPassword, deviceKey().value()) != pws)
            known->storedPassword = protect(pws);
        return *known;
    }
    for (int slot = 0; slot < RECENT_SLOTS; ++slot) {
        if (!store().has(recentKey(slot)))
            return {slot, user, protect(pws), serverId, slot + 1};
    }
    // Slot 0 keeps the first account for good: that is usually the guest, whose name nobody could retype.
    const auto [oldest, newest] =
        std::ranges::minmax(std::span(records).subspan(1), {}, &RecentRecord::sequence);
    return {oldest.slot, user, protect(pws), serverId, newest.sequence + 1};
}

} // namespace

bool LoginModel::isGuestName(std::string_view user)
{
    return utf8::length(user) == GUEST_NAME_LENGTH;
}

bool LoginModel::resetQuickLoginAcount()
{
    if (config().isInReviewVersion) {
        currentUser = reviewUser;
        currentPws = reviewPassword;
    } else if (const auto user = getCurrentLoginUser()) {
        currentUser = *user;
        const auto password = getCurrentLoginPws();
        currentPws = password.value_or("");
        return password.has_value();
    } else {
        // Until a login saves it, the guest of this run is tried again: an entry whose answer was lost may
        // have registered it already, and a new one would leave that account behind.
        if (unsavedGuest_.empty())
            unsavedGuest_ = MobilePayUtil::createGUID();
        currentUser = unsavedGuest_;
        currentPws = guestPassword;
    }
    return true;
}

std::optional<ServerEntry> LoginModel::getInitServerInfo()
{
    if (const auto user = getCurrentLoginUser()) {
        currentServerId = store().text("serverid");
        currentUser = *user;
        currentPws = getCurrentLoginPws().value_or("");
    } else if (const auto servers = config().serverList(); servers && !servers->empty()) {
        currentServerId = servers->front().id;
    }
    return getServerInfo(currentServerId);
}

std::optional<ServerEntry> LoginModel::getServerInfo(const std::string& serverId)
{
    const auto servers = config().serverList();
    if (!servers || servers->empty())
        return std::nullopt;
    const auto found = std::ranges::find(*servers, serverId, &ServerEntry::id);
    const ServerEntry& server = found == servers->end() ? servers->front() : *found;
    setCurrentServer(server);
    return server;
}

void LoginModel::setCurrentServer(const ServerEntry& server)
{
    currentServerId = server.id;
    currentIp = server.ip;
    currentPort = server.port;
}

void LoginModel::saveCurrentLoginInfo(const std::string& user, const std::string& pws,
                                      const std::string& serverId)
{
    // Without its key this run could only seal passwords that no later run reads, and a new "user" would be
    // paired with the old "password": the accounts stay as they are.
    if (!deviceKey())
        return;

    auto servers = getUserLoginedServerIdArr(user);
    if (std::ranges::count(servers, serverId) == 0)
        servers.push_back(serverId);
    const RecentRecord record = chooseRecord(user, pws, serverId);
    store().setAll({{recentKey(record.slot), record.text()},
                    {"user", user},
                    {"password", protect(pws)},
                    {"serverid", serverId},
                    {serversKey(user), join(servers, SEPARATOR)}});
}

std::vector<std::string> LoginModel::getUserLoginedServerIdArr(const std::string& user)
{
    return splitList(store().text(serversKey(user)), SEPARATOR);
}

std::vector<RecentAccount> LoginModel::getRecentList()
{
    std::vector<RecentAccount> accounts;
    for (const RecentRecord& record : recentRecords())
        accounts.push_back({record.user, asTyped(record.storedPassword).value_or(""), record.serverId});
    return accounts;
}

std::optional<std::string> LoginModel::getCurrentLoginUser()
{
    if (!store().has("user"))
        return std::nullopt;
    return store().text("user");
}

std::optional<std::string> LoginModel::getCurrentLoginPws()
{
    if (!store().has("password"))
        return std::nullopt;
    return asTyped(store().text("password"));
}

} // namespace tessarune
