/*
 * Shows entries as text rows in a scroll panel over a stretched background. `setdata` builds one
 * row per entry; a tap passes through `onTouch` to `setSelectIndex`, which updates every row, and
 * is then reported as `SELECT`. The selection is kept twice, as an index in the list and as a flag
 * in each row, and the two part after `setdata`: the index stays while the new rows start
 * unmarked.
 */
#include "game/global/ui/AxList.h"

#include "game/global/manager/ResManager.h"
#include "game/global/ui/ScaleIcon.h"
#include "game/global/ui/ScrollPanel.h"
#include "game/global/utils/TextFieldUtil.h"

namespace tessarune {

namespace {

/// A touch that moves this far is a scroll.
constexpr double DRAG_DISTANCE = 20;

NineSlice& addStretched(Node& parent, std::string_view skin, Size size)
{
    const Texture texture = resources().getPicture(skin);
    auto& picture = parent.add<NineSlice>(texture, ScaleIcon::middleOf(texture));
    picture.setSize(size.width, size.height);
    return picture;
}

} // namespace

AxListDefaultItem::AxListDefaultItem(double width, double height, std::string_view selectbg,
                                     std::string_view unselectbg)
    : selected_(&addStretched(*this, selectbg, {width, height}))
{
    if (!unselectbg.empty())
        unselected_ = &addStretched(*this, unselectbg, {width, height});
    // Added after both backgrounds, so that the text is drawn over them.
    text_ = &TextFieldUtil::createTf(*this, {0, 0, width, height});
    render();
}

void AxListDefaultItem::setSelect(bool isSelect)
{
    isSelect_ = isSelect;
    render();
}

void AxListDefaultItem::setData(AxListEntry data)
{
    data_ = std::move(data);
    render();
}

void AxListDefaultItem::render()
{
    selected_->setVisible(isSelect_);
    if (unselected_)
        unselected_->setVisible(!isSelect_);
    // Without a `selectText` the row keeps its `text` when selected.
    text_->setText(isSelect_ ? data_.selectText.value_or(data_.text) : data_.text);
}

AxList::AxList(std::string_view bg, Size bgSize, Size listSize)
    : bg_(addStretched(*this, bg, bgSize)), scroller_(add<ScrollPanel>(ScrollPanel::VERTICAL_ONLY))
{
    // Gives the scroller the width that `setdata` passes to its rows; rows made earlier keep
    // theirs after a later `reSize`.
    reSize(bgSize, listSize);
    on(events::TOUCH, *this, [this](const Touch& touch) { onTouch(touch); });
}

void AxList::setdata(std::vector<AxListEntry> entries)
{
    entries_ = std::move(entries);
    scroller_.disposeChildren();
    // These pointers refer to the children just disposed, so they must go in the same step.
    rows_.clear();
    for (const AxListEntry& entry : entries_) {
        // With the default gap of 25, a row takes 75 + 25 = 100, so the rows start at 0, 100, 200.
        const Point position{0, static_cast<double>(rows_.size()) * (ROW_HEIGHT + gapY)};
        auto& row = scroller_.place<AxListDefaultItem>(position, scroller_.width(), ROW_HEIGHT, selectSkin_,
                                                       isShowUnselect ? "bantoudi" : "");
        row.setData(entry);
        rows_.push_back(&row);
    }
}

AxListDefaultItem* AxList::getListItem(int position) const
{
    return position >= 0 && position < std::ssize(rows_) ? rows_[position] : nullptr;
}

void AxList::setSelectIndex(int position)
{
    const AxListDefaultItem* chosen = getListItem(position);
    if (!chosen)
        return;
    selectIndex_ = position;
    for (AxListDefaultItem* row : rows_)
        row->setSelect(row == chosen);
}

const AxListEntry* AxList::selectData() const
{
    const AxListDefaultItem* row = getListItem(selectIndex_);
    // The flag is tested too, because after `setdata` the old index may name a row that nobody has
    // chosen.
    return row && row->isSelect() ? &row->data() : nullptr;
}

void AxList::setBgAlpha(double alpha)
{
    bg_.setAlpha(alpha);
}

void AxList::reSize(Size bgSize, Size listSize)
{
    bg_.setSize(bgSize.width, bgSize.height);
    scroller_.setSize(listSize.width, listSize.height);
    // A list 360 wide on a background 400 wide starts at 20.
    scroller_.setPosition((bgSize.width - listSize.width) / 2, (bgSize.height - listSize.height) / 2);
}

void AxList::onTouch(const Touch& touch)
{
    // Rows scrolled out of view still have bounds on the stage, so the touch must also lie within
    // the scroller. A touch in a gap between rows selects nothing.
    if (!touch.ended() || touch.travel() >= DRAG_DISTANCE ||
        !scroller_.stageBounds().contains(touch.position))
        return;
    for (int position = 0; position < std::ssize(rows_); ++position) {
        if (rows_[position]->stageBounds().contains(touch.position)) {
            setSelectIndex(position);
            // Marked first, so a listener already finds the new row in `selectData`. The loop ends
            // right after, as the listener may call `setdata` and replace the rows.
            emit(SELECT, rows_[position]->data().index);
            return;
        }
    }
}

} // namespace tessarune
