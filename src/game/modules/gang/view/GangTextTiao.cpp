/*
 * Lays out one list row from a set of text and button cells. The cells sit in a node of their own,
 * apart from the separator, so reset can replace them and leave the line in place. findRowNamedAt
 * goes through getDis to hit-test the first cell.
 */
#include "game/modules/gang/view/GangTextTiao.h"

#include "game/global/Kit.h"

namespace tessarune {

namespace {

constexpr double BUTTON_SCALE = 0.9;
constexpr double SEPARATOR_LEFT = 5;

} // namespace

GangTextTiao::GangTextTiao(double height, bool hasSeparator, double width)
    : size_(width, height), cells_(add())
{
    if (hasSeparator) {
        Icon& line = place<Icon>({SEPARATOR_LEFT, 0}, "gang_xian");
        line.setWidth(width);
        // Centred on the row's bottom edge, not on its middle.
        line.centerY(height);
    }
}

void GangTextTiao::reset(const std::vector<Cell>& cells)
{
    clear();
    for (const Cell& cell : cells)
        std::visit([this](const auto& kind) { addCell(kind); }, cell);
}

Node* GangTextTiao::getDis(int index) const
{
    return index >= 0 && index < cells_.childCount() ? cells_.children()[index].get() : nullptr;
}

void GangTextTiao::addCell(const Text& cell)
{
    createTf(cells_, {cell.x, 0, cell.width, size_.height}, cell.text,
             {.size = cell.size, .color = cell.color, .hAlign = HAlign::Left, .isHtml = cell.isHtml});
}

void GangTextTiao::addCell(const Button& cell)
{
    SingleButton& button = makeSingleBtn(cells_, {cell.x, 0}, {.label = cell.text}, cell.call);
    button.setScale(BUTTON_SCALE);
    button.centerY(size_.height / 2);
}

const GangTextTiao* findRowNamedAt(const Node& list, Point position)
{
    for (const auto& child : list.children()) {
        const auto* row = dynamic_cast<const GangTextTiao*>(child.get());
        // Children of another type and rows without cells are skipped.
        if (row && row->getDis(0) && row->getDis(0)->stageBounds().contains(position))
            return row;
    }
    return nullptr;
}

} // namespace tessarune
