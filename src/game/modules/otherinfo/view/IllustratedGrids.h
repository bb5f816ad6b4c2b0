#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// One tab of the handbook: things from the static tables, in rows and columns.
class IllustratedGrid : public Node {
public:
    /// Shows the tip of the item at that point of the stage, if there is one.
    void tapAt(Point position);

protected:
    struct Layout {
        int columns;
        double left;
        Size pitch;
    };

    explicit IllustratedGrid(const Layout& layout) : layout_(layout) {}

    /// Takes every item off.
    void clear();
    /// Puts `item` at the next place; `showTip` gets the point of a tap.
    void append(Node& item, std::function<void(Point)> showTip);

private:
    struct Entry {
        Node* item;
        std::function<void(Point)> showTip;
    };

    Layout layout_;
    std::vector<Entry> entries_;
};

/// The heads of one camp's better heroes.
class IllustratedPanelHero : public IllustratedGrid {
public:
    IllustratedPanelHero();

    void showCamp(int camp);
};

/// The better equipment, the best first.
class IllustratedPanelEquip : public IllustratedGrid {
public:
    IllustratedPanelEquip();
};

/// Every card of one kind, at level 10.
class IllustratedPanelCard : public IllustratedGrid {
public:
    explicit IllustratedPanelCard(int cardType);
};

} // namespace tessarune
