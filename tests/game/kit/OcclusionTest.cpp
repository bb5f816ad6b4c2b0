/*
 * Compares captured screens pixel by pixel to check two halves of one saving: painting can go
 * around a covered rectangle, and a pop-up window's background really covers what is under it.
 * Both tests judge device pixels, so rectangles are first brought from layer or stage coordinates
 * through `toDevice`. Some areas have fractional edges, because that is where rounding shows.
 */
#include "game/global/ui/Occlusion.h"
#include "game/global/Kit.h"
#include "platform/display/Painter.h"
#include "tests/support/KitTest.h"

namespace tessarune {
namespace {

constexpr Rgb GROUND = 0x336699;

/// A half-strength colour and picture over the whole screen, painted around `hidden` where there is one.
class Overlay : public Node {
public:
    explicit Overlay(std::optional<Rect> hidden)
        : hidden_(hidden), picture_(resources().getPicture("panel_box"))
    {
        setAlpha(0.5);
    }

protected:
    void paint(Painter& painter) override
    {
        paintAround(painter, SCREEN, hidden_, [&] {
            painter.fill(SCREEN, 0xffcc00, 0.6);
            painter.draw(picture_, SCREEN);
        });
    }

private:
    std::optional<Rect> hidden_;
    Texture picture_;
};

class Occlusion : public KitTest {
protected:
    // Builds the scene afresh for every capture, since the overlay is half transparent and would
    // blend with one left from before.
    Bitmap overlaid(std::optional<Rect> hidden)
    {
        layer().disposeChildren();
        layer().add<Quad>(SCREEN.width, SCREEN.height, GROUND);
        layer().add<Overlay>(hidden);
        return capture();
    }
};

// Bands that overlapped would blend twice, and bands that left a gap would miss a line of pixels.
TEST_F(Occlusion, PaintingAroundAnAreaLeavesEveryPixelOutsideItAsPaintingWhole)
{
    struct Case {
        int width;
        int height;
        Rect hidden;
    };
    const Case cases[] = {{1066, 640, {300.4, 200.6, 400.3, 150.2}},
                          {1920, 1080, {300.4, 200.6, 400.3, 150.2}},
                          {1920, 1080, {0, 100, 533, 540}},
                          {1280, 1024, {128, 109, 810, 440}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", each.width, each.height));
        useScreen(each.width, each.height);
        const Bitmap whole = overlaid(std::nullopt);
        const Bitmap around = overlaid(each.hidden);
        const Rect hidden = stage().toDevice().apply(layer().transformToStage().apply(each.hidden));
        // `wrong` counts pixels outside the area that differ between the captures, and `left`
        // counts pixels inside it that still have the bare ground colour.
        int wrong = 0;
        int left = 0;
        for (int y = 0; y < whole.height; ++y) {
            for (int x = 0; x < whole.width; ++x) {
                const Point centre{x + 0.5, y + 0.5};
                // A pixel within one of the edge may be partly covered, so neither branch judges
                // that strip. A centre further out must match the whole painting, and one further
                // in must be bare.
                if (!hidden.inflated(1).contains(centre))
                    wrong += whole.colorAt(x, y) != around.colorAt(x, y);
                else if (hidden.inflated(-1).contains(centre))
                    left += around.colorAt(x, y) == GROUND;
            }
        }
        EXPECT_EQ(wrong, 0);
        // Without this check an overlay that ignored `hidden` would pass, as both captures would
        // be the same.
        EXPECT_GT(left, hidden.width * hidden.height / 2) << "the hidden area is painted";
    }
}

// The veil is left out under the window's background, so that background must hide wholly what lies under
// it: however the screen under the window changes, no pixel there does.
TEST_F(Occlusion, APopUpWindowsBackgroundHidesWhatIsUnderItWholly)
{
    for (const auto& [width, height] : {std::pair{1066, 640}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        useScreen(width, height);
        Quad& ground = layer().add<Quad>(SCREEN.width, SCREEN.height, GROUND);
        PanelHolder<PopBlackPanel> window;
        window.open(600, 400);
        const Node* background = find("panel_base_di");
        ASSERT_NE(background, nullptr);
        constexpr double BORDER = 3;
        const Rect inside = window->transformToStage().apply(window->frame().inflated(-BORDER));
        const Rect hidden = stage().toDevice().apply(background->stageBounds().intersection(inside));
        const Bitmap before = capture();
        ground.setColor(0xcc3300);
        const Bitmap after = capture();
        // Proves that the colour change reaches the screen at all; otherwise zero changed pixels
        // would say nothing about the background.
        EXPECT_NE(before.colorAt(width / 2, 2), after.colorAt(width / 2, 2))
            << "the veil lets the screen show";
        int changed = 0;
        // Cutting to a whole number and adding one skips a partly covered first row: a top of
        // 202.5 starts at row 203.
        for (int y = static_cast<int>(hidden.y) + 1; y < static_cast<int>(hidden.bottom()) - 1; ++y) {
            for (int x = static_cast<int>(hidden.x) + 1; x < static_cast<int>(hidden.right()) - 1; ++x)
                changed += before.colorAt(x, y) != after.colorAt(x, y);
        }
        EXPECT_EQ(changed, 0);
        EXPECT_GT(hidden.width * hidden.height, 500 * 300);
        layer().disposeChildren();
    }
}

} // namespace
} // namespace tessarune
