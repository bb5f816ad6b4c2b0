/*
 * Draws one player of the arena's strip and carries a press of the challenge button to the server.
 * The press goes to challenge(), which asks about the price once the free fights are used up, and
 * then to launch(), which checks the cool-down and the gold before it sends the request. The
 * handlers hold a copy of the player's id, so they do not lean on the RankerVo that update() was
 * given.
 */
#include "game/modules/challenge/view/JingjichangCell.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/challenge/model/ChallengeModel.h"
#include "game/modules/fight/Notifications.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/fightend/Notifications.h"
#include "game/modules/fightend/model/ResultContinueHelper.h"
#include "game/modules/friends/view/FriendMenu.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "protocol/arena.h"

namespace tessarune {

namespace {

constexpr double WIDTH = 152;
constexpr double TEXT_MARGIN = 9;
constexpr double HEAD_TOP = 10;
constexpr double BUTTON_TOP = 230;
// A touch that has moved this far or further counts as a drag, so scrolling the strip by a head
// does not open the menu.
constexpr double TAP_SLACK = 30;

/// Shared by all cells, and by every opening of the screen.
struct ChallengeCoolDown : Service<ChallengeCoolDown>, Owner {
    // Raised for 250 ms after a request, which stops a quick second press from sending another.
    bool isCding = false;
};

// A nearby player gets the normal frame whatever the rank. In the top ten, rank 1 has its own
// frame, 2 and 3 share one, and 4 to 10 share another.
std::string_view frameOf(const RankerVo& vo)
{
    if (!vo.isTopTen || vo.rank < 1 || vo.rank > 10)
        return "jj_kuang_normal";
    return vo.rank == 1 ? "jj_kuang_gold" : vo.rank <= 3 ? "jj_kuang_sliver" : "jj_kuang_crop";
}

std::string_view headOf(int job)
{
    // A job without a case of its own gets the picture of the default.
    switch (job) {
    case 1000:
        return "jingji_head_3";
    case 1001:
        return "jingji_head_1";
    case 1004:
        return "jingji_head_4";
    default:
        return "jingji_head_2";
    }
}

void launch(const std::string& uid)
{
    ChallengeCoolDown& coolDown = ChallengeCoolDown::getInstance();
    if (coolDown.isCding)
        return simpleTip("按钮CD中...");
    // Tested here and not before the question, since the gold may change while the question
    // stands. Gold matters only when no free fight is left: at 15 fights used, 9 gold is refused
    // and 10 passes.
    if (!dataProxy().challengeModel().hasFreeFight() &&
        dataProxy().mainRoleVo->getGold() < ChallengeModel::needYb)
        return simpleTip("元宝不足！");

    // Both notifications go out before the request, so they are handled before a battle can come
    // back.
    sendNotification(fightend::SET_CONTINUE_CMD, ResultContinueHelper(ResultContinueHelper::TRIG_CHALLENGE));
    sendNotification(fight::DATA, "jingjichang");
    // The flag goes up first, so that a request that cannot leave brings it down again.
    fightConfig().beginFight();
    connection().send(protocol::ChallengePlayer{uid});
    coolDown.isCding = true;
    // The timer belongs to the shared service, not to a cell, so redrawing or closing the screen
    // does not leave the flag up.
    setTimeout(coolDown, 250ms, [&coolDown] { coolDown.isCding = false; });
}

void challenge(const std::string& uid)
{
    if (dataProxy().challengeModel().hasFreeFight())
        return launch(uid);
    // The cell may be redrawn while the question stands, so the answer does not depend on it.
    const std::string price = getFont(fmt::format("{}元宝", ChallengeModel::needYb), 26, "#ffff00");
    Comfir::ins().show(globals().login(), "ChallengeCell", "确定扣除" + price + "来挑战吗",
                       [uid] { launch(uid); });
}

} // namespace

void JingjichangCell::update(const RankerVo& vo)
{
    const bool isOwn = vo.uid == dataProxy().mainRoleUid();
    const auto write = [this](double top, std::string text, Rgb color) {
        // The texts are set with markup turned off, which goes with the plain form of the name:
        // signs that look like tags show as typed.
        createTf(*this, {TEXT_MARGIN, top, WIDTH - 2 * TEXT_MARGIN, 28}, std::move(text),
                 {.color = color, .isFilter = true, .isHtml = false});
    };

    add<Icon>(frameOf(vo));
    addHead(vo, isOwn);
    write(116, std::to_string(vo.rank), GameDefaultTheme::YELLOW_YUANBAO_UINT);
    write(147, vo.name.plain(), isOwn ? GameDefaultTheme::YELLOW_NORMAL : WHITE);
    write(174, fmt::format("等级:{}", vo.level), GameDefaultTheme::COLOR_GRADE);
    write(200, "战力:" + CommonUtil::moneyFormat(vo.power), GameDefaultTheme::COLOR_GRADE);

    // An entry of the top ten ends here, without a button, even if it is the player's own.
    if (vo.isTopTen)
        return;
    if (isOwn)
        return write(BUTTON_TOP + 10, "自己", GameDefaultTheme::YELLOW_NORMAL);
    // The x of 0 does not last: centerX() moves the button to the middle of the cell.
    makeSingleBtn(*this, {0, BUTTON_TOP}, {.skin = "btnJingji", .label = "挑战"}, [uid = vo.uid] {
        challenge(uid);
    }).centerX(WIDTH / 2);
}

void JingjichangCell::addHead(const RankerVo& vo, bool isOwn)
{
    Icon& head = place<Icon>({0, HEAD_TOP}, headOf(vo.job));
    head.centerX(WIDTH / 2);
    head.on(events::TOUCH, *this, [isOwn, uid = vo.uid](const Touch& touch) {
        if (!touch.ended() || touch.travel() >= TAP_SLACK)
            return;
        if (isOwn)
            return simpleTip("这是自己", {.posPoint = touch.position + Point(20, 20)});
        FriendMenu::getInstance().show(FriendMenu::MENU_NEAR, touch.position.x, touch.position.y, uid);
    });
}

} // namespace tessarune
