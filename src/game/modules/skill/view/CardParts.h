#pragma once

#include "platform/display/Geometry.h"

#include <memory>
#include <string>

namespace tessarune {

class FrameClip;
class Icon;
class Node;
class ScrollPanel;
class SkillVo;

/// Pieces of layout and behaviour that the screens of cards, equipment and fragments share.
namespace CardParts {

/// The frame of a full screen, between its title and its row of buttons.
inline constexpr Rect BODY{14, 68, 1038, 484};

/// The corner of cell `index` in a grid that is filled row by row.
Point gridPlace(int index, int perRow, Size pitch);

/// A nine-slice picture over `area`.
Node& addFrame(Node& parent, const Rect& area, std::string_view skin = "panel_box");
ScrollPanel& addColumn(Node& parent, const Rect& area);
ScrollPanel& addStrip(Node& parent, const Rect& area);

/// A picture with its middle at `center`, which takes no touches.
Icon& addCentered(Node& parent, Point center, std::string_view picture, double scale = 1);
/// At most five small stars round `center`.
void addQualityStars(Node& parent, Point center, int quality);
/// The light that runs round a card, about its own origin.
FrameClip& addCardLight(Node& parent);

/// The name of the hero who wears the card, as plain text; empty when nobody known does.
std::string wearerName(const SkillVo& card);
/// Opens the feeding panel, or shows `tipWhenFull` for a card at its highest level.
void askToFeed(const std::shared_ptr<SkillVo>& card, std::string_view tipWhenFull = "此命格卡已经满级了");

} // namespace CardParts

} // namespace tessarune
