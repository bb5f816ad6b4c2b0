/*
 * Shows a piece beside the one it would eat, with the cost and the predicted result, and sends the
 * refine request. A call to show must come first: it sets the target and oldGrade, then picks a
 * twin, and resetBeEatEquip recomputes every figure from that pair. The refine method relies on
 * the cost and twin stored there. When the target comes back changed, its grade is compared with
 * oldGrade and the panel is shown afresh.
 */
#include "game/modules/equip/view/EquipUpgradePanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/equip/Notifications.h"
#include "game/modules/equip/model/EquipRules.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/CardParts.h"
#include "game/modules/skill/view/EquipIcon.h"
#include "platform/formats/Convert.h"
#include "protocol/workshop.h"

namespace tessarune {

namespace {

using namespace CardParts;

/// Left of the piece, as the eaten slot is right of it.
constexpr Rect COST{253, 192, 170, 32};
// Mirrors the cost text about the piece's centre at x 533: this is 195 to the right, and the
// middle of the cost box, 338, is 195 to the left, both at y 208.
constexpr Point EATEN_CENTER{728, 208};
constexpr double EATEN_SCALE = 0.91;
constexpr double REFINE_BUTTON_X = 458;

constexpr Rect captionUnder(Point center)
{
    return {center.x - 85, center.y + 48, 170, 32};
}

} // namespace

EquipUpgradePanel::EquipUpgradePanel()
    : EquipWorkPanel(false), grade_(&addFigureLine(0)), level_(&addFigureLine(1))
{
    cost_ = &createTf(*this, COST, "", {.isFilter = true});

    Icon& slot = addCentered(*this, EATEN_CENTER, "equip_slot_empty");
    slot.setTouchable(true);
    // Reads the target at the moment of the tap, so a piece must have been shown by then.
    slot.onTap(*this, [this] {
        sendNotification(equip::SHOW_EQUIP_SELECT_FOR_UPGRADE, targetEquipVo->model(), targetEquipVo->id);
    });
    createTf(*this, captionUnder(EATEN_CENTER), "点击切换", {.isFilter = true});
    eatenIcon_ = &add<EquipIcon>(false);
    eatenIcon_->setScale(EATEN_SCALE);
    // The icon lies over the slot, and it is the slot that answers the tap, so the icon must not
    // take touches itself.
    eatenIcon_->setTouchable(false);

    refineButton_ = &makePanelBtn(*this, {REFINE_BUTTON_X, BUTTON_Y}, "精炼", [this] { refine(); });
}

void EquipUpgradePanel::show(std::shared_ptr<SkillVo> piece)
{
    showPiece(std::move(piece));
    oldGrade = targetEquipVo->equipGradeLevel();
    findBeEatEquipAuto();
}

void EquipUpgradePanel::updateEquipTiaoByExpChange(const std::shared_ptr<SkillVo>& piece)
{
    if (piece->id != targetEquipVo->id)
        return;
    // Compared before show below overwrites oldGrade. With oldGrade 2 and a piece now of grade 3
    // the effect and sound play; at an unchanged grade the figures are only refreshed.
    if (oldGrade < piece->equipGradeLevel()) {
        ToolTip::playEffect(*icon, "nvpu_huanhua", {.fps = 8, .offset = {0, -10}});
        resources().playEffectSound(Constants::SOUND_LEVELUP);
    }
    show(piece);
    setButtonsTouchable(false);
    delayCall(*this, EFFECT_TIME, [this] { setButtonsTouchable(true); });
}

void EquipUpgradePanel::findBeEatEquipAuto()
{
    const auto twins = EquipRules::twinsOf(targetEquipVo->model(), targetEquipVo->id);
    resetBeEatEquip(twins.empty() ? nullptr : twins.front());
}

void EquipUpgradePanel::resetBeEatEquip(std::shared_ptr<SkillVo> eaten)
{
    beEatVo = std::move(eaten);
    eatenIcon_->setVisible(beEatVo != nullptr);
    if (beEatVo) {
        eatenIcon_->reset(beEatVo);
        eatenIcon_->centerAt(EATEN_CENTER);
    }

    const SkillVo& piece = *targetEquipVo;
    // With nothing to eat, a null goes in and the figures are still filled. A piece of level 10
    // with a predicted level of 13 shows 10->13 and passes 3 added levels to showProperties.
    const auto [level, grade, silver] = EquipRules::refinementOf(piece, beEatVo.get());
    level_->setText(fmt::format("等级：{}->{}", piece.equipStrengthLevel, level));
    grade_->setText(fmt::format("品阶：{}->{}", oldGrade, grade));
    showProperties(toInt(static_cast<double>(level) - piece.equipStrengthLevel),
                   toInt(static_cast<double>(grade) - piece.equipGradeLevel()));
    currentNeedSliver = silver;
    cost_->setText("银两" + CommonUtil::moneyFormat(silver));
}

void EquipUpgradePanel::refine()
{
    // The checks run in this order and the first to fail gives the only tip. Silver exactly equal
    // to the cost is enough.
    if (currentNeedSliver > dataProxy().mainRoleVo->getSilver())
        return simpleTip("银两不足");
    if (targetEquipVo->equipGradeLevel() >= EquipRules::MAX_GRADE)
        return simpleTip("已经精炼到最高品阶");
    if (!beEatVo)
        return simpleTip("精炼需要吞噬一个相同的装备");
    // Noted just before sending, as the grade that the returned piece is measured against.
    oldGrade = targetEquipVo->equipGradeLevel();
    connection().send(
        protocol::CombineCards{targetEquipVo->id, {beEatVo->id}, protocol::CombineCards::Kind::Refine});
}

void EquipUpgradePanel::setButtonsTouchable(bool touchable)
{
    refineButton_->setTouchable(touchable);
    btnBack->setTouchable(touchable);
}

} // namespace tessarune
