/*
 * Checks how a row of the server list looks and how it answers to a finger. Each test builds rows
 * from a server entry and a flag for an earlier login, then finds their parts on the stage by
 * image name or text. Rows are disposed between cases, so that a part left from an earlier row
 * cannot satisfy a later check.
 */
#include "game/modules/login/view/ServerListItem.h"

#include "game/global/common/GameDefaultTheme.h"
#include "game/global/manager/ResManager.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "tests/support/KitTest.h"

namespace tessarune {
namespace {

class ServerList : public KitTest {
protected:
    // Loads the login atlas before any test adds a row.
    ServerList() { resources().makeTexture("ui_login_atlas"); }
};

TEST_F(ServerList, ARowShowsTheWordOfItsRecommendationAndTheIconOfItsState)
{
    // One number serves as both state and recommendation; 0 and 1 look the same.
    const struct {
        int value;
        const char* word;
        const char* icon;
    } looks[] = {{0, "zi_tuijian", "icon_green_empty"},
                 {1, "zi_tuijian", "icon_green_empty"},
                 {2, "zi_huobao", "icon_read_full"},
                 {3, "zi_liuchang", "icon_gray_stop"}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.value);
        layer().add<ServerListItem>(ServerEntry{.name = "封神", .state = look.value, .recommand = look.value},
                                    false);
        EXPECT_TRUE(shows(look.word));
        EXPECT_TRUE(shows(look.icon));
        layer().disposeChildren();
    }
}

TEST_F(ServerList, ANewServerAndOneEnteredBeforeSaySo)
{
    layer().add<ServerListItem>(ServerEntry{.name = "封神"}, false);
    EXPECT_TRUE(shows("封神"));
    EXPECT_FALSE(shows("最近登录过"));
    layer().disposeChildren();

    layer().add<ServerListItem>(ServerEntry{.name = "封神", .isnew = 1}, true);
    const auto* name = dynamic_cast<const TextField*>(find("封神（新区）"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->format().size, 26);
    EXPECT_NE(name->filter(), TextFilter()) << "with the theme's shadow";
    // The field's text is markup, so the colours are read from the parsed runs: the name at the
    // front is white, and the mark for a new server at the end has its own colour.
    const StyledText styled = parseMarkup(name->text(), name->format());
    EXPECT_EQ(styled.formats.front().color, WHITE);
    EXPECT_EQ(std::pair(styled.formats.back().size, styled.formats.back().color),
              std::pair(26, Rgb(0xFFCC00)));
    const auto* entered = dynamic_cast<const TextField*>(find("最近登录过"));
    ASSERT_NE(entered, nullptr);
    EXPECT_EQ(entered->format().size, 22);
}

TEST_F(ServerList, ARowGivesWayUnderAFingerUntilItLiftsOrStraysFiftyPoints)
{
    auto& row = layer().add<ServerListItem>(ServerEntry{.name = "封神"}, false);
    const Point middle = row.stageBounds().center();
    // Looks the background up at each call, so it gives the width at that moment.
    const auto width = [this] { return find("ditu2")->stageBounds().width; };
    EXPECT_EQ(width(), 738);
    touchAt(TouchPhase::Began, middle);
    // A pressed row shrinks to 98 percent, from 738 to 723.24.
    EXPECT_DOUBLE_EQ(width(), 738 * 0.98);
    // Half the row's height of 71 leads from the middle to its edge. 49 points beyond that the row
    // stays pressed, and at 51 it springs back before the finger lifts.
    touchAt(TouchPhase::Moved, middle + Point(0, 71 / 2.0 + 49));
    EXPECT_DOUBLE_EQ(width(), 738 * 0.98);
    touchAt(TouchPhase::Moved, middle + Point(0, 71 / 2.0 + 51));
    EXPECT_EQ(width(), 738);
    touchAt(TouchPhase::Ended, middle);

    touchAt(TouchPhase::Began, middle);
    touchAt(TouchPhase::Ended, middle);
    EXPECT_EQ(width(), 738);
}

} // namespace
} // namespace tessarune
