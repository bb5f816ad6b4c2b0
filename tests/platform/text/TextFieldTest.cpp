#include "platform/text/TextField.h"

#include "platform/animation/Tween.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/TexturePage.h"
#include "platform/formats/Utf8.h"
#include "tests/support/RuntimeTest.h"

#include <algorithm>
#include <cmath>

namespace tessarune {
namespace {

using testing::ElementsAre;

constexpr TextFormat SIZE_20{.size = 20};

class TextFieldTest : public RuntimeTest {
protected:
    // Lays the text out at size 20 and cuts the characters at the begin and end of each line, so a
    // test sees just where the breaks fall, including a space left at the end of a line.
    static std::vector<std::string> wrapped(std::string_view text, double width)
    {
        const StyledText styled = styledPlain(text, SIZE_20);
        const TextLayout layout(styled, width);
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.lines())
            lines.push_back(utf8::encode(styled.characters.substr(line.begin, line.end - line.begin)));
        return lines;
    }

    // The span owns nothing: it shows the batches of the fixture's painter, which the next call
    // begins anew. Copy the vertices out before painting again if two frames are to be compared.
    std::span<const Painter::Batch> paint()
    {
        painter_.begin(runtime().nativeStage().size());
        runtime().paint(painter_);
        return painter_.batches();
    }

    /// The box around the pixels that have exactly that colour.
    static Rect inkOf(const Bitmap& picture, Rgb color)
    {
        // Blended edge pixels do not match, so the box covers only full-strength colour. A colour
        // that is not found gives an empty Rect. The scan covers 200 by 100 pixels, the size of
        // the grey quad that the drawing tests put behind the text.
        std::optional<Rect> ink;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (picture.colorAt(x, y) == color)
                    ink = ink.value_or(Rect(x, y, 1, 1)).united({x, y, 1, 1});
            }
        }
        return ink.value_or(Rect{});
    }

    Painter painter_;
};

TEST_F(TextFieldTest, HasTheProportionsThatScreensAreLaidOutFor)
{
    EXPECT_NEAR(measureText("闯关闖關", SIZE_20).width, 80, 0.01);
    EXPECT_NEAR(measureText("10 48", SIZE_20).width, 50, 0.01);
    // The empty line in the middle counts, but the last newline opens no further line: three lines
    // of 23 make 69.
    EXPECT_NEAR(measureText("一\n\n二\n", SIZE_20).height, 3 * 23, 0.01);
    // Leading is added between the two lines only, so 23 + 7 + 23 = 53.
    EXPECT_NEAR(measureMarkup("<textformat leading='7'>一<br>二", SIZE_20).height, 2 * 23 + 7, 0.01);
    EXPECT_EQ(measureText(""), Size());
    // This must come before the emoji below, which records a miss of its own.
    EXPECT_THAT(diagnostics().misses, testing::IsEmpty());

    EXPECT_NEAR(measureText("一\U0001F600二", SIZE_20).width, 40, 0.01) << "what the font lacks is left out";
    EXPECT_THAT(diagnostics().misses, ElementsAre("glyph:\U0001F600"));
}

TEST_F(TextFieldTest, WrapsBetweenIdeographsAndWords)
{
    EXPECT_THAT(wrapped("一二三四五", 60), ElementsAre("一二三", "四五"));
    // Three ideographs would fill the 60, but the comma may not begin a line, so "三" moves down
    // with it.
    EXPECT_THAT(wrapped("一二三，四", 60), ElementsAre("一二", "三，四"));
    // The number is kept whole: after "获得" (40) only 30 is left for its 50. With "两" it then fills
    // the next line exactly, 50 + 20 = 70.
    EXPECT_THAT(wrapped("获得12345两", 70), ElementsAre("获得", "12345两"));
    // The space stays on the first line although it reaches past the width, 40 + 10.
    EXPECT_THAT(wrapped("1234 5678", 40), ElementsAre("1234 ", "5678"));
    // A word wider than the line is cut where it must be, and at width 0 a line still takes one
    // character, so that wrapping comes to an end.
    EXPECT_THAT(wrapped("1234567", 30), ElementsAre("123", "456", "7"));
    EXPECT_THAT(wrapped("一二", 0), ElementsAre("一", "二"));
}

