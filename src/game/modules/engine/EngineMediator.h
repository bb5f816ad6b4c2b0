#pragma once

#include "core/pattern/BaseMediator.h"

#include <cstdint>
#include <optional>

namespace tessarune {

/// Opens the display: the design stage, scaled uniformly to the device screen and centred on it.
class EngineMediator : public BaseMediator {
public:
    EngineMediator() : BaseMediator("EngineMediator.") {}

    /// Sizes the display stage for the device screen and records the result in `Config`.
    static void fitStageToScreen();

protected:
    void regInerestsHandlers() override;

private:
    /// Reports of a lost context that follow each other this closely are one loss.
    static constexpr std::int64_t SAME_LOSS_MILLIS = 100;

    void initDisplay();
    void onDisplayContextCreated();
    void onDisplayContextLost();

    std::optional<std::int64_t> lastRestartMillis_;
};

} // namespace tessarune
