#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class Icon;
class ScaleIcon;
class TextField;

/// A small bar with an amount of a currency beside its icon. It is empty until the first `update`.
class YuanbaoTiao : public Node {
public:
    /// With `isFormat` large amounts are shortened, as in "15万".
    explicit YuanbaoTiao(bool isFormat = true) : isFormat_(isFormat) {}

    /// `iconOffsetY` counts only on the first call.
    void update(std::int64_t amount, double width = 163, double height = 37,
                std::string_view icon = "item_yuanbao", double iconOffsetY = 0, double textOffsetX = 0);
    /// Moves the icon to `x`, and the amount after it.
    void offx(double x);

private:
    void build(Size size, std::string_view icon, double iconOffsetY, double textOffsetX);
    void rearrange(Size size, std::string_view icon, double textOffsetX);

    bool isFormat_;
    ScaleIcon* ground_ = nullptr;
    Icon* icon_ = nullptr;
    TextField* amount_ = nullptr;
};

} // namespace tessarune
