/*
 * Gives access to the lottery's model and counts the cards already won, going through the board
 * afresh at each call.
 */
#include "game/modules/reward/model/ShengBingModel.h"

#include "game/global/proxy/DataModelProxy.h"

namespace tessarune {

ShengBingModel& DataModelProxy::shengbingModel()
{
    return model<ShengBingModel>();
}

int ShengBingModel::getCardGotNum() const
{
    int won = 0;
    for (const auto& [key, card] : cards_)
        won += card.state == BAOKU_CARD_GOT;
    return won;
}

} // namespace tessarune
