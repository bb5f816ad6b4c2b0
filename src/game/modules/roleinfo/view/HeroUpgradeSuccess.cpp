/*
 * Builds a veil and a popup that springs open with the hero's new values, then waits for a tap.
 * The record is read during construction and not kept, so later changes to the hero do not reach
 * an open popup.
 */
#include "game/modules/roleinfo/view/HeroUpgradeSuccess.h"

#include "game/global/Kit.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/heros/view/HeroHeadIcon.h"
#include "game/modules/roleinfo/model/RoleVo.h"

namespace tessarune {

namespace {

constexpr double TITLE_Y = 54;
constexpr double HEAD_Y = 170;
constexpr Rect FIRST_LINE{130, 252, 260, 40};

// Generic because the talent comes as text and the other values as numbers.
std::string value(const auto& number)
{
    return getFont(number, 22, GameDefaultTheme::PROP_COLOR);
}

} // namespace

HeroUpgradeSuccess::HeroUpgradeSuccess(const RoleVo& role)
{
    // The screen under the veil stays while the window springs open over it.
    add<Veil>(0.8).setLayer(true);
    Node& popup = place(SCREEN.center());
    const Point middle = popup.add<Icon>("bg_jie_chenggong").bounds().center();
    popup.add<Icon>("zi_jingjiechenggong").centerAt({middle.x, TITLE_Y});
    HeroHeadIcon& head = popup.add<HeroHeadIcon>();
    head.showRole(role);
    head.centerAt({middle.x, HEAD_Y});

    // Each line moves the box down by its own height, so the five lines start at 252, 292, 332,
    // 372 and 412.
    Rect box = FIRST_LINE;
    for (const std::string& line :
         {"品阶：" + CommonUtil::getRoleNameString(role, true, 22), "生命：" + value(role.showHp),
          "攻击：" + value(role.physicalAttack), "速度：" + value(role.actionSpeed),
          "天赋：" + value(CommonUtil::getRoleTianfu(role))}) {
        createTf(popup, box, line, {.hAlign = HAlign::Left});
        box.y += box.height;
    }

    // Puts the ground's middle on the screen's centre and makes the popup grow from there instead
    // of from its top left corner.
    popup.setPivot(middle.x, middle.y);
    popup.setScale(0.7);
    tween(popup, 0.5s).scaleTo(1).ease(Ease::OutBounce);
}

void HeroUpgradeSuccess::onCreated()
{
    onTap(*this, [this] { emit(events::CLOSE); });
    registerGuideTarget("PANEL_UPGRADE_RESPONSE", *this);
}

} // namespace tessarune
