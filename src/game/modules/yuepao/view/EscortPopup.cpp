#include "game/modules/yuepao/view/EscortPopup.h"

#include "game/global/Kit.h"
#include "game/global/ui/Occlusion.h"
#include "platform/display/Painter.h"

namespace tessarune {

namespace {

/// Part of the window's picture.
constexpr Rect CLOSE_MARK{740, 0, 102, 81};
/// Part of the window's picture, and a little inside its opaque body, so that filtering at its edges
/// leaves every pixel within wholly opaque.
constexpr Rect OPAQUE_BODY{16, 24, 810, 440};
/// Whether a picture is opaque is known by blocks of its texels: drawn apart, a part this far within its
/// opaque body lies on blocks that are wholly so, and counts as opaque.
constexpr double BODY_MARGIN = 10;
constexpr Rect DRAWN_BODY{OPAQUE_BODY.x + BODY_MARGIN, OPAQUE_BODY.y + BODY_MARGIN,
                          OPAQUE_BODY.width - 2 * BODY_MARGIN, OPAQUE_BODY.height - 2 * BODY_MARGIN};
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

/// The window's picture, drawn as its opaque body and the frame around it. Drawn whole, it is not opaque
/// wherever it is drawn, so that what moves behind it, as the escorts do, would be drawn again under it in
/// every frame; its body alone hides them.
class WindowPicture : public Icon {
public:
    using Icon::Icon;

protected:
    void paint(Painter& painter) override
    {
        const Rect whole({}, texture().size());
        const Rect& body = DRAWN_BODY;
        const Rect parts[] = {body,
                              {whole.x, whole.y, whole.width, body.y - whole.y},
                              {whole.x, body.bottom(), whole.width, whole.bottom() - body.bottom()},
                              {whole.x, body.y, body.x - whole.x, body.height},
                              {body.right(), body.y, whole.right() - body.right(), body.height}};
        for (const Rect& part : parts) {
            if (!part.empty())
                painter.drawPart(texture(), part, part, tint());
        }
    }
};

} // namespace

EscortPopup::EscortPopup()
{
    resources().hold(*this, "ui_escort");
    add<Shade>(0.7);
    window_ = &add();
    Icon& picture = window_->add<WindowPicture>("hs_pop_panel");
    window_->centerAt(SCREEN.center());
    window_->add<Icon>("zi_qinqing").centerX(picture.width() / 2);

    picture.on(events::TOUCH, *this, [this, &picture](const Touch& touch) {
        if (!touch.ended() || !CLOSE_MARK.contains(picture.stageToLocal(touch.position)))
            return;
        resources().playEffectSound("100000");
        hide();
    });
}

void EscortPopup::show()
{
    cancelTweens(*this);
    window_->setTouchable(true);
    setAlpha(0);
    layers().getPopUiLayer().addChild(*this);
    tween(*this, FADE).fadeTo(1);
}

std::optional<Rect> EscortPopup::hiddenArea() const
{
    return opaqueOnStage(*window_, OPAQUE_BODY);
}

void EscortPopup::hide()
{
    if (!parent() || !window_->touchable())
        return;
    cancelTweens(*this);
    window_->setTouchable(false);
    tween(*this, FADE).fadeTo(0).onComplete([this] { removeFromParent(); });
}

} // namespace tessarune
