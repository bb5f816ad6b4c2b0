/*
 * Stores what server messages say about characters and counters, then notifies the screens. The
 * handlers read the old value before they overwrite it, since the difference decides whether a
 * gain line, a level-up effect or a tip appears. Levels arrive by three routes: the main role's
 * record, a hero's record and a short list of levels. SAVE_OLD_EXP is the exception: it brings no
 * new values and only makes each character remember its present ones.
 */
#include "game/modules/roleinfo/command/PropsChangeCommand.h"

#include "game/global/common/Globals.h"
#include "game/global/common/Lang.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/tips/ToolTip.h"
#include "game/global/utils/HtmlTool.h"
#include "game/global/utils/QualityText.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/mainui/model/FunLevelUtil.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/runtime/Trace.h"
#include "protocol/counters.h"
#include "protocol/heroes.h"

#include <fmt/format.h>

namespace tessarune {

namespace {

using HtmlTool::getFont;

constexpr int LINE_SIZE = 22;
constexpr char GREEN[] = "#00ff00";
constexpr char GOLD[] = "#ffcc00";

/// Stores a counter's new value and returns by how much it rose.
std::int64_t update(int& counter, int value)
{
    // With a counter of 100 and a value of 130 this stores 130 and returns 30. Widening the value
    // first keeps the subtraction from overflowing an int.
    return std::int64_t{value} - std::exchange(counter, value);
}

void showGainLine(const std::string& label, std::int64_t amount)
{
    ToolTip::ins().gainTip(getFont(label) + getFont(amount, LINE_SIZE, GREEN));
}

void showLevelLine(const RoleVo& hero)
{
    const std::string name = PlayerText(hero.name()).markup();
    ToolTip::ins().gainTip(qualityText(name, LINE_SIZE, hero.quality()) +
                           getFont(Lang::SHENG_JI() + Lang::DAO() + "：") +
                           getFont(std::to_string(hero.getLevel()) + Lang::JI(), LINE_SIZE, GREEN));
}

// Meant for the main role: both callers compare that role's level, and both have stored the new
// one before they call.
void celebrateLevelUp()
{
    ToolTip::ins().showRoleLevelUp();
    sendNotification(mainui::UPDATE_LV_TEXT);
    FunLevelUtil::checkCurrentLevelTip();
}

mainui::ImportanceTip lineUpTip(int places)
{
    return {fmt::format("可上阵{}人,赶快让小伙伴上阵", places), "FightsetMediator.SHOW", "icon_buzhen", "",
            0.7};
}

mainui::ImportanceTip explorationTip(const std::string& find, const std::string& icon)
{
    return {Lang::jj("can_hunt_get") + find + "了", "TreasureHuntMediator.SHOW", icon, "ui_xunbao", 1};
}

// The level has to match exactly: reaching 20 gives the line-up tip for four, while 22 gives none.
std::optional<mainui::ImportanceTip> importanceTip(int level)
{
    switch (level) {
    case 20:
        return lineUpTip(4);
    case 21:
        return explorationTip(Lang::CARD(), "xunbao_ico_card");
    case 30:
        return lineUpTip(5);
    case 34:
        return explorationTip(Lang::EXP(), "xunbao_ico_exp");
    case 36:
        return explorationTip(Lang::LING_QI(), "xunbao_ico_linqi");
    case 44:
        return explorationTip("声望", "xunbao_ico_xiuwei");
    case 50:
        return explorationTip(Lang::CAN_JUAN(), "xunbao_ico_zhoufu");
    default:
        return std::nullopt;
    }
}

// onHero passes whatever hero has risen, so the test for the main role sits here and other heroes
// send nothing.
void sendImportanceTip(const RoleVo& role)
{
    if (const auto tip = role.isMain ? importanceTip(role.getLevel()) : std::nullopt)
        sendNotification(mainui::SHOW_IMPORTANCE_TIPS, *tip);
}

void onMainRole(const protocol::MainRoleChanged& message)
{
    const auto role = dataProxy().heroMap.getValue(message.uid);
    if (!role)
        return;

    // Has to be read before setLevel below, or the comparison would find no rise.
    const int oldLevel = role->getLevel();
    role->setName(message.name);
    role->sex = message.sex;
    role->job = message.job;
    role->exp = message.exp;
    role->setSilver(message.silver);
    role->setGold(message.gold);
    role->setScenceId(message.sceneId);
    role->setPostionX(message.x);
    role->setPostionY(message.y);
    role->setCombatValues(message.combat);
    role->propJsonStr = message.propertyText;
    role->grade = message.grade;
    role->setLevel(message.level);

    if (message.level > oldLevel) {
        celebrateLevelUp();
        sendImportanceTip(*role);
    }
    // Sent after all fields are stored, so that listeners read a complete record. These three go
    // out even when the level is unchanged.
    sendNotification(mainui::UPDATE_ROLE_HEADT_EXP);
    sendNotification(mainui::POWER_SHOW_UPDATE, true);
    sendNotification(roleinfo::HERO_INOF_UPDATE, message.uid);
}

void onHero(const protocol::HeroChanged& message)
{
    const auto hero = dataProxy().heroMap.getValue(message.hero.uid);
    if (!hero)
        return;

    // setHeroBlock replaces the hero's data, so the old level is taken first.
    const int oldLevel = hero->getLevel();
    hero->setHeroBlock(message.hero);
    sendNotification(roleinfo::HERO_INOF_UPDATE, hero->uid);
    if (hero->getLevel() > oldLevel) {
        showLevelLine(*hero);
        sendImportanceTip(*hero);
    }
    sendNotification(mainui::POWER_SHOW_UPDATE, true);
}

// An unknown uid is traced and skipped, so the remaining entries of a list still take effect.
void setLevel(const protocol::HeroLevel& entry)
{
    if (const auto hero = dataProxy().heroMap.getValue(entry.uid)) {
        hero->setLevel(entry.level);
        hero->exp = entry.exp;
    } else {
        trace("Error 没有找到角色vo，id={}", entry.uid);
    }
}

void onLevels(const protocol::LevelsChanged& message)
{
    const auto role = dataProxy().mainRoleVo;
    if (!role)
        return;

    const int oldLevel = role->getLevel();
    // The main role comes apart from the list but is looked up in heroMap like the rest. The check
    // for a level-up below reads mainRoleVo, so both must refer to the same object.
    setLevel({role->uid, message.mainLevel, message.mainExp});
    for (const protocol::HeroLevel& entry : message.heroes)
        setLevel(entry);
    // Sent once for the whole list, after the last entry is stored.
    sendNotification(roleinfo::EXP_LV_CHANGE);
    if (role->getLevel() > oldLevel)
        celebrateLevelUp();
}

void onCurrencies(const protocol::Currencies& message)
{
    const auto role = dataProxy().mainRoleVo;
    if (!role)
        return;

    // Both differences are taken before the setters run. Silver and gold get a line only when they
    // rise; spending them is silent, though MONEY_CHANGE still follows.
    const std::int64_t silverRise = std::int64_t{message.silver} - role->getSilver();
    const std::int64_t goldRise = std::int64_t{message.gold} - role->getGold();
    role->setSilver(message.silver);
    role->setGold(message.gold);
    // Points get no gain line, but a change in either direction is announced.
    if (update(globals().jifen, message.points) != 0)
        sendNotification(roleinfo::JIFEN_CHANGE);

    if (silverRise > 0)
        showGainLine(Lang::GET() + Lang::SLIVER() + "：", silverRise);
    if (goldRise > 0)
        showGainLine(Lang::GET() + Lang::YUAN_BAO() + "：", goldRise);
    if (const std::int64_t rise = update(globals().reputation, message.reputation); rise != 0)
        showGainLine((rise > 0 ? Lang::GET() : Lang::CONSUME()) + "声望：", rise);

    sendNotification(roleinfo::MONEY_CHANGE);
    sendNotification(roleinfo::MEILI_UPDATE);
}

void onStamina(const protocol::Stamina& message)
{
    // Only a rise gets a line. With 50 stored, 60 shows 10, while 45 just updates the display.
    if (const std::int64_t rise = update(globals().tili, message.stamina); rise > 0)
        showGainLine("获得体力：", rise);
    sendNotification(mainui::TILI_SHOW_UPDATE);
}

void onSpiritEnergy(const protocol::SpiritEnergy& message)
{
    // Has to be read before update() overwrites the marker. The first value is stored silently,
    // because its difference from UNKNOWN is no real gain.
    const bool wasKnown = globals().lingQi != Globals::UNKNOWN;
    const std::int64_t rise = update(globals().lingQi, message.lingQi);
    if (!wasKnown)
        return;
    // The label carries the direction, so the amount loses its sign: going from 50 to 30 shows 20
    // as consumed.
    if (rise != 0)
        showGainLine(rise > 0 ? "获得灵气：" : "消耗灵气：", std::abs(rise));
    sendNotification(mainui::LING_QI_CHANGE);
}

// Changes no counter and only tells the player; the stored stamina is set in onStamina.
void onStaminaBought(const protocol::StaminaBought& message)
{
    simpleTip(
        fmt::format("{}，{}{}{}", Lang::jj("buy_tili_success"), Lang::GET(), message.amount, Lang::TI_LI()));
}

void onTopUp(const protocol::TopUpDone& message)
{
    const std::string gold = fmt::format("{}:{}", Lang::YUAN_BAO(), message.gold);
    simpleTip(Lang::jj("recharge_success") + "，" + Lang::GET() + getFont(gold, LINE_SIZE, GOLD));
}

// The copies stay as they are until the next SAVE_OLD_EXP, so later changes can be measured
// against them.
void saveOldLevels()
{
    for (const auto& [uid, hero] : dataProxy().heroMap) {
        hero->oldExp = hero->exp;
        hero->oldLv = hero->getLevel();
    }
}

} // namespace

void PropsChangeCommand::execute(const Notice& notice)
{
    // This notification is picked out first because it asks for no packet to be read; all others
    // go to the base class.
    if (notice.is(roleinfo::SAVE_OLD_EXP))
        saveOldLevels();
    else
        MessageCommand::execute(notice);
}

void PropsChangeCommand::receive(const protocol::Packet& packet)
{
    // A handler takes part only if it is listed here.
    dispatch(packet, onMainRole, onHero, onLevels, onCurrencies, onStamina, onSpiritEnergy, onStaminaBought,
             onTopUp);
}

} // namespace tessarune
