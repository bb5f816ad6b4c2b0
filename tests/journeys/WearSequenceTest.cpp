/*
 * Checks which messages SkillUtil::sendCardAssign sends as a card goes to a slot, in what order
 * and how far apart. The fixture connects without logging in and fills the client's hero and cards
 * by hand. Code 2030 takes a card off and 2029 puts one on.
 */
#include "game/global/common/Globals.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "protocol/cards.h"
#include "tests/support/Journey.h"

namespace tessarune {
namespace {

using namespace testing;

/// Only the connection and a hero with "first" in slot 2 and "second" in slot 3; "idle" is in the bag.
class WearSequenceTest : public Journey {
protected:
    WearSequenceTest() : Journey({.launch = [] {}}) {}

    void SetUp() override
    {
        connection().connet("127.0.0.1", localServer().port(RealmKind::New));
        waitUntil([] { return connection().isConneted(); });

        const auto hero = std::make_shared<RoleVo>("hero");
        dataProxy().heroMap.put(hero->uid, hero);
        hero->skillSet = {{2, addCard("first", "hero")}, {3, addCard("second", "hero")}};
        addCard("idle", "0");
    }

    static std::shared_ptr<SkillVo> addCard(std::string uid, std::string owner)
    {
        // The list and the caller share one card, so the fields set below show in both.
        const auto card = dataProxy().skillList.emplace_back(std::make_shared<SkillVo>());
        card->id = std::move(uid);
        card->owner = std::move(owner);
        return card;
    }

    std::vector<MessageCode> sentAfter(Seconds span)
    {
        // Codes add up from one call to the next: spans of 0.3 s and 0.35 s look at 0.3 s and 0.65
        // s.
        wait(span);
        return sentCodes();
    }
};

TEST_F(WearSequenceTest, AnIdleCardGoesStraightIntoAnEmptySlot)
{
    // No card has this uid, so the single 2029 comes from the next line.
    SkillUtil::sendCardAssign("unknown", "hero", 4);
    SkillUtil::sendCardAssign("idle", "hero", 4);

    EXPECT_THAT(sentAfter(0.1s), ElementsAre(2029));
    EXPECT_THAT(lastSent<protocol::WearCard>(), FieldsAre("idle", "hero", 4));
}

TEST_F(WearSequenceTest, ASwapTakesBothCardsOffFirst)
{
    SkillUtil::sendCardAssign("first", "hero", 3);

    EXPECT_THAT(sentAfter(0.3s), ElementsAre(2030));
    EXPECT_THAT(sentAfter(0.35s), ElementsAre(2030, 2030));
    EXPECT_THAT(sentAfter(0.1s), ElementsAre(2030, 2030, 2029));
    EXPECT_THAT(sent<protocol::TakeOffCard>(), ElementsAre(FieldsAre("first"), FieldsAre("second")));
}

TEST_F(WearSequenceTest, ALogOutCancelsTheRest)
{
    // Slot 2 holds "first", so a 2029 would follow the 2030 if the log-out left the sequence
    // running.
    SkillUtil::sendCardAssign("idle", "hero", 2);
    globals().endLogin();

    EXPECT_THAT(sentAfter(1s), ElementsAre(2030));
}

} // namespace
} // namespace tessarune
