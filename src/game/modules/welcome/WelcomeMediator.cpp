/*
 * Runs the start-up as a chain in which each stage starts the next from a delay, an event or a
 * completion callback. SHOW sets it off, and it ends by opening the login panel once the static
 * data is loaded. The server list stage goes on only through its COMPLETE event, so a failure
 * there halts the chain. The 91 edition branches off after the configuration and goes through its
 * platform's initialisation and login instead.
 */
#include "game/modules/welcome/WelcomeMediator.h"

#include "game/global/common/Config.h"
#include "game/global/common/GameDefaultTheme.h"
#include "game/global/common/Lang.h"
#include "game/global/device/MobilePayUtil.h"
#include "game/global/manager/LayerManager.h"
#include "game/global/manager/ResManager.h"
#include "game/global/manager/WaitingManager.h"
#include "game/modules/friends/view/FriendMenu.h"
#include "game/modules/login/Notifications.h"
#include "game/modules/login/view/LoginBackground.h"
#include "game/modules/welcome/Notifications.h"
#include "game/modules/welcome/command/InitConfigHandler.h"
#include "platform/animation/Tween.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/LocalStore.h"

namespace tessarune {

namespace {

constexpr Seconds PICTURE_FADE = 1s;

void applySavedSwitches()
{
    const LocalStore& saved = LocalStore::named("GameSetInfo");
    // The "music" key stands for the whole group: without it all three switches keep their present
    // values. With it, anything other than the text "true" turns a switch off.
    if (!saved.has("music"))
        return;
    config().musicIsOn = saved.text("music") == "true";
    config().soundIsOn = saved.text("sound") == "true";
    config().fightShowName = saved.text("fightShowName") == "true";
}

void openLogin()
{
    waiting().hideLazyLoading();
    GameDefaultTheme::init();
    FriendMenu::initContent();
    sendNotification(login::SHOW_LOGIN_PANEL);
}

} // namespace

void WelcomeMediator::regInerestsHandlers()
{
    addHandler(welcome::SHOW, [this] { show(); });
    addHandler(welcome::HIDE, [] { layers().getSceneLayer().clear(); });
    serverList_.on(events::COMPLETE, *this, [this] { loadStaticData(); });
}

void WelcomeMediator::show()
{
    applySavedSwitches();
    // A logo that needs time to fade holds the picture back for that long; with no fade the
    // picture starts at once.
    if (const Seconds fade = waiting().hideLogo(); fade > 0s)
        delayCall(*this, fade, [this] { fadeInPicture(); });
    else
        fadeInPicture();
}

void WelcomeMediator::fadeInPicture()
{
    // A restart that came first has brought the picture back already.
    if (!LoginBackground::isShown()) {
        auto& picture = layers().getSceneLayer().add<LoginBackground>();
        picture.setAlpha(0);
        tween(picture, PICTURE_FADE).fadeTo(1);
    }
    // Not the tween's completion, which would be lost with the picture if a restart cleared the layers.
    delayCall(*this, PICTURE_FADE, [this] { prepare(); });
}

void WelcomeMediator::prepare()
{
    MobilePayUtil::getInstance().cancelAllLocalPush();
    Lang::install();
    // Has to run before reqList(), which fetches from the address that this puts into the
    // constants. The texts come before it, as it adds to them.
    InitConfigHandler::initGameConfig();
    if (MobilePayUtil::getInstance().IS_FOR_91())
        return startNdPlatform();
    // So may its music have.
    LoginBackground::playTitleMusicUnlessPlaying();
    serverList_.reqList();
}

void WelcomeMediator::startNdPlatform()
{
    MobilePayUtil& platform = MobilePayUtil::getInstance();
    // The listener is in place before the initialisation starts, so a success reported at once is
    // not missed.
    platform.on(MobilePayUtil::INIT_91_SUCCESS, *this, [&platform] { platform.loginNd(); });
    platform.initNdSdk();
}

void WelcomeMediator::loadStaticData()
{
    waiting().showLazyLoading(false, "正在加载基础数据...");
    const auto& installed = runtime().installDirectory();
    // openLogin() takes down the loading sign put up above, so the sign stays until both archives
    // are dealt with.
    resources().loadResList(*this, {installed / "info/const_data.zip", installed / "info/uixml.zip"},
                            openLogin);
}

} // namespace tessarune
