#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// The banner, digits and burst of fire that announce a new level. It disposes itself after three seconds.
class LevelUpEffect : public Node {
public:
    explicit LevelUpEffect(int level);

private:
    void addFire();
};

} // namespace tessarune
