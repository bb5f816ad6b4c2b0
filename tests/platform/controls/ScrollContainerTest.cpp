/*
 * Scrolls lists by call, drag and wheel, and checks where they come to rest and which touches
 * reach their children. Positions count from the start of the content and grow as the finger moves
 * up or left. Motion goes on after a release, so the tests let frames pass before they check a
 * resting place. The row numbers of tapped buttons and a count of completed scrolls are gathered
 * by listeners.
 */
#include "platform/controls/ScrollContainer.h"

#include "platform/controls/Button.h"
#include "platform/controls/TextArea.h"
#include "platform/display/Quad.h"
#include "tests/support/RuntimeTest.h"

namespace tessarune {
namespace {

/// A list at (100, 100), 200 by 300, of ten buttons that are each 100 high.
class ScrollContainerTest : public RuntimeTest {
protected:
    ScrollContainerTest()
    {
        fill(10);
        list_.on(ScrollContainer::SCROLL_COMPLETE, list_, [this] { ++rests_; });
    }

    void fill(int rows)
    {
        list_.disposeChildren();
        for (int row = 0; row < rows; ++row) {
            // Rows are as high as the pictures, so ten of them make 1,000 units of content. In a
            // view of 300 the last position is 700.
            auto& button = list_.place<Button>({0, row * 100}, Texture::fromBitmap(Bitmap(200, 100)));
            button.onTriggered(list_, [this, row] { tapped_.push_back(row); });
        }
    }

    ScrollContainer& list_ = stage().place<ScrollContainer>({100, 100}, Axis::Vertical, 200, 300);
    std::vector<int> tapped_;
    int rests_ = 0;
};

TEST_F(ScrollContainerTest, StaysInPlaceWhileItsChildrenMove)
{
    list_.scrollTo(5000);
    EXPECT_EQ(list_.scrollPosition(), 700);
    EXPECT_EQ(list_.bounds(), Rect(100, 100, 200, 300));
    tapAt({150, 150});
    // This point is above the list's top edge at 100. Row 6 has been scrolled to there, but what
    // lies outside the view takes no tap.
    tapAt({150, 50});
    EXPECT_THAT(tapped_, testing::ElementsAre(7));
}

TEST_F(ScrollContainerTest, ADragCarriesOnAndTapsNothing)
{
    drag({150, 290}, {150, 210});
    const double atRelease = list_.scrollPosition();
    EXPECT_GT(atRelease, 60);
    // Short enough that the list is still gliding, so that the next touch stops it and does not
    // press a button.
    wait(50ms);
    tapAt({150, 250});
    EXPECT_TRUE(tapped_.empty()) << "neither the drag nor the touch that stops it is a tap";
    EXPECT_GT(list_.scrollPosition(), atRelease);
    EXPECT_FALSE(list_.isScrolling());
}

TEST_F(ScrollContainerTest, ADragOverSlowFramesStillCarriesOn)
{
    touchAt(TouchPhase::Began, {150, 390});
    // Each move covers 40 units in a frame of 150 ms, and the release is at the last point. The
    // speed must therefore come from the earlier moves, however far apart they are.
    for (const double y : {350, 310, 270, 230}) {
        slowFrame(150ms);
        touchAt(TouchPhase::Moved, {150, y});
    }
    touchAt(TouchPhase::Ended, {150, 230});
    const double atRelease = list_.scrollPosition();
    wait(1s);
    EXPECT_GT(list_.scrollPosition(), atRelease + 30);
}

TEST_F(ScrollContainerTest, SpringsBackFromPastItsEnd)
{
    drag({150, 110}, {150, 390});
    EXPECT_LT(list_.scrollPosition(), 0);
    wait(1s);
    EXPECT_EQ(list_.scrollPosition(), 0);
    EXPECT_EQ(rests_, 1);
}

TEST_F(ScrollContainerTest, ASwipeOrTheWheelTurnsOnePage)
{
    list_.setSnapToPages(true);
    // 1,000 units in views of 300 are three full pages and a part, which counts as the fourth.
    EXPECT_EQ(list_.pageCount(), 4);
    drag({150, 390}, {150, 110});
    wait(1s);
    EXPECT_EQ(list_.scrollPosition(), 300);

    // Two wheel steps in a row turn a single page, from index 1 to 2.
    runtime().wheel({150, 150}, -1);
    runtime().wheel({150, 150}, -1);
    wait(1s);
    EXPECT_EQ(list_.pageIndex(), 2);

    drag({150, 200}, {150, 225});
    wait(1s);
    EXPECT_EQ(list_.scrollPosition(), 600) << "a nudge turns no page";
    // The swipe, the wheel and the nudge that slid back each end in one completed scroll.
    EXPECT_EQ(rests_, 3);
}

TEST_F(ScrollContainerTest, KeepsItsPlaceWhenRefilledUnlessThatIsGone)
{
    list_.scrollTo(400, 0.2s);
    wait(1s);
    fill(10);
    wait(50ms);
    EXPECT_EQ(list_.scrollPosition(), 400);
    // Four rows are 400 high, which leaves 100 as the last position, so the old place at 400 is
    // pulled back to it.
    fill(4);
    wait(50ms);
    EXPECT_EQ(list_.scrollPosition(), 100);
}

TEST_F(ScrollContainerTest, NestedContainersEachTakeTheirOwnAxis)
{
    auto& strip = list_.add<ScrollContainer>(Axis::Horizontal, 200, 300);
    strip.add<Quad>(900, 300);
    // 160 units sideways against 50 upwards: the strip takes the drag and the list stays. The
    // second drag, 30 against 180, goes the other way round.
    drag({280, 300}, {120, 250});
    EXPECT_GT(strip.scrollPosition(), 0);
    EXPECT_EQ(list_.scrollPosition(), 0);

    strip.scrollTo(0);
    drag({200, 380}, {170, 200});
    EXPECT_EQ(strip.scrollPosition(), 0);
    EXPECT_GT(list_.scrollPosition(), 0);
}

TEST_F(ScrollContainerTest, ATextAreaScrollsDownwardsAndSelectsSideways)
{
    auto& area = stage().place<TextArea>({400, 0}, 200, 46, TextFormat{.size = 20});
    area.setText("一<br>二<br>三<br><u>四五六七</u><br>八");
    area.scrollToEnd();
    // Five lines of 23 are 115 high, and less the view of 46 that leaves 69. The fourth line is
    // then at the top.
    EXPECT_NEAR(area.scrollPosition(), 69, 0.01);

    // Characters are 20 wide from x 400, so the drag runs from about the first boundary, at 420,
    // to the third, at 460, and selects the second and third characters.
    drag({421, 10}, {459, 10});
    ASSERT_NE(runtime().focus(), nullptr);
    runtime().focus()->onKey(Key::Copy, false);
    EXPECT_EQ(runtime().host().clipboard(), "五六");
}

} // namespace
} // namespace tessarune
