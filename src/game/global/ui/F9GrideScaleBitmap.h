#pragma once

#include "platform/display/NineSlice.h"

namespace tessarune {

/// The nine-slice picture of the boxes on the native stage. It shrinks until its corners touch.
class F9GrideScaleBitmap : public NineSlice {
public:
    /// Throws `std::invalid_argument` when `grid` does not lie within `source`.
    F9GrideScaleBitmap(const Texture& source, const Rect& grid);

    void setSize(double width, double height) override;

private:
    Size smallest_;
};

} // namespace tessarune