TEST_F(TextFieldTest, LeavesNoIdeographAloneOnTheLastLine)
{
    // Four ideographs fit in 80, which would leave "吧。" below; punctuation does not count as
    // company, so "四" is moved down too.
    EXPECT_THAT(wrapped("一二三四吧。", 80), ElementsAre("一二三", "四吧。"));
    // The rule holds for the last line before a newline as well, yet "九", a paragraph of one
    // ideograph, has no line to borrow from.
    EXPECT_THAT(wrapped("一二三四五六七八励！\n九", 80), ElementsAre("一二三四", "五六七", "八励！", "九"));
    // The line above cannot spare one, or what it gives up would not fit.
    EXPECT_THAT(wrapped("一二吧", 40), ElementsAre("一二", "吧"));
    // "吧。。" already takes the full 60, so "三" would make it 80.
    EXPECT_THAT(wrapped("一二三吧。。", 60), ElementsAre("一二三", "吧。。"));
}

TEST_F(TextFieldTest, AlignsBothWays)
{
    // The text is 40 by 23 and leaves 60 by 40 free. Centred, half of that lies before it, at (30,
    // 20); at the right and bottom all of it does, at (60, 40).
    auto& field = stage().add<TextField>(100, 63, "一二", SIZE_20);
    field.setAlign(HAlign::Center, VAlign::Center);
    EXPECT_EQ(field.textBounds(), Rect(30, 20, 40, 23));
    field.setAlign(HAlign::Right, VAlign::Bottom);
    EXPECT_EQ(field.textBounds(), Rect(60, 40, 40, 23));
}

TEST_F(TextFieldTest, SetsTextSmallerBeforeItSpills)
{
    // Five ideographs need 100 at size 20, so they are shrunk to about 85 to stay on one line.
    auto& field = stage().add<TextField>(85, 18, "一二三四五", SIZE_20);
    EXPECT_EQ(field.layout().lines().size(), 1u);
    EXPECT_NEAR(field.textBounds().width, 85, 2);
    EXPECT_FALSE(field.overflows());
    // "五" would be alone on the second line, so "四" goes with it.
    EXPECT_EQ(field.textSize(), Size(60, 46)) << "a caller that sizes the box needs the natural size";

    // Ten ideographs need 200, more than shrinking makes up for, so the field keeps one line and
    // reports the overflow.
    field.setText("一二三四五六七八九十");
    EXPECT_EQ(field.layout().lines().size(), 1u);
    EXPECT_TRUE(field.overflows());

    // A height that follows the text brings back the natural size: four ideographs fit in 85, so
    // ten take lines of 4, 4 and 2.
    field.setAutoHeight(true);
    EXPECT_NEAR(field.height(), 3 * 23, 0.01);
    EXPECT_FALSE(field.overflows());
}

TEST_F(TextFieldTest, ScaledMarkupMatchesPlainTextOnEveryScreen)
{
    for (const double scale : {1.0, 1.2, 1.6875}) {
        stage().setViewport({0, 0, 1000 * scale, 600 * scale}, {1000, 600});
        // The markup gives its size in screen pixels, cut to a whole number: 22 * 1.2 = 26.4
        // becomes 26. The scaled stage must turn that back into the design size 22, while the
        // native stage uses the 26 as it is and shows two ideographs 52 wide.
        const int pixels = static_cast<int>(22 * scale);
        const std::string markup = "<font size='" + std::to_string(pixels) + "'>一二</font>";
        auto& design = stage().add<TextField>(200, 50);
        auto& native = runtime().nativeStage().add<TextField>(200, 50);
        design.setHtmlText(markup);
        native.setHtmlText(markup);

        EXPECT_EQ(design.textSize(), measureText("一二", {.size = 22})) << scale;
        EXPECT_EQ(native.textWidth(), 2 * pixels) << scale;
    }
}

