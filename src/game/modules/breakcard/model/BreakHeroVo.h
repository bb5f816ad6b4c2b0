#pragma once

#include <string>

namespace tessarune {

/// One hero, or one spare hero card, that can be decomposed.
struct BreakHeroVo {
    static constexpr int TYPE_HERO_INSTANCE = 1;
    static constexpr int TYPE_HERO_CARD = 2;

    /// The index of the head frame's colour.
    int getShowQuality() const { return quality + grade / 10; }

    int type = TYPE_HERO_CARD;
    std::string roleUuid = "card";
    int modelId = 0;
    std::string roleName;
    int quality = 0;
    int grade = 0;
    int level = 1;
    std::string headSkin;
};

} // namespace tessarune
