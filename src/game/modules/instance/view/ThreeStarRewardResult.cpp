/*
 * Shows the goods of one reward row in a centred line that springs up to full size while a light
 * fades in behind. `setup` rebuilds the items from the columns of `STAR_REWARD_KINDS` and keeps
 * the button hidden until an item has finished growing.
 */
#include "game/modules/instance/view/ThreeStarRewardResult.h"

#include "game/global/Kit.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/instance/view/ThreeStarRewardShow.h"

namespace tessarune {

namespace {

constexpr Size ITEM{128, 146};
constexpr double ITEM_STEP = 200;
constexpr double OK_ABOVE_BOTTOM = 170;

} // namespace

ThreeStarRewardResult::ThreeStarRewardResult()
{
    add<Veil>(0.9);
    light_ = &add<Icon>("xunbao_guang");
    light_->centerAt(SCREEN.center());
    light_->setAlpha(0);
    items_ = &add();

    btnOk_ = &makeSingleBtn(*this, {0, SCREEN.height - OK_ABOVE_BOTTOM}, {.label = "确定"},
                            [this] { emit(events::CLOSE); });
    btnOk_->centerX(SCREEN.center().x);
    registerGuideTarget("BTN_STAR_REWARD_RESPONSE", *btnOk_);
}

void ThreeStarRewardResult::setup(const StaticRow& row)
{
    items_->disposeChildren();
    for (const StarRewardKind& kind : STAR_REWARD_KINDS) {
        if (row.integer(kind.column) > 0)
            addItem(kind, row.text(kind.column));
    }
    // With no items no tween would ever bring the button back, so it is shown at once.
    btnOk_->setVisible(items_->childCount() == 0);

    resources().playsound(Constants::SOUND_AWRAD_GET);
    tween(*light_, 0.3s).fadeTo(1);
    // Centres the line: three items stand at -200, 0 and +200 from the middle, two at -100 and
    // +100.
    double x = SCREEN.center().x - ITEM_STEP * (items_->childCount() - 1) / 2;
    for (const auto& item : items_->children()) {
        item->setPosition(std::exchange(x, x + ITEM_STEP), SCREEN.center().y + 10);
        item->setScale(0.8);
        tween(*item, 1s).scaleTo(1).ease(Ease::OutElastic).onComplete([this] { btnOk_->setVisible(true); });
    }
}

Node& ThreeStarRewardResult::addItem(const StarRewardKind& kind, const std::string& amount)
{
    Node& item = items_->add();
    // The pivot makes position and scale refer to the item's middle.
    item.setPivot(ITEM.width / 2, ITEM.height / 2);
    Icon& icon = item.add<Icon>(kind.icon);
    icon.centerX(ITEM.width / 2);
    // The label is as wide as a whole step, so it starts at (128 - 200) / 2 = -36.
    createTf(item, {(ITEM.width - ITEM_STEP) / 2, icon.height() + 20, ITEM_STEP, 34},
             kind.name + (Lang::CHA + amount), {.size = 26, .color = kind.color, .isFilter = true});
    return item;
}

} // namespace tessarune
