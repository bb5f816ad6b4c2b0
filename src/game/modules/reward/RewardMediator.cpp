/*
 * Turns the reward notifications into screens. A claimed level award opens its own panel once, and
 * the lottery's notifications open, refresh or animate the board. Asking for the lottery only
 * sends a request; the panel opens when the dealt board is announced.
 */
#include "game/modules/reward/RewardMediator.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/reward/Notifications.h"
#include "game/modules/reward/model/LevelUpAwardModel.h"
#include "protocol/lottery.h"

namespace tessarune {

void RewardMediator::regInerestsHandlers()
{
    addHandler(reward::LEVELAWARD_RESPONSE, [this] { showLevelAward(); });

    addHandler(reward::SHOW_SHENGBING, [] { connection().send(protocol::AskLottery{}); });
    addHandler(reward::RESET_SHENGBING, [this] { showBoard(); });
    addHandler(reward::DRAW_END_SHENGBING, [this](const std::string& key) {
        // Results and shuffles are ignored while the lottery is closed; they never open it.
        if (lottery_)
            lottery_->showDrawResult(key);
    });
    addHandler(reward::SHUFFLE_SHENGBING, [this] {
        if (lottery_)
            lottery_->shuffle();
    });
}

void RewardMediator::onClearUi()
{
    lottery_.close();
}

void RewardMediator::showLevelAward()
{
    LevelUpAwardModel& model = dataProxy().levelAwardModel();
    const auto award = model.signResponse ? model.getLevelAwardVo(model.signResponse->id) : nullptr;
    // Waits until the award asked for is marked as claimed. The request is cleared before the
    // panel opens, so a later notification does not present it again.
    if (award && award->hadGeted) {
        model.signResponse.reset();
        levelAward_.open().setup(*award);
    }
}

void RewardMediator::showBoard()
{
    // An open board is refreshed with its effect; a closed one opens only once the main role's
    // data exists.
    if (lottery_)
        lottery_->refreshByEffect();
    else if (dataProxy().mainRoleVo)
        lottery_.open().updateCards();
}

} // namespace tessarune
