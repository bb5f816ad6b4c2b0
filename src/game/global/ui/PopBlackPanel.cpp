#include "game/global/ui/PopBlackPanel.h"

#include "game/global/manager/ResManager.h"
#include "game/global/ui/Icon.h"
#include "game/global/ui/Occlusion.h"
#include "game/global/ui/ScaleIcon.h"
#include "game/global/ui/Veil.h"
#include "game/global/utils/ButtonUtils.h"
#include "platform/display/Painter.h"

namespace tessarune {

namespace {

constexpr Rect FRAME_GRID{8, 23, 22, 26};
constexpr double BORDER = 3;

/// Dims the screen around the window's background, whose picture is opaque and hides what lies under it.
class Backdrop : public Veil {
public:
    /// `hidden` tells, in stage points, what the window hides at the time of drawing.
    Backdrop(double alpha, std::function<std::optional<Rect>()> hidden)
        : Veil(alpha), hidden_(std::move(hidden))
    {
    }

protected:
    void paint(Painter& painter) override
    {
        std::optional<Rect> hidden = hidden_();
        const Transform toStage = transformToStage();
        if (hidden && toStage.b == 0 && toStage.c == 0)
            hidden = toStage.inverted().apply(*hidden);
        else
            hidden.reset();
        paintAround(painter, localBounds(), hidden, [&] { Veil::paint(painter); });
    }

private:
    std::function<std::optional<Rect>()> hidden_;
};

} // namespace

PopBlackPanel::PopBlackPanel(double frameWidth, double frameHeight, double backdropAlpha)
{
    resources().hold(*this, "ui_panel_base");
    blackDi = &add<Backdrop>(backdropAlpha, [this]() -> std::optional<Rect> {
        const std::optional<Rect> picture = opaqueOnStage(*iconPanelDi, iconPanelDi->texture().trimmed());
        const std::optional<Rect> clip = opaqueOnStage(*bgspr, bgspr->clip().value_or(Rect{}));
        if (!picture || !clip)
            return std::nullopt;
        return picture->intersection(*clip);
    });

    bgspr = &add();
    iconPanelDi = &bgspr->add<Icon>("panel_base_di");
    kuang = &add<ScaleIcon>("panel_box", FRAME_GRID, frameWidth, frameHeight);
    kuang->centerAt(SCREEN.center());

    const Rect window = frame();
    const Rect inside = window.inflated(-BORDER);
    bgspr->setPosition(inside.origin());
    bgspr->setClip(Rect({}, inside.size()));
    iconPanelDi->centerAt({window.width / 2 + BORDER, window.height / 2 + BORDER});

    btnBack = &ButtonUtils::makeBackBtn(*this, [this] { onBtnBackTrig(); });
}

Rect PopBlackPanel::frame() const
{
    return kuang->bounds();
}

void PopBlackPanel::onBtnBackTrig()
{
    emit(events::CLOSE);
}

} // namespace tessarune