TEST_F(TextFieldTest, DrawsItsOutlineAllRoundTheLettering)
{
    constexpr Rgb RED = 0xff0000;
    stage().add<Quad>(200, 100, 0x808080);
    auto& field = stage().place<TextField>({20, 20}, 100, 50, "国", TextFormat{.size = 40});
    field.setFilter(TextFilter::glow(RED));

    const Bitmap picture = capture();
    const Rect letter = inkOf(picture, WHITE);
    const Rect outline = inkOf(picture, RED);
    EXPECT_GT(letter.width, 25);
    // The union equals the outline only if the outline already encloses the letter's box grown by
    // 2 on all sides.
    EXPECT_EQ(outline.united(letter.inflated(2)), outline);
    EXPECT_NEAR(letter.center().x, 40, 2);
    EXPECT_NEAR(letter.center().y, 43, 2);
}

TEST_F(TextFieldTest, AGlowWeakerThanItsBlurIsFainterInProportion)
{
    constexpr Rgb RED = 0xff0000;
    // Over grey, the reddest pixel of the outline shows its alpha: red less green is 255 times it.
    const std::pair<double, double> cases[] = {{2, 1}, {1, 0.5}, {0.5, 0.25}, {3, 1}};
    for (const auto& [strength, alpha] : cases) {
        stage().disposeChildren();
        stage().add<Quad>(200, 100, 0x808080);
        stage()
            .place<TextField>({20, 20}, 100, 50, "国", TextFormat{.size = 40})
            .setFilter(TextFilter::glow(RED, 2, strength));

        const Bitmap picture = capture();
        int reddest = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x) {
                const Rgb color = picture.colorAt(x, y);
                // With alpha 0.5 over grey 128, red is about 191 and green 64, a difference of
                // about 127. White lettering and bare grey give 0, so they cannot hide the result.
                reddest = std::max(reddest, static_cast<int>(color >> 16 & 0xff) -
                                                static_cast<int>(color >> 8 & 0xff));
            }
        }
        EXPECT_NEAR(reddest, 255 * alpha, 4) << "strength " << strength;
    }
}

TEST_F(TextFieldTest, DrawsEachOfItsFilters)
{
    constexpr Rgb RED = 0xff0000;
    constexpr Rgb BLUE = 0x0000ff;
    stage().add<Quad>(200, 100, 0x808080);
    auto& field = stage().place<TextField>({20, 20}, 100, 50, "国", TextFormat{.size = 40});
    field.setFilters(
        {TextFilter{.color = BLUE, .alpha = 1, .spread = 0.5, .offset = {6, 6}}, TextFilter::glow(RED)});

    const Bitmap picture = capture();
    const Rect letter = inkOf(picture, WHITE);
    const Rect shadow = inkOf(picture, BLUE);
    const Rect outline = inkOf(picture, RED);
    EXPECT_EQ(outline.united(letter.inflated(1)), outline) << "the glow lies all round";
    EXPECT_GT(shadow.right(), outline.right()) << "the shadow reaches past the glow";
    EXPECT_GT(shadow.bottom(), outline.bottom());
}

TEST_F(TextFieldTest, AllTextIsOneBatchOfWholePixels)
{
    // The scale of 1.03 and the half-pixel offset put the rows on fractions: the second starts at
    // y = 30.7 * 1.03 = 31.621. The corners must be rounded nevertheless, those of the shadows
    // too.
    stage().setViewport({0.5, 0, 1030, 618}, {1000, 600});
    for (int row = 0; row < 10; ++row)
        stage().place<TextField>({0.3, row * 30.7}, 200, 30, "等级 28").setFilter(TextFilter::dropShadow());

    const auto batches = paint();
    ASSERT_EQ(batches.size(), 1u);
    for (const Painter::Vertex& vertex : batches[0].vertices)
        ASSERT_TRUE(vertex.x == std::round(vertex.x) && vertex.y == std::round(vertex.y));
}

