/*
 * Layers a background, an optional darkening quad and a sprite container in that order, so
 * darkening leaves the fighters bright. setup moves the field between containers and changes its
 * picture. Sorting and shaking are separate frame callbacks, each with a handle that tells whether
 * it is running.
 */
#include "game/modules/fight/view/LandscapeScene.h"

#include "game/global/manager/ResManager.h"
#include "game/global/ui/Veil.h"
#include "platform/animation/Tween.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr int SHAKE_START = 18;
constexpr double SHAKE_FACTOR = -0.9;
constexpr int SHAKE_END = 4;

// A larger y stands in front; on equal y, the larger x does.
bool standsBehind(const std::shared_ptr<Node>& first, const std::shared_ptr<Node>& second)
{
    return std::pair(first->y(), first->x()) < std::pair(second->y(), second->x());
}

} // namespace

LandscapeScene::LandscapeScene(bool canDarken) : background_(add<Image>())
{
    // The background stays while the fighters move over it.
    background_.setLayer(true);
    if (canDarken) {
        darkness_ = &add<Quad>(BG_WIDTH, BG_HEIGHT);
        darkness_->setVisible(false);
    }
    sprites_ = &add();
}

void LandscapeScene::setup(Node& container, const std::string& bgName)
{
    if (parent() == &container && bgName == bgName_)
        return;
    const Texture texture = resources().getPicture(bgName);
    backdrop_.dispose();
    container.addChildAt(*this, 0);
    if (SCREEN.width > texture.width() || SCREEN.height > texture.height()) {
        backdrop_ = container.add<Veil>(1);
        backdrop_->sendToBack();
    }
    clearSprite();
    // Moving to another container under the same name keeps the texture already set.
    if (std::exchange(bgName_, bgName) != bgName)
        setBg(texture);
}

void LandscapeScene::setBg(const Texture& texture)
{
    background_.setTexture(texture);
    background_.setScale(BG_WIDTH / texture.width(), BG_HEIGHT / texture.height());
}

void LandscapeScene::setDepthSort(bool sorts)
{
    if (!sorts)
        sorting_.cancel();
    else if (!sorting_.active())
        sorting_ = onFrame([this](double) { sortSprites(); });
}

void LandscapeScene::sortSprites()
{
    if (std::ranges::is_sorted(sprites(), standsBehind))
        return;
    // A copy, because addChildAt reorders the live list while the loop runs.
    auto ordered = sprites();
    std::ranges::stable_sort(ordered, standsBehind);
    for (int index = 0; index < std::ssize(ordered); ++index) {
        if (sprites()[index] != ordered[index])
            sprites_->addChildAt(*ordered[index], index);
    }
}

void LandscapeScene::setBalck(double darkness)
{
    if (!darkness_)
        return;
    // Otherwise the earlier run's last tween would fade and hide the quad in the middle of this
    // one.
    cancelTweens(*darkness_);
    darkness_->setVisible(true);
    darkness_->setAlpha(0);
    tween(*darkness_, 0.2s).fadeTo(darkness);
    tween(*darkness_, 0.2s).delay(1.1s).fadeTo(0).onComplete([this] { darkness_->setVisible(false); });
}

void LandscapeScene::shock()
{
    if (shaking_.active())
        return;
    // The offset flips and shrinks each frame, cut to whole points: 18 gives -16, 14, -12 and so
    // on to 4, then -3 ends it at rest. A second shake must not start meanwhile, since it would
    // take a displaced y as its rest.
    shaking_ = onFrame([this, rest = y(), offset = SHAKE_START](double) mutable {
        offset = static_cast<int>(offset * SHAKE_FACTOR);
        const bool isOver = std::abs(offset) < SHAKE_END;
        setY(isOver ? rest : rest + offset);
        if (isOver)
            shaking_.cancel();
    });
}

} // namespace tessarune
