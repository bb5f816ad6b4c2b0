#pragma once

#include "game/global/common/Config.h"

namespace tessarune {

/// An account that has logged in on this device.
struct RecentAccount {
    std::string user;
    /// The password as typed.
    std::string pws;
    /// The id of the server that it was stored with.
    std::string ip;
};

/// The chosen server, the account in use and the flags that steer a login, and the accounts kept in the
/// local store "loginInfo". It outlives a log-out.
class LoginModel : public Service<LoginModel> {
public:
    /// The length of a generated guest name.
    static constexpr int GUEST_NAME_LENGTH = 36;

    /// A guest's name is as good as a password, so it is never shown in a list or traced.
    static bool isGuestName(std::string_view user);

    /// Chooses the account of a quick login: the review account, the last one, or this run's guest. False
    /// when the last account's password cannot be read in this run, so that the player has to type it.
    [[nodiscard]] bool resetQuickLoginAcount();
    /// Restores the last account and server, or takes the first server. None when the list is empty.
    std::optional<ServerEntry> getInitServerInfo();
    /// Makes that server current, or the first when it is not listed. None when the list is empty.
    std::optional<ServerEntry> getServerInfo(const std::string& serverId);
    void setCurrentServer(const ServerEntry& server);

    static void saveCurrentLoginInfo(const std::string& user, const std::string& pws,
                                     const std::string& serverId);
    /// The servers that an account has entered, in the order of its first login there.
    static std::vector<std::string> getUserLoginedServerIdArr(const std::string& user);
    /// At most five, in slot order. A password that cannot be read is empty.
    static std::vector<RecentAccount> getRecentList();
    static std::optional<std::string> getCurrentLoginUser();
    /// None also when the stored password cannot be read in this run.
    static std::optional<std::string> getCurrentLoginPws();

    std::string currentIp;
    int currentPort = 8000;
    std::string currentServerId;
    std::string currentUser;
    std::string currentPws;

    /// The next connection registers the account instead of logging in.
    bool isRegister = false;
    /// A refusal turns into a registration with the same credentials.
    bool isQuickLogin = false;
    /// The next role message plays the intro story.
    bool isComeByCreateRole = false;

    // Settings of the deployment, from the start-up configuration.
    std::string guestPassword;
    std::string reviewUser;
    std::string reviewPassword;

private:
    /// Made by the first guest entry of this run that finds no stored account.
    std::string unsavedGuest_;
};

inline LoginModel& loginModel()
{
    return LoginModel::getInstance();
}

} // namespace tessarune
