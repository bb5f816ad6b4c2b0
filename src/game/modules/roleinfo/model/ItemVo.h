#pragma once

#include <string>
#include <vector>

namespace tessarune {

/// One of a character's five element items, at one level.
struct ItemVo {
    /// The uid.
    std::string id;
    /// The row of "baseitem".
    std::string modelId;
    std::string name;
    std::string desc;
    std::string icon = "jinengtubiao";
    int itemType = 0;
    /// The element: 1 metal, 2 earth, 3 wood, 4 water, 5 fire.
    int equipType = 0;
    int level = 0;
    /// The level that its holder needs, which the screens show as the item's own.
    int levelLimit = 0;
    /// The level that was asked for when the record was built.
    int upGread = 0;
    int quality = 0;
    int num = 0;
    /// The base item that the next step turns it into, or 0.
    int shengjie = 0;
    /// Indexed by the constants of `ItemUtil`, 1 to 8; empty when the level has no row.
    std::vector<int> props;
};

} // namespace tessarune
