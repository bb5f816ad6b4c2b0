#pragma once

#include "core/pattern/MessageCommand.h"
#include "protocol/beast.h"

namespace tessarune {

/// Receives the divine beast's record, its changes, the result of a feed, and its battles.
class HougongCommand : public MessageCommand {
public:
    static constexpr MessageCode INIT_HOUGONG = protocol::BeastInfo::code;
    static constexpr MessageCode GIRL_UPDATE = protocol::BeastChanged::code;
    static constexpr MessageCode FLOWER_BAOJI = protocol::BeastFed::code;

protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
