/*
 * Checks the chat, gang and friend models and the wording of rumours. The first two tests use the
 * models on their own. The others run on the core fixture, where friend messages are sent as the
 * server would and the records are read back from the shared data proxy.
 */
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/chat/model/ChatModel.h"
#include "game/modules/chat/model/RumourLine.h"
#include "game/modules/friends/model/FriendModel.h"
#include "game/modules/gang/model/GangModel.h"
#include "platform/formats/Json.h"
#include "platform/text/Markup.h"
#include "protocol/friends.h"
#include "tests/support/CoreTest.h"

#include <gmock/gmock.h>

namespace tessarune {

namespace {

using namespace testing;

TEST(SocialModel, EachChannelKeepsItsOwnNewestLines)
{
    ChatModel chat;
    for (int line = 0; line < 30; ++line)
        chat.addLine("SYSTEM", {}, "system " + std::to_string(line), 0, ChatModel::CHANNEL_SYSTEM);
    // The returned value is the index of the new line. It stops at 79 because a channel holds 80
    // lines: of 0 to 199, the lines from 200 - 80 = 120 on are left.
    for (int line = 0; line < 200; ++line)
        EXPECT_EQ(chat.addLine("u", {}, std::to_string(line), 1, ChatModel::CHANNEL_WORLD),
                  std::min(line, 79));

    EXPECT_THAT(chat.getLineByChanngel(ChatModel::CHANNEL_SYSTEM), SizeIs(30));
    EXPECT_EQ(chat.getLineByChanngel(ChatModel::CHANNEL_WORLD).front().content, "120");
    const auto combined = chat.getLineByChanngel(ChatModel::CHANNEL_ALL);
    // Built from what the channels still hold, 30 + 80 = 110 lines, of which the oldest 9 go. That
    // leaves 101, beginning with "system 9".
    EXPECT_THAT(combined, SizeIs(101));
    EXPECT_EQ(combined.front().content, "system 9");
}

TEST(SocialModel, MembersGoByPositionLevelAndContribution)
{
    GangModel gang;
    // Listed in reverse, so the sort has to move them. Position 1 alone puts "a" first, level 9
    // puts "d" last despite its 500, and "b" beats "c" by 100 to 99.
    gang.myGangMemberList = {
        {"d", {}, 20, 9, 500}, {"c", {}, 20, 10, 99}, {"b", {}, 20, 10, 100}, {"a", {}, 1, 1, 0}};
    gang.sortMembers();

    std::string order;
    for (const auto& member : gang.myGangMemberList)
        order += member.mId;
    EXPECT_EQ(order, "abcd");
}

using SocialRecords = CoreTest;

TEST_F(SocialRecords, RumoursAreWorded)
{
    // Type 8 is won when `a1` equals `a7`. Numbers match across their spellings, 5 with "5" and
    // "5.0" with 5, while "u7" and "u8" differ as text. 30.7 loses its fraction, and a type sent
    // as the string "2" gives no line.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type":1,"a2":"<b>","a3":20,"a4":"妲己","a5":"250000"})",
         "<b>对妲己完成最后一击，获得银两×25万"},
        {R"({"type":2})", "世界BOSS纣王出现了，众位仙友速去讨伐！"},
        {R"({"type":3,"a1":30.7})", "因为在30分钟内未能击杀全部BOSS，本次讨伐失败。"},
        {R"({"type":4})", "所有BOSS都已被击杀！"},
        {R"({"type":5,"a2":"甲","a3":999,"a4":2,"a5":80,"a6":3})", "第2名：甲,获得声望*80轩辕宝箱*3"},
        {R"({"type":6,"a2":"甲","a3":-99,"a4":1,"a5":0,"a6":2})", "甲打开宝箱获得:绿魂×2"},
        {R"({"type":6,"a2":"甲","a4":1,"a5":9,"a6":2})", "甲打开宝箱获得:×2"},
        {R"({"type":6,"a2":"甲","a4":5,"a6":2})", "甲打开宝箱获得:声望×2"},
        {R"({"type":6,"a2":"甲","a4":8,"a6":2})", "甲打开宝箱获得:×2"},
        {R"({"type":7,"a1":"<u>告示</u>"})", "告示"},
        {R"({"type":8,"a1":5,"a2":"甲","a5":"乙","a7":"5"})", "甲成功击败了乙"},
        {R"({"type":8,"a1":5,"a2":"甲","a5":"乙","a7":6})", "甲主动袭击乙失败，自取其辱。"},
        {R"({"type":8,"a1":"5.0","a2":"甲","a5":"乙","a7":5})", "甲成功击败了乙"},
        {R"({"type":8,"a1":"u7","a2":"甲","a5":"乙","a7":"u7"})", "甲成功击败了乙"},
        {R"({"type":8,"a1":"u7","a2":"甲","a5":"乙","a7":"u8"})", "甲主动袭击乙失败，自取其辱。"},
        {R"({"type":9,"a3":12})", "世界BOSS纣王升到了12级"},
        {R"({"type":10})", "none"},
        {R"({"type":"2"})", "none"},
        {"[]", "none"},
    };
    // The tags of type 7 are markup and vanish here, whereas the player name "<b>" in the first
    // case is plain text and must survive.
    for (const auto& [json, wording] : cases)
        EXPECT_EQ(stripMarkup(rumourLine(Json::parse(json)).value_or("none")), wording) << json;
}

TEST_F(SocialRecords, AFriendKeepsTwentyLinesUntilTheRecordIsReplaced)
{
    connect();
    const protocol::PlayerSummary player{"u", PlayerText("乙"), 1, 1000, 30};
    // Looks the record up afresh on each call, since a message may put another one in its place.
    const auto held = [] { return dataProxy().friendModel().friendMap.getOr("u"); };
    protocol::FriendLines lines{"u", {}};
    for (int line = 0; line < 21; ++line)
        lines.lines.emplace_back(std::to_string(line));

    // Lines from someone who is not yet known are dropped and not kept for later, so the same
    // message is sent again below.
    serverSends(lines);
    EXPECT_EQ(held(), nullptr);

    serverSends(protocol::RelationList{{{player, FriendModel::TYPE_FRIEND}}});
    serverSends(lines);
    // Of the 21 lines the oldest, "0", is gone.
    ASSERT_THAT(held()->getChatContent(), SizeIs(20));
    EXPECT_EQ(held()->getChatContent().front().str.plain(), "1");
    EXPECT_TRUE(held()->isNeedTip);

    // For a player already held, this changes the type but adds no line: the last one is still
    // "20".
    serverSends(protocol::StrangerLines{player, {PlayerText("dropped")}});
    EXPECT_EQ(held()->type, FriendModel::TYPE_STRANGER);
    EXPECT_EQ(held()->getChatContent().back().str.plain(), "20");

    // This message puts a new record in place, so the lines and the tip mark of the old one go
    // with it.
    serverSends(protocol::RelationChanged{{player, FriendModel::TYPE_FRIEND}});
    EXPECT_THAT(held()->getChatContent(), IsEmpty());
    EXPECT_FALSE(held()->isNeedTip);
}

} // namespace

} // namespace tessarune
