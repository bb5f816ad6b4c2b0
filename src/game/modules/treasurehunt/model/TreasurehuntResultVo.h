#pragma once

#include "protocol/exploration.h"

namespace tessarune {

/// The outcome of one exploration. It is shown as it arrives and kept nowhere.
using TreasurehuntResultVo = protocol::ExploreOutcome;

} // namespace tessarune
