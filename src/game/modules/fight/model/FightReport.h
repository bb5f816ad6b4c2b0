#pragma once

#include "game/modules/fight/model/FightActionVo.h"
#include "game/modules/fight/model/FightRoleVo.h"
#include "game/modules/fightend/model/FightResult.h"

#include <set>

namespace tessarune {

class Json;

/// A battle report, read into records; docs/battle.md describes the text. Reading never fails: what is
/// missing or of the wrong type counts as 0 or as empty.
class FightReport {
public:
    using Roles = std::vector<std::shared_ptr<FightRoleVo>>;

    explicit FightReport(const Json& report);

    static bool hasBoss(const Json& report);

    /// The atlases of the combatants and of their skills' effects.
    std::set<std::string> assetMap() const;
    /// The atlases of the buffs' effects.
    std::set<std::string> skillAvatarMap() const;

    /// The attackers, the defenders, then the maids; none when there is only a result to show.
    std::optional<Roles> initRoleArr;
    std::vector<FightActionVo> roundArray;
    FightResult result;
    /// The uids of the attacking and the defending side's maid.
    std::optional<std::string> ahg;
    std::optional<std::string> dhg;

private:
    void initHeroArrs(const Json& init);
    std::optional<std::string> initHougong(const Json& entry, bool isLeft);
    FightRoleVo* parseRoleVo(const Json& entry, bool isLeft);
    void parseRoundArr(const Json& rounds);
    void resetResultBox(const Json& report);

    HashMap<std::string, std::shared_ptr<FightRoleVo>> roleNameMap_;
};

} // namespace tessarune
