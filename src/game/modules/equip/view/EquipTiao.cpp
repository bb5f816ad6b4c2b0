/*
 * Draws one piece of equipment and turns a press on it into a trigger event. The background, the
 * slot mark and the press highlight are made once, while the details live in a content node of
 * their own that each update empties and fills again. The visibility of the highlight doubles as
 * the state of the press.
 */
#include "game/modules/equip/view/EquipTiao.h"

#include "game/global/Kit.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/CardParts.h"
#include "platform/display/Quad.h"

namespace tessarune {

namespace {

using namespace CardParts;

// How far a touch may wander and still count as a tap, and how far outside the tablet it may go
// before the press is dropped.
constexpr double TAP_SLACK = 30;
constexpr double CANCEL_DISTANCE = 50;

constexpr Rect TABLET{0, 0, EquipTiao::PITCH, 478};
constexpr Rect NAME{34, 16, 192, 42};
constexpr Point ICON_CENTER{130, 122};
constexpr Point STARS_CENTER{130, 188};
constexpr Rect LEVEL{44, 222, 190, 30};
constexpr Rect GRADE{44, 254, 190, 30};
constexpr Rect PROPERTIES{44, 302, 192, 96};
constexpr Rect WEARER{28, 416, 204, 40};

} // namespace

EquipTiao::EquipTiao()
{
    resources().hold(*this, {"ui_equip", "equipItem"});
    // Added first, so that it lies behind the background and the details; the press highlight is
    // added last and covers them.
    flagSelf_ = &add<Quad>(TABLET.width, TABLET.height, GameDefaultTheme::GREEN_NORAML, 0.5);
    flagSelf_->setVisible(false);
    ground_ = &add<Icon>("equip_cell_di");
    content_ = &add();
    pressed_ = &addCentered(*this, TABLET.center(), "equip_cell_di");
    pressed_->setAlpha(0.45);
    pressed_->setVisible(false);
    on(events::TOUCH, *this, [this](const Touch& touch) { onTouch(touch); });
}

void EquipTiao::update(std::shared_ptr<SkillVo> piece)
{
    constexpr TextOptions LEFT{.hAlign = HAlign::Left};
    piece_ = std::move(piece);
    Node& content = *content_;
    // Only the details are thrown away, so the slot mark and the touch handling survive an update.
    // The piece must not be null.
    content.disposeChildren();
    createTf(content, NAME, SkillUtil::getEquipNameStr(*piece_, true, 30), {.isFilter = true});
    addCentered(content, ICON_CENTER, piece_->icon);
    addQualityStars(content, STARS_CENTER, piece_->quality);
    createTf(content, LEVEL, fmt::format("等级：{}级", piece_->equipStrengthLevel), LEFT);
    createTf(content, GRADE, fmt::format("品阶：{}阶", piece_->equipGradeLevel()), LEFT);
    createTf(content, PROPERTIES, SkillUtil::getSkillPropStr(*piece_), LEFT);
    // A piece whose owner is not among the heroes gets no wearer line.
    if (const auto wearer = dataProxy().heroMap.getValue(piece_->owner))
        createTf(content, WEARER, "装于：" + CommonUtil::getRoleNameString(*wearer, true, 26));
}

void EquipTiao::showFlagSelf(bool isSelf)
{
    flagSelf_->setVisible(isSelf);
}

void EquipTiao::onTouch(const Touch& touch)
{
    // Read before the next line changes it, because the touch that ends a tap also hides the
    // highlight.
    const bool wasPressed = pressed_->visible();
    const bool isNear = stageBounds().inflated(CANCEL_DISTANCE).contains(touch.position);
    // Only a new touch can light the highlight; a move can merely keep it. A finger that strays
    // more than 50 away, or starts to scroll, therefore loses the press for good, even if it comes
    // back.
    pressed_->setVisible(touch.began() || (wasPressed && touch.moved() && isNear && !touch.scrolling));
    if (wasPressed && touch.isTap(TAP_SLACK))
        emit(events::TRIGGERED);
}

} // namespace tessarune
