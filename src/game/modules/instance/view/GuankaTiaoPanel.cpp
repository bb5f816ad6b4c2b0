/*
 * Lays out a chapter's stages as a row of tiles, with the three-star reward tile at the end, and
 * unfolds a detail beside the tapped one. `update` matches the tiles to the stages, lights one and
 * lays out the row; a tap opens, moves or closes the detail and lays it out again. Each tile's tap
 * handler keeps the tile's position, so tiles are added and removed only at the end. While there
 * is a reward tile, it is the last one.
 */
#include "game/modules/instance/view/GuankaTiaoPanel.h"

#include "game/global/Kit.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/guide/model/EventCenter.h"
#include "game/modules/instance/model/GuanKaModel.h"
#include "game/modules/instance/view/GuankaRewardPanel.h"
#include "game/modules/instance/view/ThreeStarRewardTiao.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr double TILE_STEP = 124;
/// A little less than the tiles' spacing, so that the next tile peeps in.
constexpr double SLIDE_STEP = 117;
constexpr int TILES_BEFORE_SLIDING = 4;
/// The detail takes this much, and one tile's step.
constexpr double DETAIL_ROOM = 400;
constexpr double DETAIL_OVERLAP = 2;
constexpr double FURTHEST_AFTER_CLOSING = 372;
constexpr double REWARD_TILE_SETBACK = 60;

// Below these levels the strip jumps, so that the tutorial's finger finds its target at rest.
constexpr int GLIDES_TO_END_FROM = 15;
constexpr int GLIDES_TO_TILE_FROM = 12;
constexpr Seconds SETTLE = 0.2s;

/// A tile on the stage, down to its plinth.
std::optional<Rect> pictureOf(const GuankaTiao* tile)
{
    constexpr double PLINTH = 125;
    if (!tile)
        return std::nullopt;
    Rect area = tile->di->stageBounds();
    area.height -= PLINTH;
    return area;
}

} // namespace

GuankaTiaoPanel::GuankaTiaoPanel() : ScrollPanel(HORIZONTAL_ONLY, 740, 454)
{
    registerTargets();
}

void GuankaTiaoPanel::registerTargets()
{
    // The targets are looked up through functions when they are asked for, so they follow the lit
    // tile as `update` and `find` change it. With no tile lit there is no target.
    registerGuideTarget(
        "BTN_GUANKA_TIAO_FIGHT", *this, [this] { return litTile_ ? litTile_->btn : nullptr; },
        [this] {
            const auto bounds = litTile_ ? litTile_->btn->getBtnBound() : std::nullopt;
            return bounds ? std::optional(bounds->inflated(10)) : std::nullopt;
        });
    registerGuideTarget(
        "GUANKA_TIAO_DETAIL", *this, [this] { return litTile_.get(); },
        [this] { return pictureOf(litTile_.get()); });
    registerGuideTarget(
        "GUANKA_THREE_STAR_TIAO", *this, [this] { return threeStarTile_.get(); },
        [this] { return pictureOf(threeStarTile_.get()); });
}

void GuankaTiaoPanel::update(int chapter, bool isElite, bool slide)
{
    // The detail belongs to a tile of the old content, and the layout below must not make room for
    // it.
    detail_.dispose();
    const GuankaList offered = dataProxy().guankaModel().getChapterCanFightGuankaArr(chapter, isElite);
    // The stage tiles are reused, because the tutorial may be waiting for a tap on one of their buttons.
    if (threeStarTile_) {
        // The reward tile is the last entry, so this removes just that one. It has to go before
        // the counts are compared, or it would pass for a stage tile.
        tiles_.pop_back();
        threeStarTile_.dispose();
    }
    // Surplus tiles go from the end: from 5 tiles to 3, positions 4 and 3 are dropped, and the
    // rest still match the positions in their handlers.
    for (; tiles_.size() > offered.size(); tiles_.pop_back())
        tiles_.back()->dispose();
    while (tiles_.size() < offered.size())
        append(add<GuankaTiao>());

    GuankaTiao* next = nullptr;
    for (std::size_t position = 0; position < offered.size(); ++position) {
        tiles_[position]->reset(offered[position]);
        // Of the stages still at -1 stars the one with the highest id is lit. A stage reported
        // with 0 stars is not considered, and if none is left at -1 every light goes out.
        if (offered[position]->stars == -1 && (!next || offered[position]->id > next->getVo()->id))
            next = tiles_[position];
    }
    light(next);

    if (!offered.empty()) {
        threeStarTile_ = add<ThreeStarRewardTiao>();
        threeStarTile_->reset(offered.front());
        append(*threeStarTile_);
    }
    // Passing the full count means that no tile is shifted, so the layout does not read the
    // detail, which is gone here.
    layOut(static_cast<int>(tiles_.size()));
    if (slide)
        slideToEnd();
}

