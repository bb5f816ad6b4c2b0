#pragma once

#include "core/pattern/BaseMediator.h"

namespace tessarune {

/// The shared map has records but no screen of its own, so its mediator handles nothing.
class SceneMediator : public BaseMediator {
public:
    SceneMediator() : BaseMediator("SceneMediator") {}
};

} // namespace tessarune
