/*
 * Lists a hero's talents as rows of a vertical scroller. A row takes its colours and texts from
 * its talent once, at construction, so resetByVo builds the rows anew for each record.
 */
#include "game/modules/roleinfo/view/RoleInfoUpgradePanel.h"

#include "game/global/Kit.h"
#include "game/modules/roleinfo/model/HeroTalents.h"

namespace tessarune {

namespace {

constexpr Size CELL{726, 112};
// Leaves 2 points between rows that are 112 high.
constexpr double CELL_PITCH = 114;
constexpr Rect TITLE{52, 8, 440, 38};
constexpr Rect STATE{500, 8, 204, 38};
constexpr Rect DESCRIPTION{22, 50, 682, 56};
constexpr Rgb LOCKED = 0xCCCCCC;

} // namespace

GradeCell::GradeCell(const HeroTalent& talent)
{
    add<ScaleIcon>("jiewei_text_di", CELL.width, CELL.height);
    place<Icon>({18, 13}, "jiewei_di_1").setAlpha(talent.active ? 1 : 0.4);
    place<Icon>({18, 43}, "jiewei_di_2");

    const Rgb color = talent.active ? WHITE : LOCKED;
    const Rgb titleColor = talent.active ? GameDefaultTheme::YELLOW_NORMAL : LOCKED;
    createTf(*this, TITLE, talent.title, {.size = 28, .color = titleColor, .hAlign = HAlign::Left});
    // The unlocking grade is named only while the talent is inactive.
    createTf(*this, STATE, talent.active ? "已激活" : unlockLabel(talent.grade) + "激活",
             {.size = 26, .color = color, .hAlign = HAlign::Right});
    createTf(*this, DESCRIPTION, talent.desc, {.color = color, .hAlign = HAlign::Left});
}

RoleInfoUpgradePanel::RoleInfoUpgradePanel(bool isTip)
{
    add<ScaleIcon>("panel_heidi", 744, isTip ? 380 : 459);
    rows_ = &place<ScrollPanel>({4, 5}, ScrollPanel::VERTICAL_ONLY, 736, isTip ? 370 : 448);
}

void RoleInfoUpgradePanel::resetByVo(const RoleVo& role)
{
    rows_->disposeChildren();
    // childCount is read before the row is added, so it is the row's own index: the first lies at
    // 0, the third at 2 * 114 = 228.
    for (const HeroTalent& talent : talentsOf(role))
        rows_->place<GradeCell>({5, CELL_PITCH * rows_->childCount()}, talent);
}

} // namespace tessarune
