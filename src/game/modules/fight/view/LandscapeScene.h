#pragma once

#include "game/modules/fight/model/FightConst.h"
#include "game/modules/fight/view/FightCamera.h"

namespace tessarune {

class Image;

/// The battle field: the background, the combatants in depth order, and floor effects above them all.
class LandscapeScene : public Node {
public:
    static constexpr int TILE_HEIGHT = FightConst::Tile::SIDE;
    static constexpr int BG_WIDTH = 1376;
    static constexpr int BG_HEIGHT = 768;

    explicit LandscapeScene(bool canDarken = false);

    /// Shows the field in `container`. Unless nothing changes, that empties it.
    void setup(Node& container, const std::string& bgName);
    void setBg(const Texture& texture);
    FightCamera& camera() { return camera_; }

    /// The field owns its sprites; one leaves by being disposed.
    void addSprite(Node& sprite) { sprites_->addChild(sprite); }
    void remvoeSprite(Node& sprite) { sprite.dispose(); }
    void clearSprite() { sprites_->disposeChildren(); }
    /// Hindmost first.
    const std::vector<std::shared_ptr<Node>>& sprites() const { return sprites_->children(); }
    /// While it is on, the sprites are put in order on every frame.
    void setDepthSort(bool sorts);

    /// Darkens the background for a moment; a darkening still under way gives way to it.
    void setBalck(double darkness);
    /// Shakes the field, unless it is shaking already.
    void shock();

protected:
    void onDispose() override { backdrop_.dispose(); }

private:
    void sortSprites();

    FightCamera camera_{*this, {BG_WIDTH, BG_HEIGHT}};
    Image& background_;
    Node* darkness_ = nullptr;
    Node* sprites_ = nullptr;
    Ref<Node> backdrop_;
    std::string bgName_;
    Handle sorting_;
    Handle shaking_;
};

} // namespace tessarune
