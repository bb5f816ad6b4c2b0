#pragma once

#include "protocol/escort.h"

#include <memory>

namespace tessarune {

/// One running escort.
struct YuePaoGirlVo : protocol::Escort {
    /// How often one escort can be robbed.
    static constexpr int robMaxNum = 2;

    bool isSelf = false;
};

/// A kind of messenger; its duration and reward are in the row of "yunbiao" of the same number.
struct Messenger {
    static constexpr int KINDS = 3;
    /// Null unless `kind` is 1 to 3.
    static const Messenger* ofKind(int kind);
    /// How long it takes and what it brings, as markup.
    static std::string describe(int kind);

    std::string_view name;
    std::string_view head;
    int frameIndex;
    std::string_view atlas;
};

/// The escorts, as the server last told them.
class YuePaoModel {
public:
    /// Escorts and robs a day.
    static constexpr int YUEPAO_MAX = 3;
    static constexpr int ROB_MAX = 3;
    /// The two prices of refreshing the messenger.
    static constexpr int sliverNeed = 50'000;
    static constexpr int glodNeed = 50;

    /// Takes that player's escort out of `girls`, if it is there.
    void removeGirl(const std::string& uuid);

    /// Escorts and robs done today.
    int yuepaoNum = 0;
    int robNum = 0;
    /// The messenger that the next escort takes.
    int currentFlowerId = 0;
    int charmPoint = 0;

    /// The reputation that the player's last rob took; 0 when it failed.
    int currentRobedMeili = 0;
    std::shared_ptr<YuePaoGirlVo> currentRobTarget;
    /// The opponent in that rob's duel.
    PlayerText currentRobTargetName;
    int currentRobTargetAvatar = 0;
    int currentRobTargetLv = 0;

    /// Who has attacked the player's escorts, newest first.
    std::vector<protocol::EscortRobbed> rptArr;
    std::vector<std::shared_ptr<YuePaoGirlVo>> girls;
};

} // namespace tessarune
