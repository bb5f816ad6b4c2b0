/*
 * Turns notifications into equipment panels and keeps the open ones up to date. One group of
 * handlers opens panels; the other passes card, fragment and money changes on to whichever panels
 * are open, testing each holder first. The list panel serves as both management screen and picker,
 * and isPicking_ tells which. Choices made in a picker come back as events, which end in a request
 * to the server or in a new piece for the refine panel.
 */
#include "game/modules/equip/EquipMediator.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/equip/view/EquipChipPanel.h"
#include "game/modules/equip/view/EquipForSelectPanel.h"
#include "game/modules/equip/view/EquipMgrPanel.h"
#include "game/modules/equip/view/EquipStrengthPanel2.h"
#include "game/modules/equip/view/EquipTip.h"
#include "game/modules/equip/view/EquipUpgradePanel.h"
#include "game/modules/fragment/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/skill/Notifications.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"
#include "protocol/fragments.h"

namespace tessarune {

namespace {

using Piece = std::shared_ptr<SkillVo>;

} // namespace

EquipMediator::EquipMediator()
    : BaseMediator("EquipMediator."), listPanel_([this] {
          // The flag is read when the callback runs, not when it is made, so it has to be right
          // before the list is closed.
          if (!isPicking_)
              BasePanel::sendCurrentGoto();
      }),
      chipPanel_([this] {
          // Combining fragments may have changed whether any piece can still be made, so the mark
          // on the list's chip button is worked out again.
          if (listPanel_)
              listPanel_->updateChipTip();
      })
{
}

void EquipMediator::regInerestsHandlers()
{
    handleOpening();
    handleChanges();
}

void EquipMediator::onClearUi()
{
    listPanel_.close();
    chipPanel_.close();
    strengthPanel_.close();
    upgradePanel_.close();
    eatenPicker_.close();
    tip_.close();
}

void EquipMediator::handleOpening()
{
    addHandler(equip::SHOW, [this] { showScreen(); });
    addHandler(equip::SHOW_EQUIP_SELECT, [this](const equip::EquipPlace& place) { showForSelect(place); });
    addHandler(equip::CLOSE_EQUIP_SELECT, [this] { listPanel_.close(); });
    addHandler(equip::SHOW_EQUIP_CHIPS, [this] { chipPanel_.open().updateCards(); });
    addHandler(equip::SHOW_EQUIP_SELECT_FOR_UPGRADE, [this](int templateId, const std::string& skillUuid) {
        showEatenPicker(templateId, skillUuid);
    });
    addHandler(equip::SHOW_EQUIP_STRENGTH, [this](const Piece& piece) {
        if (piece)
            strengthPanel_.open().show(piece);
    });
    addHandler(equip::SHOW_EQUIP_UPGRADE, [this](const Piece& piece) {
        if (piece)
            upgradePanel_.open().show(piece);
    });
    addHandler(equip::SHOW_EQUIP_TIP, [this](const Piece& piece) {
        if (piece)
            tip_.openOn(layers().getTipsLayer()).show(*piece);
    });
}

void EquipMediator::handleChanges()
{
    addHandler(skill::SKILL_POS_UPDATE, [this](const skill::CardMove& move) {
        if (listPanel_)
            listPanel_->resetTiaoById(move.skillId);
    });
    // The removed card may have been a row of the list or the piece picked to be eaten, so the
    // list is rebuilt and the refine panel looks for a piece again.
    addHandler(skill::SKILL_REMOVE, [this] {
        if (listPanel_)
            listPanel_->resetCurrentTypeEquip();
        if (upgradePanel_)
            upgradePanel_->findBeEatEquipAuto();
    });
    addHandler(skill::SKILL_EXP_UPDATE, [this](const Piece& piece) {
        if (strengthPanel_)
            strengthPanel_->updateEquipTiaoByExpChange(piece);
        // The list gets only the uid and looks the record up itself, while the two work panels
        // take the record as sent. The piece must not be null here.
        if (listPanel_)
            listPanel_->resetTiaoById(piece->id);
        if (upgradePanel_)
            upgradePanel_->updateEquipTiaoByExpChange(piece);
    });
    addHandler(fragment::UPDATE_INFO, [this] {
        if (chipPanel_)
            chipPanel_->updateCards();
    });
    addHandler(roleinfo::MONEY_CHANGE, [this] {
        if (strengthPanel_)
            strengthPanel_->updateYuanbao();
        if (upgradePanel_)
            upgradePanel_->updateYuanbao();
    });
}

void EquipMediator::showScreen()
{
    // A panel's mode is fixed when it is constructed, so an open picker has to be closed before
    // the management screen can take its place.
    if (std::exchange(isPicking_, false))
        listPanel_.close();
    listPanel_.open();
    connection().send(protocol::AskFragments{});
}

void EquipMediator::showForSelect(const equip::EquipPlace& place)
{
    // Set before the close, so that a management list closed here does not lead on to another
    // screen.
    isPicking_ = true;
    listPanel_.close();
    listPanel_.open(true, place.type, place.equipId, place.roleUid)
        .on(EquipMgrPanel::SELECT, *this,
            [this](const std::string& selectEquipId, int targetType, const std::string& roleUid) {
                listPanel_.close();
                // The list speaks of kinds of equipment and the request of positions on the hero,
                // hence the conversion.
                SkillUtil::sendCardAssign(selectEquipId, roleUid, SkillUtil::equipTypeToPos(targetType));
            });
}

void EquipMediator::showEatenPicker(int templateId, const std::string& skillUuid)
{
    eatenPicker_.close();
    EquipForSelectPanel& picker = eatenPicker_.open();
    picker.show(templateId, skillUuid);
    picker.on(EquipForSelectPanel::SELECT, *this, [this](const std::string& uid) {
        // The uid is looked up at the moment of the tap. If the piece has gone, or the refine
        // panel has closed, nothing is handed over, but the picker still closes.
        if (const Piece eaten = SkillUtil::getSkillVoByUid(uid); eaten && upgradePanel_)
            upgradePanel_->resetBeEatEquip(eaten);
        eatenPicker_.close();
    });
}

} // namespace tessarune
