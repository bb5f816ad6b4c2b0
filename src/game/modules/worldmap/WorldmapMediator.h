#pragma once

#include "core/pattern/BaseMediator.h"

namespace tessarune {

/// Accepts the notifications about the world map. The hub takes that map's place, so they change nothing.
class WorldmapMediator : public BaseMediator {
public:
    WorldmapMediator() : BaseMediator("WorldmapMediator") {}

protected:
    void regInerestsHandlers() override;
};

} // namespace tessarune
