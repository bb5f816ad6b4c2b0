#pragma once

#include "platform/display/Geometry.h"

#include <string>
#include <vector>

namespace tessarune {

/// A character that stands on a scene's map.
struct NpcVo {
    int id = 0;
    std::string name;
    std::string description;
    int sex = 0;
    int avatarId = 0;
    int imageId = 0;
    int sceneId = 0;
    int type = 0;
    /// In cells.
    int x = 0;
    int y = 0;
    Rect region;
    std::vector<int> tasks;
};

} // namespace tessarune
