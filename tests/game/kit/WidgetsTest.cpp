/*
 * Exercises the small controls one at a time, built on the test layer or on their own, then
 * tapped, dragged, resized or given new values. Results are read from the node tree, as child
 * counts, bounds and shown picture names, or from the values a listener has gathered. Several
 * tests sit right on a limit, such as the drag distance that still counts as a tap, so changing
 * such a constant in a control shows up here.
 */
#include "game/global/Kit.h"
#include "game/global/ui/AxList.h"
#include "game/global/ui/F9GrideScaleBitmap.h"
#include "game/global/ui/NumberShower.h"
#include "game/global/ui/ScaleButton.h"
#include "platform/audio/Mixer.h"
#include "platform/display/Painter.h"
#include "platform/formats/Xml.h"
#include "tests/support/KitTest.h"

#include <algorithm>
#include <cmath>

namespace tessarune {
namespace {

using testing::ElementsAre;
using WidgetsTest = KitTest;

TEST_F(WidgetsTest, MarksComeOnceAndLeaveTheButtonAsItWas)
{
    int taps = 0;
    SingleButton& button = makePanelBtn(layer(), {100, 100}, "领取", [&] { ++taps; });
    const Rect bare = button.bounds();
    const int parts = button.childCount();
    for (const int count : {3, 5}) {
        button.showSmallBallTip(count);
        button.showRoundLight();
        button.showWhiteLight();
    }
    // Two rounds of three marks add three children, not six, so a mark asked for again is not
    // added twice. The bounds stay equal, so the marks do not enlarge the button.
    EXPECT_EQ(button.childCount(), parts + 3);
    EXPECT_TRUE(shows("5") && !shows("3"));
    EXPECT_EQ(button.bounds(), bare);

    tap("领取");
    button.setClickSound(false);
    tap("领取");
    EXPECT_EQ(taps, 2);
    // Both taps count, but the second is silent, so one sound was played.
    EXPECT_THAT(Mixer::getInstance().played(), ElementsAre("100000"));
}

TEST_F(WidgetsTest, AShadowedTextCastsAnOpaqueShadowToTheLowerRight)
{
    TextField& text = createTf(layer(), {100, 100, 200, 40}, "领取", {.isFilter = true});
    ASSERT_EQ(text.filter(), GameDefaultTheme::DropShadowFilters);

    // Painting by hand gives access to the vertices, where shadow and letters can be told apart by
    // colour: black is the shadow.
    Painter painter;
    painter.begin(runtime().nativeStage().size());
    runtime().paint(painter);
    // The far corners of the shadow's quads, and of the letters'.
    Point shadow;
    Point letters;
    for (const Painter::Batch& batch : painter.batches()) {
        for (const Painter::Vertex& vertex : batch.vertices) {
            const bool isBlack = vertex.color[0] == 0 && vertex.color[1] == 0 && vertex.color[2] == 0;
            if (isBlack) {
                EXPECT_EQ(vertex.color[3], 255) << "the shadow is opaque";
            }
            Point& corner = isBlack ? shadow : letters;
            // Keeps a running maximum of x and y for each group. A shadow cast down and to the
            // right ends beyond the letters on both axes.
            corner = {std::max<double>(corner.x, vertex.x), std::max<double>(corner.y, vertex.y)};
        }
    }
    EXPECT_GT(shadow.x, letters.x);
    EXPECT_GT(shadow.y, letters.y);
}

TEST_F(WidgetsTest, TheCounterIsPlainAndTheRingTurnsOnAWholePixel)
{
    SingleButton& button = makePanelBtn(layer(), {100, 100}, "领取", [] {});
    button.showSmallBallTip(7);
    const auto* count = dynamic_cast<const TextField*>(find("7"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->filter(), TextFilter()) << "no shadow";
    EXPECT_EQ(count->format().size, 20);
    // Shown again larger, the ball is the same one and its number keeps the first ball's height.
    const double firstHeight = count->height();
    button.showSmallBallTip(8, 2);
    const auto* again = dynamic_cast<const TextField*>(find("8"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, count);
    EXPECT_EQ(again->height(), firstHeight);
    EXPECT_EQ(again->parent()->childCount(), 2);

    // Frames of an odd size, which a pivot on the middle would put between two pixels.
    resources().addXml("bg_main",
                       Xml::parse(R"(<TextureAtlas><SubTexture name="ring" x="0" y="0" width="121" )"
                                  R"(height="77"/></TextureAtlas>)"));
    button.showRoundLight("bg_main");
    const auto ring = std::ranges::find_if(button.children(), [](const auto& child) {
        return dynamic_cast<const FrameClip*>(child.get()) != nullptr;
    });
    ASSERT_NE(ring, button.children().end());
    const Point middle = (*ring)->localBounds().center();
    // A width of 121 puts the middle at 60.5, so the expected pivot is 60, and 38 for a height of
    // 77. This line makes sure the middle is fractional, or the check after it would prove
    // nothing.
    ASSERT_NE(middle.x, std::floor(middle.x));
    EXPECT_EQ((*ring)->pivot(), Point(std::floor(middle.x), std::floor(middle.y)));
}

TEST_F(WidgetsTest, AWhiteLightAskedForFullOpacityStillPulses)
{
    SingleButton& button = makePanelBtn(layer(), {100, 100}, "领取", [] {});
    button.showWhiteLight("btnLight3", 1);
    const auto* light = dynamic_cast<const Icon*>(find("btnLight3"));
    ASSERT_NE(light, nullptr);
    double highest = 0;
    // Runs one second in sixty frames. The light has to reach 1 and then turn back, so one that
    // froze at full opacity would pass the first check and fail the second.
    for (int frame = 0; frame < 60; ++frame) {
        wait(Seconds(1.0 / 60));
        highest = std::max(highest, light->alpha());
    }
    EXPECT_EQ(highest, 1);
    EXPECT_LT(light->alpha(), 1) << "turned back at full";
}

TEST_F(WidgetsTest, AStripsTextFillsTheStripOnePointLow)
{
    for (const auto& [align, left] :
         {std::pair{HAlign::Left, 10.0}, {HAlign::Center, 0.0}, {HAlign::Right, 0.0}}) {
        const auto strip = makeNode<TextTiao>(246, "银两×2000", TextTiaoOptions{.align = align});
        // A left-aligned text is inset by 10 and the others by 0, and all three keep the strip's
        // full width of 246.
        EXPECT_EQ(strip->tf.bounds(), Rect(left, 1, 246, 34)) << static_cast<int>(align);
        EXPECT_EQ(strip->tf.filter(), TextFilter());
    }
}

TEST_F(WidgetsTest, AScaleButtonBubblesUnlessThePressStrays)
{
    int taps = 0;
    auto& button = layer().place<ScaleButton>({100, 100}, "buttonNormal", 260, 68, "购买");
    layer().on(events::TRIGGERED, button, [&] { ++taps; });
    // The button spans x 100 to 360. Letting go at 380, 20 outside, still counts as a tap, while
    // 420, 60 outside, does not. The listener sits on the layer, so the event has to bubble up to
    // it.
    drag({200, 130}, {380, 130});
    drag({200, 130}, {420, 130});
    button.setEnabled(false);
    tap("购买");
    EXPECT_EQ(taps, 1);
    EXPECT_THROW(makeNode<ScaleButton>(Texture(), Rect(), 1, 1), std::invalid_argument);
}

TEST_F(WidgetsTest, AListTellsATapFromADrag)
{
    auto& list = layer().add<AxList>("panel_box", Size(260, 320), Size(240, 300));
    list.setdata({{.text = "查看", .index = 7, .selectText = "查看中"}, {.text = "私聊"}});
    std::vector<int> chosen;
    list.on(AxList::SELECT, list, [&](int index) { chosen.push_back(index); });

    // A move of 20 is already a drag, and the 19 further down is still a tap.
    drag({100, 40}, {120, 40});
    // Two rows exist, so index 2 selects nothing and the selected data is null.
    list.setSelectIndex(2);
    EXPECT_EQ(list.selectData(), nullptr);

    drag({100, 40}, {119, 40});
    EXPECT_TRUE(shows("查看中"));
    tap("私聊");
    EXPECT_TRUE(shows("查看"));
    // A row reports its own `index`, 7 for the first; the second was given none and reports 0.
    EXPECT_THAT(chosen, ElementsAre(7, 0));

    // The fourth row lies below the list's area, where the background's border still takes touches.
    list.setdata({{.text = "一"}, {.text = "二"}, {.text = "三"}, {.text = "四", .index = 4}});
    tapAt({100, 315});
    EXPECT_THAT(chosen, ElementsAre(7, 0));
}

TEST_F(WidgetsTest, AScrollPanelReportsTouchesWithinThirtyPoints)
{
    auto& panel = layer().add<ScrollPanel>(ScrollPanel::VERTICAL_ONLY, 400, 300, true);
    panel.add<Quad>(400, 900);
    std::vector<double> ends;
    panel.on(ScrollPanel::TRIGGERED, panel, [&](const Touch& touch) { ends.push_back(touch.position.y); });
    drag({100, 200}, {100, 170});
    drag({100, 200}, {100, 169});
    EXPECT_THAT(ends, ElementsAre(170));
}

TEST_F(WidgetsTest, TabsReportOnlyAChangeOfPosition)
{
    auto& tabs = layer().add<TabButtonBar>();
    std::vector<int> changes;
    tabs.on(TabButtonBar::CHANGE, tabs, [&](int position) { changes.push_back(position); });
    tabs.reset({"武将", "命格", "装备"});
    tap("装备");
    tap("装备");
    tabs.changeTo(1);
    tap("命格");
    // `reset` reports position 0 and the first tap 2. The repeated tap changes nothing,
    // `changeTo(1)` is silent, and the tap that follows finds its tab already chosen.
    EXPECT_THAT(changes, ElementsAre(0, 2));
    EXPECT_EQ(tabs.tab(1).textureName(), "btn_tab_selected");

    // Wider than its tab, so that four characters keep their size.
    tabs.reset({"我的好友"});
    const auto& label = dynamic_cast<const TextField&>(*find("我的好友"));
    EXPECT_EQ(label.bounds().width, 128);
    EXPECT_NEAR(label.textBounds().width, label.textWidth(), 0.01);
}

TEST_F(WidgetsTest, ABarShowsItsFractionAndNeverMore)
{
    auto& bar = layer().add<SimpleProgressBar>("exp_bar");
    const double full = bar.width();
    // Above the maximum the bar stays full, and below zero it stays empty. A maximum of 0 leaves
    // nothing to divide by: there 5 gives a full bar, and 0 and -3 an empty one.
    const std::tuple<double, double, double> cases[] = {{25, 100, 0.25}, {150, 100, 1}, {-10, 100, 0},
                                                        {5, 0, 1},       {0, 0, 0},     {-3, 0, 0}};
    for (const auto& [value, max, fraction] : cases) {
        bar.update(value, max);
        EXPECT_EQ(bar.clip()->width, fraction * full) << value << "/" << max;
    }
    // Fractions are cut off, not rounded: 24.9 is kept as 24 and 99.5 as 99.
    bar.update(24.9, 99.5);
    EXPECT_EQ(bar.currentValue(), 24);
    EXPECT_EQ(bar.currentMax(), 99);
}

TEST_F(WidgetsTest, ABarInItsTroughStartsAtTheCornerAndPreviewsOnlyAGain)
{
    auto& bar = layer().place<ProgressBar>({100, 100}, "panel_box", "exp_bar", "exp_bar_pre");
    EXPECT_EQ(find("exp_bar")->stageBounds().origin(), Point(100, 100));
    bar.updatePre(5, 100);
    EXPECT_TRUE(shows("exp_bar_pre"));
    bar.updatePre(0, 100);
    EXPECT_FALSE(shows("exp_bar_pre"));
}

TEST_F(WidgetsTest, DigitsStandSideBySideAfterTheirSign)
{
    resources().makeTexture("number_normal");
    auto& number = layer().add<NumberShower>();
    number.setAddSymbol(true);
    number.setNumer(120, "green");

    std::vector<std::string> pictures;
    for (const auto& child : number.children())
        pictures.push_back(child->shownPicture());
    EXPECT_THAT(pictures, ElementsAre("number_jia", "number_green_1", "number_green_2", "number_green_0"));
    EXPECT_EQ(number.tWidth(), number.width());

    // A minus has no picture of its own: the sign comes from `setAddSymbol`.
    number.setAddSymbol(false);
    // A negative number takes the red digits without being given a colour.
    number.setNumer(-5);
    ASSERT_EQ(number.childCount(), 1);
    EXPECT_EQ(number.children().front()->shownPicture(), "number_red_5");
}

TEST_F(WidgetsTest, NineSlicesKeepTheirSmallestSize)
{
    // A width of 1 is raised to 38, while the height of 200 is large enough and stays.
    EXPECT_EQ(makeNode<ScaleIcon>("panel_box", 1, 200)->size(), Size(38, 200));

    const Texture source = resources().getPicture("little_tishi");
    const auto box = makeNode<F9GrideScaleBitmap>(source, Rect(23, 24, 1, 1));
    box->setSize(10, 10);
    EXPECT_EQ(box->size(), Size(47, 49));
    EXPECT_THROW(makeNode<F9GrideScaleBitmap>(source, Rect(23, 24, 26, 1)), std::invalid_argument);
}

TEST_F(WidgetsTest, AnIconGivenNoNameOrAnUnknownOneShowsTheDarkWell)
{
    resources().makeTexture("ui_base_atlas");
    // Covers four ways to miss a picture: never named, reset to an empty name, unknown as a
    // picture, and unknown in an atlas that exists. The second and fourth were given another name
    // first, and that picture must not remain.
    auto& blank = layer().add<Icon>();
    auto& reset = layer().add<Icon>("icon_sliver");
    reset.reset("", "ui_base_atlas");
    auto& unknown = layer().add<Icon>("no_such_picture");
    auto& unknownInAtlas = layer().add<Icon>("icon_sliver");
    unknownInAtlas.reset("no_such_region", "ui_base_atlas");
    for (const Icon* icon : {&blank, &reset, &unknown, &unknownInAtlas}) {
        EXPECT_EQ(icon->shownPicture(), "bg_role_desc");
        EXPECT_EQ(icon->size(), Size(64, 64));
    }
}

TEST_F(WidgetsTest, TheVersionUnderReviewSwapsOnePortrait)
{
    EXPECT_EQ(makeNode<Icon>("npc0057")->textureName(), "npc0057");
    // Set between the two icons, so the same name first gives its own portrait and then the other
    // one.
    config().isInReviewVersion = true;
    EXPECT_EQ(makeNode<Icon>("npc0057")->shownPicture(), "npc0034");
}

} // namespace
} // namespace tessarune
