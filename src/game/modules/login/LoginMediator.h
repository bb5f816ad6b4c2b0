#pragma once

#include "core/pattern/BaseMediator.h"

namespace tessarune {

class LoginAccountPanel;
class LoginPanel;
class Node;
class RegisterPanel;
class ServerListPanel;

/// Switches between the four login screens, connects and sends the credentials, and tears a login down
/// when the player logs out or the connection is lost.
class LoginMediator : public BaseMediator {
public:
    LoginMediator() : BaseMediator("LoginMediator") {}

protected:
    void regInerestsHandlers() override;

private:
    enum class Entry { Quick, Account, Registration };

    void showLogin();
    void hideLogin();
    void switchTo(Node& panel);
    void openLoginPanel();
    void openServerList();
    void openAccountPanel();
    void openRegisterPanel();

    void enterQuickly();
    static void enter(Entry entry);
    static void sendOwnPws();

    void relogin();
    void destoryAll();
    static void setupBg();

    // Each is made on first use and kept, on the display or off it, until the login step ends.
    std::shared_ptr<LoginPanel> loginPanel_;
    std::shared_ptr<ServerListPanel> serverListPanel_;
    std::shared_ptr<LoginAccountPanel> accountPanel_;
    std::shared_ptr<RegisterPanel> registerPanel_;
    Ref<Node> shown_;
};

} // namespace tessarune
