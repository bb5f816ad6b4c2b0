#include "game/modules/jiuguan/view/TenHeroEffect.h"

#include "game/global/Kit.h"
#include "game/modules/jiuguan/view/HeroEntrance.h"

namespace tessarune {

namespace {

constexpr int COLUMNS = 5;
constexpr Point FIRST_CARD{180, 170};
constexpr Point CARD_PITCH{180, 260};
constexpr Point BUTTON{SCREEN.width - 180, SCREEN.height - 70};

} // namespace

void TenHeroEffect::show(const std::vector<int>& modelIds)
{
    buttonDelay_.cancel();
    disposeChildren();

    HeroEntrance::lightUp(*this, 2.5, 0.8);
    for (int index = 0; index < std::ssize(modelIds); ++index) {
        const Point offset{CARD_PITCH.x * (index % COLUMNS), CARD_PITCH.y * (index / COLUMNS)};
        HeroEntrance::growCard(*this, modelIds[index], false, FIRST_CARD + offset, 0.5, 0.7);
    }
    buttonDelay_ = delayCall(
        *this, 2s, [this] { makePanelBtn(*this, BUTTON, "确定", [this] { emit(events::CLOSE); }); });
}

} // namespace tessarune
