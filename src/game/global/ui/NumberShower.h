#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// A number drawn from digit pictures (atlas "number_normal"): damage, healing, a new level.
class NumberShower : public Node {
public:
    static constexpr std::string_view PREFIX = "number_";

    /// `color` is "red", "green" or "blue". The digits carry no sign of their own; see `setAddSymbol`.
    void setNumer(std::int64_t value, std::string_view color = "red");
    /// Later numbers start with their colour's sign: plus for green, minus for the others.
    void setAddSymbol(bool addSymbol) { addSymbol_ = addSymbol; }
    /// Shows one word picture instead of a number.
    void setZi(std::string_view ziIcon);
    void clear();

    double tWidth() const { return tWidth_; }
    double ziHeight() const { return ziHeight_; }

private:
    void append(std::string_view picture);

    bool addSymbol_ = false;
    double tWidth_ = 0;
    double ziHeight_ = 0;
};

} // namespace tessarune
