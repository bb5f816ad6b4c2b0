/*
 * Walks a display list from the stage downwards and describes the first fault it meets, or returns
 * nothing when there is none. For each object it looks at the object itself, then at its touch
 * listeners, then at its children.
 */
#include "tests/support/StageCheck.h"

#include "platform/display/Events.h"

#include <fmt/format.h>

#include <typeinfo>

namespace tessarune {

namespace {

std::optional<std::string> strayTouchListener(const Node& node)
{
    for (const Owner* owner : node.ownersOf(events::TOUCH)) {
        // Owners that are not display objects give null here and are passed over, since being on a
        // stage means nothing for them.
        const auto* view = dynamic_cast<const Node*>(owner);
        if (view && (view->isDisposed() || !view->stage()))
            return fmt::format("a touch listener on {} belongs to {}, which is {}", typeid(node).name(),
                               typeid(*view).name(), view->isDisposed() ? "disposed" : "on no stage");
    }
    return std::nullopt;
}

std::optional<std::string> brokenBelow(const Node& node, const Stage& stage)
{
    for (const std::shared_ptr<Node>& child : node.children()) {
        const Node& shown = *child;
        if (shown.isDisposed())
            return fmt::format("a disposed object ({}) is still on the stage", typeid(shown).name());
        // Both links are compared with the place where the walk found the object, so a child that
        // was moved without leaving its old parent's list is noticed.
        if (shown.parent() != &node || shown.stage() != &stage)
            return fmt::format("an object ({}) is on the stage under a parent it does not know",
                               typeid(shown).name());
        if (auto stray = strayTouchListener(shown))
            return stray;
        if (auto broken = brokenBelow(shown, stage))
            return broken;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> brokenDisplayList(const Stage& stage)
{
    // The walk below checks only children, so the stage's own listeners are looked at here.
    if (auto stray = strayTouchListener(stage))
        return stray;
    return brokenBelow(stage, stage);
}

} // namespace tessarune
