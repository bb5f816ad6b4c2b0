#pragma once

#include "platform/display/Geometry.h"

namespace tessarune {
class Node;
class Tween;
} // namespace tessarune

/// The entrance that the two overlays for new heroes share.
namespace tessarune::HeroEntrance {

/// Dims the screen, plays the fanfare and fades a burst of light in.
void lightUp(Node& overlay, double scale, double alpha);
/// Adds a hero's card and returns the tween in which it springs from one scale to the other.
Tween& growCard(Node& overlay, int modelId, bool isMain, Point center, double fromScale, double toScale);

} // namespace tessarune::HeroEntrance
