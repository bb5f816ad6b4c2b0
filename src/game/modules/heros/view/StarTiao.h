#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// A row of seven stars, of which the first few are visible.
class StarTiao : public Node {
public:
    static constexpr int MAX_STARS = 7;

    explicit StarTiao(int count, std::string_view skin = "star_tip", double gap = -4);

    void showNum(int count);
    /// The right edge of the last visible star, for centring the row; 0 when there is none.
    double getStarWidth() const;
};

} // namespace tessarune
