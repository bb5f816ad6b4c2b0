/*
 * Works out how many heroes a level admits, who stands on a place and who can be chosen for one.
 * The line-up and heroes are read from the data proxy on each call.
 */
#include "game/modules/fightset/model/FormationRules.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/roleinfo/model/RoleVo.h"

#include <fmt/core.h>

#include <algorithm>

namespace tessarune::FormationRules {

namespace {

constexpr int FEWEST = 2;
/// The levels that each admit one more.
constexpr std::array<int, 4> LEVELS{6, 16, 22, 28};
constexpr int MOST = FEWEST + LEVELS.size();

} // namespace

int getCanFightNum(int level)
{
    // Counts the levels already reached, an equal one included: 15 gives 3, 16 gives 4. LEVELS
    // must stay ascending for this.
    return FEWEST + static_cast<int>(std::ranges::upper_bound(LEVELS, level) - LEVELS.begin());
}

int getLevelForNum(int count)
{
    // The reverse lookup: 4 heroes need LEVELS[1], which is 16. Counts above six get the last
    // level, 28.
    return count <= FEWEST ? 1 : LEVELS.at(std::min(count, MOST) - FEWEST - 1);
}

std::string countLine(int placed, int level)
{
    const int limit = getCanFightNum(level);
    std::string line = fmt::format("上阵人数：{}/{}", placed, limit);
    if (limit < MOST)
        line += fmt::format("（达到{}级可上阵{}人）", getLevelForNum(limit + 1), limit + 1);
    return line;
}

std::shared_ptr<RoleVo> heroOn(int place)
{
    const std::optional<std::string> uid = dataProxy().roleUidPosMap.getValue(place);
    return uid ? dataProxy().heroMap.getValue(*uid) : nullptr;
}

std::vector<std::shared_ptr<RoleVo>> candidates(const std::string& leftOutUid)
{
    auto heroes = dataProxy().heroMap.values();
    std::erase_if(heroes, [&](const auto& hero) { return hero->isMain || hero->uid == leftOutUid; });
    // False sorts before true, so team members come first, then higher quality, then lower
    // modelId.
    std::ranges::stable_sort(heroes, {}, [](const auto& hero) {
        return std::tuple(!hero->isInFightTeam(), -hero->quality(), hero->modelId);
    });
    return heroes;
}

} // namespace tessarune::FormationRules
