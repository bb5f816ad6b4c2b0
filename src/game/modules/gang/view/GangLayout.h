#pragma once

/// What the guild list and the hall have in common.

#include "platform/display/Node.h"

namespace tessarune::gang {

inline constexpr Rect WINDOW{13, 57, 1040, 496};
/// The dark backdrop within the frame, which the columns stand on.
inline constexpr Rect BACKDROP{21, 65, 1024, 480};
inline constexpr double HEADER_HEIGHT = 48;
/// The middle of the buttons that stand level with the back button.
inline constexpr double BUTTON_ROW_Y = 596;

struct ColumnTitle {
    const char* text;
    /// From the strip's left edge.
    double x;
};

/// Puts the frame and its dark backdrop on `panel`.
void addWindow(Node& panel);
/// Puts on `panel` the strip with the column titles, at the top of a list area that has no backdrop of its
/// own.
void addTable(Node& panel, const Rect& area, std::initializer_list<ColumnTitle> titles);

} // namespace tessarune::gang
