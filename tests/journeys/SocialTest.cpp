/*
 * Plays the chat, friend, guild, player-viewer and handbook screens through touches and typed
 * text, then checks what is drawn and which protocol messages went out or came in. Every test
 * starts logged in to a veteran realm and, where it needs company, joins other players who act
 * through the same server. States come about in three ways: by touches, by changes made inside a
 * server turn with arrange, and by records handed to the client with recv. Screens fade and tips
 * linger, so many steps rest on the wait before them. Counts and balances read early in a test are
 * the baseline for its later checks.
 */
#include "core/pattern/BaseMediator.h"
#include "game/global/manager/LayerManager.h"
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/ui/Veil.h"
#include "game/modules/chat/model/ChatModel.h"
#include "game/modules/friends/view/FriendChatPanel.h"
#include "game/modules/friends/view/FriendMenu.h"
#include "game/modules/friends/view/FriendSearchPanel.h"
#include "game/modules/gang/Notifications.h"
#include "game/modules/gang/model/GangModel.h"
#include "game/modules/login/Notifications.h"
#include "game/modules/roleinfo/model/RoleAssociateManager.h"
#include "platform/bus/Facade.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/TextField.h"
#include "protocol/chat.h"
#include "protocol/friends.h"
#include "protocol/guilds.h"
#include "protocol/scene.h"
#include "server/features/Chat.h"
#include "server/world/Turn.h"
#include "tests/support/Journey.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace tessarune {

namespace {

using namespace protocol;
using namespace testing;

// An unclosed tag and a bare ampersand. If a screen read a player's text as markup, the tag would
// vanish from the line, so finding this very string on the screen shows that the text stands as
// typed.
constexpr char MARKUP[] = "<font size='200'>a&b";
constexpr Point BACK_BUTTON{50, 596};
constexpr int NEZHA = 1010;

// Looks at the direct children only, in their order, and gives the first whose dynamic type fits,
// or null when there is none. The pointer is borrowed from the display tree, so it must not be
// kept past the closing of the screen it was found in.
template <class Kind>
const Kind* childOf(const Node& parent)
{
    for (const auto& child : parent.children()) {
        if (const auto* found = dynamic_cast<const Kind*>(&*child))
            return found;
    }
    return nullptr;
}

class Social : public Journey {
protected:
    void SetUp() override { enter(RealmKind::Veteran); }

    /// The topmost screen's; they all lie in the same corner.
    void goBack()
    {
        tapAt(BACK_BUTTON);
        // Gives the closing screen time to fade. The friend search, for one, stays up for about a
        // third of a second after its button is touched, and a second goBack made before then
        // would meet it again instead of the screen beneath.
        wait(0.5s);
    }

    // Types into the first input field in view and presses the send button. It checks nothing
    // itself, so the caller has to look for the line, or for the message sent.
    void say(std::string_view line)
    {
        fillIn(0, line);
        tap("发送");
    }

    /// Whether the text of that name stands without a shadow or a glow.
    static bool isPlain(std::string_view text)
    {
        // A text that is not there makes at(0) throw, and a node of another type makes the
        // reference cast throw. Either way the test fails, rather than taking a missing text for a
        // plain one.
        return dynamic_cast<const TextField&>(*drive::Screen().named(text).at(0).node).filter() ==
               TextFilter();
    }

    void searchFor(std::string_view name)
    {
        fillIn(0, name);
        tap("查找");
    }

    // The friendship is asked for from the other player's side, so the client sends no AddFriend
    // of its own. Nothing here waits for the client to show the new friend; some callers therefore
    // wait 2.5 s before they open the list.
    OtherPlayer& befriend(const std::string& name)
    {
        OtherPlayer& other = join(name);
        other.send(AddFriend{uid()});
        return other;
    }

    /// The native field of a friend panel: 15 in from its frame's left and top, as high as the frame, and
    /// with its line, here the prompt, at its top.
    void fieldStandsInItsFrame(std::string_view prompt)
    {
        const Rect box = boundsOf("chat_bg_input_1");
        const Rect field = drive::Screen().inputs().at(0).bounds;
        // Both sides lose 15, so the width shrinks by 30, while the height is kept although the
        // top moves down. A frame at (100, 200) of 300 by 60 gives a field at (115, 215) of 270 by
        // 60.
        EXPECT_EQ(field, Rect(box.x + 15, box.y + 15, box.width - 30, box.height));
        EXPECT_NEAR(boundsOf(prompt).y, field.y, 0.01) << "the line stands at the field's top";
    }

    // Needs the guild list open with its create button in view, and enough gold to pay for the
    // founding. The button for dissolving the guild is the sign that the founder is in the hall as
    // its master, because an ordinary member is not shown it.
    void foundGuild(std::string_view name)
    {
        tap("btn_gang_create");
        fillIn(0, name);
        tap("确定");
        sees("解散帮会");
    }

    /// Whether a picture whose name begins so is in view.
    static bool showsPicture(std::string_view prefix)
    {
        // Matching by the beginning also finds longer names, so a check that no such picture is
        // shown covers every variant of a background and not just one exact name.
        return std::ranges::any_of(drive::Screen().visible(),
                                   [&](const drive::Item& item) { return item.name.starts_with(prefix); });
    }

    /// Those of `atlases` that are loaded, in their order.
    static std::vector<std::string> loaded(std::initializer_list<const char*> atlases)
    {
        std::vector<std::string> names;
        for (const char* atlas : atlases) {
            // Asks the resources and not the screen, so an atlas that is held without being drawn
            // still counts. That is what lets a test notice a closed screen that has not let go of
            // its atlases.
            if (resources().hasTextureAtlas(atlas))
                names.emplace_back(atlas);
        }
        return names;
    }

