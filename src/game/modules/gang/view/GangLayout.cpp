/*
 * Builds the frame and the column header that the guild screens share, adding them as children of
 * the given panel.
 */
#include "game/modules/gang/view/GangLayout.h"

#include "game/global/Kit.h"
#include "game/global/ui/SceneWindow.h"

namespace tessarune::gang {

void addWindow(Node& panel)
{
    panel.place<SceneWindow>(WINDOW.origin(), WINDOW.size(), 0);
    panel.place<ScaleIcon>(BACKDROP.origin(), "gang_list_di", BACKDROP.width, BACKDROP.height);
}

void addTable(Node& panel, const Rect& area, std::initializer_list<ColumnTitle> titles)
{
    constexpr double TITLE_WIDTH = 140;
    panel.place<ScaleIcon>(area.origin(), "gang_header", area.width, HEADER_HEIGHT);
    // Column positions count from the strip's edge: x 40 in an area that starts at 407 puts the
    // title at 447.
    for (const auto& [text, x] : titles)
        createTf(panel, {area.x + x, area.y, TITLE_WIDTH, HEADER_HEIGHT}, text,
                 {.size = 26, .color = 0xFFFF00, .hAlign = HAlign::Left});
}

} // namespace tessarune::gang
