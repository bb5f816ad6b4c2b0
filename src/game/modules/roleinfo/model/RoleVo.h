#pragma once

#include "core/utils/HashMap.h"
#include "protocol/PlayerText.h"

#include <memory>
#include <optional>
#include <string>

namespace tessarune {

namespace protocol {
struct CombatValues;
struct HeroBlock;
} // namespace protocol
class SkillVo;
struct ItemVo;

/// One character: the main role, an owned hero, a tavern preview, or someone else's. Messages update the
/// player's own records in place, so a screen that holds one sees the new values.
class RoleVo {
public:
    static constexpr int MAIN_ROLE_QUALITY = 5;
    /// Each full ten grades show as one more step of quality.
    static constexpr int GRADES_PER_QUALITY = 10;

    explicit RoleVo(std::string uid = "x", std::string name = "x", int sex = 0, int job = 0);

    /// A main role goes by its leader's name from the table "role".
    std::string name() const;
    /// The name as it was sent; for a main role, the one that its player chose.
    const PlayerText& getRealName() const { return name_; }
    void setName(std::string name) { name_ = PlayerText(std::move(name)); }
    void setName(PlayerText name) { name_ = std::move(name); }

    int quality() const { return isMain ? MAIN_ROLE_QUALITY : quality_; }
    void setQuality(int quality) { quality_ = quality; }
    int getShowQuality() const { return quality() + grade / GRADES_PER_QUALITY; }

    /// The faction, 1 to 4, read from "heros" while it is unknown; 0 for a main role.
    int camp() const;
    void setCamp(int camp) { camp_ = camp; }

    int occupation() const;
    std::string halfImageId() const;
    std::string smallHeadIcon() const;
    bool isInFightTeam() const;

    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    int getAvatarId() const { return avatarId_; }
    void setAvatarId(int avatarId) { avatarId_ = avatarId; }

    // Only the main role carries money and stands in a scene.
    int getSilver() const { return silver_; }
    void setSilver(int silver) { silver_ = silver; }
    int getGold() const { return gold_; }
    void setGold(int gold) { gold_ = gold; }
    int getScenceId() const { return scenceId_; }
    void setScenceId(int sceneId) { scenceId_ = sceneId; }
    int getPostionX() const { return postionX_; }
    void setPostionX(int x) { postionX_ = x; }
    int getPostionY() const { return postionY_; }
    void setPostionY(int y) { postionY_ = y; }

    /// Takes the avatar, the power and the fighting values of a character message.
    void setCombatValues(const protocol::CombatValues& values);
    void setHeroBlock(const protocol::HeroBlock& block);
    /// Takes the name, quality, portrait and head from the "heros" row of `modelId`.
    void setLooksFromTable();

    std::string uid;
    int sex = 0;
    /// A hero's occupation; for a main role the same as `modelId`.
    int job = 0;
    /// The row of "heros", or of "role" for a main role.
    int modelId = 0;
    bool isMain = false;
    /// 0 to 20; from 10 on deified, at 20 sanctified.
    int grade = 0;
    int exp = 0;
    int power = 0;
    std::string bodyImage;
    int headIcon = 15002;

    /// A combatant's current and greatest hit points.
    int hp = 0;
    int maxHp = 0;
    /// The hit points that the screens show.
    int showHp = 0;
    int physicalAttack = 0;
    int magicAttack = 0;
    int physicalDefense = 0;
    int magicDefense = 0;
    /// Physical and magic penetration.
    int force = 0;
    int wise = 0;
    int crit = 0;
    int crit_def = 0;
    int dodge = 0;
    int hit = 0;
    /// Damage reflection and life steal.
    int fantan = 0;
    int blood = 0;
    int stun = 0;
    int stunDef = 0;
    int actionSpeed = 0;
    int alige = 0;
    int critDamageAdd = 0;
    int defautSkill = 0;
    std::string propJsonStr;

    /// As saved before a battle or an absorb, to tell afterwards who rose a level.
    int oldExp = 0;
    int oldLv = 0;

    /// From the "heros" row of a tavern preview.
    int showFlag = 0;

    /// The element items by uid; absent until a message names this character.
    std::optional<HashMap<std::string, std::shared_ptr<ItemVo>>> itemBag;
    /// The element items by equipment type, 1 to 5.
    HashMap<int, std::shared_ptr<ItemVo>> itemEquipTypeMap;
    /// The worn cards by slot: 1 the active skill card, 2 to 5 fate cards, 10 to 13 equipment.
    HashMap<int, std::shared_ptr<SkillVo>> skillSet;

private:
    /// A cell of this character's row in "role" or "heros"; "null" when there is none.
    std::string modelCell(std::string_view column) const;

    PlayerText name_;
    int level_ = 0;
    int quality_ = 0;
    mutable int camp_ = 0;
    int avatarId_ = 0;
    int silver_ = 0;
    int gold_ = 0;
    int scenceId_ = 0;
    int postionX_ = 0;
    int postionY_ = 0;
};

} // namespace tessarune
