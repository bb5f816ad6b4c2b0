#pragma once

#include "core/utils/StaticTable.h"
#include "game/modules/roleinfo/model/ItemVo.h"

#include <memory>

namespace tessarune {

/// Builds element items from the tables.
class ItemUtil {
public:
    ItemUtil() = delete;

    // Indexes of `ItemVo::props`.
    static constexpr int COMMON_ATK = 1;
    static constexpr int MAGIC_ATK = 2;
    static constexpr int COMMON_DEF = 3;
    static constexpr int MAGIC_DEF = 4;
    static constexpr int HP = 5;
    static constexpr int CRIT = 6;
    static constexpr int DODGE = 7;
    static constexpr int ACTION_SPEED = 8;

    /// Never null: what has no row keeps its default.
    static std::shared_ptr<ItemVo> makeItemVo(const std::string& baseItemId, int level);
    /// For an item without a uid of its own, such as another player's: its `id` is the base item's.
    static std::shared_ptr<ItemVo> makeSimpleItem(const std::string& baseItemId, int level);

    /// The "equipitem" row; it tests false when there is none.
    static StaticRow getEquipObj(const std::string& baseItemId, int level);
    /// The "equipstrengthen" row; it tests false when there is none.
    static StaticRow getEquipUp(int equipType, int level);
};

} // namespace tessarune
