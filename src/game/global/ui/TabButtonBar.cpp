/*
 * Builds a row of tab pictures with labels and restyles them all when the selection changes.
 * Touches and `reset` go through `select`, which ignores the current tab and emits `CHANGE`;
 * `changeTo` is its silent half. `tabs_` holds plain pointers to children of the bar, so it must
 * be cleared whenever they are disposed.
 */
#include "game/global/ui/TabButtonBar.h"

#include "game/global/common/Constants.h"
#include "game/global/manager/ResManager.h"
#include "game/global/ui/Icon.h"
#include "game/global/utils/TextFieldUtil.h"

namespace tessarune {

namespace {

constexpr Rgb TEXT_COLOR = 0xFDF6CC;
constexpr Size TEXT_BOX{128, 32};
constexpr double TEXT_ABOVE_BOTTOM = 39;

} // namespace

TabButtonBar::TabButtonBar(std::string noSelect, std::string selected)
    : noSelectSkin_(std::move(noSelect)), selectedSkin_(std::move(selected))
{
    on(events::TOUCH, *this, [this](const Touch& touch) { onTouch(touch); });
}

void TabButtonBar::setSelectFontColor(Rgb color)
{
    selectFontColor_ = color;
    changeTo(current_);
}

void TabButtonBar::reset(const std::vector<std::string>& texts)
{
    disposeChildren();
    tabs_.clear();
    for (const std::string& text : texts) {
        Icon& picture = add<Icon>(noSelectSkin_);
        // The new tab is not in `tabs_` yet, so the size is its position: with pictures 110 wide,
        // the third starts at 220.
        picture.setX(static_cast<double>(tabs_.size()) * picture.width());
        TextField& label = TextFieldUtil::createTf(*this, {{}, TEXT_BOX}, text,
                                                   {.size = 26, .isFilter = true, .isHtml = false});
        label.setWordWrap(false);
        label.centerX(picture.bounds().center().x);
        tabs_.push_back({&picture, &label});
    }
    // Makes `select(0)` count as a change even if the first tab was current before. An empty list
    // also ends at position 0, with the event.
    current_ = -1;
    select(0);
}

void TabButtonBar::changeTo(int position)
{
    current_ = position;
    for (int index = 0; index < std::ssize(tabs_); ++index) {
        const auto [picture, text] = tabs_[index];
        const bool selected = index == position;
        picture->reset(selected ? selectedSkin_ : noSelectSkin_);
        text->setColor(selected ? selectFontColor_ : TEXT_COLOR);
        // Heights are read after the picture's `reset`, as the skins may differ. In pictures 60
        // high, a selected label sits at 14, centred, and the others at 21.
        text->setY(selected ? (picture->height() - TEXT_BOX.height) / 2
                            : picture->height() - TEXT_ABOVE_BOTTOM);
    }
}

void TabButtonBar::onTouch(const Touch& touch)
{
    if (!touch.ended() || touch.scrolling)
        return;
    for (int index = 0; index < std::ssize(tabs_); ++index) {
        if (tabs_[index].picture->stageBounds().contains(touch.position)) {
            resources().playEffectSound(Constants::SOUND_CLICK);
            select(index);
            return;
        }
    }
}

void TabButtonBar::select(int position)
{
    if (position == current_)
        return;
    changeTo(position);
    // `current_` is already set, so a listener that asks `current()` gets the new position.
    emit(CHANGE, position);
}

} // namespace tessarune
