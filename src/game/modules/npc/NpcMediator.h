#pragma once

#include "core/pattern/BaseMediator.h"

namespace tessarune {

/// Accepts the notifications about characters on the map. The game's maps have none, so they change nothing.
class NpcMediator : public BaseMediator {
public:
    NpcMediator() : BaseMediator("NpcMediator") {}

protected:
    void regInerestsHandlers() override;
};

} // namespace tessarune
