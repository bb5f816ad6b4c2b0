/*
 * Routes the skill-card notifications to three panels: fate cards, feeding and active cards. Show
 * requests open a panel, while card changes only reach panels that are open already. The fate-card
 * panel's own event leads on to the hunt, which another mediator opens.
 */
#include "game/modules/skill/SkillCardMediator.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/fragment/Notifications.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/skill/Notifications.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/SkillCardStrengthPanel.h"
#include "game/modules/skill/view/ZActiveCardPanel.h"
#include "game/modules/skill/view/ZMingCardPanel.h"
#include "protocol/fragments.h"

namespace tessarune {

void SkillCardMediator::regInerestsHandlers()
{
    addHandler(skill::SHOW_MING_CARD_PANEL, [this] { showMingCardPanel(); });
    addHandler(skill::OPEN_CARD_MGR, [this] { showMingCardPanel().show(ZMingCardPanel::BAG); });
    addHandler(skill::SHOW_SKILL_STRENGTH, [this](const std::shared_ptr<SkillVo>& card) {
        // A request without a card is ignored, so the feeding panel does not open empty.
        if (card)
            strengthPanel_.open().show(card);
    });
    addHandler(skill::SHOW_ACTIVE_SKILL_PANEL, [this] { showActiveSkillPanel(); });
    addHandler(skill::HIDE_ACTIVE_SKILL_PANEL, [this] { activeCardPanel_.close(); });

    addHandler(skill::SKILL_POS_UPDATE, [this] { redraw(); });
    addHandler(skill::SKILL_REMOVE, [this] {
        // The feeding panel may be showing a card that has just gone, so it is reset along with
        // the card screens.
        if (strengthPanel_)
            strengthPanel_->resetByRemove();
        redraw();
    });
    addHandler(skill::SKILL_EXP_UPDATE, [this](const std::shared_ptr<SkillVo>& card) {
        if (strengthPanel_)
            strengthPanel_->resetSkillByExpChange(card);
        redraw();
    });
    // A worn card changes the hero's power, which the server sends after the card messages.
    addHandler(roleinfo::HERO_INOF_UPDATE, [this] {
        // Only `reset` is needed here: a new power value doesn't alter the bag, which `redraw`
        // handles for card changes.
        if (mingCardPanel_)
            mingCardPanel_->reset();
    });
    addHandler(fragment::UPDATE_INFO, [this] {
        if (activeCardPanel_)
            activeCardPanel_->updateChipTip();
    });
}

void SkillCardMediator::onClearUi()
{
    mingCardPanel_.close();
    strengthPanel_.close();
    activeCardPanel_.close();
}

ZMingCardPanel& SkillCardMediator::showMingCardPanel()
{
    // Must be read before `open`, after which the holder is filled in either case. The listener is
    // added only to a new panel; adding it on each show request would run `goHunting` several
    // times for one event.
    const bool isNew = !mingCardPanel_;
    ZMingCardPanel& panel = mingCardPanel_.open();
    if (isNew)
        panel.on(ZMingCardPanel::GO_TO_LIE_MING, *this, [this] { goHunting(); });
    return panel;
}

void SkillCardMediator::showActiveSkillPanel()
{
    connection().send(protocol::AskFragments{});
    sendNotification(mainui::HIDEMAINUILAYER);
    // Set before the panel opens, as its holder is built with `sendCurrentGoto`; the hub has just
    // been hidden, and this names the way back to it.
    BasePanel::setCurrentGoto(mainui::BACK_TO_MAIN);
    activeCardPanel_.open();
}

// Closes the fate-card panel first and then sets the goto, so that it already points to the hub
// when `SHOW_CARD_HUNT` opens the next panel.
void SkillCardMediator::goHunting()
{
    mingCardPanel_.close();
    BasePanel::setCurrentGoto(mainui::BACK_TO_MAIN);
    sendNotification(skill::SHOW_CARD_HUNT);
}

// Covers both screens that draw cards, and skips whichever is closed. The feeding panel is left to
// the handlers that know what happened to its card.
void SkillCardMediator::redraw()
{
    if (mingCardPanel_) {
        mingCardPanel_->reset();
        mingCardPanel_->resetBag();
    }
    if (activeCardPanel_)
        activeCardPanel_->resetSkillInfo();
}

} // namespace tessarune
