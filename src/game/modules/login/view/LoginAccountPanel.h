#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class DropListAccountInfo;
class TextInput;

/// The account screen: a name, a password and the recent accounts. It puts the account into `LoginModel`
/// before it asks for the login.
class LoginAccountPanel : public Node {
public:
    static constexpr Event<> ACCOUNT_LOGIN{"LoginAccountPanel.ACCOUNT_LOGIN"};
    static constexpr Event<> ACCOUNT_TO_RIGISTER{"LoginAccountPanel.ACCOUNT_TO_RIGISTER"};
    static constexpr Event<> ACCOUNT_BACK{"LoginAccountPanel.ACCOUNT_BACK"};

    LoginAccountPanel();

private:
    void addFields();
    void addButtons();
    void fill(const std::string& user, const std::string& password);
    void logIn();

    void toggleList();
    void openList();
    void closeList();

    TextInput* name_ = nullptr;
    TextInput* password_ = nullptr;
    Node* buttons_ = nullptr;
    std::shared_ptr<DropListAccountInfo> list_;
    /// Owns the watch for touches outside the open list.
    Scope outsideWatch_;
};

} // namespace tessarune
