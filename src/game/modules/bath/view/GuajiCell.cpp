/*
 * Draws one idle slot from a copy of its data. reset() rebuilds all the children, while
 * updateTime() only rewrites the two time texts and so suits a regular tick. Taps are not handled
 * here: GuajiPanel asks isOnSeat() and reads slot().
 */
#include "game/modules/bath/view/GuajiCell.h"

#include "game/global/Kit.h"
#include "game/modules/heros/view/HeroHeadIcon.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr Size CELL{282, 180};
constexpr double TITLE_TOP = 8;
constexpr Point SEAT{14, 44};
constexpr Rect NAME{116, 48, 160, 28};
constexpr Rect TIME{116, 79, 160, 28};
constexpr Rect PROTECTION{116, 110, 160, 28};
constexpr Rect YIELD{10, 142, 262, 28};
constexpr TextOptions LINE{.size = 20, .hAlign = HAlign::Left, .isFilter = true};
constexpr int HEAD_FRAME = 5;

struct QualityLook {
    std::string_view frame;
    /// The titles count down: 1 is the best.
    int title;
    Rgb colour;
};
constexpr QualityLook LOOKS[] = {
    {"guaji_box_green", 3, 0x56CA38}, {"guaji_box_blue", 2, 0x50BDF5}, {"guaji_box_purple", 1, 0xFD66FF}};

} // namespace

void GuajiCell::reset(BathCellVo slot)
{
    slot_ = std::move(slot);
    // This also disposes the nodes behind seat_, time_ and protection_, so all three must be
    // assigned again below before anything uses them.
    disposeChildren();

    // A quality above the best takes the best one's frame and title, and yields in green, as the lowest.
    const QualityLook& look = LOOKS[std::clamp(slot_.quality, 1, 3) - 1];
    const Rgb yieldColour = slot_.quality > 3 ? LOOKS[0].colour : look.colour;
    add<ScaleIcon>(look.frame, CELL.width, CELL.height);
    const char* title = slot_.type == BathCellVo::TYPE_EXP ? "gj_exp_" : "gj_sliver_";
    place<Icon>({0, TITLE_TOP}, title + std::to_string(look.title)).centerX(CELL.width / 2);
    createTf(*this, YIELD, fmt::format("每分钟产出{}{}", slot_.produce, slot_.gainName()),
             {.size = 20, .color = yieldColour, .isFilter = true});

    seat_ = &place<Icon>(SEAT, "emptyHead");
    time_ = &createTf(*this, TIME, "", LINE);
    protection_ = &createTf(*this, PROTECTION, "", LINE);
    protection_->setColor(0x00FF00);
    // The occupant's head is centred on seat_, so the seat must have been placed by now.
    if (!slot_.roleA.isFree())
        addOccupant();
    updateTime();
}

void GuajiCell::addOccupant()
{
    const BathHeadVo& occupant = slot_.roleA;
    auto& head = add<HeroHeadIcon>();
    head.showModel(resources().getStaticData("role", occupant.job, "smallIcon"), HEAD_FRAME);
    head.centerAt(seat_->bounds().center());
    // The head lies over the seat but takes no touches itself.
    head.setTouchable(false);
    createTf(*this, NAME, fmt::format("{}(LV{})", occupant.name.markup(), occupant.level), LINE)
        .setColor(isMine() ? 0xFFFF00 : WHITE);
}

void GuajiCell::updateTime()
{
    const BathHeadVo& occupant = slot_.roleA;
    // A free seat keeps the empty texts that reset() gave it.
    if (occupant.isFree())
        return;

    // The player's own seat shows a countdown in whole seconds, so 59,999 ms counts as 59. Another
    // player's shows only that they are idling, and goes blank once their time has run out.
    if (isMine())
        time_->setText("剩余：" + CommonUtil::parseTime(occupant.currentRemainTime() / 1000));
    else
        time_->setText(occupant.currentRemainTime() > 0 ? "挂机中" : "");
    if (occupant.protectedTime > 0)
        protection_->setText(isMine() ? "保护：" + CommonUtil::parseTime(occupant.currentProtectTime() / 1000)
                                      : "保护中");
}

bool GuajiCell::isMine() const
{
    return slot_.roleA.uuid == globals().mainRoleUid();
}

} // namespace tessarune
