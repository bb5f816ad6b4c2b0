/*
 * Gives access to the process-wide state, answers questions about the main role from the current
 * data proxy, and swaps that proxy when a login ends. Role queries fall back to defaults while the
 * proxy has no role yet.
 */
#include "game/global/common/Globals.h"

#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/runtime/Runtime.h"

namespace tessarune {

Globals::Globals() : dataProxy_(std::make_shared<DataModelProxy>()) {}

Stage& Globals::getNativeStage() const
{
    return runtime().nativeStage();
}

Stage& Globals::getDisplayStage() const
{
    return runtime().displayStage();
}

ResManager& Globals::getResManager() const
{
    return resources();
}

void Globals::setDataProxy(std::shared_ptr<DataModelProxy> proxy)
{
    // Whoever caused the log-out may still be using a model, so the old proxy sees the frame out.
    setTimeout(runtime(), 0s, [retired = std::exchange(dataProxy_, std::move(proxy))] {});
}

void Globals::endLogin()
{
    // Timers and listeners of the login end first, so none of them is left to run against the
    // fresh, empty proxy.
    login_.reset();
    setDataProxy(std::make_shared<DataModelProxy>());
    tempMemory = {};
    isGaming = false;
    lingQi = 0;
    tiliBuyNum = 0;
    jifen = 0;
    currentChapter = 1;
    chapterArrived_ = 1;
    heroCardMap.clear();
    fightConfig().endFight();
}

std::string Globals::mainRoleUid() const
{
    return dataProxy_->mainRoleUid();
}

int Globals::mainRoleLv() const
{
    return dataProxy_->mainRoleVo ? dataProxy_->mainRoleVo->getLevel() : 1;
}

std::int64_t Globals::getTotalPower() const
{
    // A line-up that is known but empty totals 0; the main role's power stands in only while there
    // is no line-up at all.
    if (!dataProxy_->formation)
        return dataProxy_->mainRoleVo ? dataProxy_->mainRoleVo->power : 0;

    std::int64_t total = 0;
    for (const auto& [uid, slot] : *dataProxy_->formation) {
        // A uid without a hero in `heroMap` adds nothing to the total.
        if (const auto hero = dataProxy_->heroMap.getValue(uid))
            total += hero->power;
    }
    return total;
}

} // namespace tessarune
