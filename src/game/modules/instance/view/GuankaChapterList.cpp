/*
 * Shows one cell for each entry of a chapter map and lets the player pick an open one. Opening and
 * selecting go by position in the map's order, while the event and the remembered selection carry
 * the entry's number. An update replaces all cells and leaves them unselected, so a selection has
 * to follow it.
 */
#include "game/modules/instance/view/GuankaChapterList.h"

#include "game/global/Kit.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr Rect FRAME{12, 80, 290, 468};
constexpr Rect LIST{18, 86, 290, 456};
constexpr double CELL_STEP = 100;
constexpr Rgb CLOSED_TEXT = 0xDDDDDD;

} // namespace

ChapterCell::ChapterCell()
    : skin_(add<Icon>("guanka_chapter_di1")),
      text_(createTf(*this, {0, 0, 256, 64}, {}, {.size = 30, .isFilter = true}))
{
    text_.centerAt(skin_.bounds().center());
}

void ChapterCell::update(int index, const std::string& name, bool isOpen)
{
    number_ = index;
    isOpen_ = isOpen;
    text_.setText(fmt::format("{}.{}", index, name));
    text_.setColor(isOpen ? WHITE : CLOSED_TEXT);
    setIsSelect(false);
}

void ChapterCell::setIsSelect(bool value)
{
    // The closed test comes first, so a closed cell keeps its own picture even when it is the one
    // selected.
    skin_.reset(!isOpen_ ? "guanka_chapter_di3" : value ? "guanka_chapter_di2" : "guanka_chapter_di1");
}

GuankaChapterList::GuankaChapterList() : ScrollPanel(VERTICAL_ONLY, LIST.width, LIST.height, true) {}

GuankaChapterList& GuankaChapterList::addTo(Node& screen)
{
    // The frame belongs to the screen and not to the list, so it stays in place while the cells
    // scroll.
    screen.place<ScaleIcon>(FRAME.origin(), "guanka_cell_di", FRAME.width, FRAME.height);
    return screen.place<GuankaChapterList>(LIST.origin());
}

void GuankaChapterList::update(const HashMap<int, std::string>& chapterMap, int arriveChapter)
{
    disposeChildren();
    // The vector holds plain pointers to the children just disposed, so it has to be emptied with
    // them.
    cells_.clear();
    for (const auto& [number, name] : chapterMap) {
        const auto position = std::ssize(cells_);
        cells_.push_back(&place<ChapterCell>({0, CELL_STEP * position}));
        // With an `arriveChapter` of 3, positions 0, 1 and 2 are open.
        cells_.back()->update(number, name, arriveChapter == ALL_OPEN || position < arriveChapter);
    }
}

void GuankaChapterList::select(int position)
{
    for (int index = 0; index < std::ssize(cells_); ++index) {
        cells_[index]->setIsSelect(index == position);
        if (index == position)
            selectedNumber_ = cells_[index]->number();
    }
}

void GuankaChapterList::onSprTouch(const Touch& touch)
{
    if (!touch.isTap())
        return;
    for (int index = 0; index < std::ssize(cells_); ++index) {
        if (cells_[index]->isOpen() && cells_[index]->stageBounds().contains(touch.position)) {
            select(index);
            resources().playEffectSound(Constants::SOUND_CLICK);
            // The number is already that of the tapped cell, because `select` has just stored it.
            // A second tap on the same cell is reported again.
            return emit(SELECT, selectedNumber_);
        }
    }
}

} // namespace tessarune