void GuankaTiaoPanel::append(GuankaTiao& tile)
{
    // The size before the push is the position the tile is about to get.
    tile.on(events::TRIGGERED, *this,
            [this, position = static_cast<int>(tiles_.size())] { onTileTapped(position); });
    tiles_.push_back(&tile);
}

void GuankaTiaoPanel::light(GuankaTiao* lit)
{
    litTile_ = lit;
    for (GuankaTiao* tile : tiles_) {
        // The reward tile is no stage to fight, so its button is left as it is.
        if (tile != threeStarTile_.get())
            tile->setLit(tile == lit);
    }
}

void GuankaTiaoPanel::slideToEnd()
{
    // The strip takes no touches until the delay is over, so a tap cannot start another scroll
    // before this one.
    setTouchable(false);
    delayCall(*this, SETTLE, [this] {
        setTouchable(true);
        // The event is sent only after a jump, when the strip is already at rest; the glide sends
        // none.
        if (globals().mainRoleLv() >= GLIDES_TO_END_FROM)
            return scrollToEnd(0.3s);
        scrollToEnd();
        EventCenter::send(EventCenter::GUANKA_PANEL_REDAY);
    });
}

void GuankaTiaoPanel::find(int gkId)
{
    const auto found = std::ranges::find_if(tiles_, [gkId](GuankaTiao* tile) {
        // The reward tile is left out, since it stands for no stage.
        return !tile->getVo()->isSpecialForReward && tile->getVo()->id == gkId;
    });
    light(found == tiles_.end() ? nullptr : *found);
    // An unknown id puts out all the lights and leaves the strip where it is, as does an index of
    // 0.
    if (const int index = litTile_ ? litTile_->getVo()->index : 0; index > 0)
        delayCall(*this, SETTLE, [this, index] { slideToIndex(index); });
}

void GuankaTiaoPanel::slideToIndex(int index)
{
    // Index 6 scrolls by 117 × (6 - 4) = 234, and index 4 by 0.
    scrollTo(SLIDE_STEP * (index - TILES_BEFORE_SLIDING));
    EventCenter::send(EventCenter::GUANKA_PANEL_REDAY);
}

void GuankaTiaoPanel::updateThreeStarTiao()
{
    if (threeStarTile_)
        threeStarTile_->updateBtnState();
}

void GuankaTiaoPanel::onTileTapped(int position)
{
    // A scroll still under way would work against the one started below.
    stopScrolling();
    const GuankaTiao& tile = *tiles_.at(position);
    double target = TILE_STEP * position;
    // The objects themselves are compared, so a second tap on the same tile closes its detail,
    // while a tap on another tile moves the detail there.
    if (detail_ && detail_->getCurrentGuanka() == tile.getVo()) {
        detail_.dispose();
        layOut(static_cast<int>(tiles_.size()));
        // 372 is three tile steps, so closing the detail of a tile further along does not scroll
        // beyond the fourth tile.
        target = std::min(target, FURTHEST_AFTER_CLOSING);
    } else {
        if (!detail_) {
            detail_ = add<GuankaRewardPanel>();
            // The detail lies behind the tiles, so the tile covers the narrow strip where the two
            // overlap.
            detail_->sendToBack();
        }
        detail_->show(tile.getVo());
        // The detail has to be placed before the layout, which measures the shifted tiles from its
        // position.
        detail_->setX(target + tile.di->width() - DETAIL_OVERLAP);
        // Tiles up to and including the tapped one stay: a tap on position 2 shifts those from
        // position 3 on.
        layOut(position + 1);
    }

    // The limit is read after the layout, because opening or closing the detail changes the length
    // of the row. The setback comes after it, so that it still counts at the end of the strip.
    target = std::min(target, maxScrollPosition());
    if (&tile == threeStarTile_.get())
        target -= REWARD_TILE_SETBACK;
    scrollTo(target, globals().mainRoleLv() >= GLIDES_TO_TILE_FROM ? 0.2s : 0s);
}

// Tiles before `firstShifted` keep the regular grid; the others follow the detail. After a tap on
// position 1, tile 2 stands 400 + 124 = 524 from the detail's left edge and tile 3 stands 648 from
// it. A value below the number of tiles therefore requires an open detail.
void GuankaTiaoPanel::layOut(int firstShifted)
{
    // A detail that ends the strip needs room behind it, or the setback would cut it off.
    setEndPadding(detail_ && firstShifted == std::ssize(tiles_) ? REWARD_TILE_SETBACK : 0);
    for (int position = 0; position < std::ssize(tiles_); ++position) {
        tiles_[position]->setX(position < firstShifted
                                   ? TILE_STEP * position
                                   : detail_->x() + DETAIL_ROOM + TILE_STEP * (position - firstShifted + 1));
    }
}

} // namespace tessarune
