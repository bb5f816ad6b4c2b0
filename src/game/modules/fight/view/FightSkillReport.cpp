/*
 * Looks the skill up and, if it has a row, adds a banner that places itself, lets touches through
 * and disposes itself after 1.1 seconds.
 */
#include "game/modules/fight/view/FightSkillReport.h"

#include "game/global/Kit.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr Point DEFAULT_CENTER{SCREEN.width / 2, 60};
constexpr double ABOVE_FEET = 160;
/// Keeps a maid's banner on the screen: she stands so near its edge that half of it would leave.
constexpr double EDGE_MARGIN = 130;
// Runs from -140 to 116, so its middle lies 12 points left of the banner's own.
constexpr Rect NAME_BOX{-128 - 12, -32, 256, 64};

} // namespace

Ref<Node> FightSkillReport::reportSkillName(int skillId, std::optional<Point> posPoint)
{
    // Id 0 counts as no skill and is not looked up.
    const StaticRow skill = skillId == 0 ? StaticRow() : CommonUtil::getSkillObj(skillId);
    if (!skill)
        return nullptr;
    return layers().getTipsLayer().add<FightSkillReport>(skill.text("name"), posPoint);
}

FightSkillReport::FightSkillReport(std::string name, std::optional<Point> posPoint)
{
    setTouchable(false);
    Icon& ground = add<Icon>("skillReportDi");
    ground.centerPivot();
    ground.setScale(0.8);
    ground.setAlpha(0.8);
    createTf(*this, NAME_BOX, std::move(name), {.size = 30, .isHtml = false})
        .setFilter(GameDefaultTheme::BLACK_FILTERS);
    setPosition(posPoint ? *posPoint - Point{0, ground.height() + ABOVE_FEET} : DEFAULT_CENTER);
    // Only x is limited: a user at x 40 gets a banner centred at 130.
    setX(std::clamp(x(), EDGE_MARGIN, SCREEN.width - EDGE_MARGIN));
    delayCall(*this, 1.1s, [this] { dispose(); });
}

} // namespace tessarune
