/*
 * Writes the element items from three server messages into the characters' bags. The login list
 * and the later change list go through fillBags, which begins a new bag for each known character
 * named, while an upgrade puts one item into a bag that already exists. Each item is filed twice,
 * by uid and by equip type.
 */
#include "game/modules/roleinfo/command/ElementItemCommands.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/roleinfo/model/ItemUtil.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/runtime/Trace.h"
#include "protocol/heroes.h"

#include <set>

namespace tessarune {

namespace {

// The bag must exist before the call: fillBags creates it, and onUpgraded returns when there is
// none.
void putItem(RoleVo& hero, const protocol::ElementItem& entry)
{
    const auto item = ItemUtil::makeItemVo(std::to_string(entry.baseItemId), entry.level);
    item->id = entry.uid;
    hero.itemBag->put(entry.uid, item);
    hero.itemEquipTypeMap.put(item->equipType, item);
}

/// Each character named starts a new bag, but keeps by type whatever no entry replaces. `tracesStrangers`
/// traces each character named that the player does not have.
void fillBags(const std::vector<protocol::ElementItem>& entries, bool tracesStrangers)
{
    std::set<std::string> named;
    for (const protocol::ElementItem& entry : entries) {
        // Entries of one character need not stand together. With A, B, A the third entry finds A
        // in the set and adds to the bag that the first one began.
        const bool isFirst = named.insert(entry.heroUid).second;
        if (const auto hero = dataProxy().heroMap.getValue(entry.heroUid)) {
            if (isFirst)
                hero->itemBag.emplace();
            putItem(*hero, entry);
        } else if (isFirst && tracesStrangers) {
            trace("ERROR:装备初始化错误,伙伴VO为null，key={}", entry.heroUid);
        }
    }
}

void onList(const protocol::ElementItemList& message)
{
    // Without a main role the whole list is dropped, with a single trace.
    if (dataProxy().mainRoleVo)
        fillBags(message.items, true);
    else
        trace("ERROR:装备初始化错误，伙伴数据的Map还没有初始化！！！！！");
}

void onChanged(const protocol::ElementItemsChanged& message)
{
    fillBags(message.items, false);
}

void onUpgraded(const protocol::ElementItemUpgraded& message)
{
    const auto hero = dataProxy().heroMap.getValue(message.item.heroUid);
    if (!hero || !hero->itemBag)
        return;
    // Stored before the notification goes out, so that a listener looking up the uid finds the
    // upgraded item.
    putItem(*hero, message.item);
    sendNotification(roleinfo::EQUIP_UPGREADED, message.item.heroUid, message.item.uid);
}

} // namespace

void InitEquipCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onList);
}

void HeroEquipUpdCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onChanged);
}

void EquipUpCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onUpgraded);
}

} // namespace tessarune
