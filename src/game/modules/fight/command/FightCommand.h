#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Receives battle reports, lists of reports to fetch, and the results of a sweep.
class FightCommand : public MessageCommand {
public:
    /// Plays the report in `json`; for every message that carries one. A malformed report starts nothing
    /// and lowers the battle flag.
    static void showReport(std::string_view json);

protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
