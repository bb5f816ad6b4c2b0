#include "game/modules/jiuguan/view/HeroEntrance.h"

#include "game/global/Kit.h"
#include "game/modules/mainui/view/HeroCard.h"

namespace tessarune::HeroEntrance {

void lightUp(Node& overlay, double scale, double alpha)
{
    overlay.add<Veil>(0.8);
    Icon& guangSpecial = overlay.place<Icon>(SCREEN.center(), "xunbao_guang");
    guangSpecial.centerPivot();
    guangSpecial.setScale(scale);
    guangSpecial.setAlpha(0);
    tween(guangSpecial, 0.3s).fadeTo(alpha);
    resources().playsound(Constants::SOUND_ZHAOMU);
}

Tween& growCard(Node& overlay, int modelId, bool isMain, Point center, double fromScale, double toScale)
{
    HeroCard& card = overlay.place<HeroCard>(center, false);
    card.showHero(modelId, isMain);
    card.centerPivot();
    card.setScale(fromScale);
    card.setTouchable(false);
    return tween(card, 1.2s).scaleTo(toScale).ease(Ease::OutElastic);
}

} // namespace tessarune::HeroEntrance
