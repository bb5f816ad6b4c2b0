/*
 * Builds an item record in two layers: the "baseitem" row gives name, text, type and icon, and the
 * "equipitem" row for the same id and level gives quality, limits and stats. A missing row leaves
 * its fields at their defaults. Each call makes a new record, so a caller may change its own
 * without touching another.
 */
#include "game/modules/roleinfo/model/ItemUtil.h"

#include "game/global/manager/ResManager.h"

namespace tessarune {

namespace {

// The indexes must run from 1 without a gap, because readLevel sizes the list by the number of
// pairs here.
constexpr std::pair<int, std::string_view> STAT_COLUMNS[] = {
    {ItemUtil::COMMON_ATK, "commonAtk"},
    {ItemUtil::MAGIC_ATK, "magicAtk"},
    {ItemUtil::COMMON_DEF, "commonDef"},
    {ItemUtil::MAGIC_DEF, "magicDef"},
    {ItemUtil::HP, "hp"},
    {ItemUtil::CRIT, "explosionAtk"},
    {ItemUtil::DODGE, "dodge"},
    {ItemUtil::ACTION_SPEED, "actionSpeed"},
};

void readLevel(ItemVo& item, const StaticRow& row)
{
    item.equipType = row.integer("equipType");
    item.quality = row.integer("quality");
    item.level = row.integer("level");
    item.levelLimit = row.integer("levelLimit");
    item.shengjie = row.integer("shengjie");
    // Eight pairs give nine places, 0 to 8. Place 0 is unused, so that the constants can index the
    // list directly.
    item.props.resize(std::size(STAT_COLUMNS) + 1);
    for (const auto& [index, column] : STAT_COLUMNS)
        item.props[index] = row.integer(column);
}

} // namespace

std::shared_ptr<ItemVo> ItemUtil::makeItemVo(const std::string& baseItemId, int level)
{
    auto item = std::make_shared<ItemVo>();
    item->modelId = baseItemId;
    const StaticRow base = resources().findStaticData("baseitem", baseItemId);
    if (!base)
        return item;

    item->name = base.text("name");
    item->desc = base.text("des");
    item->itemType = base.integer("itemType");
    item->icon = base.text("icon");
    // Set before the level's row is looked for, so it keeps the requested level even when there is
    // no such row and `level` stays 0.
    item->upGread = level;
    if (const StaticRow row = getEquipObj(baseItemId, level))
        readLevel(*item, row);
    return item;
}

std::shared_ptr<ItemVo> ItemUtil::makeSimpleItem(const std::string& baseItemId, int level)
{
    auto item = makeItemVo(baseItemId, level);
    item->id = baseItemId;
    return item;
}

StaticRow ItemUtil::getEquipObj(const std::string& baseItemId, int level)
{
    return resources().getStaticData("equipitem").findWhere({{"baseItemId", baseItemId}, {"level", level}});
}

StaticRow ItemUtil::getEquipUp(int equipType, int level)
{
    return resources()
        .getStaticData("equipstrengthen")
        .findWhere({{"equipType", equipType}, {"level", level}});
}

} // namespace tessarune
