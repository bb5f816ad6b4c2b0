#pragma once

#include <algorithm>
#include <map>
#include <string>

namespace tessarune {

/// A creature at some level, with what its table says of that level.
struct BaseRoleVo {
    std::string uuid;
    /// 0 until a message has filled the record.
    int level = 0;
    int exp = 0;

    int modelId = 0;
    std::string name;
    std::string desc;
    int quality = 0;
    int avatarId = 0;
    std::string bodyImage;
    /// Its bonuses, by the keys of `PropsKeyUtil`.
    std::map<int, int> props;
};

/// The divine beast. It changes its form every ten levels, and shows the levels within a form as stars.
struct MaidservantVo : BaseRoleVo {
    static constexpr int LEVELS_PER_FORM = 10;

    int star_level() const { return (std::max(1, level) - 1) % LEVELS_PER_FORM; }
    int turn_num() const { return (std::max(1, level) - 1) / LEVELS_PER_FORM; }

    int loyal = 0;
    int maxExp = 0;
    std::string invadeImage;
    std::string blackImage;
};

} // namespace tessarune
