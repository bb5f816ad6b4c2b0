#include "game/modules/jiuguan/view/NewHeroEffect.h"

#include "game/global/Kit.h"
#include "game/modules/guide/Notifications.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/jiuguan/view/HeroEntrance.h"
#include "game/modules/mainui/view/HeroCard.h"

namespace tessarune {

namespace {

constexpr Point CARD_CENTER = SCREEN.center() + Point{0, -5};
constexpr double BUTTON_TOP = CARD_CENTER.y + HeroCard::SIZE.height / 2 + 35;
constexpr double BUTTON_CENTER = SCREEN.center().x - 5;
constexpr Seconds AUTOMATIC_CLOSE = 3s;

struct NewHeroPause {
    bool paused = false;
};

} // namespace

bool NewHeroEffect::isPause()
{
    return dataProxy().model<NewHeroPause>().paused;
}

void NewHeroEffect::setIsPause(bool paused)
{
    dataProxy().model<NewHeroPause>().paused = paused;
}

void NewHeroEffect::show(int modelId)
{
    newModelId_ = modelId;
    delayClose_.cancel();
    disposeChildren();

    HeroEntrance::lightUp(*this, 1.5, 1);
    const bool isMain = static_cast<bool>(resources().findStaticData("role", modelId));
    HeroEntrance::growCard(*this, modelId, isMain, CARD_CENTER, 0.8, 1).onComplete([this] { showButtons(); });
}

void NewHeroEffect::showButtons()
{
    const auto close = [this] { emit(events::CLOSE); };
    SingleButton& btnOk = makePanelBtn(*this, {0, BUTTON_TOP}, "确定", close);
    btnOk.centerX(BUTTON_CENTER);
    registerGuideTarget("BTN_ZHAOMU_END_OK", btnOk);
    sendNotification(guide::RE_GUIDE_CURRENT);
    delayClose_ = delayCall(*this, AUTOMATIC_CLOSE, close);
}

} // namespace tessarune
