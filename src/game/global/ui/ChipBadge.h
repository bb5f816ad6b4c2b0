#pragma once

namespace tessarune {

class Icon;
class Node;

/// Marks a picture as a fragment, in its top right corner; `right` is the picture's right edge in `parent`.
/// The default scale suits a head or a piece of equipment.
Icon& addChipBadge(Node& parent, double right, double scale = 0.7);

} // namespace tessarune
