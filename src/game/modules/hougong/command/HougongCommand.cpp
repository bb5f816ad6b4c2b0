/*
 * Turns the beast's messages into model changes and notifications. `onInfo()` installs a complete
 * new beast, while `onChanged()` edits the installed one in place, so it relies on `myGilrVo`
 * being set. Both finish the model, counters included, before they notify. A feed's result is only
 * passed on and leaves the model untouched.
 */
#include "game/modules/hougong/command/HougongCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/fight/command/FightCommand.h"
#include "game/modules/hougong/Notifications.h"
#include "game/modules/hougong/model/HougongData.h"
#include "game/modules/mainui/Notifications.h"

namespace tessarune {

namespace {

/// The counters that the message leaves out keep their values.
void takeCounters(const protocol::FeedCounters& feeds)
{
    HougongData& model = dataProxy().beastModel();
    // Values are matched by position, so this order is part of the message format. Two values
    // update only the `yinbi` pair; a fifth would make `at()` throw.
    const std::array counters{&model.yinbiFlowerMax, &model.yinbiFlowerNum, &model.yuanbaoFlowerMax,
                              &model.yuanbaoFlowerNum};
    for (std::size_t index = 0; index < feeds.values.size(); ++index)
        *counters.at(index) = feeds.values[index];
}

void onInfo(const protocol::BeastInfo& message)
{
    const auto beast = std::make_shared<MaidservantVo>();
    beast->uuid = message.uuid;
    beast->level = message.level;
    beast->exp = message.exp;
    beast->loyal = message.loyal;
    // The level must be set by now, as it selects the table row.
    HougongData::readModel(*beast);
    dataProxy().beastModel().myGilrVo = beast;
    takeCounters(message.feeds);
    sendNotification(mainui::UPDATE_BEAST_BTN_TIP);
}

void onChanged(const protocol::BeastChanged& message)
{
    MaidservantVo& beast = *dataProxy().beastModel().myGilrVo;
    beast.uuid = message.uuid;
    beast.loyal = message.loyal;
    beast.exp = message.exp;
    // `std::exchange` stores the new level and returns the old one, so the table is read only on a
    // real change: 4 to 5 reads it, 5 to 5 does not.
    if (std::exchange(beast.level, message.level) != message.level)
        HougongData::readModel(beast);
    takeCounters(message.feeds);
    sendNotification(hougong::GIRL_UPDATE, message.uuid);
}

void onFed(const protocol::BeastFed& message)
{
    sendNotification(hougong::SHOW_FLOWER_BAOJI, {.baoji = message.baoji, .exp = message.exp});
}

void onBattle(const protocol::BeastBattle& message)
{
    // `showReport` writes the report to the trace.
    FightCommand::showReport(message.report);
}

} // namespace

void HougongCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onInfo, onChanged, onFed, onBattle);
}

} // namespace tessarune
