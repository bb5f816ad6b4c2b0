#pragma once

#include "core/utils/HashMap.h"
#include "platform/runtime/Owner.h"
#include "platform/runtime/Service.h"
#include "protocol/PlayerText.h"

#include <cstdint>

namespace tessarune {

class DataModelProxy;
class ResManager;
class SoundChannel;
class Stage;
struct FightEndTips;

/// What waits until a battle ends.
struct TempMemory {
    /// The tips that were raised during the battle; null when there are none.
    std::shared_ptr<FightEndTips> fight_end_tip;
    /// The hub has a change of power to show.
    bool powerUpdate = false;
    /// A task that was finished during the battle.
    std::optional<int> task_auto_sumbit;
};

/// The state of the whole process that every feature reads and writes directly; nothing here notifies.
/// What belongs to one login lives in the data proxy instead.
class Globals : public Service<Globals> {
public:
    /// Of `tili` and `lingQi` until the server has told them.
    static constexpr int UNKNOWN = -1;

    Globals();

    /// The device screen in pixels, drawn above the display.
    Stage& getNativeStage() const;
    /// The design stage in points, which holds the layers.
    Stage& getDisplayStage() const;
    ResManager& getResManager() const;

    /// Keep neither it nor one of its models across a log-out.
    DataModelProxy& dataProxy() const { return *dataProxy_; }
    void setDataProxy(std::shared_ptr<DataModelProxy> proxy);

    /// Owns the timers and listeners that must end at log-out and belong to no screen.
    Owner& login() { return login_; }
    /// Forgets one login: ends what `login` owns, renews the data proxy and `tempMemory`, sets `lingQi`
    /// to 0, and clears the battle flag and the account's counters that the next role message would not set
    /// again. The billing codes, `propsMap` and `oldSceneId` stay until their own messages and screens
    /// replace them.
    void endLogin();

    /// Empty before the role has arrived.
    std::string mainRoleUid() const;
    /// 1 before the role has arrived.
    int mainRoleLv() const;
    /// The power of the line-up, or of the main role until a line-up is known.
    std::int64_t getTotalPower() const;

    /// The highest chapter reached, at least 1.
    int chapterArrived() const { return chapterArrived_ < 1 ? 1 : chapterArrived_; }
    void setChapterArrived(int chapter) { chapterArrived_ = chapter; }

    /// The player is past the login, the intro story and the loading screen.
    bool isGaming = false;
    PlayerText masterName;
    int masterCamp = 0;

    int reputation = 0;
    /// Stamina.
    int tili = UNKNOWN;
    /// Stamina purchases made today.
    int tiliBuyNum = 0;
    /// Spirit energy.
    int lingQi = UNKNOWN;
    /// Store points.
    int jifen = 0;

    /// Selects the background music: 0 the title, 1 the hub, 7 the stages.
    int currentChapter = 1;
    std::shared_ptr<SoundChannel> bgSoundChannel;
    /// Where the music was stopped, in milliseconds.
    double bgSoundPostion = 0;
    std::string bgSoundName;

    /// The map to return to from the world boss.
    int oldSceneId = 0;

    HashMap<std::string, int> propsMap;
    /// The number of spare cards by hero model id.
    HashMap<int, int> heroCardMap;
    /// The carriers' billing codes by `Constants::CMCC_MAD` and its like.
    HashMap<std::string, std::string> cmccParchaseInfo;
    TempMemory tempMemory;

private:
    std::shared_ptr<DataModelProxy> dataProxy_;
    int chapterArrived_ = 1;
    Scope login_;
};

inline Globals& globals()
{
    return Globals::getInstance();
}

} // namespace tessarune
