#pragma once

#include "core/pattern/BaseMediator.h"

namespace tessarune {

/// The divine beast has no screen; this only tells the player what a feed has brought.
class HougongMediator : public BaseMediator {
public:
    HougongMediator() : BaseMediator("HougongMediator") {}

private:
    void regInerestsHandlers() override;
};

} // namespace tessarune
