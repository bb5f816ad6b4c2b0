#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class TextField;

/// The login screen: the logo, the chosen server, the enter button and the way to the account screen.
class LoginPanel : public Node {
public:
    static constexpr Event<> ENTER_GAME_QUICK{"ENTER_GAME_QUICK"};
    static constexpr Event<> ACCOUNT_LOGIN{"ACCOUNT_LOGIN"};
    static constexpr Event<> SERVER_LABEL_TOUCHED{"SERVER_LABEL_TOUCHED"};

    LoginPanel();

    void setServerLabel(std::string text);

private:
    void addServerLabel();

    TextField* serverLabel_ = nullptr;
};

} // namespace tessarune
