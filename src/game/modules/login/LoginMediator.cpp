#include "game/modules/login/LoginMediator.h"

#include "game/global/common/Globals.h"
#include "game/global/manager/LayerManager.h"
#include "game/global/manager/ResManager.h"
#include "game/global/manager/WaitingManager.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/tips/ToolTip.h"
#include "game/global/utils/CheckHeartWithServer.h"
#include "game/global/utils/CommonUtil.h"
#include "game/modules/login/Notifications.h"
#include "game/modules/login/model/LoginModel.h"
#include "game/modules/login/view/LoginAccountPanel.h"
#include "game/modules/login/view/LoginBackground.h"
#include "game/modules/login/view/LoginPanel.h"
#include "game/modules/login/view/RegisterPanel.h"
#include "game/modules/login/view/ServerListPanel.h"
#include "game/modules/mainui/model/FunManager.h"
#include "platform/runtime/Trace.h"
#include "protocol/login.h"

namespace tessarune {

namespace {

constexpr char LOGIN_ATLAS[] = "ui_login_atlas";

/// Until the archives have loaded there is nothing to draw a panel with; the welcome step then opens it.
bool isStillStarting()
{
    return !resources().hasXml(LOGIN_ATLAS);
}

template <class Panel>
void discard(std::shared_ptr<Panel>& panel)
{
    if (panel)
        std::exchange(panel, nullptr)->dispose();
}

} // namespace

void LoginMediator::regInerestsHandlers()
{
    addHandler(login::SHOW_LOGIN_PANEL, [this] { showLogin(); });
    addHandler(login::HIDE_LOGIN, [this] { hideLogin(); });
    addHandler(login::CONNECTED_SUCCESS, sendOwnPws);
    addHandler(login::RE_LOGIN, [this] { relogin(); });
    addHandler(login::DESTORY_ALL, [this] { destoryAll(); });
    addHandler(login::SHOW_LOGIN_BG, setupBg);
}

void LoginMediator::showLogin()
{
    if (isStillStarting())
        return;
    hideLogin();
    resources().makeTexture("ui_base_atlas");
    resources().makeTexture(LOGIN_ATLAS);
    layers().getMainUiLayer().clear();
    openLoginPanel();
    if (const auto server = loginModel().getInitServerInfo())
        loginPanel_->setServerLabel(server->name);
}

void LoginMediator::hideLogin()
{
    if (!loginPanel_)
        return;
    discard(loginPanel_);
    discard(serverListPanel_);
    discard(accountPanel_);
    discard(registerPanel_);
    resources().removeTextureAtlas(LOGIN_ATLAS);
}

void LoginMediator::switchTo(Node& panel)
{
    if (shown_)
        shown_->removeFromParent();
    layers().getMainUiLayer().addChild(panel);
    shown_ = panel;
}

void LoginMediator::openLoginPanel()
{
    if (!loginPanel_) {
        loginPanel_ = makeNode<LoginPanel>();
        loginPanel_->on(LoginPanel::ENTER_GAME_QUICK, *this, [this] { enterQuickly(); });
        loginPanel_->on(LoginPanel::ACCOUNT_LOGIN, *this, [this] { openAccountPanel(); });
        loginPanel_->on(LoginPanel::SERVER_LABEL_TOUCHED, *this, [this] { openServerList(); });
    }
    switchTo(*loginPanel_);
}

void LoginMediator::openServerList()
{
    if (!serverListPanel_) {
        serverListPanel_ = makeNode<ServerListPanel>();
        serverListPanel_->on(ServerListPanel::SERVER_BACK, *this, [this] { openLoginPanel(); });
        serverListPanel_->on(ServerListPanel::SERVER_SELECTED, *this, [this](const ServerEntry& server) {
            loginModel().setCurrentServer(server);
            openLoginPanel();
            loginPanel_->setServerLabel(server.name);
        });
    }
    serverListPanel_->reset();
    switchTo(*serverListPanel_);
}

void LoginMediator::openAccountPanel()
{
    if (!accountPanel_) {
        accountPanel_ = makeNode<LoginAccountPanel>();
        accountPanel_->on(LoginAccountPanel::ACCOUNT_BACK, *this, [this] { openLoginPanel(); });
        accountPanel_->on(LoginAccountPanel::ACCOUNT_LOGIN, *this, [] { enter(Entry::Account); });
        accountPanel_->on(LoginAccountPanel::ACCOUNT_TO_RIGISTER, *this, [this] { openRegisterPanel(); });
    }
    switchTo(*accountPanel_);
}

void LoginMediator::openRegisterPanel()
{
    if (!registerPanel_) {
        registerPanel_ = makeNode<RegisterPanel>();
        registerPanel_->on(RegisterPanel::REGISTER_BACK, *this, [this] { openAccountPanel(); });
        registerPanel_->on(RegisterPanel::REGISTER_FINISH, *this, [] { enter(Entry::Registration); });
    }
    switchTo(*registerPanel_);
}

void LoginMediator::enterQuickly()
{
    // A password that this run cannot read is not guessed at: the player types it.
    if (!loginModel().resetQuickLoginAcount())
        return openAccountPanel();
    enter(Entry::Quick);
}

void LoginMediator::enter(Entry entry)
{
    LoginModel& model = loginModel();
    model.isRegister = entry == Entry::Registration;
    model.isQuickLogin = entry == Entry::Quick;

    // A refused attempt leaves its connection open.
    connection().closeConnet();
    waiting().showLazyLoading();
    connection().connet(model.currentIp, model.currentPort);
}

void LoginMediator::sendOwnPws()
{
    // The waiting view of the connection stays until the answer: a tap meanwhile would start a second entry,
    // and a guest's a second account. Any message, a failure and a closed connection take it away.
    LoginModel& model = loginModel();
    trace("connected to server {} as {}", model.currentServerId,
          LoginModel::isGuestName(model.currentUser) ? "a guest" : model.currentUser);
    if (std::exchange(model.isRegister, false))
        connection().send(protocol::Register{model.currentUser, model.currentPws});
    else
        connection().send(protocol::Login{model.currentUser, model.currentPws});
}

void LoginMediator::relogin()
{
    if (loginPanel_ || isStillStarting())
        return;
    destoryAll();
    setupBg();
    showLogin();
}

void LoginMediator::destoryAll()
{
    CommonUtil::stopChapterMusic();
    CheckHeartWithServer::stop();
    layers().clearAll();
    sendNotification(UI_CLEAR);

    waiting().hideLazyLoading();
    ToolTip::ins().clear();
    FunManager::getInstance().reset();
    globals().endLogin();
}

void LoginMediator::setupBg()
{
    LoginBackground::playTitleMusic();
    layers().getSceneLayer().add<LoginBackground>();
}

} // namespace tessarune
