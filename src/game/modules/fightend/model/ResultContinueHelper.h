#pragma once

#include <functional>
#include <string>

namespace tessarune {

/// Ties a battle to the screen that launched it: takes that screen down while the battle plays and brings
/// it back from the result. It serves the next result only. A launcher sends, before its request:
///
///     fightConfig().beginFight();
///     sendNotification(fight::DATA, "jingjichang");
///     sendNotification(fightend::SET_CONTINUE_CMD, ResultContinueHelper(ResultContinueHelper::TRIG_ABYSS));
///     sendNotification(roleinfo::SAVE_OLD_EXP);
class ResultContinueHelper {
public:
    /// No launcher is known: continuing closes the battle and shows the hub.
    static constexpr int TRIG_NONE = 0;
    /// A stage.
    static constexpr int TRIG_INSTANCE = 1;
    /// The arena.
    static constexpr int TRIG_CHALLENGE = 2;
    static constexpr int TRIG_FAIRLAND = 4;
    static constexpr int TRIG_HOUGONG = 6;
    /// The tower.
    static constexpr int TRIG_ABYSS = 7;
    /// An idle slot.
    static constexpr int TRIG_BATH = 8;
    static constexpr int TRIG_WORLD_BOSS = 9;
    static constexpr int TRIG_FRAGMENT = 10;
    /// Continuing runs `speicalCall`.
    static constexpr int TRIG_SPEICAL = 11;

    explicit ResultContinueHelper(int type = TRIG_NONE) : trigType(type) {}

    void hideByFight() const;
    void doContinue();
    /// Leaves by one of the defeat screen's shortcuts, so that no launcher comes back.
    void doFailLink() const;
    /// Lets out what has waited for the battle's end.
    static void goBackToScene();

    /// Whether this launcher has the heroes' levels saved before its battle.
    bool savesLevels() const;

    int trigType;
    std::function<void()> speicalCall;
    /// Of a stage battle: the stories of a stage not passed before, and the stage with its chapter.
    std::string winStory;
    std::string failStory;
    int trigInstanceId = 0;
    int trigInstanceChapter = 0;
};

} // namespace tessarune
