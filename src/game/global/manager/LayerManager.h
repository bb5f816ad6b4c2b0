#pragma once

#include "core/scene/Layer.h"
#include "platform/runtime/Service.h"

namespace tessarune {

/// The four layers of the display stage, bottom first. They lie at its origin, unscaled.
class LayerManager : public Service<LayerManager> {
public:
    LayerManager();

    /// Backgrounds.
    Layer& getSceneLayer() const { return *scene_; }
    /// The hub, at index 0, and the full screens.
    Layer& getMainUiLayer() const { return *mainUi_; }
    /// The battle scene and dialogs.
    Layer& getPopUiLayer() const { return *popUi_; }
    /// The battle result, broadcasts, fairy lines and notices.
    Layer& getTipsLayer() const { return *tips_; }

    void clearAll();

private:
    std::shared_ptr<Layer> scene_ = makeNode<Layer>();
    std::shared_ptr<Layer> mainUi_ = makeNode<Layer>();
    std::shared_ptr<Layer> popUi_ = makeNode<Layer>();
    std::shared_ptr<Layer> tips_ = makeNode<Layer>();
};

inline LayerManager& layers()
{
    return LayerManager::getInstance();
}

} // namespace tessarune
