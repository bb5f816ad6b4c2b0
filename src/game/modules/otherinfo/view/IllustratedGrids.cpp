/*
 * Lays out the handbook's items in grids and answers taps on them. A subclass picks rows from the
 * static tables, sorts them, adds a node for each and hands it to append, which gives it a place
 * and stores its tip callback. tapAt later looks through those entries for the one under the tap.
 * The equipment and card grids are filled once, in their constructors; the hero grid is refilled
 * by each call of showCamp.
 */
#include "game/modules/otherinfo/view/IllustratedGrids.h"

#include "game/global/Kit.h"
#include "game/modules/equip/Notifications.h"
#include "game/modules/heros/view/HeroHeadIcon.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/view/EquipIcon.h"
#include "game/modules/skill/view/SkillCard.h"
#include "platform/bus/Facade.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr int LOWEST_HERO_QUALITY = 3;
constexpr int LOWEST_EQUIPMENT_QUALITY = 4;
constexpr int CARD_LEVEL = 10;

std::vector<StaticRow> ofQuality(std::vector<StaticRow> rows, int lowest)
{
    std::erase_if(rows, [lowest](const StaticRow& row) { return row.integer("quality") < lowest; });
    return rows;
}

/// The highest quality first, and within one quality by `column`.
std::vector<StaticRow> bestFirst(std::vector<StaticRow> rows, std::string_view column)
{
    // Quality is negated so that an ascending sort puts the highest first: quality 5 with column
    // value 20 gives (-5, 20), which comes before (-4, 10). Rows equal in both keep the table's
    // order.
    std::ranges::stable_sort(rows, {}, [column](const StaticRow& row) {
        return std::pair(-row.integer("quality"), row.integer(column));
    });
    return rows;
}

} // namespace

void IllustratedGrid::tapAt(Point position)
{
    for (const auto& [item, showTip] : entries_) {
        // Compared in stage coordinates, so the test holds however far the grid is scrolled. The
        // first match ends the search.
        if (item->stageBounds().contains(position))
            return showTip(position);
    }
}

void IllustratedGrid::clear()
{
    // The entries point at the children, so both go together. An empty list also makes append
    // start again at the first place.
    entries_.clear();
    disposeChildren();
}

// `item` must already be a child of the grid; this only places and records it.
void IllustratedGrid::append(Node& item, std::function<void(Point)> showTip)
{
    // The count before adding is the item's index. In the hero grid index 8 falls in row 1, column
    // 1, at x 30 + 136 = 166 and y 136.
    const auto [row, column] = std::div(static_cast<int>(entries_.size()), layout_.columns);
    item.setPosition(layout_.left + layout_.pitch.width * column, layout_.pitch.height * row);
    entries_.push_back({&item, std::move(showTip)});
}

IllustratedPanelHero::IllustratedPanelHero()
    : IllustratedGrid({.columns = 7, .left = 30, .pitch = {136, 136}})
{
    resources().hold(*this, "head_icons");
}

void IllustratedPanelHero::showCamp(int camp)
{
    auto heroes =
        ofQuality(resources().getStaticData("heros").findAllWhere({{"camp", camp}}), LOWEST_HERO_QUALITY);
    std::ranges::stable_sort(heroes, {}, [](const StaticRow& hero) { return hero.integer("index"); });
    clear();
    for (const StaticRow& hero : heroes) {
        auto& head = add<HeroHeadIcon>();
        head.showModel(hero);
        // The id is copied, since `hero` is gone when the tap comes.
        append(head, [id = hero.id()](Point) {
            sendNotification(roleinfo::SHOW_HERO_TIP, roleinfo::HeroTip{.modelId = id, .isDisposeImg = true});
        });
    }
}

IllustratedPanelEquip::IllustratedPanelEquip()
    : IllustratedGrid({.columns = 5, .left = 170, .pitch = {146, 160}})
{
    const auto pieces =
        resources().getStaticData("skills").findAllWhere({{"cardType", Constants::CARD_EQUIP}});
    for (const StaticRow& piece : bestFirst(ofQuality(pieces, LOWEST_EQUIPMENT_QUALITY), "playType")) {
        auto& icon = add<EquipIcon>(false);
        icon.reset(SkillUtil::makeSkillVo(piece.id()));
        // The icon can be held by reference because it is a child of this grid, which never clears
        // itself.
        append(icon, [&icon](Point) { sendNotification(equip::SHOW_EQUIP_TIP, icon.equipVo()); });
    }
}

IllustratedPanelCard::IllustratedPanelCard(int cardType)
    : IllustratedGrid({.columns = 6, .left = 14, .pitch = {170, 190}})
{
    const StaticTable skills = resources().getStaticData("skills");
    for (const StaticRow& row :
         bestFirst(skills.findAllWhere({{"cardType", cardType}, {"skillLevel", CARD_LEVEL}}), "id")) {
        auto& card = add<SkillCard>(false);
        card.reset(SkillUtil::makeSkillVo(row.id()));
        append(card, [&card](Point tap) { ToolTip::ins().popTip(card.getSkillVo()->desc, tap, card); });
    }
}

} // namespace tessarune
