#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// Where `node` shows `area` of its own space: on a stage, seen, at full strength and upright, the area in
/// stage points; else none. What `node` draws there must be wholly opaque for the area to hide what is below.
std::optional<Rect> opaqueOnStage(const Node& node, const Rect& area);

/// Calls `paint` clipped to the parts of `reach` around `hidden`, both in the painter's present space, so
/// that whatever it draws is left out within `hidden` and is drawn elsewhere pixel for pixel as it would be
/// unclipped. Without `hidden`, `paint` is called once, unclipped.
void paintAround(Painter& painter, const Rect& reach, const std::optional<Rect>& hidden,
                 const std::function<void()>& paint);

} // namespace tessarune
