/*
 * Plays a two-line talk with taps and checks how it types, moves on and ends. The fixture starts
 * the talk in its constructor, so a test body begins while the first speaker is still sliding in,
 * and `completed_` counts the end events.
 */
#include "game/modules/npc/view/NpcTalk.h"

#include "game/global/Kit.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "tests/support/KitTest.h"

namespace tessarune {
namespace {

constexpr Point ON_THE_BAR{600, 520};

class NpcTalkTest : public KitTest {
protected:
    NpcTalkTest()
    {
        dataProxy().mainRoleVo = std::make_shared<RoleVo>("uid", "<我>");
        talk_.on(events::COMPLETE, talk_, [this] { ++completed_; });
        talk_.stroyTalkList(
            {{"npc0034", "甲", "##，<font color='#00ff00'>好</font>##", "L"}, {"npc0057", "乙", "", "R"}});
    }

    NpcTalk talk_;
    int completed_ = 0;
};

TEST_F(NpcTalkTest, LinesAreTypedByCharactersAndTappedThrough)
{
    wait(0.55s);
    // The first ## becomes the player's name and the last one stays, while the font tag is not
    // typed. The angle brackets in the name appear one by one like other characters.
    for (const char* typed : {"<", "<我", "<我>", "<我>，", "<我>，好", "<我>，好#", "<我>，好##"}) {
        tapAt(ON_THE_BAR);
        for (int frame = 0; frame < 3 && !shows(typed); ++frame)
            slowFrame(50ms);
        ASSERT_TRUE(shows(typed)) << typed;
    }
    EXPECT_TRUE(shows("点击继续"));
    const Rect text = find("<我>，好##")->stageBounds();
    EXPECT_EQ(text, Rect(find("npc0034")->stageBounds().right(), 640 - 194 + 60, 512, 256));

    tapAt(ON_THE_BAR);
    wait(0.7s);
    EXPECT_EQ(find("npc0057")->stageBounds().right(), SCREEN.width);
    tapAt(ON_THE_BAR);
    talk_.hide();
    EXPECT_EQ(completed_, 1);
}

TEST_F(NpcTalkTest, TapsDuringTheSlideAdvanceAndLeaveNothingRunning)
{
    wait(0.2s);
    tapAt(ON_THE_BAR);
    wait(0.4s);
    EXPECT_FALSE(shows("甲"));
    tapAt(ON_THE_BAR);
    wait(2s);
    EXPECT_EQ(completed_, 1);
    EXPECT_EQ(layers().getPopUiLayer().childCount(), 0);
}

} // namespace
} // namespace tessarune
