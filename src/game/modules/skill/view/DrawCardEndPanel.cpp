/*
 * Lays out rewards slightly shrunk, springs them to full size over a veil and a glow, then offers
 * the OK button. Calling show() replaces the old rewards and adds the overlay to the tips layer;
 * arriving on the stage runs onAddStage, which starts the sound and glow and hands on to showItem,
 * whose tweens end in showBtn.
 */
#include "game/modules/skill/view/DrawCardEndPanel.h"

#include "game/global/common/Constants.h"
#include "game/global/manager/LayerManager.h"
#include "game/global/manager/ResManager.h"
#include "game/global/ui/Icon.h"
#include "game/global/ui/Veil.h"
#include "game/global/utils/ButtonUtils.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/view/SkillCard.h"
#include "platform/animation/Tween.h"

namespace tessarune {

namespace {

// The middle of the first cell, not its corner, since addReward centres each pivot.
constexpr Point FIRST_PLACE{200, 150};
constexpr Size PLACE_PITCH{176, 190};
constexpr int PER_ROW = 5;
constexpr double CARD_SHIFT = 5;
constexpr double ENTRANCE_SCALE = 0.7;

constexpr double BUTTON_CENTER_X = SCREEN.width / 2 - 3;
constexpr double BUTTON_Y_AT_FIRST = SCREEN.height - 160;
constexpr double BUTTON_Y_UNDER_ONE = SCREEN.height - 170;
constexpr double BUTTON_Y_UNDER_SEVERAL = SCREEN.height - 140;

} // namespace

DrawCardEndPanel::DrawCardEndPanel() : quadBalck(add<Veil>(0.9)), guangSpecial(add<Icon>("xunbao_guang"))
{
    // The screen and the veil over it stay while the light turns and the rewards spring up over them: the
    // veil is not blended again in each of those frames, only while it fades with the overlay.
    quadBalck.setLayer(true);
    guangSpecial.centerAt(SCREEN.center());
    guangSpecial.setAlpha(0);
    btnOk = ButtonUtils::makeSingleBtn(*this, {0, BUTTON_Y_AT_FIRST}, {.label = "确定"}, [this] {
                onTrig();
            }).shared_from_this();
    // Only the shared pointer keeps the button alive from here until showBtn adds it again.
    btnOk->removeFromParent();
    btnOk->centerX(BUTTON_CENTER_X);
    on(events::ADDED_TO_STAGE, *this, [this] { onAddStage(); });
}

void DrawCardEndPanel::show()
{
    // The list must be empty before the new layout, because addReward takes each cell number from
    // its size.
    for (const Ref<Node>& reward : std::exchange(disObjArr, {}))
        reward.dispose();

    std::vector<int> ids = getIdArr();
    // Zeros go before the count is taken, so {0, 7} is laid out as a single reward.
    std::erase(ids, 0);
    for (const int id : ids)
        addReward(id, ids.size() == 1);
    btnOk->setY(ids.size() == 1 ? BUTTON_Y_UNDER_ONE : BUTTON_Y_UNDER_SEVERAL);

    // An overlay already on the stage gets no new arrival event, so the entrance is started by
    // hand.
    if (stage())
        onAddStage();
    else
        layers().getTipsLayer().addChild(*this);
}

void DrawCardEndPanel::onAddStage()
{
    resources().playsound(Constants::SOUND_AWRAD_GET);
    tween(guangSpecial, 0.3s).fadeTo(1);
    showItem();
}

void DrawCardEndPanel::showItem()
{
    if (disObjArr.empty())
        showBtn();
    for (const Ref<Node>& reward : disObjArr) {
        reward->bringToFront();
        tween(*reward, 1.2s).scaleTo(1).ease(Ease::OutElastic).onComplete([this] { showBtn(); });
    }
}

void DrawCardEndPanel::showBtn()
{
    // Each reward's tween ends here, so every call after the first finds the button in place and
    // does nothing.
    if (!btnOk->parent())
        addChild(btnOk);
}

void DrawCardEndPanel::addReward(int modelId, bool isAlone)
{
    Node& reward = addChild(SkillUtil::makeCardDisplayObject(modelId, false, true));
    reward.centerPivot();
    reward.setScale(ENTRANCE_SCALE);

    auto* const card = dynamic_cast<SkillCard*>(&reward);
    if (isAlone) {
        reward.setPosition(SCREEN.center());
        if (card)
            card->isChip(isChip);
    } else {
        // With five rewards placed, the sixth gets row 1, column 0: (200, 340), or x 205 if it is
        // a SkillCard.
        const auto [row, column] = std::div(static_cast<int>(disObjArr.size()), PER_ROW);
        reward.setPosition(FIRST_PLACE.x + column * PLACE_PITCH.width + (card ? CARD_SHIFT : 0),
                           FIRST_PLACE.y + row * PLACE_PITCH.height);
    }
    disObjArr.emplace_back(reward);
}

} // namespace tessarune
