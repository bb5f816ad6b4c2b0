#pragma once

#include <string_view>

namespace tessarune {

/// A feature that opens at a level of the main role.
struct FunLevelEntry {
    std::string_view key;
    std::string_view name;
    int level = 0;
    /// The notification that opens its screen; without one, its opening is not announced.
    std::string_view cmd;
    /// The picture of the announcement, and the atlas that holds it.
    std::string_view icon;
    std::string_view altas = "ui_main_atlas";
};

/// Opens features by the main role's level, and announces them.
class FunLevelUtil {
public:
    static constexpr char FUN_TAN_SUO[] = "FUN_TAN_SUO";
    static constexpr char FUN_JINGJICHANG[] = "FUN_JINGJICHANG";
    static constexpr char FUN_ZHAO_CAI[] = "FUN_ZHAO_CAI";
    static constexpr char FUN_YUNBIAO[] = "FUN_YUNBIAO";
    static constexpr char FUN_CHIPROB[] = "FUN_CHIPROB";
    static constexpr char FUN_HUNT_MINGGE[] = "FUN_HUNT_MINGGE";
    static constexpr char FUN_TOWER[] = "FUN_TOWER";
    static constexpr char FUN_XUANSHANGLING[] = "FUN_XUANSHANGLING";
    static constexpr char FUN_GUANJI[] = "FUN_GUANJI";
    // These have no opening level and are always open.
    static constexpr char FUN_WUXING[] = "FUN_WUXING";
    static constexpr char FUN_MINGGE[] = "FUN_MINGGE";
    static constexpr char FUN_STARIMG[] = "FUN_STARIMG";
    static constexpr char FUN_LEI_MING[] = "FUN_LEI_MING";

    /// With `isTip`, a closed feature tells the player at which level it opens.
    static bool isFunOpen(std::string_view key, bool isTip = true);

    /// Announces what opens at the level just reached; during a battle that waits for `checkBuffer`.
    static void checkCurrentLevelTip();
    static void checkBuffer();

    /// Null for a key without an opening level.
    static const FunLevelEntry* getFunObj(std::string_view key);
    /// The feature that is announced at this level, or null.
    static const FunLevelEntry* getFunObjByLevelUp(int level);
};

} // namespace tessarune
