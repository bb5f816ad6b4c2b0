/*
 * Links notifications to the formation panel. show hides the main layer, opens the panel if needed
 * and refreshes it. The handlers for changes redraw only the parts concerned and do nothing while
 * the panel is closed, since the next show updates the formation anyway.
 */
#include "game/modules/fightset/FightsetMediator.h"

#include "game/modules/equip/Notifications.h"
#include "game/modules/fightset/Notifications.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/skill/Notifications.h"

namespace tessarune {

void FightsetMediator::regInerestsHandlers()
{
    addHandler(fightset::SHOW, [this] { show(); });
    addHandler(fightset::HIDE, [this] { panel_.close(); });
    addHandler(fightset::UPDATE_FORMAT, [this] {
        if (panel_)
            panel_->updateFormation();
    });
    addHandler(skill::SKILL_POS_UPDATE, [this] { onEquipmentMoved(); });
    addHandler(skill::SKILL_REMOVE, [this] { onEquipmentMoved(); });
    addHandler(skill::SKILL_EXP_UPDATE, [this] {
        if (panel_) {
            panel_->resetCurrentRoleEquips();
            panel_->resetCurrentNameInfo();
        }
    });
    // A hero's new power arrives after the move of the equipment that caused it.
    addHandler(roleinfo::HERO_INOF_UPDATE, [this] {
        if (panel_)
            panel_->resetCurrentNameInfo();
    });
}

void FightsetMediator::show()
{
    sendNotification(mainui::HIDEMAINUILAYER);
    BasePanel::setCurrentGoto(mainui::BACK_TO_MAIN);
    // The listener is added only on opening, so a repeated SHOW just refreshes the panel and does
    // not subscribe to GO_TO_JUESE twice.
    if (!panel_) {
        panel_.open().on(FightSetPanel::GO_TO_JUESE, *this, [this] {
            panel_.close();
            sendNotification(roleinfo::SHOW_ROLEINFO);
        });
    }
    panel_->updateFormation();
}

// A move or removal also ends the choice of equipment, so its selection screen is closed.
void FightsetMediator::onEquipmentMoved()
{
    if (!panel_)
        return;
    panel_->resetCurrentRoleEquips();
    panel_->resetCurrentRoleTianMingShow();
    sendNotification(equip::CLOSE_EQUIP_SELECT);
}

} // namespace tessarune
