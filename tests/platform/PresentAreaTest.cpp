#include "platform/display/PresentArea.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tessarune {
namespace {

constexpr Size FRAME{1920, 1080};
const Rect DIGIT{900, 40, 30, 40};

// Each case starts from a frame presented whole at FRAME, does what it says, and asks about a present of a
// frame of the size given.
TEST(PresentAreaTest, APresentCopiesWhatWasDrawnSinceTheLastOneUnlessTheWindowMayShowSomethingElse)
{
    struct Case {
        const char* what;
        std::function<void(PresentArea&)> since;
        Size frame;
        bool isWhole;
        std::vector<Rect> areas;
    };
    const Rect half{0, 0, 1920, 540};
    const Case cases[] = {
        {"a countdown's digit",
         [&](PresentArea& area) { area.drawn(std::span(&DIGIT, 1)); },
         FRAME,
         false,
         {DIGIT}},
        {"two frames drawn between two presents",
         [&](PresentArea& area) {
             area.drawn(std::span(&DIGIT, 1));
             const Rect other{10, 10, 5, 5};
             area.drawn(std::span(&other, 1));
         },
         FRAME,
         false,
         {DIGIT, {10, 10, 5, 5}}},
        {"nothing drawn", [](PresentArea&) {}, FRAME, false, {}},
        {"half of the frame",
         [&](PresentArea& area) { area.drawn(std::span(&half, 1)); },
         FRAME,
         false,
         {half}},
        {"more than half of it",
         [&](PresentArea& area) {
             area.drawn(std::span(&half, 1));
             area.drawn(std::span(&DIGIT, 1));
         },
         FRAME,
         true,
         {}},
        {"too many rectangles",
         [](PresentArea& area) {
             for (std::size_t index = 0; index <= PresentArea::MOST_AREAS; ++index) {
                 const Rect small(index * 10, 0, 5, 5);
                 area.drawn(std::span(&small, 1));
             }
         },
         FRAME,
         true,
         {}},
        {"an exposure",
         [&](PresentArea& area) {
             area.drawn(std::span(&DIGIT, 1));
             area.showWhole();
         },
         FRAME,
         true,
         {}},
        {"a frame of another size",
         [&](PresentArea& area) { area.drawn(std::span(&DIGIT, 1)); },
         {1600, 960},
         true,
         {}},
    };
    for (const Case& test : cases) {
        PresentArea area;
        EXPECT_TRUE(area.isWhole(FRAME)) << "the first present";
        area.drawn(std::span(&DIGIT, 1));
        area.presented(FRAME);
        test.since(area);
        EXPECT_EQ(area.isWhole(test.frame), test.isWhole) << test.what;
        // Frames that are read back and never presented would otherwise make the list grow for good.
        EXPECT_LE(area.areas().size(), PresentArea::MOST_AREAS) << test.what;
        if (!test.isWhole) {
            EXPECT_EQ(area.areas(), test.areas) << test.what;
        }
    }
}

// After a whole present at another size the next one may be in part again, and an exposure lasts only until
// the present that it made whole.
TEST(PresentAreaTest, AWholePresentLetsTheNextBeInPart)
{
    PresentArea area;
    area.presented(FRAME);
    area.showWhole();
    area.drawn(std::span(&DIGIT, 1));
    ASSERT_TRUE(area.isWhole({1600, 960}));
    area.presented({1600, 960});
    EXPECT_TRUE(area.areas().empty());
    area.drawn(std::span(&DIGIT, 1));
    EXPECT_FALSE(area.isWhole({1600, 960}));
    EXPECT_EQ(area.areas(), std::vector<Rect>{DIGIT});
}

} // namespace
} // namespace tessarune
