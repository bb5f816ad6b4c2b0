/// The rules of `SkillUtil`. The rest of it is in SkillUtilTexts.cpp and SkillUtilGoods.cpp.

#include "game/modules/skill/model/SkillUtil.h"

#include "game/global/common/Constants.h"
#include "game/global/common/Globals.h"
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/animation/Tween.h"
#include "platform/formats/Convert.h"
#include "platform/runtime/Trace.h"
#include "protocol/cards.h"

#include <algorithm>
#include <cmath>

namespace tessarune {

namespace {

/// Physical attack, magic attack, hit points, speed and attack.
constexpr std::array GROWING_KEYS{1, 2, 12, 16, 27};
// Compounds with each grade: grade 2 multiplies by 1.148 * 1.148, about 1.318.
constexpr double GROWTH_PER_GRADE = 1.148;
constexpr int MAX_EQUIPMENT_LEVEL = 100;
constexpr int WEAPON_SLOT = 10;
constexpr Seconds WEAR_STEP = 0.35s;

StaticRow levelRow(int cardType, int quality, int level)
{
    return resources()
        .getStaticData("skillsuplevel")
        .findWhere({{"cardType", cardType}, {"quality", quality}, {"qlevel", level}});
}

/// The request outlives the screen that asked for it, but not the login.
template <class Request>
void sendAtStep(int step, Request request)
{
    // The first request goes out within the caller's own call. Later ones run after the caller has
    // returned, so the lambda holds its own copy of the request.
    if (step == 0)
        connection().send(request);
    else
        delayCall(globals().login(), step * WEAR_STEP, [request] { connection().send(request); });
}

} // namespace

std::shared_ptr<SkillVo> SkillUtil::makeSkillVo(int modelId)
{
    auto card = std::make_shared<SkillVo>();
    SkillVo::getModelData(*card, modelId);
    return card;
}

// The result shares its record with the card list, so changes to it are seen by everyone who reads
// the list.
std::shared_ptr<SkillVo> SkillUtil::getSkillVoByUid(std::string_view uid)
{
    const auto& cards = dataProxy().skillList;
    const auto found = std::ranges::find(cards, uid, &SkillVo::id);
    return found == cards.end() ? nullptr : *found;
}

void SkillUtil::sendCardAssign(const std::string& cardUid, const std::string& heroUid, int slot)
{
    const auto card = getSkillVoByUid(cardUid);
    if (!card) {
        trace("Error: 技能卡牌分配发消息,skillVo==null, skillUid={}", cardUid);
        return;
    }

    // `step` counts only the requests really sent, so nothing waits for a step that was skipped. A
    // free card for an empty slot is worn at once; a worn card for a taken slot sends its own
    // removal at 0 s, the occupant's at 0.35 s and the wearing at 0.7 s. The wearing must stay
    // last, since both removals clear the way for it.
    int step = 0;
    if (card->isWorn())
        sendAtStep(step++, protocol::TakeOffCard{cardUid});
    const auto hero = dataProxy().heroMap.getValue(heroUid);
    // An unknown hero counts as an empty slot here; the wearing is still requested.
    if (const auto occupant = hero ? hero->skillSet.getValue(slot) : nullptr)
        sendAtStep(step++, protocol::TakeOffCard{occupant->id});
    sendAtStep(step, protocol::WearCard{cardUid, heroUid, slot});
}

// Both kinds of weapon fall to the default and share slot 10; the robe, crown and charm take 11,
// 12 and 13.
int SkillUtil::equipTypeToPos(int equipType)
{
    switch (equipType) {
    case Constants::EQUIP_CLOTHES:
        return WEAPON_SLOT + 1;
    case Constants::EQUIP_HAT:
        return WEAPON_SLOT + 2;
    case Constants::EQUIP_FU:
        return WEAPON_SLOT + 3;
    default:
        return WEAPON_SLOT;
    }
}

int SkillUtil::getEquipValue(int cardType, int key, int base, int strengthLevel, int grade)
{
    // Comes first so that a key that does not grow keeps its base on every type of card; the 0
    // below is reached by growing keys alone.
    if (std::ranges::count(GROWING_KEYS, key) == 0 || cardType == Constants::CARD_MINGGE)
        return base;
    if (cardType != Constants::CARD_EQUIP)
        return 0;
    // Strength level 1 at grade 0 gives the base itself, since (1 + 9) / 10 is 1, and each further
    // level adds a tenth of the base. Base 100 at level 11 gives 200, and at grade 1 also 229.6
    // before the conversion.
    return toInt(base * (strengthLevel + 9.0) / 10 * std::pow(GROWTH_PER_GRADE, grade));
}

int SkillUtil::getEquipCardValue(int quality, int strengthLevel)
{
    // For equipment the level table's `upLevelExp` column holds silver, not experience.
    return getCardMaxExp(quality, strengthLevel, Constants::CARD_EQUIP);
}

int SkillUtil::getEquipUpgradeSliver(int quality, int fromGrade, int toGrade)
{
    if (fromGrade < 0 || toGrade <= fromGrade)
        return 0;

    double silver = 0;
    const StaticTable prices = resources().getStaticData("skill_equip_upgrade_sliver");
    for (const StaticRow& row : prices.findAllWhere({{"quality", quality}})) {
        // The row of a grade prices the step up from it, so the upper end is left out: from grade
        // 2 to 5 the rows 2, 3 and 4 are added.
        if (const int grade = row.integer("grade"); grade >= fromGrade && grade < toGrade)
            silver += row.integer("sliver");
    }
    return toInt(silver);
}

int SkillUtil::getCardExpValue(int quality, int level, int cardType)
{
    return levelRow(cardType, quality, level).integer("skillVale");
}

int SkillUtil::getCardMaxExp(int quality, int level, int cardType)
{
    return levelRow(cardType, quality, level).integer("upLevelExp");
}

StaticRow SkillUtil::getCardNext(int skillType, int level, int cardType)
{
    return resources().getStaticData("skills").findWhere(
        {{"skillType", skillType}, {"skillLevel", level}, {"cardType", cardType}});
}

int SkillUtil::getCardMaxLevel(int skillType, int cardType)
{
    if (cardType == Constants::CARD_EQUIP)
        return MAX_EQUIPMENT_LEVEL;

    // Stays 0 for a family without rows, so a caller that caps with this must expect 0.
    int highest = 0;
    for (const StaticRow& row : resources().getStaticData("skills").findAllWhere({{"skillType", skillType}}))
        highest = std::max(highest, row.integer("skillLevel"));
    return highest;
}

// `exp` is what has been gathered since `startLevel`, not a lifetime total. If levels 1 and 2 need
// 100 and 120, starting at 1 with 250 leaves 150, then 30, and ends at level 3 when that needs
// more than 30. An amount that meets the need exactly passes the level. The loop also ends at the
// first level without a row, which is how the result can lie one past the highest.
int SkillUtil::getCardLevel(int cardType, int quality, int startLevel, std::int64_t exp)
{
    int level = startLevel;
    while (const StaticRow row = levelRow(cardType, quality, level)) {
        const int needed = row.integer("upLevelExp");
        if (exp < needed)
            break;
        exp -= needed;
        ++level;
    }
    return level;
}

} // namespace tessarune
