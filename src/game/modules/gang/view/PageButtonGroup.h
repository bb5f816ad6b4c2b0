#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class ScaleButton;
class TextField;

/// "2/5" between two arrows that turn the pages.
class PageButtonGroup : public Node {
public:
    /// The player has turned to that page.
    static constexpr Event<int> CHANGE{"change"};

    PageButtonGroup();

    void reset(int page, int totalPage);
    double groupWidth() const;

private:
    ScaleButton& addArrow(double x, int step);
    void turn(int step);
    void setText(int page, int total);

    int page_ = 0;
    int totalPage_ = 0;
    ScaleButton* left_ = nullptr;
    TextField* text_ = nullptr;
    ScaleButton* right_ = nullptr;
};

} // namespace tessarune
