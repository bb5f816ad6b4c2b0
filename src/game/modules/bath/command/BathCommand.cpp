/*
 * Turns the server's slot reports into entries of BathModel and tells the screen about them. A
 * full report replaces the whole map, a single one overwrites its own entry. Both store before
 * they notify, because the handlers read the model.
 */
#include "game/modules/bath/command/BathCommand.h"

#include "game/global/common/Globals.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/tips/ToolTip.h"
#include "game/modules/bath/Notifications.h"
#include "game/modules/bath/model/BathModel.h"
#include "platform/runtime/Timers.h"

namespace tessarune {

namespace {

struct SeatRequest {
    bool pending = false;
};

void store(const protocol::IdleSlot& slot)
{
    // Both seats are stamped with the time of arrival, from which their remaining and protected
    // times are counted down.
    BathCellVo cell{.uuid = slot.uuid,
                    .modelId = slot.modelId,
                    .produce = BathModel::getProdueValue(slot.modelId, globals().mainRoleLv()),
                    .roleA = {slot.first, millis()},
                    .roleB = {slot.second, millis()}};
    dataProxy().bathModel().cellMap.put(slot.uuid, BathModel::readModel(cell));
}

void onSlots(const protocol::IdleSlots& message)
{
    dataProxy().bathModel().cellMap.clear();
    for (const protocol::IdleSlot& slot : message.slots)
        store(slot);
    sendNotification(bath::RESET_BATH);
    BathCommand::reqEnter() = false;
}

void onSlot(const protocol::IdleSlot& slot)
{
    store(slot);
    sendNotification(bath::UPDATE_CELL, slot.uuid);
    const std::string me = globals().mainRoleUid();
    // The tip needs both a pending request and the player in one of the two seats.
    if (BathCommand::reqEnter() && (slot.first.uuid == me || slot.second.uuid == me))
        simpleTip("成功，开始挂机！", {.dey = 1400ms, .isDuihao = true});
    BathCommand::reqEnter() = false;
}

} // namespace

bool& BathCommand::reqEnter()
{
    return dataProxy().model<SeatRequest>().pending;
}

void BathCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onSlots, onSlot);
}

} // namespace tessarune
