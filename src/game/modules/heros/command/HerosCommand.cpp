/*
 * Keeps `heroMap` in step with the hero messages that `receive()` dispatches by type. Each handler
 * drops its message while there is no main role, and otherwise changes the map before it sends its
 * notification, so that listeners find the new state.
 */
#include "game/modules/heros/command/HerosCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/runtime/Trace.h"
#include "protocol/heroes.h"

namespace tessarune {

namespace {

const RoleVo& addHero(const protocol::HeroBlock& block)
{
    // Builds a new object each time, so whoever still holds the previous `RoleVo` of this uid does
    // not see the change. The block must be applied before `put`, which takes the key from
    // `hero->uid`.
    const auto hero = std::make_shared<RoleVo>();
    hero->setHeroBlock(block);
    hero->setLooksFromTable();
    dataProxy().heroMap.put(hero->uid, hero);
    return *hero;
}

void onList(const protocol::HeroList& message)
{
    if (!dataProxy().mainRoleVo) {
        trace("ERROR:---------伙伴初始化错误，伙伴map还是空的！！！！");
        return;
    }

    // The list is merged into the map: heroes that are there already but not in the message stay.
    std::string names;
    for (const protocol::HeroBlock& block : message.heroes)
        names += addHero(block).name() + ",";
    trace("初始化伙伴：{}", names);
    sendNotification(mainui::UPDATE_HERO_CARDS);
}

void onAdded(const protocol::HeroAdded& message)
{
    if (!dataProxy().mainRoleVo)
        return;
    addHero(message.hero);
    sendNotification(roleinfo::NEW_HERO_ADDED, message.hero.modelId);
}

void onRemoved(const protocol::HeroRemoved& message)
{
    if (!dataProxy().mainRoleVo)
        return;
    dataProxy().heroMap.remove(message.uid);
    sendNotification(roleinfo::REMOVE_HERO, message.uid);
}

} // namespace

void HerosCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onList, onAdded, onRemoved);
}

} // namespace tessarune
