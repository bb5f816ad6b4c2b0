#include "game/modules/mainui/view/CardViewArea.h"
#include "tests/game/records/RecordsFixture.h"

namespace tessarune {
namespace {

using Carousel = RecordsTest;

constexpr Point MIDDLE{CardViewArea::viewWidth / 2, 169};

TEST_F(Carousel, ATurnReStacksTheCardsWhenItEndsOrWhenTheNextOvertakesIt)
{
    auto& area = stage().add<CardViewArea>();
    area.initHeros();
    const auto front = [&area] { return area.children().back().get(); };
    const auto cardAt = [&area](double x) {
        return std::ranges::find_if(area.children(), [x](const auto& card) { return card->x() == x; })->get();
    };
    // Two and three seats to the right, and three and two to the left of the front.
    Node* const third = cardAt(MIDDLE.x + 350);
    Node* const fourth = cardAt(MIDDLE.x + 421);
    Node* const behindLeft = cardAt(MIDDLE.x - 421);
    Node* const nearLeft = cardAt(MIDDLE.x - 350);
    Node* const first = front();

    touchAt(TouchPhase::Began, MIDDLE);
    touchAt(TouchPhase::Moved, MIDDLE - Point(60, 0));
    wait(0.28s);
    EXPECT_EQ(front(), first) << "a turn keeps the stack while it goes";

    // The next turn begins where the first would have ended.
    clock_.advance(std::chrono::milliseconds(30));
    touchAt(TouchPhase::Moved, MIDDLE - Point(61, 0));
    EXPECT_EQ(front(), third);
    EXPECT_FALSE(behindLeft->visible() || nearLeft->visible()) << "the back seats are hidden";

    wait(0.5s);
    touchAt(TouchPhase::Moved, MIDDLE - Point(60, 0));
    wait(0.28s);
    EXPECT_EQ(front(), third);
    wait(0.05s);
    EXPECT_EQ(front(), fourth);
}

} // namespace
} // namespace tessarune
