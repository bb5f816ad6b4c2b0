/*
 * Shows a hero's level, experience and stats, and optionally what pending experience would make of
 * them. reset stores the record and has to come before resetPreExp, which reads it. resetPreExp
 * works out the foretold level and passes it on to showStats, where 0 means that there is no
 * forecast.
 */
#include "game/modules/roleinfo/view/RoleXihunPanelInfo.h"

#include "game/global/Kit.h"
#include "game/modules/heros/view/HeroHeadIcon.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/roleinfo/model/StatPreview.h"
#include "game/modules/roleinfo/view/RoleNamePlate.h"
#include "platform/formats/Convert.h"

namespace tessarune {

namespace {

constexpr Size BOX{390, 472};
constexpr Point HEAD_CENTER{BOX.width / 2, 66};
constexpr Point NAME{(BOX.width - RoleNamePlate::SIZE.width) / 2, 120};
constexpr Rect LEVEL{10, 206, 370, 34};
constexpr Rect EXP{10, 240, 370, 34};
constexpr Point EXP_BAR{45, 278};
constexpr Rect FIRST_STRIP{20, 316, 350, 34};
constexpr double STRIP_PITCH = 36;

} // namespace

RoleXihunPanelInfo::RoleXihunPanelInfo()
{
    add<ScaleIcon>("panel_heidi", BOX.width, BOX.height);
    iconHead = &add<HeroHeadIcon>();
    name_ = &place<RoleNamePlate>(NAME, RoleNamePlate::Stars::Below);
    tfLv_ = &createTf(*this, LEVEL, {}, {.size = 24});
    tfExp_ = &createTf(*this, EXP, {}, {.size = 24});
    expBar_ = &place<ProgressBar>(EXP_BAR);
    // The four strips start at 316, 352, 388 and 424, so the last ends at 458, inside the box's
    // 472.
    for (Point corner = FIRST_STRIP.origin(); TextTiao * &strip : strips_) {
        strip = &place<TextTiao>(corner, FIRST_STRIP.width, "", TextTiaoOptions{.fontsize = 22});
        corner.y += STRIP_PITCH;
    }
}

void RoleXihunPanelInfo::reset(std::shared_ptr<RoleVo> role)
{
    role_ = std::move(role);
    iconHead->showRole(*role_);
    iconHead->centerAt(HEAD_CENTER);
    name_->show(*role_, role_->quality());
    resetPreExp(0);
}

void RoleXihunPanelInfo::resetPreExp(std::int64_t pre)
{
    const int level = role_->getLevel();
    const int needed = CommonUtil::getLevelMaxExp(level);
    const bool pending = pre > 0;
    const int target = pending ? CommonUtil::getRoleLevel(level, role_->exp + pre) : 0;

    expBar_->updateValue(role_->exp, needed);
    // The sum is passed on uncapped and exceeds needed when the souls are worth more than the
    // present level takes.
    expBar_->updatePre(pending ? static_cast<double>(role_->exp + pre) : 0, needed);
    // With 120 points held, 50 pending and 300 needed, the numbers read 120(+50)/300.
    const std::string gain = pending ? getFont(fmt::format("(+{})", pre), 24, "#00ff00") : "";
    tfExp_->setText(fmt::format("经验：{}{}/{}", role_->exp, gain, needed));
    const std::string rise = pending ? getFont(fmt::format(" → {}", target), 24, "#ffff00") : "";
    tfLv_->setText(fmt::format("等级：{}{}", level, rise));
    showStats(target);
}

void RoleXihunPanelInfo::showStats(int targetLevel)
{
    const std::vector<StatPreview::Stat> stats = StatPreview::absorbing(*role_, targetLevel);
    // Without stats all the strips keep their former text, the last one included.
    if (stats.empty())
        return;
    // The last strip is overwritten after the loop, so at most three stats keep a line of their
    // own; a fifth would make at() throw.
    for (int index = 0; const auto& [label, now, then] : stats) {
        const std::string rise = targetLevel > 0 ? getFont(fmt::format(" → {}", then), 22, "#ffff00") : "";
        strips_.at(index++)->setText(fmt::format("{}{}{}", label, now, rise));
    }
    // Only the first plus sign is replaced, so a text like A+10 takes the same label and colon
    // form as a heading.
    strips_.back()->setText(replaceFirst(CommonUtil::getRoleTianfu(*role_), "+", "："));
}

} // namespace tessarune
