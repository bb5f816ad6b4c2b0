#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tessarune {

/// What must be done for a task that names a person or a stage.
struct TaskFinishCondition {
    struct Dialog {
        int mapId = 0;
        std::string mapName;
        int npcId = 0;
        int X = 0;
        int Y = 0;
        std::string npcName;
        int dialogId = 0;
        bool isPass = false;
    };
    struct Fuben {
        int fubenId = 0;
        std::string fubenName;
        int chapterId = 0;
        std::string chapterName;
        bool isPass = false;
    };

    std::optional<Dialog> dialog;
    std::optional<Fuben> fuben;
};

/// Amounts by reward key, in the order in which they are shown.
using TaskRewards = std::vector<std::pair<std::string, int>>;

/// One task. `TaskUtil` names its states, finish types and reward keys.
struct TaskVo {
    int id = 0;
    std::string name;
    int type = 0;
    int state = 0;
    /// Markup.
    std::string desc;
    /// The tutorial that goes with it.
    int guide = 0;
    int finishType = 0;
    TaskFinishCondition finishCondition;
    /// The condition's parameters, at 1 to 3.
    std::array<int, 4> finishVars{};
    TaskRewards reward;
    /// The lowest and the highest level.
    std::pair<int, int> levelRegion;
};

} // namespace tessarune
