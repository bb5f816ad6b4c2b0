#pragma once

/// The tutorial's progress and the features that the server opens.

#include "protocol/ClientToServerMsg.h"

namespace tessarune::protocol {

struct OpenFeatures {
    static constexpr MessageCode code{4085};
    std::vector<std::int32_t> featureIds;
    void fields(auto& io) { io(featureIds); }
};

struct FeatureOpened {
    static constexpr MessageCode code{4086};
    std::int32_t featureId{};
    void fields(auto& io) { io(featureId); }
};

struct GuideProgress {
    static constexpr MessageCode code{4715};
    /// The ids of the finished tutorials, joined by "|".
    std::string finished;
    void fields(auto& io) { io(finished); }
};

/// Reports a tutorial as finished.
struct SaveGuide {
    static constexpr MessageCode code{ClientToServerMsg::CG_2715_GUIDE_INFO};
    /// Always 2.
    std::int32_t operation{2};
    std::int32_t guideId{};
    void fields(auto& io) { io(operation, guideId); }
};

} // namespace tessarune::protocol
