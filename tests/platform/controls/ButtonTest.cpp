/*
 * Drives a button and a check box with simulated touches and checks what they show and what they
 * report. The button covers x 100 to 200 and y 100 to 140 on the stage, and the touch points are
 * chosen against those edges. Taps are counted by a listener, so a test can tell a press that was
 * shown from one that triggered.
 */
#include "platform/controls/Button.h"

#include "platform/controls/CheckBox.h"
#include "platform/controls/ControlTheme.h"
#include "tests/support/RuntimeTest.h"

namespace tessarune {
namespace {

class ButtonTest : public RuntimeTest {
protected:
    ButtonTest()
    {
        button_.onTriggered(button_, [this] { ++taps_; });
    }

    static Texture picture(std::string name) { return Texture::fromBitmap(Bitmap(100, 40), std::move(name)); }

    Button& button_ = stage().place<Button>({100, 100}, picture("up"), "确定");
    int taps_ = 0;
};

TEST_F(ButtonTest, ShrinksOrChangesItsPictureWhilePressed)
{
    // The touch is one unit inside the corner. Once the contents shrink to 90 wide they begin 5
    // units in, so the finger is no longer over them, but the bounds stay whole and the release
    // still counts.
    touchAt(TouchPhase::Began, {101, 101});
    EXPECT_EQ(button_.contents().bounds().center(), Point(50, 20));
    EXPECT_NEAR(button_.contents().width(), 90, 0.01);
    EXPECT_EQ(button_.bounds(), Rect(100, 100, 100, 40));
    touchAt(TouchPhase::Ended, {101, 101});

    button_.setDownTexture(picture("down"));
    touchAt(TouchPhase::Began, {150, 120});
    EXPECT_EQ(button_.background().shownPicture(), "down");
    touchAt(TouchPhase::Ended, {150, 120});
    EXPECT_EQ(button_.background().shownPicture(), "up");
    EXPECT_EQ(taps_, 2);
}

TEST_F(ButtonTest, AStrayOrDisabledPressTriggersNothing)
{
    touchAt(TouchPhase::Began, {150, 120});
    // The right edge is at 200, so this is 51 units outside. Coming back before the release does
    // not revive the press.
    touchAt(TouchPhase::Moved, {251, 120});
    touchAt(TouchPhase::Ended, {150, 120});

    touchAt(TouchPhase::Began, {150, 120});
    // Disabling between press and release cancels the tap under way, and the full tap that follows
    // does nothing either.
    button_.setEnabled(false);
    touchAt(TouchPhase::Ended, {150, 120});
    tapAt({150, 120});
    EXPECT_EQ(taps_, 0);
}

TEST_F(ButtonTest, ACheckBoxWearsTheThemeAndReportsOnlyThePlayersChanges)
{
    // The style is set before the box is placed, so that the box is built with these icons.
    ControlTheme::getInstance().setCheckBoxStyle(
        [](CheckBox& box) { box.setIcons(picture("off"), picture("on")); });
    auto& box = stage().place<CheckBox>({300, 300}, false, "音乐");
    std::vector<bool> changes;
    box.on(CheckBox::CHANGE, box, [&](bool selected) { changes.push_back(selected); });

    tapAt({310, 310});
    EXPECT_EQ(box.children().front()->shownPicture(), "on");
    box.setSelected(false);
    // The icon is 100 wide from x 300, so 420 lies beyond it, on the label's side. The second true
    // shows that the box was off again, and no false stands between them because setSelected
    // reports nothing.
    tapAt({420, 310});
    EXPECT_THAT(changes, testing::ElementsAre(true, true));
}

} // namespace
} // namespace tessarune
