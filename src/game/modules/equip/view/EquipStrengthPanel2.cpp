/*
 * Sends strengthening requests and plays the effects when the changed piece comes back through the
 * mediator. In a run to the maximum, the end of each effect sends the next request, so one level
 * is finished before another is asked for. The run has no counter: it goes on until the rules name
 * an obstacle or the panel is closed.
 */
#include "game/modules/equip/view/EquipStrengthPanel2.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/equip/model/EquipRules.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"
#include "protocol/workshop.h"

namespace tessarune {

namespace {

constexpr double MAXIMUM_BUTTON_X = 333;
constexpr double STRENGTHEN_BUTTON_X = 573;

} // namespace

EquipStrengthPanel2::EquipStrengthPanel2()
    : EquipWorkPanel(true), level_(&addFigureLine(0)), cost_(&addFigureLine(1))
{
    makeSingleBtn(*this, {MAXIMUM_BUTTON_X, BUTTON_Y - 3}, {.skin = "btn_fuli_orange", .label = "强化至最大"},
                  [this] { strengthen(true); });
    strengthenButton_ =
        &makePanelBtn(*this, {STRENGTHEN_BUTTON_X, BUTTON_Y}, "强化", [this] { strengthen(false); });
}

void EquipStrengthPanel2::show(std::shared_ptr<SkillVo> piece)
{
    showPiece(std::move(piece));
    // Read after showPiece, which puts the new record in place; the price is the one for the next
    // step from this level.
    const int level = targetEquipVo->equipStrengthLevel;
    level_->setText(fmt::format("等级：{}", level));
    showProperties(1, 0);
    cost_->setText(fmt::format("消耗银两：{}", SkillUtil::getEquipCardValue(targetEquipVo->quality, level)));
}

void EquipStrengthPanel2::updateEquipTiaoByExpChange(const std::shared_ptr<SkillVo>& piece)
{
    if (piece->id != targetEquipVo->id)
        return;
    show(piece);
    resources().playEffectSound(Constants::SOUND_LEVELUP);
    ToolTip::playEffect(*icon, Constants::EFFECT_EQUIP_UP, {.fps = 12});
    ToolTip::playEffect(*this, "strength_success", {.fps = 12, .offset = {0, -200}});

    strengthenButton_->setTouchable(false);
    // During a run the back button is the only way to stop it.
    btnBack->setTouchable(gotoMax_);
    // An update that arrives during an effect replaces the pending delay, so afterEffect runs once
    // and a run does not send two requests.
    effectDelay.cancel();
    effectDelay = delayCall(*this, EFFECT_TIME, [this] { afterEffect(); });
}

void EquipStrengthPanel2::strengthen(bool toMaximum)
{
    const std::string_view obstacle = EquipRules::strengthenObstacle(*targetEquipVo, *dataProxy().mainRoleVo);
    // An obstacle also ends a run. With enough silver, a piece at level 18 under a main role of
    // level 20 is sent twice; the third check finds 20 >= 20, clears the flag and shows the
    // reason.
    gotoMax_ = toMaximum && obstacle.empty();
    if (obstacle.empty())
        connection().send(
            protocol::CombineCards{targetEquipVo->id, {}, protocol::CombineCards::Kind::Strengthen});
    else
        simpleTip(obstacle);
}

void EquipStrengthPanel2::afterEffect()
{
    strengthenButton_->setTouchable(true);
    btnBack->setTouchable(true);
    if (gotoMax_)
        strengthen(true);
}

} // namespace tessarune
