#pragma once

#include "platform/display/Geometry.h"

namespace tessarune {

/// The geometry that the shop's tabs share.
namespace shop {

/// The frame on the screen, and the content that is centred in it.
inline constexpr Rect FRAME{9, 80, 1048, 470};
inline constexpr Rect CONTENT{12, 82, 1042, 466};
/// Within the content of a tab of goods.
inline constexpr Point DETAILS_AT{10, 10};
inline constexpr Rect GRID{428, 10, 610, 446};

} // namespace shop

} // namespace tessarune
