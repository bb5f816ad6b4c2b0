/*
 * Copies the spare card counts of one message into the global map, keyed by hero model. Models
 * that the message does not name keep their count.
 */
#include "game/modules/roleinfo/command/HeroCardNumCommand.h"

#include "game/global/common/Globals.h"
#include "protocol/heroes.h"

namespace tessarune {

namespace {

void onCounts(const protocol::HeroCardCounts& message)
{
    globals().heroCardMap.put(message.first.modelId, message.first.count);
    for (const auto& [modelId, count] : message.others)
        globals().heroCardMap.put(modelId, count);
}

} // namespace

void HeroCardNumCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onCounts);
}

} // namespace tessarune
