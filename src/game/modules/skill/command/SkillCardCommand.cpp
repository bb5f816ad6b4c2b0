/*
 * Applies the server's card messages to the data model and then notifies the screens. A card is
 * one shared object, held in `skillList` and, while worn, also in its hero's `skillSet` under its
 * slot, so each handler has to keep the two in agreement. The notification comes last in each
 * handler, so that listeners read the finished state. Hunt messages fill the hunt model instead,
 * and decompose yields are passed on untouched.
 */
#include "game/modules/skill/command/SkillCardCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/breakcard/Notifications.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/Notifications.h"
#include "game/modules/skill/model/SkillHuntModel.h"
#include "game/modules/skill/model/SkillUtil.h"

#include <set>

namespace tessarune {

namespace {

void putOn(const std::shared_ptr<SkillVo>& card)
{
    // An owner who is not in `heroMap`, such as "0" for the bag, has no slots to fill, and the
    // card then stays in the list only.
    if (const auto wearer = dataProxy().heroMap.getValue(card->owner))
        wearer->skillSet.put(card->pos, card);
}

/// Another card may have taken the slot already, and must then stay.
void takeOff(const std::shared_ptr<SkillVo>& card)
{
    const auto wearer = dataProxy().heroMap.getValue(card->owner);
    // Say A in slot 1 and B in slot 2 swap. Moving A to 2 overwrites B there; when B then moves to
    // 1, slot 2 holds A, and removing it by number alone would strip A.
    if (wearer && wearer->skillSet.getValue(card->pos) == card)
        wearer->skillSet.remove(card->pos);
}

void setState(SkillVo& card, int modelId, int expOrGrade, int strengthLevel)
{
    card.setModel(modelId);
    card.skillExp = expOrGrade;
    card.equipStrengthLevel = strengthLevel;
}

void onList(const protocol::CardList& message)
{
    DataModelProxy& proxy = dataProxy();
    // The message replaces everything. The heroes' sets are emptied too, as they hold their own
    // pointers and would go on wearing cards of the old list.
    proxy.skillList.clear();
    for (const auto& [uid, hero] : proxy.heroMap)
        hero->skillSet.clear();

    for (const protocol::CardEntry& entry : message.cards) {
        const auto card = std::make_shared<SkillVo>();
        card->id = entry.uid;
        card->owner = entry.owner;
        card->pos = entry.pos;
        setState(*card, entry.modelId, entry.expOrGrade, entry.strengthLevel);
        // Needs `owner` and `pos`, so it comes after they are filled in. Heroes must be in
        // `heroMap` by now to get their cards.
        putOn(card);
        proxy.skillList.push_back(card);
    }
    sendNotification(mainui::UPDATE_BAG_BTN_TIP);
}

void onChanged(const protocol::CardChanged& message)
{
    const auto card = SkillUtil::getSkillVoByUid(message.uid);
    // The notification carries the card, so for an unknown uid there is nothing to send.
    if (!card)
        return;
    setState(*card, message.modelId, message.expOrGrade, message.strengthLevel);
    sendNotification(skill::SKILL_EXP_UPDATE, card);
}

void onRemoved(const protocol::CardsRemoved& message)
{
    const std::set<std::string> gone(message.uids.begin(), message.uids.end());
    std::erase_if(dataProxy().skillList, [&gone](const auto& card) { return gone.contains(card->id); });
    for (const auto& [uid, hero] : dataProxy().heroMap) {
        // Loops over a copy, because removing slots from the set while walking it would disturb
        // the loop.
        for (const auto& [slot, card] : hero->skillSet.clone()) {
            if (gone.contains(card->id))
                hero->skillSet.remove(slot);
        }
    }
    sendNotification(skill::SKILL_REMOVE);
}

void onMoved(const protocol::CardMoved& message)
{
    if (const auto card = SkillUtil::getSkillVoByUid(message.uid)) {
        // `takeOff` looks the slot up by the card's old owner and position, so it must run before
        // they are overwritten.
        takeOff(card);
        card->owner = message.owner;
        card->pos = message.pos;
        putOn(card);
    }
    // Sent even if the uid is unknown, as it carries the message's values and not the card.
    sendNotification(skill::SKILL_POS_UPDATE,
                     {.skillId = message.uid, .pos = message.pos, .roleId = message.owner});
}

void onItemCounts(const protocol::ItemCounts& message)
{
    for (const auto& [uid, count] : message.items) {
        if (const auto item = SkillUtil::getSkillVoByUid(uid))
            item->setItemNum(count);
    }
    // Only bag items vanish at a count of zero; other cards stay in the list whatever their count.
    std::erase_if(dataProxy().skillList,
                  [](const auto& card) { return card->isBagItem() && card->getItemNum() == 0; });
    // Goes out even if nothing was erased; `SkillCardMediator` redraws on it.
    sendNotification(skill::SKILL_REMOVE);
    sendNotification(skill::SKILL_NUM_UPDATE);
}

void onYield(const protocol::DecomposeYield& message)
{
    sendNotification(breakcard::RESULT_RESPONCE, message);
}

void onHuntState(const protocol::HuntState& message)
{
    SkillHuntModel& hunt = dataProxy().skillHuntModel();
    hunt.currentIndex = message.stage;
    // A state replaces the finds while a result appends to them: after a state with a and b, a
    // result with c gives a, b, c, and the next state starts afresh.
    hunt.skillCardArr = message.finds;
    sendNotification(skill::REFRESH_HUNT);
}

void onHuntResult(const protocol::HuntResult& message)
{
    SkillHuntModel& hunt = dataProxy().skillHuntModel();
    hunt.currentIndex = message.stage;
    hunt.skillCardArr.insert(hunt.skillCardArr.end(), message.finds.begin(), message.finds.end());
    sendNotification(skill::UPDATE_HUNT_RESULT);
}

} // namespace

void SkillCardCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onList, onChanged, onRemoved, onMoved, onItemCounts, onYield, onHuntState, onHuntResult);
}

} // namespace tessarune
