/*
 * Turns notifications into changes of the hub. `show` builds the screen if there is none and then
 * refreshes it, so the same call serves the first show, a return and a plain refresh. Handlers
 * that draw on the hub check `screen_` first and otherwise drop the news, because `show` reads the
 * current state again later. The ticker, the power effect and the stamina purchase do not need the
 * hub. `onClearUi` takes everything down and also empties the per-player state that is kept
 * outside the screen.
 */
#include "game/modules/mainui/MainUIMediator.h"

#include "game/global/Kit.h"
#include "game/global/utils/CheckHeartWithServer.h"
#include "game/modules/challenge/Notifications.h"
#include "game/modules/chat/Notifications.h"
#include "game/modules/chat/model/ChatModel.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/fragment/Notifications.h"
#include "game/modules/mainloader/Notifications.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/mainui/command/NoticeCommand.h"
#include "game/modules/mainui/command/StartUpRequests.h"
#include "game/modules/mainui/view/GuideMainScreen.h"
#include "game/modules/mainui/view/HubMarks.h"
#include "game/modules/mainui/view/InfoBar.h"
#include "game/modules/moneytree/Notifications.h"
#include "game/modules/recharge/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/skill/Notifications.h"

namespace tessarune {
namespace {

/// On the first hub of a login these wait for the server's messages instead.
void reapplyMarks(MainScreen& screen)
{
    HubMarks::moneyTree(screen);
    HubMarks::exploration(screen);
    HubMarks::fragments(screen);
    HubMarks::arena(screen);
    // Passes the count even when it is 0, whereas `announcePending` stays silent then.
    screen.showSysMsg(static_cast<int>(NoticeCommand::eventMessageArr().size()));
    HubMarks::dailyCount(screen);
    HubMarks::monthCard(screen);
    HubMarks::bag(screen);
    HubMarks::chat(screen);
    HubMarks::friends(screen);
}

} // namespace

void MainUIMediator::regInerestsHandlers()
{
    addHandler(mainui::SHOWMAINUILAYER, [this](bool isInit) { show(isInit); });
    addHandler(mainui::BACK_TO_MAIN, [this] { show(false); });
    addHandler(mainui::HIDEMAINUILAYER, [this] { takeDown(); });
    addHandler(mainui::POWER_SHOW_UPDATE, [this](bool withEffect) { updatePower(withEffect); });
    addHandler(mainui::SHOW_TILI_BUY, [this] { buyTili_.open().show(); });
    addHandler(mainui::UPDATE_NOTICE, [this](const std::string& text) { showNotice(text); });
    addHandler(mainui::SHOW_SYS_MESSAGE, [this](int count) {
        if (screen_)
            screen_->showSysMsg(count);
    });
    refreshOn(mainui::UPDATE_HERO_CARDS, [](MainScreen& screen) { screen.updateCards(); });
    refreshOn(recharge::UPDATE_OL_REWARD, [](MainScreen& screen) { screen.updateOlrewardBtn(); });
    followInfoBar();
    followMarks();
}

void MainUIMediator::refreshOn(const Notification<>& notification, Refresh refresh)
{
    // The screen is looked up when the notification arrives, so one registration serves each hub
    // that is built later. `Refresh` is a plain function pointer, so a lambda passed here cannot
    // capture anything.
    addHandler(notification, [this, refresh] {
        if (screen_)
            refresh(*screen_);
    });
}

void MainUIMediator::followInfoBar()
{
    const Refresh level = [](MainScreen& screen) { screen.infoBar().updateLvAndExp(); };
    refreshOn(mainui::UPDATE_LV_TEXT, level);
    refreshOn(mainui::UPDATE_ROLE_HEADT_EXP, level);
    refreshOn(roleinfo::MONEY_CHANGE, [](MainScreen& screen) { screen.infoBar().updateMyInfo(); });
    // A change of stamina also redraws the stage marks, not just the info bar.
    refreshOn(mainui::TILI_SHOW_UPDATE, [](MainScreen& screen) {
        screen.infoBar().updateTili();
        HubMarks::stages(screen);
    });
}

void MainUIMediator::followMarks()
{
    refreshOn(mainui::UPDATE_MOYU_SPECIAL, HubMarks::worldBoss);
    refreshOn(mainui::UPDATE_XUNBAO_ICON, HubMarks::exploration);
    refreshOn(mainui::UPDATE_BAG_BTN_TIP, HubMarks::bag);
    refreshOn(skill::SKILL_NUM_UPDATE, HubMarks::bag);
    refreshOn(mainui::UPDATE_DAILY_BTN_TIP, HubMarks::dailyCount);
    refreshOn(recharge::RESET_JUBAOPENG, HubMarks::monthCard);
    refreshOn(moneytree::UPDATE, HubMarks::moneyTree);
    refreshOn(fragment::UPDATE_INFO, HubMarks::fragments);
    refreshOn(fragment::UPDATE_NUM, HubMarks::fragments);
    refreshOn(challenge::UPDATE_CONTENT, HubMarks::arena);

    // These two have no model of their own, so they are remembered for a hub that is built later.
    addHandler(mainui::UPDATE_BTN_FRIEND, [this](bool isUnread) {
        // `HubMarks::friends` receives the screen but not the flag, so the flag is stored before
        // the call. The chat handler below keeps the same order.
        ChatModel::bufferFriendChat() = isUnread;
        if (screen_)
            HubMarks::friends(*screen_);
    });
    addHandler(chat::SHOW_BTN_CHAT_TIP, [this](bool isUnread) {
        ChatModel::buffer() = isUnread;
        if (screen_)
            HubMarks::chat(*screen_);
    });
}

void MainUIMediator::show(bool isInit)
{
    if (!screen_)
        build();
    MainScreen& screen = *screen_;
    screen.infoBar().updateMyInfo();
    screen.initCards();
    // The start-up branch runs after the cards are filled, so the loading screen is told to go
    // when there is a hub behind it.
    if (isInit) {
        sendStartUpRequests();
        sendNotification(mainloader::HIDE_MAINLOADER);
        CheckHeartWithServer::start();
    } else {
        reapplyMarks(screen);
    }
    // Sets the number without touching `rememberedPower_`, so the next `updatePower` still
    // compares with the total that it last recorded itself.
    screen.infoBar().updatePower(globals().getTotalPower());
    HubMarks::stages(screen);
    HubMarks::worldBoss(screen);
    HubMarks::welfare(screen);
    screen.updateOlrewardBtn();
}

void MainUIMediator::build()
{
    screen_ = layers().getMainUiLayer().add<MainScreen>();
    screen_->sendToBack();
    // The subscription belongs to this one screen, so it is made anew with each build.
    screen_->on(MainScreen::MESSAGE_TRIGED, *this, [this] { openMessages(); });
    GuideMainScreen::registerFor(*screen_);
}

void MainUIMediator::takeDown()
{
    // The screen goes before the textures below are released, since it may still be drawing with
    // them.
    screen_.dispose();
    messages_.close();
    // The loading screen made these ahead of the first hub.
    resources().removeTextureAtlas("ui_main_atlas");
    resources().removeTextureAtlas("herocard");
    resources().disposeTexture("bg_main");
}

void MainUIMediator::onClearUi()
{
    if (const auto ticker = std::exchange(ticker_, nullptr))
        ticker->dispose();
    // The stamina purchase and the power effect went with the layers, which a log-out clears first.
    takeDown();
    // With 0 here the first update of the next login plays no effect, instead of comparing two
    // players. The lists and flags below would likewise carry over to the next player.
    rememberedPower_ = 0;
    ChatModel::buffer().reset();
    ChatModel::bufferFriendChat().reset();
    NoticeCommand::eventMessageArr().clear();
    Comfir::clear();
    BasePanel::setCurrentGoto(mainui::BACK_TO_MAIN);
}

void MainUIMediator::updatePower(bool withEffect)
{
    // The remembered total stays as it was before the battle. If it was 1000 and the total rises
    // to 1200 in battle and 1500 after it, the next update outside compares 1500 with 1000.
    if (fightConfig().isFighting()) {
        globals().tempMemory.powerUpdate = true;
        return;
    }
    const std::int64_t total = globals().getTotalPower();
    // Recorded even without a hub or an effect, so a silent change from 1000 to 1200 is not
    // counted again by a later effect.
    const std::int64_t before = std::exchange(rememberedPower_, total);
    if (screen_)
        screen_->infoBar().updatePower(total);
    if (!withEffect || before <= 0)
        return;
    // An equal total shows nothing. A fall from 1000 to 900 gives a tip with -100.
    if (total > before)
        powerEffect_.play(before, total);
    else if (total < before)
        ToolTip::ins().gainTip(getFont(Lang::jj("zhan_li_xia_jiang") + "：") +
                               getFont(total - before, 22, "#00ff00"));
}

void MainUIMediator::showNotice(const std::string& text)
{
    // A disposed ticker is still held by the shared pointer, so a null check alone would not be
    // enough to replace it.
    if (!ticker_ || ticker_->isDisposed())
        ticker_ = makeNode<BroadCastPanel>();
    ticker_->show(text);
}

void MainUIMediator::openMessages()
{
    const auto& pending = NoticeCommand::eventMessageArr();
    // Remembers how many events the box was given, because more may be appended while it is open.
    listedMessages_ = pending.size();
    messages_.open().show(pending);
}

void MainUIMediator::forgetListedMessages()
{
    auto& pending = NoticeCommand::eventMessageArr();
    // Relies on new events being added at the end. With 3 listed and 2 arriving meanwhile, the
    // first 3 go and the button shows 2. The minimum keeps the range valid if the list has become
    // shorter since, for instance after a clear.
    pending.erase(pending.begin(),
                  pending.begin() + std::min<std::ptrdiff_t>(listedMessages_, std::ssize(pending)));
    if (screen_)
        screen_->showSysMsg(static_cast<int>(pending.size()));
}

} // namespace tessarune
