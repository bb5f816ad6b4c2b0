#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Applies changes of characters, levels and counters, and tells the player what was gained.
class PropsChangeCommand : public MessageCommand {
public:
    /// Also takes `roleinfo::SAVE_OLD_EXP`.
    void execute(const Notice& notice) override;

protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
