#pragma once

/// What the guild list and the hall have in common.

#include "platform/display/Node.h"

namespace tessarune::gang {

inline constexpr Rect WINDOW{13, 57, 1040, 496};
inline constexpr double HEADER_HEIGHT = 48;
/// The middle of the buttons that stand level with the back button.
inline constexpr double BUTTON_ROW_Y = 596;

struct ColumnTitle {
    const char* text;
    /// From the strip's left edge.
    double x;
};

/// Puts the framed backdrop on `panel`.
void addWindow(Node& panel);
/// Puts a dark list area on `panel`, headed by a strip with the column titles.
void addTable(Node& panel, const Rect& area, std::initializer_list<ColumnTitle> titles);

} // namespace tessarune::gang
