#include "platform/display/Damage.h"
#include "platform/display/TexturePage.h"

#include <gmock/gmock.h>

#include <functional>

namespace tessarune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

constexpr Size OUTPUT{800, 600};
constexpr Rgb RED = 0xFF0000;

/// A picture of plain quads and pictures, painted anew for each comparison.
class DamageTest : public testing::Test {
protected:
    /// Compares the picture that `paint` draws with the one drawn before, and takes it as drawn.
    std::vector<Rect> compare(const std::function<void(Painter&)>& paint, Point moved = {},
                              Size output = OUTPUT)
    {
        painter_.begin(output);
        paint(painter_);
        damage_.compare(painter_.batches(), output, moved);
        std::vector<Rect> areas = damage_.areas();
        damage_.drawn();
        return areas;
    }

    Painter painter_;
    Damage damage_;
};

// The first picture, one after `changeAll` and one of another size are drawn whole; the same picture again
// marks nothing, and a quad that moves marks where it was and where it is, joined where that is cheaper.
TEST_F(DamageTest, MarksWhereTheQuadsDifferFromThoseDrawnLast)
{
    Rect square{100, 100, 50, 50};
    const auto paint = [&](Painter& painter) {
        painter.fill({0, 0, 800, 600}, RED, 0.5);
        painter.fill(square, WHITE, 0.5);
    };
    EXPECT_THAT(compare(paint), ElementsAre(Rect(0, 0, 800, 600)));
    EXPECT_THAT(compare(paint), IsEmpty());
    square.x = 500;
    EXPECT_THAT(compare(paint), UnorderedElementsAre(Rect(100, 100, 50, 50), Rect(500, 100, 50, 50)));
    square.x = 510;
    EXPECT_THAT(compare(paint), ElementsAre(Rect(500, 100, 60, 50)));
    damage_.changeAll();
    EXPECT_THAT(compare(paint), ElementsAre(Rect(0, 0, 800, 600)));
    EXPECT_THAT(compare(paint, {}, {640, 480}), ElementsAre(Rect(0, 0, 640, 480)));
}

// What a later opaque quad covers marks nothing: the pixel shows that quad, the same in both pictures, or
// one marked itself. A translucent one hides nothing.
TEST_F(DamageTest, AChangeUnderAnOpaqueQuadMarksNothing)
{
    Rgb glow = RED;
    double lidAlpha = 1;
    const auto paint = [&](Painter& painter) {
        painter.fill({0, 0, 800, 600}, WHITE);
        painter.fill({200, 200, 40, 40}, glow);
        painter.fill({100, 100, 400, 300}, WHITE, lidAlpha);
    };
    compare(paint);
    glow = WHITE;
    EXPECT_THAT(compare(paint), IsEmpty());
    EXPECT_EQ(damage_.coverOf({200, 200, 40, 40}), 2U);
    lidAlpha = 0.9;
    compare(paint);
    glow = RED;
    EXPECT_THAT(compare(paint), ElementsAre(Rect(200, 200, 40, 40)));
}

// Where the pixels drawn last have been moved, as a layer's are, the picture is compared as moved: quads
// that moved as much mark only what the move brought across the output's edge or a clip's, which stays
// where it was, and one that moved otherwise marks as ever.
TEST_F(DamageTest, APictureMovedByWholePixelsMarksOnlyWhatTheMoveUncovered)
{
    Point road;
    Point figure{300, 300};
    const auto paint = [&](Painter& painter) {
        painter.fill({road.x, road.y, 800, 400}, RED);
        painter.fill({road.x + 100, road.y + 50, 30, 30}, WHITE, 0.5);
        const Painter::State outer = painter.state();
        painter.enter({}, 1, Rect(0, 420, 800, 180));
        painter.fill({road.x, 400, 800, 200}, WHITE);
        painter.restore(outer);
        painter.fill({figure.x, figure.y, 20, 20}, WHITE, 0.5);
    };
    compare(paint);
    road.x -= 3;
    figure.x -= 3;
    EXPECT_THAT(compare(paint, {-3, 0}), ElementsAre(Rect(797, 0, 3, 600)));
    road.x -= 2;
    figure.x += 10;
    EXPECT_THAT(compare(paint, {-2, 0}), UnorderedElementsAre(Rect(798, 0, 2, 600), Rect(295, 300, 32, 20)));
    road.x -= 3;
    EXPECT_THAT(compare(paint, {-2, 0}), Not(ElementsAre(Rect(798, 0, 2, 600))))
        << "moved otherwise than said";
}

// At 9/8 of a pixel a texel, a picture whose texels' edges fall on the pixels' centres is filtered there from
// either side as it happens, and so is not the same moved: it is marked. Placed clear of them, it is not.
TEST_F(DamageTest, APictureMovedWithItsTexelsEdgesOnThePixelsCentresIsMarked)
{
    const auto page = std::make_shared<TexturePage>(Bitmap(64, 64, RED));
    for (const double phase : {0.4375, 0.0}) {
        double x = 100 + phase;
        const auto paint = [&](Painter& painter) {
            painter.drawPixels(page, {0, 0, 64, 64}, {x, 100 + phase, 72, 72});
        };
        damage_.changeAll();
        compare(paint);
        x -= 3;
        const std::vector<Rect> areas = compare(paint, {-3, 0});
        EXPECT_EQ(areas == std::vector{Rect(797, 0, 3, 600)}, phase > 0) << phase;
    }
}

// Texels rewritten on the GPU mark the quads that show them until the next picture is drawn, and only those.
TEST_F(DamageTest, TexelsChangedMarkTheQuadsThatShowThem)
{
    const auto page = std::make_shared<TexturePage>(Bitmap(64, 64, RED));
    const auto paint = [&](Painter& painter) {
        painter.drawPixels(page, {0, 0, 32, 64}, {0, 0, 100, 200});
        painter.drawPixels(page, {32, 0, 32, 64}, {400, 0, 100, 200});
    };
    compare(paint);
    damage_.changePage(*page, Rect(40, 10, 4, 4));
    EXPECT_THAT(compare(paint), ElementsAre(Rect(400, 0, 100, 200)));
    EXPECT_THAT(compare(paint), IsEmpty());
    damage_.changePage(*page, std::nullopt);
    EXPECT_EQ(compare(paint).size(), 2U);
}

} // namespace
} // namespace tessarune
