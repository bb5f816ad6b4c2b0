#include "game/modules/yuepao/view/EscortPopup.h"

#include "game/global/Kit.h"
#include "platform/display/Painter.h"

namespace tessarune {

namespace {

/// Part of the window's picture, without its edges.
constexpr Rect CLOSE_MARK{740, 0, 102, 81};

bool isOnCloseMark(Point point)
{
    return point.x > CLOSE_MARK.x && point.x < CLOSE_MARK.right() && point.y > CLOSE_MARK.y &&
           point.y < CLOSE_MARK.bottom();
}

constexpr Seconds FADE = 0.3s;

/// Dims the scene under the window. Over the whole scene, it darkens what the scene draws instead of being
/// drawn over it, which spares blending it over most of the screen in every frame, as the road scrolls.
class Shade : public Veil {
public:
    using Veil::Veil;

protected:
    void paint(Painter& painter) override
    {
        if (!painter.darken(localBounds()))
            Veil::paint(painter);
    }
};

} // namespace

EscortPopup::EscortPopup()
{
    resources().hold(*this, "ui_escort");
    add<Shade>(0.7);
    window_ = &add();
    Icon& picture = window_->add<Icon>("hs_pop_panel");
    window_->centerAt(SCREEN.center());
    window_->add<Icon>("zi_qinqing").centerX(picture.width() / 2);

    picture.on(events::TOUCH, *this, [this, &picture](const Touch& touch) {
        if (!touch.ended() || !isOnCloseMark(picture.stageToLocal(touch.position)))
            return;
        resources().playEffectSound("100000");
        hide();
    });
}

void EscortPopup::show()
{
    cancelTweens(*this);
    setAlpha(0);
    layers().getPopUiLayer().addChild(*this);
    tween(*this, FADE).fadeTo(1);
}

void EscortPopup::hide()
{
    if (!parent())
        return;
    cancelTweens(*this);
    tween(*this, FADE).fadeTo(0).onComplete([this] { removeFromParent(); });
}

} // namespace tessarune
