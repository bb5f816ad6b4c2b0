#include "platform/display/Presenter.h"
#include "tests/platform/CopyingWindow.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>

namespace tessarune {
namespace {

constexpr Size FRAME{400, 300};
constexpr Size WIDER{500, 300};
const Rect DIGIT{100, 40, 30, 20};

/// Stands for the kept frame, which the window passes on and never reads.
int keptFrame = 0;
SDL_Texture* const KEPT = reinterpret_cast<SDL_Texture*>(&keptFrame);

class PresenterTest : public testing::Test {
protected:
    /// Presents a frame of this size, after frames that drew these areas: what the window was asked, and
    /// "not shown" where the window may not show the frame then.
    std::string present(Size frame, std::vector<Rect> areas = {}, SDL_Texture* kept = KEPT)
    {
        presenter_.drawn(areas);
        display_.requests.clear();
        const bool isShown = presenter_.present(kept, frame);
        return fmt::format("{}{}", fmt::join(display_.requests, ", "), isShown ? "" : ", not shown");
    }

    /// What each present that moves the digit by 5 did: the rectangles copied into the window, "whole" where
    /// it swapped, or "whole, again" where the window may not show the frame yet.
    std::vector<std::string> presentsOfAMovingDigit(Size frame, int count)
    {
        std::vector<std::string> presents;
        for (int index = 0; index < count; ++index) {
            const std::string requests = present(frame, {DIGIT.inflated(5 * index)});
            presents.push_back(requests.find("swap") == std::string::npos
                                   ? requests.substr(requests.find("copy"))
                               : !requests.ends_with("not shown") ? "whole"
                                                                  : "whole, again");
        }
        return presents;
    }

    /// Presents until the window shows the frame, as a window's loop does.
    void showFrame(Size frame)
    {
        for (int presents = 0; present(frame).ends_with("not shown"); ++presents)
            ASSERT_LT(presents, MOST_PRESENTS_UNTIL_SHOWN);
    }

    /// After a resize, this many whole presents show the frame at the latest.
    static constexpr int MOST_PRESENTS_UNTIL_SHOWN = 3;

    Display display_{.window = FRAME};
    Presenter presenter_{std::make_unique<CopyingWindow>(display_)};
};

// Where the window can only be shown whole, every present swaps the whole frame, which the window then shows:
// none waits for another.
TEST_F(PresenterTest, PresentsWholeWhereTheDriverCannotCopyPartOfTheBackBuffer)
{
    display_.copiesPart = false;
    EXPECT_EQ(present(FRAME), "whole, swap");
    EXPECT_EQ(present(FRAME, {DIGIT}), "whole, swap");
    display_.window = WIDER;
    EXPECT_EQ(present(WIDER, {DIGIT}), "whole, swap");
    EXPECT_EQ(present(WIDER, {}, nullptr), "swap") << "with no frame";
}

// Once the window shows the frame, a present puts what the frames since drew into the back buffer, clipped
// to the frame, and copies it into the window by rows counted from the bottom, with no swap. An exposure
// makes the next present whole.
TEST_F(PresenterTest, CopiesWhatWasDrawnIntoTheWindowOnceItShowsTheFrame)
{
    showFrame(FRAME);
    EXPECT_EQ(present(FRAME, {DIGIT}), "part 100,40 30x20, size, copy 100,240 30x20");
    EXPECT_EQ(present(FRAME, {DIGIT, {390, 290, 20, 20}}),
              "part 100,40 30x20, part 390,290 10x10, copy 100,240 30x20, copy 390,0 10x10")
        << "the back buffer's size is asked once a swap";
    presenter_.showWhole();
    EXPECT_EQ(present(FRAME, {DIGIT}), "whole, swap, size") << "exposed";
    EXPECT_EQ(present(FRAME, {DIGIT}), "part 100,40 30x20, size, copy 100,240 30x20") << "after the exposure";
}

// The driver sizes its back buffer to the window as it is on the display when it is first drawn into after a
// swap, and a draw that finds it of a new size is placed by the size before: a whole present shows the frame
// only where the back buffer had the frame's size and the one before it too, and a present in part goes only
// into a back buffer of the frame's size. Each case starts from a frame shown at FRAME.
TEST_F(PresenterTest, StaysWholeAfterAResizeUntilTwoBackBuffersInARowHadTheFramesSize)
{
    struct Case {
        const char* what;
        std::function<void()> resize;
        Size frame;
        std::vector<std::string> presents;
    };
    const Case cases[] = {
        {"nothing", [] {}, FRAME, {"copy 100,240 30x20", "copy 95,235 40x30", "copy 90,230 50x40"}},
        {"the window resized on the display ahead of the frame",
         [&] { display_.window = WIDER; },
         FRAME,
         {"whole, again", "whole, again", "whole, again", "whole, again"}},
        {"the window and the frame resized",
         [&] { display_.window = WIDER; },
         WIDER,
         {"whole, again", "whole, again", "whole", "copy 85,225 60x50"}},
        {"the window resized on the display while a present in part drew, and back",
         [&] {
             display_.window = WIDER;
             present(FRAME, {DIGIT});
             display_.window = FRAME;
         },
         FRAME,
         {"whole, again", "whole, again", "whole", "copy 85,225 60x50"}},
    };
    for (const Case& test : cases) {
        display_.window = FRAME;
        presenter_.showWhole();
        showFrame(FRAME);
        test.resize();
        EXPECT_EQ(presentsOfAMovingDigit(test.frame, static_cast<int>(test.presents.size())), test.presents)
            << test.what;
    }
}

} // namespace
} // namespace tessarune
