#pragma once

#include "core/utils/StaticTable.h"
#include "game/modules/skill/model/SkillVo.h"

#include <cstdint>
#include <memory>

namespace tessarune {

class Node;
struct ShopItemVo;

/// The rules and descriptions of cards: their values, levels, costs, names and pictures.
class SkillUtil {
public:
    SkillUtil() = delete;

    /// Never null: without a row the record holds its defaults.
    static std::shared_ptr<SkillVo> makeSkillVo(int modelId);
    /// The player's card with that uid, or null.
    static std::shared_ptr<SkillVo> getSkillVoByUid(std::string_view uid);

    /// Puts a card into a hero's slot, first taking off the card itself and the slot's occupant.
    static void sendCardAssign(const std::string& cardUid, const std::string& heroUid, int slot);
    static int equipTypeToPos(int equipType);

    // Equipment.

    static int getEquipValue(int cardType, int key, int base, int strengthLevel, int grade);
    /// The silver for one strengthening from `strengthLevel`.
    static int getEquipCardValue(int quality, int strengthLevel);
    /// The silver for refining from one grade up to another.
    static int getEquipUpgradeSliver(int quality, int fromGrade, int toGrade);
    /// The colour index of an equipment quality.
    static int getEquipCardQuailty(int quality) { return quality; }

    // Levels.

    /// The experience that a card gives when it is eaten.
    static int getCardExpValue(int quality, int level, int cardType = 1);
    /// The experience needed to pass a level.
    static int getCardMaxExp(int quality, int level, int cardType = 1);
    /// The "skills" row of a family at a level; it tests false when there is none.
    static StaticRow getCardNext(int skillType, int level, int cardType = 1);
    static int getCardMaxLevel(int skillType, int cardType = 1);
    /// The level reached with `exp`, which may lie one past the highest: cap it with `getCardMaxLevel`.
    static int getCardLevel(int cardType, int quality, int startLevel, std::int64_t exp);

    // Markup.

    /// One line for each property. For equipment, levels or grades to add show "now->then".
    static std::string getSkillPropStr(const SkillVo& card, int fontSize = 22,
                                       std::string_view color = "#00fafd", int addLevels = 0,
                                       int addGrades = 0);
    static std::string getEquipNameStr(const SkillVo& card, bool isHtml = true, int fontSize = 26);
    /// Describes a talent from the `attriType` and `parseValue` of its row.
    static std::string getTianfuDesc(int attriType, std::string_view parseValue);
    static std::string getShopItemName(const ShopItemVo& goods);

    // Pictures.

    /// Null for goods of an unknown type.
    static std::shared_ptr<Node> getShopItemIcon(const ShopItemVo& goods);
    /// A `SkillCard` for a fate or skill card, otherwise the item's icon. With `isChip`, `id` is a
    /// fragment's.
    static std::shared_ptr<Node> makeCardDisplayObject(int id, bool isChip, bool isShowName = false,
                                                       int tfGap = 10, int fontSize = 26);
};

} // namespace tessarune
