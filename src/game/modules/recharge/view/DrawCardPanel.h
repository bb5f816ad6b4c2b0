#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class ScrollPanel;
class SingleButton;

/// The offer of one hero (star 4) or of ten (star 5) from a camp.
class DrawHeroCell : public Node {
public:
    static constexpr double WIDTH = 290;

    DrawHeroCell(int camp, int star, int price);

    SingleButton* btn = nullptr;

private:
    void addPicture();
    void addLines();
    void draw();

    int camp_;
    int star_;
    int price_;
};

/// The shop's tab of hero draws: a page for each camp, which opens on the player's own.
class DrawCardPanel : public Node {
public:
    DrawCardPanel();

private:
    void addPage(int camp);

    ScrollPanel* pages_ = nullptr;
};

} // namespace tessarune