TEST_F(TextFieldTest, ZoomingDoesNotFloodTheAtlas)
{
    auto& field = stage().add<TextField>(200, 100, "天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往");
    paint();
    const std::size_t onePage = TexturePage::totalBytes();
    tween(field, 1s).scaleTo(3);
    // 50 frames of 22 ms are 1.1 s, so the whole zoom is painted. Pictures of the twenty
    // characters for the size of each frame would be up to a thousand, too many to go unnoticed in
    // the page total.
    for (int frame = 0; frame < 50; ++frame) {
        wait(22ms);
        paint();
    }
    EXPECT_EQ(TexturePage::totalBytes(), onePage);
}

// A frame is drawn only where the quads differ from the last one, so painting a screen must give the same
// quads however often it is painted: a text that moves is drawn on whole pixels from its first frame, and one
// whose zoom stops is drawn on whole pixels again, even when the tween is cancelled and moves nothing more.
TEST_F(TextFieldTest, PaintingTheSameScreenAgainGivesTheSameQuads)
{
    stage().setViewport({0, 0, 1800, 1080}, {1000, 600});
    const auto quads = [this] {
        const auto batches = paint();
        std::vector<Painter::Vertex> corners;
        // Copied because the batches belong to the painter, which the next call starts again.
        for (const Painter::Batch& batch : batches)
            corners.insert(corners.end(), batch.vertices.begin(), batch.vertices.end());
        return corners;
    };
    const auto isOnWholePixels = [](const std::vector<Painter::Vertex>& corners) {
        return std::ranges::all_of(corners, [](const Painter::Vertex& corner) {
            return corner.x == std::round(corner.x) && corner.y == std::round(corner.y);
        });
    };

    auto& moving = stage().place<TextField>({0.3, 10.7}, 200, 30, "等级 28");
    tween(moving, 1s).moveTo({100.3, 50.7});
    wait(22ms);
    const auto first = quads();
    EXPECT_TRUE(isOnWholePixels(first));
    EXPECT_TRUE(quads() == first);

    cancelTweens(moving);
    tween(moving, 1s).scaleTo(2);
    wait(22ms);
    const auto zooming = quads();
    EXPECT_TRUE(quads() == zooming);
    cancelTweens(moving);
    wait(22ms);
    // Nothing moves after the cancel, so the end of the zoom itself has to ask for the paint that
    // puts the text back on whole pixels.
    EXPECT_TRUE(runtime().needsPaint());
    EXPECT_TRUE(isOnWholePixels(quads()));

    // The frame in which a zoom is set draws the text as the frames after it do, before the tween has taken
    // a step; one that waits for its delay leaves the text on whole pixels until then.
    for (const Seconds delay : {Seconds(0), Seconds(0.1)}) {
        tween(moving, 1s).scaleTo(3).delay(delay);
        const auto set = quads();
        EXPECT_EQ(isOnWholePixels(set), delay > 0s) << delay.count();
        runtime().frame();
        EXPECT_TRUE(quads() == set) << "in the frame after it, which took no time, for a delay of "
                                    << delay.count();
        wait(delay + 22ms);
        EXPECT_FALSE(isOnWholePixels(quads())) << delay.count();
        cancelTweens(moving);
        // The cancelled tween leaves the scale where it stopped, so it is reset for the next
        // delay.
        moving.setScale(1);
    }
}

TEST_F(TextFieldTest, AFullAtlasStartsAfresh)
{
    auto& field = stage().add<TextField>(300, 300, "", TextFormat{.size = 250});
    // At 250 pixels a side, 300 characters cover about 19 million pixels. Only one is on screen at
    // a time, so the atlas can drop the earlier ones, and the text must still be drawn in the
    // frame where it does.
    for (char32_t character = U'一'; character < U'一' + 300; ++character) {
        field.setText(utf8::encode(std::u32string(1, character)));
        ASSERT_EQ(paint().size(), 1u);
    }
    EXPECT_LT(TexturePage::totalBytes(), 32u << 20);
}

} // namespace
} // namespace tessarune
