/*
 * Shows an item's picture with optional level, grade, selection veil and fragment badge. The child
 * nodes are made at the first reset(), and the kind of item given then decides for good whether
 * the two text marks exist. Later resets swap the picture and refresh the marks. A non-null item_
 * implies that picture and veil exist, which is what the setters test before they touch them.
 */
#include "game/modules/skill/view/EquipIcon.h"

#include "game/global/common/GameDefaultTheme.h"
#include "game/global/manager/ResManager.h"
#include "game/global/ui/ChipBadge.h"
#include "game/global/ui/Icon.h"
#include "game/modules/equip/Notifications.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

namespace tessarune {

namespace {

constexpr int MARK_SIZE = 20;
constexpr Rgb PALE_YELLOW = 0xFFF3A0;
constexpr double VEIL_INSET = 3;
constexpr double BADGE_SCALE = 0.8;

/// Lays `part` over `area`, `inset` inside each edge.
void cover(Node& part, Size area, double inset)
{
    // With an area of 80 by 80 and an inset of 3, the part lies at (3, 3) and measures 74 by 74.
    part.setPosition(inset, inset);
    part.setSize(area.width - 2 * inset, area.height - 2 * inset);
}

} // namespace

EquipIcon::EquipIcon(bool raisesTaps) : raisesTaps_(raisesTaps)
{
    on(events::TOUCH, *this, [this](const Touch& touch) {
        if (touch.isTap())
            tapped(touch);
    });
}

void EquipIcon::reset(std::shared_ptr<SkillVo> item)
{
    // onDispose has let go of the record; a late one must not be taken up again.
    if (isDisposed())
        return;
    if (!picture_)
        build(item->isEquipType());
    item_ = std::move(item);
    picture_->reset(item_->icon);
    showMarks();
}

// Passing false differs from never calling this: a new icon has its tip off too, but its touches
// have not been disabled.
void EquipIcon::setCanPopTip(bool canPop)
{
    canPopTip_ = canPop;
    setTouchable(canPop);
}

bool EquipIcon::isSelect() const
{
    return item_ && veil_->visible();
}

void EquipIcon::setIsSelect(bool selected)
{
    if (item_)
        veil_->setVisible(selected);
}

void EquipIcon::setTfLvVisible(bool visible)
{
    showsLevel_ = visible;
    if (item_)
        showMarks();
}

void EquipIcon::showChipFlag(bool chip)
{
    if (!item_)
        return;
    // The badge is made at the first request and from then on only shown or hidden.
    if (chip && !badge_) {
        badge_ = addChipBadge(*this, picture_->width(), BADGE_SCALE);
        badge_->setTouchable(false);
    }
    if (badge_)
        badge_->setVisible(chip);
}

void EquipIcon::build(bool withMarks)
{
    resources().hold(*this, "equipItem");
    picture_ = &add<Icon>();
    veil_ = &add<Quad>(0, 0, WHITE, 0.65);
    veil_->setVisible(false);
    // An icon that began with another kind of card never shows marks.
    if (!withMarks)
        return;
    strength_ = &add<TextField>(0, 0, "", TextFormat{.size = MARK_SIZE});
    strength_->setAlign(HAlign::Right, VAlign::Bottom);
    grade_ = &add<TextField>(0, 0, "", TextFormat{.size = MARK_SIZE, .color = PALE_YELLOW});
    for (TextField* mark : {strength_, grade_}) {
        mark->setFilter(GameDefaultTheme::BLACK_FILTERS);
        mark->setTouchable(false);
    }
    // The marks were added after the veil, which has to cover them as well.
    veil_->bringToFront();
}

void EquipIcon::showMarks()
{
    // Fitted again for each record, as the next picture may have another size.
    cover(*veil_, picture_->size(), VEIL_INSET);
    if (!strength_)
        return;
    cover(*strength_, picture_->size(), 0);
    strength_->setText("LV:" + std::to_string(item_->equipStrengthLevel));
    strength_->setColor(
        GameDefaultTheme::SKILL_QUAILTY_COLOR2(SkillUtil::getEquipCardQuailty(item_->quality)));
    // An icon built for equipment may now hold another kind of item, so both marks test the type
    // again.
    strength_->setVisible(item_->isEquipType() && showsLevel_);

    cover(*grade_, picture_->size(), 0);
    grade_->setText("+" + std::to_string(item_->equipGradeLevel()));
    grade_->setVisible(item_->isEquipType() && item_->equipGradeLevel() > 0);
}

void EquipIcon::tapped(const Touch& touch)
{
    // The tip gets its own pointer, as its handler may feed this icon another record.
    if (const auto item = item_; canPopTip_)
        sendNotification(equip::SHOW_EQUIP_TIP, item);
    else if (raisesTaps_)
        emit(TRIGGERED, touch);
}

} // namespace tessarune