    /// Lets a tip go first.
    void calmShot(const std::string& name)
    {
        wait(2.5s);
        shot(name);
    }
};

// Follows a world line from another player to the mark on the hub and into the chat panel, then
// the user's own lines back out to that player. The rumour and the system line come last, because
// the rumour tab chosen then hides ordinary talk.
TEST_F(Social, WorldLinesMarkTheHubAndShowAsTyped)
{
    // The name carries a tag too, so the sender's part of a line is held to the same rule as the
    // text after it.
    OtherPlayer& other = join("<u>路人");
    other.send(SayToWorld{PlayerText(MARKUP)});
    wait(0.2s);
    // The flag goes up while the chat is closed. The last check of the test finds it down again,
    // after the panel has been opened and left.
    EXPECT_EQ(ChatModel::buffer(), true);

    tap("btn_b_chat");
    sees(std::string("[世界]<u>路人:") + MARKUP);
    const Rect box = boundsOf("chat_bg_input_1");
    const Rect field = drive::Screen().inputs().at(0).bounds;
    // Here the frame surrounds the field by 15 on all four sides, so a field 40 high needs a frame
    // 70 high. The friend panels differ: there the field is as high as its frame.
    EXPECT_EQ(Rect(field.x - 15, field.y - 15, field.width + 30, field.height + 30), box);
    // Nothing has been typed yet, so the press must send nothing.
    tap("发送");
    EXPECT_THAT(sent<SayToWorld>(), IsEmpty());

    fillIn(0, "");
    // The course of an input method: provisional letters, the empty composition that ends them,
    // then the committed text. Letters left over from the composition would stand in the line
    // before the Chinese words, and the friend would not receive exactly the committed text.
    runtime().focus()->onComposition("da jia hao");
    runtime().focus()->onComposition("");
    runtime().focus()->onText("大家好");
    tap("发送");
    sees(":大家好");
    EXPECT_EQ(other.received<WorldLine>().back().text.plain(), "大家好");
    // The line is one letter over the limit. It is cut to 40 letters and still sent, not refused.
    say(std::string(41, 'a'));
    EXPECT_EQ(lastSent<SayToWorld>().text.plain(), std::string(40, 'a'));
    fillIn(0, "回车");
    runtime().focus()->onKey(Key::Enter, false);
    wait(0.2s);
    // The two are the Chinese greeting and the forty letters. The text typed last stays in the
    // field, since the Enter key does not send it.
    EXPECT_THAT(sent<SayToWorld>(), SizeIs(2)) << "only 发送 sends";

    arrange([](server::Turn& turn) {
        server::broadcastRumour(turn.realm, RumourType::BoxOpened, {"u", "青云散人", 45, 2, 20110, 1});
        server::sendSystemText(turn.realm, turn.player.uid, "<u>今晚</u>开坛讲道");
    });
    // A system line is read as markup, so its u tags do not show, while the same tags in a
    // player's name stand as typed.
    sees("[系统]今晚开坛讲道");
    wait(20s);
    shot("chat");
    tap("传说");
    sees("[传说]青云散人打开宝箱获得");
    doesNotSee(":大家好");

    goBack();
    doesNotSee("zi_liaotian");
    EXPECT_EQ(ChatModel::buffer(), false);
}

TEST_F(Social, AMalformedRumourDisturbsNothing)
{
    // Only the first rumour is to be dropped, since a lone brace is no valid JSON. The second is
    // valid but has no more than its type, and must still give its line, even straight after the
    // broken one.
    expectDropped(1);
    recv(Rumour{"{"});
    recv(Rumour{R"({"type":4})"});
    sees("所有BOSS都已被击杀");
}

// Each frame is dark within: no landscape stands behind the parts of a social screen.
TEST_F(Social, TheFramesHoldNoLandscape)
{
    const struct {
        const char* button;
        const char* landmark;
        const char* landscape;
    } screens[] = {{"btn_b_chat", "发送", "bg_chat"},
                   {"btn_b_friend", "删除好友", "bg_friend"},
                   {"btn_b_tujian", "阵营：西周", "bg_tujian"}};
    for (const auto& screen : screens) {
        tap(screen.button);
        // The landmark is awaited first. Without it the check for the landscape could pass simply
        // because the screen had not opened yet.
        sees(screen.landmark);
        EXPECT_FALSE(showsPicture(screen.landscape)) << screen.button;
        goBack();
    }
}

// Takes a friendship from an empty list through search, adding, viewing and talk in both
// directions to its deletion. The steps build on each other, and the screens are left in the
// reverse order of their opening, so a step moved elsewhere would start from another screen.
TEST_F(Social, FindingTalkingToAndDeletingAFriend)
{
    OtherPlayer& other = join("青云<b>");
    // Counted on the hub before the list opens, so that the later comparison shows only what the
    // list itself adds.
    const std::size_t rules = countOf("line_gold");
    tap("btn_b_friend");
    sees("删除好友");
    EXPECT_EQ(countOf("line_gold"), rules) << "the details stand without a rule";
    EXPECT_FALSE(isShown("friend_info_di"));
    EXPECT_FALSE(isShown("查看"));
    shot("friends-empty");
    // With nobody to act on, the question is still asked, and nothing is sent.
    tap("删除好友");
    tap("确定");
    tap("私聊");
    // Time for a wrongly opened chat or a wrongly sent removal to show up, as the next two checks
    // are for things that must not happen.
    wait(0.5s);
    EXPECT_FALSE(isShown("对象："));
    EXPECT_THAT(sent<RemoveRelation>(), IsEmpty());
    tap("zi_big_chazhao");
    fieldStandsInItsFrame("输入名字查找");
    searchFor("无此人");
    sees("查不到此人，或者不在线");
    searchFor("青云");
    wait(2.5s);
    // The rows stand one under another from 10 points in from the dark area's corner.
    const Rect area = boundsOf("panel_heidi");
    std::vector<Rect> rows;
    for (const drive::Item& row : drive::Screen().named("panel_row"))
        rows.push_back(row.bounds);
    // The rows are sorted by height because the order in which they are found need not be the one
    // they stand in. The check for an empty list keeps the loop from passing without a single row.
    // With the dark area at (100, 50), the row of index 2 must lie at (110, 180): 50 + 10 + 2 *
    // 60.
    std::ranges::sort(rows, {}, &Rect::y);
    ASSERT_FALSE(rows.empty());
    for (std::size_t index = 0; index < rows.size(); ++index)
        EXPECT_EQ(rows[index], Rect(area.x + 10, area.y + 10 + 60.0 * index, 380, 60)) << index;
    tap("青云<b>");
    sees("查看详情");
    shot("friend-search");
    tap("加为好友");
    sees("成功添加青云<b>为好友！");
    // The same player is chosen and asked for again, now that the friendship exists, and the
    // answer has to be a different tip.
    tap("青云<b>");
    tap("加为好友");
    sees("TA已经是您的好友了");

    // The place of the field is taken while the search is the top screen, and touched once the
    // viewer lies over it. If the touch went through, the field would gain the focus.
    const Point field = boundsOf("chat_bg_input_1").center();
    tap("青云<b>");
    tap("查看详情");
    sees("主人：青云<b>");
    wait(0.5s);
    tapAt(field);
    EXPECT_EQ(runtime().focus(), nullptr) << "the viewer covers the search field";
    // Leaves the viewer, the search and the friend list in turn. The friend's line then arrives
    // with no chat open, which is what raises the unread flag.
    goBack();
    goBack();
    goBack();

    other.send(SayToFriend{uid(), PlayerText(MARKUP)});
    wait(0.2s);
    EXPECT_EQ(ChatModel::bufferFriendChat(), true);

    tap("btn_b_friend");
    calmShot("friends");
    const std::size_t withUnread = countOf("tip_ball_red");
    tap("私聊");
    sees(std::string("[青云<b>]:") + MARKUP);
    const auto* const chat = childOf<FriendChatPanel>(layers().getPopUiLayer());
    // Stops the test here if the panel is missing, because the next line dereferences it.
    ASSERT_NE(chat, nullptr);
    EXPECT_DOUBLE_EQ(childOf<Veil>(*chat)->alpha(), 0.85);
    EXPECT_EQ(drive::Screen().containing("[青云<b>]:").at(0).window.height, 360) << "the lines' area";
    fieldStandsInItsFrame("输入文字聊天");
    // Blanks alone count as an empty message.
    say("   ");
    sees("不能发送空消息");
    // The word stands twice in the line, but only its first occurrence is masked. The friend
    // receives the masked text as well, so the mask is more than a matter of the sender's own
    // view.
    say("钓鱼岛钓鱼岛");
    sees("[我]:***钓鱼岛");
    EXPECT_THAT(other.received<FriendLines>(),
                ElementsAre(FieldsAre(uid(), ElementsAre(PlayerText("***钓鱼岛")))));
    // Each of the two words is masked once.
    say("尖阁列岛钓鱼岛尖阁列岛");
    // The mask is three stars whatever the length of the word: the first word has four characters
    // and the second three, and together they become six stars. The second occurrence of the first
    // word stays.
    sees("[我]:******尖阁列岛");
    EXPECT_EQ(lookOf("[我]:").color, 0x38D720u);
    EXPECT_EQ(lookOf("[青云<b>]:").color, 0x0099FFu);
    // The index 3 passes over the label's three characters, the colon included, and so reaches the
    // first character of the name.
    EXPECT_EQ(lookOf("对象：", 3).color, 0xFFFF00u) << "the friend's name";
    other.send(SayToFriend{uid(), PlayerText("改日同去昆仑")});
    sees("改日同去昆仑");
    calmShot("friend-chat");
    goBack();
    EXPECT_EQ(countOf("tip_ball_red"), withUnread - 2) << "the row's ball and the button's";

    tap("删除好友");
    tap("确定");
    doesNotSee("青云<b>");
    EXPECT_THAT(other.received<RelationRemoved>(), SizeIs(1));
}

// A line sent to a player who is logged out has to be kept by the server, then raise the unread
// flag at the next login and stand in the chat with that friend.
TEST_F(Social, LinesWaitForAFriendWhoIsAway)
{
    OtherPlayer& other = befriend("路人甲");
    // Kept from before the disconnect, since the friend's line is addressed to this id while its
    // owner is away.
    const std::string me = uid();
    tap("btn_b_friend");
    tap("私聊");
    driver().disconnect();
    doesNotSee("对象：");
    other.send(SayToFriend{me, PlayerText("回来了吗")});

    enter(RealmKind::Veteran);
    EXPECT_EQ(ChatModel::bufferFriendChat(), true);
    tap("btn_b_friend");
    tap("私聊");
    sees("[路人甲]:回来了吗");
}

// The question is asked about one friend, and another joins the list before it is answered. An
// answer that went by the place in the list, or by whatever row is chosen at that moment, could
// remove the wrong one.
TEST_F(Social, TheFriendWhoWasAskedAboutIsDeleted)
{
    befriend("路人甲");
    OtherPlayer& second = befriend("路人乙");
    wait(2.5s);
    tap("btn_b_friend");
    tap("路人乙");
    tap("删除好友");
    befriend("路人丙");
    tap("确定");
    EXPECT_EQ(lastSent<RemoveRelation>().uid, second.uid());
}

// The friend ends the relation while the question about deleting him is still open. Confirming
// then must not ask the server to remove a relation that has already gone.
TEST_F(Social, AFriendWhoLeftWhileTheQuestionStoodIsNotAskedForAgain)
{
    OtherPlayer& other = befriend("路人甲");
    const std::string me = uid();
    wait(2.5s);
    tap("btn_b_friend");
    tap("路人甲");
    tap("删除好友");
    other.send(RemoveRelation{me});
    doesNotSee("路人甲");
    tap("确定");
    // Gives a wrongly sent request time to appear before its absence is checked.
    wait(0.5s);
    EXPECT_THAT(sent<RemoveRelation>(), IsEmpty());
}

TEST_F(Social, ANearbyPlayerIsAddedUpToTheLimit)
{
    OtherPlayer& other = join("路人甲");
    // The client is told of the player by a record made here, but with the id of one who has
    // really joined, so the server can carry out the request to add him.
    ScenePlayer near{.uid = other.uid(), .name = PlayerText("路人甲"), .job = 1000, .level = 60};
    recv(PlayersEntered{{near}});
    tap("btn_b_friend");
    tap("附近的人");
    tap("加为好友");
    sees("成功添加路人甲");

    // These 49 invented friends come on top of the one just added, which makes the 50 of the
    // limit. The next request is then refused before it is sent, and AddFriend stays at one
    // message.
    RelationList many;
    for (int index = 0; index < 49; ++index)
        many.relations.push_back({{std::to_string(index), PlayerText("某人"), 1, 1000, 1}, Relation::FRIEND});
    recv(many);
    tap("加为好友");
    sees("好友人数达到上限50人，不能再添加");
    EXPECT_THAT(sent<AddFriend>(), SizeIs(1));
}

// Compares the viewer with the server's own record of the other player and with the realm's
// tables, so names, levels and cards are not written out here. It also watches which atlases are
// loaded on each page and after each way of closing.
TEST_F(Social, ViewingAnotherPlayersTeam)
{
    OtherPlayer& other = befriend("<u>路人");
    const server::Player& team = realm().player(other.uid());
    const auto nameOf = [&](const char* table, int id) {
        return std::string(realm().tables().row(table, id).text("name"));
    };
    const server::Hero hero = *team.lineUp().back();
    // Gives the model of the card that the hero wears in a slot. The result of the search is
    // dereferenced at once, so it may be called only for slots that are filled, as 2 and 11 are
    // here.
    const auto worn = [&](int slot) {
        return std::ranges::find_if(
                   team.cards, [&](const auto& card) { return card.wearer == hero.uid && card.slot == slot; })
            ->modelId;
    };

    // The atlases come back in the order of this list, so the comparisons can name them one after
    // another. The last one belongs to no page opened here and is made by hand further down.
    const auto viewerAtlases = [] {
        return loaded(
            {"ui_role_panel", "ui_buzhen", "equipItem", "ui_card_panel", "card_mingge", "card_zhujiangji"});
    };
    tap("btn_b_friend");
    EXPECT_THAT(viewerAtlases(), IsEmpty());
    // Counted with the friend list open but the viewer still closed, so the differences afterwards
    // are the viewer's own.
    const std::size_t darks = countOf("panel_heidi");
    const std::size_t strips = countOf("panel_text_di");
    tap("查看");
    sees("主人：<u>路人");
    sees("等级：60");
    EXPECT_THAT(viewerAtlases(), ElementsAre("ui_role_panel", "ui_buzhen", "equipItem"))
        << "the fate page's come when it is first shown";
    EXPECT_FALSE(showsPicture("bg_other_role"));
    EXPECT_EQ(countOf("panel_heidi"), darks) << "the particulars stand on no dark panel";
    EXPECT_EQ(countOf("panel_text_di"), strips + 1) << "only the owner's line lies on a strip";
    EXPECT_EQ(countOf("head_cell_di_normal"), 1u) << "the first hero is marked, though the main role shows";
    EXPECT_LT(boundsOf("head_cell_di_normal").y, 100);
    // The bond strip is as large as under one's own hero, so that two bond names fit on each of its rows.
    const Rect bonds = boundsOf("name_hei_di");
    EXPECT_NEAR(bonds.width, 286, 0.5);
    EXPECT_NEAR(bonds.height, 70, 0.5);
    calmShot("other-basic");
    tapContaining(nameOf("heros", hero.modelId) + "+");
    sees(fmt::format("等级：{}", hero.level));
    tap("命格卡");
    sees(nameOf("skills", worn(2)));
    EXPECT_THAT(viewerAtlases(),
                ElementsAre("ui_role_panel", "ui_buzhen", "equipItem", "ui_card_panel", "card_mingge"));
    shot("other-fate");
    tap("基本");
    tap(std::to_string(worn(11)));
    sees(nameOf("skills", worn(11)));

    // Whether its back button or a clearing of the screens closes it, the viewer leaves none of them loaded,
    // nor the main skill cards' that a card shown over it may have made.
    wait(1s);
    // A touch beside the card's details closes them, and the check that follows makes sure that
    // they are gone before the back button is pressed.
    tapAt({20, 300});
    doesNotSee("品阶：");
    resources().makeTexture("card_zhujiangji");
    tap("buttonBack");
    doesNotSee("主人：");
    EXPECT_THAT(viewerAtlases(), IsEmpty()) << "closed by its back button";
    tap("查看");
    tap("命格卡");
    resources().makeTexture("card_zhujiangji");
    // The second way of closing: no button is pressed, and the viewer has to go because all the
    // screens are cleared.
    sendNotification(BaseMediator::UI_CLEAR);
    doesNotSee("主人：");
    EXPECT_THAT(viewerAtlases(), IsEmpty()) << "closed with the other screens";
}

TEST_F(Social, ViewingAnotherPlayersBeast)
{
    befriend("路人甲");
    tap("btn_b_friend");
    tap("查看");
    wait(2.5s);
    tap("神兽");
    // Made straight after the box opens, this touch outside it does not close it. The same touch
    // further down does, once the box has stood for a while.
    tapAt({20, 300});
    sees("插翅白虎 9星");
    EXPECT_FALSE(showsPicture("bg_beast"));
    // Nine stars earned and one empty make a row of ten.
    EXPECT_EQ(countOf("star_beast"), 9u);
    EXPECT_EQ(countOf("star_no_beast"), 1u);
    wait(0.7s);
    shot("other-beast");
    tapAt({533, 60});
    EXPECT_TRUE(isShown("插翅白虎")) << "just above the box still counts as on it";
    tapAt({20, 300});
    doesNotSee("插翅白虎");

    // A record that comes while the beast is shown shows its own beast, or none.
    tap("神兽");
    // The last record from the server is copied and only its beast level changed. Level 32 gives
    // another beast with one star and level 0 gives none, and the open box has to follow each
    // change.
    OtherPlayerInfo record = received<OtherPlayerInfo>().back();
    record.beastLevel = 32;
    recv(record);
    sees("九尾灵狐 1星");
    EXPECT_FALSE(isShown("插翅白虎"));
    record.beastLevel = 0;
    recv(record);
    doesNotSee("九尾灵狐");
    tap("神兽");
    sees("TA还没拥有神兽！");
}

// A new record must refresh the open viewer where it stands: the owner's name changes, the page
// stays the same, and no second viewer is laid over the first.
TEST_F(Social, ARecordThatComesLateShowsInTheViewerThatIsOpen)
{
    befriend("路人甲");
    tap("btn_b_friend");
    tap("查看");
    wait(1s);
    tap("命格卡");
    OtherPlayerInfo record = received<OtherPlayerInfo>().back();
    std::ranges::find_if(record.roles, &OtherRole::isMain)->name = PlayerText("路人乙");
    recv(record);
    sees("主人：路人乙");
    EXPECT_FALSE(isShown("主人：路人甲"));
    EXPECT_TRUE(showsPicture("other_card_kuang")) << "on the page that was open";
    EXPECT_FALSE(isShown("状态：已出战"));
    // It does not fade in again, so its back button takes the touch at once.
    tapAt(BACK_BUTTON);
    doesNotSee("主人：");

    // Another team's record shows its own first role on the open page, with the bonds that its team makes.
    const RoleAssociateVo bond = dataProxy().associateManager().getRoleAsscoArr(NEZHA).at(0);
    // The bond must be of the kind that another hero completes. With a different kind, adding the
    // partner below would prove nothing.
    ASSERT_EQ(bond.jibanType, RoleAssociateManager::JIBAN_ROLE);
    const std::string bondName = "[" + bond.desc + "]";
    // Reads the field's markup and not its drawn colour: a bond that is met carries the yellow in
    // its text.
    const auto isMet = [&] {
        const auto& name = dynamic_cast<const TextField&>(*drive::Screen().named(bondName).at(0).node);
        return name.text().find("#ffff00") != std::string::npos;
    };
    // The partner is taken from the bond itself. With the first hero alone the bond is unmet, and
    // it is met as soon as the second record brings both.
    const OtherRole nezha{.uid = "n", .modelId = NEZHA, .level = 1};
    const OtherRole partner{.uid = "p", .modelId = bond.targetModelId, .level = 1};
    recv(OtherPlayerInfo{0, {nezha}});
    sees(bondName);
    EXPECT_FALSE(isMet());
    recv(OtherPlayerInfo{0, {nezha, partner}});
    EXPECT_TRUE(isMet());
}

TEST_F(Social, OddRecordsOfOtherPlayers)
{
    // A record without a single role opens no viewer.
    recv(OtherPlayerInfo{});
    EXPECT_FALSE(isShown("主人："));

    OtherRole role{.uid = "u",
                   .isMain = true,
                   .name = PlayerText("甲"),
                   .modelId = 1000,
                   .level = 1,
                   .items = {},
                   .cards = {}};
    recv(OtherPlayerInfo{0, {role}});
    // The second record comes right behind the first and must take its place, not lie on top of
    // it. The touch on the back button comes during the fade and closes nothing, and after half a
    // second a single goBack is enough.
    role.name = PlayerText("乙");
    recv(OtherPlayerInfo{0, {role}});
    tapAt(BACK_BUTTON);
    sees("主人：乙");
    EXPECT_FALSE(isShown("主人：甲"));
    wait(0.5s);
    goBack();
    doesNotSee("主人：");

    // Announced before the record that causes them: the role below has a model and a card that the
    // tables do not hold, and no picture either.
    for (const char* miss : {"picture:0", "table:heros/1999", "table:skills/99"})
        expectMiss(miss);
    role.isMain = false;
    role.modelId = 1999;
    role.cards = {{99, 0, 0}};
    recv(OtherPlayerInfo{0, {role}});
    sees("状态：已出战");
    // A text that cannot be looked up must not be drawn as the word null.
    EXPECT_FALSE(isShown("null"));
    EXPECT_FALSE(isShown("bg_role_desc")) << "a model without a body picture stands as none";
}

TEST_F(Social, TheSearchFadesOutForAThirdOfASecond)
{
    tap("btn_b_friend");
    tap("zi_big_chazhao");
    sees("输入名字查找");
    wait(0.5s);
    const auto searchIsUp = [] { return childOf<FriendSearchPanel>(layers().getPopUiLayer()) != nullptr; };
    // The times count from this touch. The search must still be up after 0.2 s and gone after 0.35
    // s, which leaves a third of a second in between.
    driver().tapAt(BACK_BUTTON);
    wait(0.2s);
    EXPECT_TRUE(searchIsUp());
    wait(0.15s);
    EXPECT_FALSE(searchIsUp());
}

TEST_F(Social, AViewedTeamInItsSizesColoursAndPlaces)
{
    // 姜子牙 is a sorcerer, 哪吒 is not; each wears a weapon and a magic weapon, and 姜子牙 five fate cards.
    constexpr int JIANG_ZIYA = 1012;
    constexpr double PAGE_LEFT = 302;
    const std::vector<OtherCard> weapons{{13120, 0, 0}, {13220, 0, 0}};
    std::vector<OtherCard> cards = weapons;
    const char* const fates[] = {"擎羊星", "天寿星", "陀罗星", "天福星", "火铃星"};
    // Builds the ids 20101, 20201 and so on to 20501, one card for each family. That is one more
    // than the page has frames for, hence the four counted later.
    for (int family = 1; family <= 5; ++family)
        cards.push_back({20000 + family * 100 + 1, 0, 0});
    const OtherPlayerInfo record{
        0,
        {{.uid = "s", .modelId = JIANG_ZIYA, .level = 1, .cards = cards},
         {.uid = "n", .modelId = NEZHA, .level = 1, .cards = weapons},
         {.uid = "m", .isMain = true, .name = PlayerText("甲"), .modelId = 1000, .level = 1}}};

    // The back button waits for the half second of the fade.
    recv(record);
    // A touch 0.4 s after the record is too early and leaves the viewer open. Another 0.15 s makes
    // 0.55 s, just past the half second, and there the same touch closes it.
    wait(0.4s);
    tapAt(BACK_BUTTON);
    EXPECT_TRUE(isShown("主人：甲"));
    wait(0.15s);
    tapAt(BACK_BUTTON);
    doesNotSee("主人：甲");

    recv(record);
    sees("主人：甲");
    EXPECT_EQ(boundsOf("panel_text_di").width, 200) << "the owner's strip";
    const std::string body(resources().getStaticData("heros", JIANG_ZIYA, "bodyImage"));
    // The body is drawn at 1.18 times its picture's own size, so a picture 200 wide must stand 236
    // wide.
    EXPECT_NEAR(boundsOf(body).width, resources().getPicture(body).width() * 1.18, 0.5);
    EXPECT_TRUE(isShown("13220")) << "a sorcerer's weapon place holds his magic weapon";
    EXPECT_FALSE(isShown("13120"));
    // The limit at PAGE_LEFT keeps the look-up to the page itself, as the list of heroes to its
    // left can hold the same name.
    EXPECT_EQ(lookOf("姜子牙", 0, PAGE_LEFT).size, 32);
    for (const char* line : {"站位：", "天赋："})
        EXPECT_EQ(lookOf(line, 3).color, 0xFFFF00u) << line;
    tap("命格卡");
    EXPECT_EQ(lookOf("姜子牙", 0, PAGE_LEFT).size, 36);
    EXPECT_EQ(std::ranges::count_if(fates, [this](const char* name) { return isShown(name); }), 4)
        << "a card in each of the four frames";
    EXPECT_EQ(countOf("other_card_kuang"), 4);
    tap("基本");
    tapContaining("哪吒");
    sees("13120");
    EXPECT_FALSE(isShown("13220"));
}

TEST_F(Social, ThePlayerMenuStaysOnScreenAndGoesOnAnyOtherTouch)
{
    tap("btn_b_friend");
    tap("zi_big_chazhao");
    FriendMenu::getInstance().show(FriendMenu::MENU_MASTER, 1060, 630, "u");
    sees("逐出帮会");
    // Asked for at (1060, 630), the menu is moved in until its far corner lies at (1061, 640).
    // Drawn from the point itself, it would run on to 1205 and 910.
    EXPECT_EQ(boundsOf("di_zm_2"), Rect(916, 360, 145, 280));
    EXPECT_EQ(boundsOf("list_select"), Rect(918, 365, 141, 75)) << "the rows begin at the top";
    // A touch made as soon as the menu is in view leaves it standing, as the check a second later
    // shows. Touches made after that second do close it.
    tapAt({500, 400});
    wait(1s);
    sees("逐出帮会");
    tap("buttonBack");
    doesNotSee("friend_search_scene");
    tapAt({500, 400});
    doesNotSee("逐出帮会");

    // One is open and the next on its way when the player logs out.
    FriendMenu::getInstance().showMenu(FriendMenu::MENU_NEAR, 0, 0, "u");
    FriendMenu::getInstance().show(FriendMenu::MENU_NEAR, 0, 0, "u");
    sendNotification(login::RE_LOGIN, true);
    // Long enough for the menu that was still on its way to appear, had the log-out not called it
    // off as well.
    wait(1s);
    EXPECT_FALSE(isShown("查看详情"));
}

TEST_F(Social, RunningAGuild)
{
    OtherPlayer& other = join("<u>路人");
    const int gold = player()[server::Currency::Gold];
    tap("btn_banghui");
    tap("btn_gang_create");
    EXPECT_EQ(lookOf("100元宝").color, 0xFFFF00u);
    const Rect box = boundsOf("chat_bg_input_1");
    const Rect field = drive::Screen().inputs().at(0).bounds;
    // This field is set in otherwise than the friend panels': 10 from the left and the top, and
    // only 4 narrower than its frame. With a frame from 100 to 400 it runs from 110 to 406.
    EXPECT_EQ(field, Rect(box.x + 10, box.y + 10, box.width - 4, box.height));
    EXPECT_NEAR(boundsOf("请输入帮会名称").y, field.y, 0.01) << "the line stands at the field's top";
    tap("确定");
    shot("guild-create");
    tap("取消");
    foundGuild("<b>桃园&");
    sees("<b>桃园& Lv:1");
    EXPECT_FALSE(showsPicture("bg_banghui"));
    // The whole list is compared below, so a further backdrop of this name, such as one behind the
    // members, would fail the test.
    std::vector<Rect> backdrops;
    for (const drive::Item& item : drive::Screen().visible()) {
        if (item.name == "gang_list_di")
            backdrops.push_back(item.bounds);
    }
    EXPECT_EQ(backdrops, (std::vector<Rect>{{21, 65, 1024, 480}, {21, 65, 380, 480}}))
        << "the frame's and the left column's: the members stand on the frame's";
    EXPECT_EQ(player()[server::Currency::Gold], gold - 100);

    other.send(ApplyToGuild{received<MyGuild>().back().gid});
    tap("申请");
    sees("<u>路人申请加入帮会");
    const Rect strip = boundsOf("panel_text_di");
    EXPECT_EQ(strip.size(), Size(700, 468)) << "the strip is the applicants' window";
    const Point label = boundsOf("申请").center();
    // Under the veil, which lies over the button.
    const std::vector<drive::Item> shown = drive::Screen().visible();
    // Label and button are separate items, and other buttons bear the same name, so the right one
    // is found as the one that holds the label's centre. The items are kept in a variable because
    // the iterator found here points into them.
    const auto button = std::ranges::find_if(shown, [label](const drive::Item& each) {
        return each.name == "buttonNormal" && each.bounds.contains(label);
    });
    ASSERT_NE(button, shown.end());
    EXPECT_EQ(Point(strip.right(), strip.bottom()), Point(button->bounds.right(), button->bounds.y))
        << "the window stands on the button, their right edges in line";
    calmShot("guild-applicants");
    tapBeside("同意", "<u>路人");
    doesNotSee("<u>路人申请加入帮会");
    // Each answer takes its row away, so index 0 is another applicant every time. One refused and
    // two accepted, with the master, make the three of twenty, and one applicant is still waiting.
    tapNth("拒绝", 0);
    tapNth("同意", 0);
    sees("帮会人数：3/20");
    EXPECT_EQ(countOf("同意"), 1u);
    tapAt({100, 300});
    doesNotSee("同意");

    // Read before the first claim. The salary is 1000, and the second press must bring only the
    // tip that it has been drawn today.
    const int silver = player()[server::Currency::Silver];
    tap("fenglu");
    sees("已领取");
    EXPECT_EQ(player()[server::Currency::Silver], silver + 1000);
    tap("fenglu");
    sees("今天已经领取过了");
    wait(4s);

    for (const char* title : {"名字", "职位", "等级"})
        EXPECT_TRUE(isPlain(title)) << title;
    tap("<u>路人");
    sees("逐出帮会");
    shot("guild-hall");
    tap("逐出帮会");
    tap("确定");
    sees("<u>路人离开了帮会");
    sees("帮会人数：2/20");
    EXPECT_THAT(other.received<MyGuild>(), IsEmpty());

    // Going twice shows that the list can be opened again after it was closed. A player who has a
    // guild is not offered to found another.
    for (int visit = 0; visit < 2; ++visit) {
        tap("帮会列表");
        sees("成员数量");
        EXPECT_FALSE(isShown("btn_gang_create"));
        goBack();
        doesNotSee("成员数量");
    }

    tap("解散帮会");
    tap("确定");
    sees("帮会已解散");
    doesNotSee("zi_banghui");
    // The client's model has to forget the guild too, and not just close its hall.
    EXPECT_FALSE(dataProxy().gangModel().isHaveGang());
}

TEST_F(Social, TheHallColoursItsMembersByPositionAndLevel)
{
    tap("btn_banghui");
    // The name has eleven characters, and the last is cut off before the request is sent.
    foundGuild("桃园结义三兄弟同心协力");
    EXPECT_EQ(lastSent<FoundGuild>().name, PlayerText("桃园结义三兄弟同心协")) << "ten characters at most";
    // The record keeps the id of the guild just founded and replaces its members by ones chosen
    // for their levels: 19 and 20 lie on either side of the first change of colour, and 140 is
    // where red begins.
    recv(MyGuild{received<MyGuild>().back().gid,
                 PlayerText("桃园"),
                 1,
                 1000,
                 {{uid(), PlayerText("青我"), GuildMember::MASTER, 140, 0},
                  {"a", PlayerText("青十九"), GuildMember::ORDINARY, 19, 0},
                  {"b", PlayerText("青二十"), GuildMember::ORDINARY, 20, 0},
                  {"c", PlayerText("青一百四十"), GuildMember::ORDINARY, 140, 0}}});
    sees("青一百四十");
    EXPECT_EQ(lookOf("桃园").color, 0xFF7000u);
    EXPECT_EQ(lookOf("帮会人数").color, 0xD5B67Au);
    EXPECT_EQ(lookOf("名字").color, 0xFFFF00u);
    // White below level 20, then a colour for each 20 levels, green first and red from 140; one's own yellow.
    const std::pair<const char*, Rgb> names[] = {
        {"青我", 0xFFFF00}, {"青十九", WHITE}, {"青二十", 0x38D720}, {"青一百四十", 0xFF0000}};
    for (const auto& [name, colour] : names)
        EXPECT_EQ(lookOf(name).color, colour) << name;
    EXPECT_EQ(lookOf("帮主").color, 0xFF7E00u);
    EXPECT_EQ(lookOf("帮众").color, WHITE);
    EXPECT_EQ(lookOf("1000").color, 0xFFFF00u) << "the salary";
    // In the record the member of level 20 comes before the one of level 140. In the hall he
    // stands one row of 68 points below him.
    EXPECT_EQ(boundsOf("青二十").y - boundsOf("青一百四十").y, 68) << "the rows, by level";

    // A touch that moves 25 points is no tap.
    const Point name = boundsOf("青十九").center();
    drag(name, name + Point{30, 0});
    wait(0.5s);
    EXPECT_FALSE(isShown("逐出帮会"));
    tap("青十九");
    sees("逐出帮会");
}

TEST_F(Social, JoiningAndLeavingAGuild)
{
    EXPECT_FALSE(resources().hasTextureAtlas("ui_banghui"));
    sendNotification(gang::SHOW);
    // Checked straight after the notification, with no wait in between, so an atlas made only when
    // the guild list arrives would fail here.
    EXPECT_TRUE(resources().hasTextureAtlas("ui_banghui")) << "made as the feature opens, before any answer";
    sees("已满员");
    tapBeside("申请", "碧游宫");
    sees("已申请");
    shot("guild-list");
    tapNth("xiaosanjiao", 1);
    sees("2/2");
    sees("轩辕坟");
    // The column titles and the page stand plain on their strips, as the rows do.
    for (const char* text : {"帮会名称", "成员数量", "2/2", "轩辕坟"})
        EXPECT_TRUE(isPlain(text)) << text;
    goBack();
    doesNotSee("帮会名称");
    EXPECT_FALSE(resources().hasTextureAtlas("ui_banghui")) << "freed as the feature closes";

    // The guild's consent comes from the server in its own time, so this look is given up to 20
    // seconds.
    sees("同意了你的申请", 20s);
    tap("btn_banghui");
    sees("帮会人数：6/20");
    EXPECT_FALSE(isShown("解散帮会"));
    tap("退出帮会");
    tap("确定");
    doesNotSee("zi_banghui");

    // With no guilds at all the page reads 0/0, not 1/1.
    recv(GuildList{0, 1, {}});
    sees("暂时还没有帮会");
    sees("0/0");
    // Six guilds to a page.
    const GuildEntry guild{"g", PlayerText("某帮"), 1, "u", PlayerText("某人"), 3};
    const GuildEntry next{"h", PlayerText("某会"), 1, "v", PlayerText("某君"), 4};
    // The number of pages follows from the total in the record and not from the entries that come
    // with it: a total of 6 gives one page though only two are listed, and 7 gives two.
    recv(GuildList{6, 1, {guild, next}});
    sees("1/1");
    EXPECT_EQ(boundsOf("某会").y - boundsOf("某帮").y, 72);
    EXPECT_EQ(boundsOf("3/20").x - boundsOf("某帮").x, 615 - 52) << "the member count's column";
    // Clears the page requests made earlier in the test, so that an empty list afterwards speaks
    // for this touch alone.
    forgetTraffic();
    tapAt(drive::Screen().named("xiaosanjiao").front().bounds.center());
    wait(0.5s);
    EXPECT_THAT(sent<AskGuildPage>(), IsEmpty()) << "the left arrow, on the first page";
    recv(GuildList{7, 1, {guild}});
    sees("1/2");
    // One short of the 100 that a guild costs, so the client must refuse and send no request.
    arrange([](server::Turn& turn) { turn.player[server::Currency::Gold] = 99; });
    tap("btn_gang_create");
    const Rect box = boundsOf("chat_bg_input_1");
    EXPECT_EQ(drive::Screen().inputs().at(0).bounds, Rect(box.x + 10, box.y + 10, box.width - 4, box.height));
    fillIn(0, "桃园");
    tap("确定");
    sees("元宝不足");
    EXPECT_THAT(sent<FoundGuild>(), IsEmpty());
}

TEST_F(Social, BrowsingTheHandbook)
{
    const std::size_t strips = countOf("panel_text_di");
    tap("btn_b_tujian");
    sees("阵营：西周");
    EXPECT_EQ(countOf("panel_text_di"), strips) << "the camp label lies on no strip";
    shot("handbook-heroes");
    for (const char* camp : {"camp_yishang", "camp_qunxian", "camp_luanru"})
        tap(camp);
    sees("阵营：乱入");
    EXPECT_FALSE(showsPicture("bg_tujian")) << "nor behind a camp's heroes";
    EXPECT_FALSE(isShown("孙悟空")) << "a head stands without its name";

    tap("装备");
    doesNotSee("阵营：");
    // Fixes the order of the pieces by three of them: 13150 stands left of 13250 and above 13140.
    EXPECT_LT(boundsOf("13150").x, boundsOf("13250").x);
    EXPECT_LT(boundsOf("13150").y, boundsOf("13140").y);
    EXPECT_EQ(countOf("13130"), 0u);
    sees("LV:1");
    shot("handbook-equipment");

    tap("13250");
    sees("品阶：0阶");
    wait(1s);
    tapAt({1060, 630});
    doesNotSee("品阶：");
    EXPECT_FALSE(resources().hasTextureAtlas("ui_equip_tips")) << "the tip lets its atlas go as it closes";

    tap("命格卡");
    shot("handbook-cards");
    // The card is touched by the name of its picture, while the text expected comes from the
    // skills table under the card's own id.
    tap("6001");
    sees(realm().tables().row("skills", 20110).text("des"));

    tap("武将");
    sees("阵营：西周");
    tap("15065");
    sees("可刷新出紫色武将");
    sees("npc0065");
}

} // namespace

} // namespace tessarune
