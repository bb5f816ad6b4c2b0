#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Keeps the escorts' model up to date, whether or not their scene is open.
class YuepaoCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
