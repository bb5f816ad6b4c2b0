#pragma once

#include "platform/display/Node.h"

#include <unordered_map>

namespace tessarune::drive {

/// Something that the player can see, or scroll to. Its rectangles are in design points.
struct Item {
    enum class Kind { Text, Picture, Input, TutorialTarget };

    Kind kind = Kind::Text;
    /// The text without markup, the picture's name or the tutorial key.
    std::string name;
    Rect bounds;
    /// The clip that it lies under; for an item that is scrolled away, the window that would show it.
    Rect window;
    bool overflows = false;
    Ref<Node> node;

    bool inView() const { return window.intersects(bounds); }
    /// Where a finger would land on it.
    Point aim() const { return (inView() ? bounds.intersection(window) : window).center(); }
};

/// A reading of both stages at one moment. What lies behind another screen still counts as shown.
class Screen {
public:
    Screen();

    /// The texts and pictures in view, bottom first.
    std::vector<Item> visible() const;
    /// Whether a text in view contains `part`, or a picture in view has that name.
    bool shows(std::string_view part) const;

    /// The texts (blanks aside) and pictures of that name, else the target of that tutorial key, which may
    /// be "KEY:value". Those behind a mask are left out while there are others. Bottom first.
    std::vector<Item> named(std::string_view name) const;
    std::vector<Item> containing(std::string_view part) const;
    std::vector<Item> inputs() const;

    /// Whether a touch on it would land on a large thing in front of it, or on nothing at all.
    bool isCovered(const Item& item) const;
    /// Whether something drawn in front of it, opaque and large enough to be a screen rather than a
    /// decoration, hides all of it that is in view. Touches do not decide it: a clear mask takes them over a
    /// screen that still shows, and a button that takes none still shows its label.
    bool isHidden(const Item& item) const;

    /// The texts and pictures in view, for a failure message.
    std::string describe() const;

private:
    struct Place {
        Transform toDesign;
        Rect window;
        double alpha = 1;
        bool scrollable = false;
    };

    void read(Node& node, Place place);
    void note(Node& node, const Place& place);
    std::vector<Item> reachable(const std::function<bool(const Item&)>& matches) const;
    std::vector<Item> tutorialTarget(std::string_view name) const;

    struct Seen {
        std::size_t order;
        Rect window;
    };

    /// What a node draws wholly opaque, where it shows, with the node's place in the order of `Seen`.
    struct Pane {
        std::size_t order;
        Rect shown;
    };

    std::vector<Item> items_;
    std::unordered_map<const Node*, Seen> seen_;
    std::vector<Pane> panes_;
    Rect whole_;
};

/// The topmost of those in view, else the topmost; null for none.
const Item* topmost(const std::vector<Item>& items);
/// Top to bottom, and left to right within a row.
std::vector<Item> inReadingOrder(std::vector<Item> items);

} // namespace tessarune::drive
