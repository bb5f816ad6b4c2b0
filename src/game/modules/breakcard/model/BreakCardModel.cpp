/*
 * Gathers what can be decomposed from the player's heroes, spare hero cards and equipment. The
 * hero list is stored and rebuilt by resetBreakHeroList(), and BreakCardPanel finds entries in it
 * by index, so a rebuild must be followed by a redraw. The equipment list is made afresh for each
 * call and kept by the caller.
 */
#include "game/modules/breakcard/model/BreakCardModel.h"

#include "core/utils/StaticTable.h"
#include "game/global/common/Constants.h"
#include "game/global/common/Globals.h"
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillModel.h"
#include "game/modules/skill/model/SkillVo.h"

#include <algorithm>
#include <tuple>

namespace tessarune {

namespace {

/// The models below it are leaders.
constexpr int FIRST_HERO_MODEL = 1010;
/// The count comes from the server, and each card becomes an entry.
constexpr int MAX_LISTED_PER_MODEL = 200;

} // namespace

BreakCardModel& DataModelProxy::breakCardModel()
{
    return model<BreakCardModel>();
}

void BreakCardModel::resetBreakHeroList()
{
    heroes_.clear();
    for (const auto& [uid, hero] : dataProxy().heroMap) {
        // Leaves out the leader, heroes in the fight team, and those whose model still has a spare
        // card, since the cards are listed instead.
        if (hero->isMain || hero->isInFightTeam() || globals().heroCardMap.getOr(hero->modelId) > 0)
            continue;
        heroes_.push_back({.type = BreakHeroVo::TYPE_HERO_INSTANCE,
                           .roleUuid = uid,
                           .modelId = hero->modelId,
                           .roleName = hero->name(),
                           .quality = hero->quality(),
                           .grade = hero->grade,
                           .level = hero->getLevel(),
                           .headSkin = std::to_string(hero->headIcon)});
    }
    for (const auto& [modelId, count] : globals().heroCardMap)
        addSpareCards(modelId, count);
    // The highest model number comes first, then the highest grade and level.
    std::ranges::stable_sort(heroes_, std::greater(), [](const BreakHeroVo& hero) {
        return std::tuple(hero.modelId, hero.grade, hero.level);
    });
}

std::vector<std::shared_ptr<SkillVo>> BreakCardModel::getBreakEquipList() const
{
    auto pieces = dataProxy().skillcardModel().getCards(Constants::CARD_EQUIP, {}, false);
    // Drops every piece that has an owner.
    std::erase_if(pieces, [](const auto& piece) { return !piece->isOwnerless(); });
    std::ranges::stable_sort(pieces, std::greater(), [](const auto& piece) {
        // The model is negated because the whole order is descending: of two otherwise equal
        // pieces, models 5 and 8 compare as -5 and -8, so 5 comes first.
        return std::tuple(piece->quality, piece->equipGradeLevel(), piece->equipStrengthLevel,
                          -piece->model());
    });
    return pieces;
}

void BreakCardModel::addSpareCards(int modelId, int count)
{
    // Model 1009 is looked up in "role" and 1010 in "heros". Leaders get a fixed quality below
    // instead of one from their row.
    const bool isLeader = modelId < FIRST_HERO_MODEL;
    const StaticRow row = resources().findStaticData(isLeader ? "role" : "heros", modelId);
    if (!row)
        return;
    // The type and uuid keep their defaults, which mark the entry as a card; copies of one model
    // are therefore identical.
    const BreakHeroVo card{.modelId = modelId,
                           .roleName = row.text("name"),
                           .quality = isLeader ? RoleVo::MAIN_ROLE_QUALITY : row.integer("quality"),
                           .headSkin = row.text("smallIcon")};
    // A count of 250 adds 200 entries, and a negative count adds none.
    heroes_.insert(heroes_.end(), std::clamp(count, 0, MAX_LISTED_PER_MODEL), card);
}

} // namespace tessarune
