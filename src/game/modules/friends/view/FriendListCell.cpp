/*
 * Draws one row of a player list and reports a tap on it with the player it shows at that moment.
 * update can be called again with another player, so a row can be reused. The highlight's
 * visibility doubles as the pressed state.
 */
#include "game/modules/friends/view/FriendListCell.h"

#include "game/global/Kit.h"
#include "game/modules/friends/model/FriendVo.h"

namespace tessarune {

namespace {

constexpr Rect NAME{22, 8, 340, 34};
constexpr Point LEVEL{20, 42};
constexpr double LEVEL_WIDTH = 120;
constexpr Point MASTER{148, 42};
constexpr double MASTER_WIDTH = 200;
constexpr Point BALL{390, 2};
constexpr double MAX_STRAY = 50;

} // namespace

FriendListCell::FriendListCell()
{
    highlight_ = &add<Icon>("cell_kuang2");
    highlight_->setVisible(false);
    add<Icon>("cell_kuang");
    name_ = &createTf(*this, NAME, "",
                      {.size = 26,
                       .color = GameDefaultTheme::COLOR_GRADE,
                       .hAlign = HAlign::Left,
                       .isFilter = true,
                       .isHtml = false});
    level_ = &place<TextTiao>(LEVEL, LEVEL_WIDTH, "", TextTiaoOptions{.fontsize = 20});
    master_ = &place<TextTiao>(MASTER, MASTER_WIDTH, "", TextTiaoOptions{.fontsize = 20});
    ball_ = &place<Icon>(BALL, "tip_ball_red");
    on(events::TOUCH, *this, [this](const Touch& touch) { onTouch(touch); });
}

void FriendListCell::update(std::shared_ptr<FriendVo> vo)
{
    // The player must not be null, as the fields are read straight away.
    vo_ = std::move(vo);
    name_->setText(vo_->name.plain());
    level_->setText(fmt::format("Lv：{}", vo_->level));
    master_->setText("主将：" + vo_->masterName);
    showBallTip(vo_->isNeedTip);
}

void FriendListCell::onTouch(const Touch& touch)
{
    // Read before the highlight changes, because the end of a touch hides it and the tap test
    // below still needs the old state. A finger 30 outside the row keeps the highlight; at 60 it
    // goes, and coming back does not restore it, so lifting there triggers nothing.
    const bool wasPressed = highlight_->visible();
    const bool staysNear = touch.moved() && stageBounds().inflated(MAX_STRAY).contains(touch.position);
    highlight_->setVisible(touch.began() || (wasPressed && staysNear));
    if (wasPressed && touch.isTap())
        emit(TRIGGERED, vo_);
}

} // namespace tessarune
