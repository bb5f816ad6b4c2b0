#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/modules/fight/model/FightReport.h"
#include "platform/formats/Json.h"

namespace tessarune {

class FightSceneWindow;

/// Takes a battle from its report, through the curtain and the replay, to the result screen.
class FightMediator : public BaseMediator {
public:
    FightMediator() : BaseMediator("FightMediator") {}

protected:
    void regInerestsHandlers() override;
    void onClearUi() override;

private:
    void fightContinues(const std::vector<Json>& reports);
    void readyFight(const Json& report, bool hasBoss);
    void fightHandler(const Json& report);
    /// The atlases and pictures of the battle's asset map.
    std::set<std::string> assetsOf(const FightReport& report) const;
    void loadAssets(const FightReport& report);
    void show(const FightReport& report);
    void start(std::vector<FightActionVo> steps);
    void closeFight();
    void disposeSomeForEnd();
    void dispose();

    /// The last single report, kept for a replay.
    std::optional<Json> fightReport_;
    std::string bgName_ = "90101";
    bool hasBoss_ = false;
    /// What was made for the present battle, and the buff effects that it may make.
    std::set<std::string> assetMap_;
    std::set<std::string> skillAvatarMap_;
    Ref<FightSceneWindow> sceneWindow_;
    /// Owns the delayed steps of the present battle.
    Scope battle_;
};

} // namespace tessarune
