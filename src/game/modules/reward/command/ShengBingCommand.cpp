/*
 * Handles the lottery's three messages in the same way: copy the board into the model, then send
 * the notification that belongs to the event. The listeners read the model, so storing has to come
 * first.
 */
#include "game/modules/reward/command/ShengBingCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/reward/Notifications.h"
#include "game/modules/reward/model/ShengBingModel.h"
#include "protocol/lottery.h"

#include <algorithm>

namespace tessarune {

namespace {

void store(const protocol::LotteryBoard& board)
{
    ShengBingModel& model = dataProxy().shengbingModel();
    model.state = board.state;
    for (const protocol::LotteryCard& card : board.cards) {
        model.addCard({.state = card.state,
                       .num = card.num,
                       .targetModelId = card.targetModelId,
                       .type = card.type,
                       .pos = std::clamp(card.pos, 1, ShengBingModel::CARD_COUNT),
                       .key = card.key});
    }
}

void onDealt(const protocol::LotteryDealt& message)
{
    store(message.board);
    sendNotification(reward::RESET_SHENGBING);
}

void onOpened(const protocol::LotteryCardOpened& message)
{
    store(message.board);
    // The key goes along because the board alone does not say which card was just opened.
    sendNotification(reward::DRAW_END_SHENGBING, message.key);
}

void onShuffled(const protocol::LotteryShuffled& message)
{
    store(message.board);
    sendNotification(reward::SHUFFLE_SHENGBING);
}

} // namespace

void ShengBingCommand::receive(const protocol::Packet& packet)
{
    // Each handler's parameter type decides which message it receives.
    dispatch(packet, onDealt, onOpened, onShuffled);
}

} // namespace tessarune
