#pragma once

#include "game/MyFacade.h"
#include "platform/display/Node.h"

namespace tessarune {

/// The client. It starts, once, when it is put on the native stage: `runtime.nativeStage().add<Tessarune>();`
class Tessarune : public Node {
public:
    Tessarune();

private:
    void start();

    std::optional<MyFacade> facade_;
};

} // namespace tessarune
