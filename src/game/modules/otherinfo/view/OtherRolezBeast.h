#pragma once

#include "platform/display/Node.h"

namespace tessarune {

struct MaidservantVo;

/// Another player's divine beast on its pedestal, over a dimmed screen. A touch well outside its box emits
/// `events::CLOSE`.
class OtherRolezBeast : public Node {
public:
    explicit OtherRolezBeast(int level);

private:
    void buildName(const MaidservantVo& beast);
    void buildFigure(const MaidservantVo& beast);
    void closeOnOutsideTouch();
};

} // namespace tessarune
