#pragma once

#include "platform/display/Node.h"
#include "platform/runtime/Service.h"

namespace tessarune {

/// The spinner above all layers, with an optional mask that swallows touches.
class LazyLoadingView : public Service<LazyLoadingView>, public EventDispatcher {
public:
    static constexpr Event<> OPEN{"open"};

    /// It hides by itself two minutes after the last call. An earlier call's mask stays.
    void show(bool showMask = true);
    /// Emits `events::CLOSE`.
    void hide();

    bool isShown() const { return static_cast<bool>(spinner_); }
    bool isMasking() const { return static_cast<bool>(mask_); }

private:
    Ref<Node> spinner_;
    Ref<Node> mask_;
    Handle autoHide_;
};

} // namespace tessarune
