#include "game/global/Kit.h"
#include "tests/support/KitTest.h"

namespace tessarune {
namespace {

using IdleSlotsPicture = KitTest;

// The seats' frames, titles and lines stand on the area that holds them, which is one plain dark colour
// within its gilt frame, so that nothing of the ground competes with them.
TEST_F(IdleSlotsPicture, TheSeatsStandOnOnePlainDarkColour)
{
    resources().hold(layer(), "ui_guaji");
    layer().add<Quad>(SCREEN.width, SCREEN.height, 0x000000);
    const Icon& pool = layer().add<Icon>("guaji_pool");
    ASSERT_EQ(pool.size(), Size(1010, 406));
    const Bitmap shot = capture();

    // Clear of the frame and its corners.
    constexpr int RIM = 60;
    const Rgb ground = shot.colorAt(RIM, RIM);
    EXPECT_NE(ground, Rgb{0}) << "the picture is drawn over the black ground";
    int others = 0;
    for (int y = RIM; y < 406 - RIM; ++y) {
        for (int x = RIM; x < 1010 - RIM; ++x)
            others += shot.colorAt(x, y) != ground;
    }
    EXPECT_EQ(others, 0);
    for (const int shift : {0, 8, 16})
        EXPECT_LT((ground >> shift) & 0xFF, 0x50U) << "dark, " << std::hex << ground;
}

} // namespace
} // namespace tessarune
