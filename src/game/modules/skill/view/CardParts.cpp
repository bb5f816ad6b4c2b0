/*
 * Builds small display pieces for the card screens and handles two card lookups they share. The
 * builders hang new nodes on the parent they are given, and all but the star row return what they
 * made for further styling. Nothing here keeps state between calls.
 */
#include "game/modules/skill/view/CardParts.h"

#include "game/global/Kit.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/Notifications.h"
#include "game/modules/skill/model/FateCardRules.h"
#include "game/modules/skill/model/SkillVo.h"

#include <algorithm>

namespace tessarune {

namespace CardParts {

// Counts from 0 and returns an offset from the grid's own corner, which the caller adds. Index 12
// with 10 per row and a pitch of 104 by 140 is row 1, column 2, so (208, 140). A perRow of 0 would
// divide by zero.
Point gridPlace(int index, int perRow, Size pitch)
{
    const int row = index / perRow;
    return {index % perRow * pitch.width, row * pitch.height};
}

Node& addFrame(Node& parent, const Rect& area, std::string_view skin)
{
    return parent.place<ScaleIcon>(area.origin(), skin, area.width, area.height);
}

ScrollPanel& addColumn(Node& parent, const Rect& area)
{
    return parent.place<ScrollPanel>(area.origin(), ScrollPanel::VERTICAL_ONLY, area.width, area.height);
}

ScrollPanel& addStrip(Node& parent, const Rect& area)
{
    return parent.place<ScrollPanel>(area.origin(), ScrollPanel::HORIZONTAL_ONLY, area.width, area.height);
}

Icon& addCentered(Node& parent, Point center, std::string_view picture, double scale)
{
    Icon& icon = parent.add<Icon>(picture);
    icon.setScale(scale);
    icon.centerAt(center);
    icon.setTouchable(false);
    return icon;
}

void addQualityStars(Node& parent, Point center, int quality)
{
    constexpr int MAX_STARS = 5;
    constexpr double STAR_PITCH = 30;
    // A quality of 0 or less gives no pass through the loop. The half-step offset keeps the row
    // centred: two stars stand at -15 and +15, three at -30, 0 and +30.
    const int count = std::min(quality, MAX_STARS);
    for (int star = 0; star < count; ++star)
        addCentered(parent, {center.x + (star - (count - 1) / 2.0) * STAR_PITCH, center.y}, "star_small");
}

FrameClip& addCardLight(Node& parent)
{
    constexpr std::string_view ATLAS = "active_skill_card_light";
    resources().hold(parent, ATLAS);
    FrameClip& light = parent.add<FrameClip>(resources().getTextures(ATLAS), 12);
    light.centerPivot();
    light.setScale(1.2, 1.1);
    light.setTouchable(false);
    return light;
}

std::string wearerName(const SkillVo& card)
{
    const auto wearer = dataProxy().heroMap.getValue(card.owner);
    return wearer ? wearer->name() : std::string();
}

void askToFeed(const std::shared_ptr<SkillVo>& card, std::string_view tipWhenFull)
{
    if (FateCardRules::isMaxLevel(*card))
        simpleTip(tipWhenFull);
    else
        sendNotification(skill::SHOW_SKILL_STRENGTH, card);
}

} // namespace CardParts

} // namespace tessarune
