#include "platform/controls/TextInput.h"
#include "platform/display/Image.h"
#include "platform/display/NineSlice.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TexturePage.h"
#include "platform/runtime/Window.h"
#include "tests/platform/CopyingWindow.h"
#include "tests/support/RuntimeTest.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <span>

namespace tessarune {
namespace {

using testing::ElementsAre;

constexpr Rgb RED = 0xFF0000;
constexpr Rgb GREEN = 0x00FF00;
constexpr Rgb BLUE = 0x0000FF;
constexpr Rgb UNLIKE_ANY_SCREEN = 0xFF00FF;

class DisplayTest : public RuntimeTest {
protected:
    std::size_t drawCalls()
    {
        Painter painter;
        painter.begin({1066, 640});
        runtime().paint(painter);
        return painter.batches().size();
    }

    /// Red, with a green middle of `inner` pixels.
    static Texture framed(int side, int inner, double density)
    {
        const auto page = std::make_shared<TexturePage>(Bitmap(side, side, RED), density);
        page->write((side - inner) / 2, (side - inner) / 2, Bitmap(inner, inner, GREEN));
        return {page, "framed"};
    }

    /// Opaque noise of the given size, the same for the same seed: a picture whose every texel differs from
    /// its neighbours, so that filtering it otherwise shows.
    static Texture noise(int width, int height, std::uint32_t seed)
    {
        Bitmap pixels(width, height, WHITE);
        for (std::size_t at = 0; at < pixels.pixels.size(); ++at) {
            seed = seed * 1664525 + 1013904223;
            if (at % 4 != 3)
                pixels.pixels[at] = static_cast<std::uint8_t>(seed >> 24);
        }
        return {std::make_shared<TexturePage>(std::move(pixels)), "noise"};
    }

    /// A red background under three veils: the still stack that the layers' tests keep.
    static void addVeiledBackground(Node& parent)
    {
        parent.add<Quad>(1066, 640, RED);
        for (const Rgb veil : {GREEN, WHITE, BLUE})
            parent.add<Quad>(1066, 640, veil, 0.2);
    }

    /// A change to the stage, named.
    using Change = std::pair<const char*, std::function<void()>>;

    /// The screen drawn whole, over a frame of a colour that no screen shows: drawn over the frame kept
    /// before, a pixel that the whole drawing left as it was would pass for one drawn right.
    const Bitmap& drawnWhole(Window& window)
    {
        Stage& native = runtime().nativeStage();
        Quad& unlike = native.add<Quad>(native.stageWidth(), native.stageHeight(), UNLIKE_ANY_SCREEN);
        window.capture();
        unlike.dispose();
        window.forgetFrame();
        return window.capture();
    }

    /// Makes each change in turn, and checks that its frame is drawn in part, over less than `share` of the
    /// output, with the pixels of the same frame drawn whole.
    void expectDrawnInPartAsWhole(Window& window, std::span<const Change> changes, double share = 1)
    {
        for (const auto& [change, make] : changes) {
            make();
            EXPECT_TRUE(window.prepare()) << change;
            window.render();
            EXPECT_LT(window.redrawn(), share) << change;
            const Bitmap kept = window.readBack();
            EXPECT_TRUE(kept.pixels == drawnWhole(window).pixels) << change;
        }
    }

    /// Draws `window` in part and checks it against `whole`, drawn whole.
    void expectDrawnAsWhole(Window& window, Window& whole, const char* change)
    {
        EXPECT_TRUE(window.prepare()) << change;
        window.render();
        EXPECT_TRUE(window.readBack().pixels == drawnWhole(whole).pixels) << change;
    }

    /// Quads at `places` over a red screen, under `veils` faint ones that each pass draws again, change
    /// colour: the share of the output that the frame draws, which is checked against the same frame drawn
    /// whole.
    double drawnForChanges(std::span<const Rect> places, int veils, const char* changes)
    {
        Window window(runtime());
        Node& scene = stage().add();
        scene.add<Quad>(1066, 640, RED);
        for (int layer = 0; layer < veils; ++layer) {
            Image& veil =
                scene.add<Image>(Texture(std::make_shared<TexturePage>(Bitmap(4, 4, GREEN)), "veil"));
            veil.setScale(1066.0 / 4, 640.0 / 4);
            veil.setAlpha(0.1);
        }
        std::vector<Quad*> changing;
        for (const Rect& place : places)
            changing.push_back(&scene.place<Quad>({place.x, place.y}, place.width, place.height, BLUE));
        window.capture();
        for (Quad* quad : changing)
            quad->setColor(WHITE);
        EXPECT_TRUE(window.prepare()) << changes;
        window.render();
        const double drawn = window.redrawn();
        EXPECT_TRUE(window.readBack().pixels == drawnWhole(window).pixels) << changes;
        scene.dispose();
        return drawn;
    }

    /// A change to the stage, and the layers kept once it is drawn, each as large as the frame.
    struct LayersStep {
        const char* change;
        std::function<void()> make;
        std::size_t layers;
    };

    /// Makes each change in turn, and checks the layer that it leaves and its frame against a whole one.
    void expectLayersSteps(Window& window, Window& whole, std::span<const LayersStep> steps)
    {
        for (const LayersStep& step : steps) {
            step.make();
            expectDrawnAsWhole(window, whole, step.change);
            const std::size_t frameBytes = window.readBack().pixels.size();
            EXPECT_EQ(window.frameBytes(), (1 + step.layers) * frameBytes) << step.change;
        }
    }
};

TEST_F(DisplayTest, HitTestsFollowRotationMirroringAndClips)
{
    Quad& turned = stage().place<Quad>({200, 200}, 100, 20);
    turned.setRotation(std::numbers::pi / 4);
    Quad& mirrored = stage().place<Node>({500, 100}).place<Quad>({10, 0}, 50, 50, BLACK, 0.01);
    mirrored.parent()->setScale(-2, 1);
    Quad& clipped = stage().place<Node>({700, 100}).add<Quad>(200, 200);
    clipped.parent()->setClip(Rect{0, 0, 50, 50});

    const std::pair<Point, Node*> cases[] = {
        {{250, 260}, &turned},  {{260, 205}, &stage()}, {{390, 120}, &mirrored}, {{490, 120}, &stage()},
        {{520, 120}, &stage()}, {{740, 140}, &clipped}, {{760, 140}, &stage()},
    };
    for (const auto& [point, expected] : cases)
        EXPECT_EQ(stage().hitTest(point), expected) << point.x << ", " << point.y;
    EXPECT_EQ(mirrored.stageBounds(), Rect(380, 100, 100, 50));
    EXPECT_EQ(mirrored.stageToLocal({380, 100}), Point(50, 0));
    EXPECT_EQ(clipped.parent()->size(), Size(50, 50));
}

TEST_F(DisplayTest, TouchesReachTheDesignStageThroughItsViewportUnlessANativeObjectTakesThem)
{
    stage().setViewport({100, 0, 533, 320}, {1066, 640});
    Node& panel = stage().add();
    panel.place<Quad>({200, 200}, 100, 100);
    std::vector<Point> taps;
    panel.on(events::TOUCH, panel, [&](const Touch& touch) {
        if (touch.ended())
            taps.push_back(touch.position);
    });
    const auto tapDevice = [](Point at) {
        runtime().touch(TouchPhase::Began, at);
        runtime().touch(TouchPhase::Ended, at);
    };

    tapDevice({210, 110});
    runtime().nativeStage().place<Quad>({200, 100}, 20, 20);
    tapDevice({210, 110});
    tapDevice({240, 140});
    EXPECT_THAT(taps, ElementsAre(Point(220, 220), Point(280, 280)));
}

TEST_F(DisplayTest, ATouchIsNoTapWhenItsTargetOrTheStageIsBlockedMeanwhile)
{
    Quad& button = stage().add<Quad>(100, 100);
    int taps = 0;
    button.onTap(button, [&] { ++taps; });
    const std::function<void(bool)> blocks[] = {[&](bool free) { stage().setTouchable(free); },
                                                [&](bool free) { button.setVisible(free); },
                                                [](bool free) { runtime().setDisplayRunning(free); }};
    for (const auto& setFree : blocks) {
        touchAt(TouchPhase::Began, {50, 50});
        setFree(false);
        touchAt(TouchPhase::Ended, {50, 50});
        tapAt({50, 50});
        setFree(true);
    }
    drag({10, 10}, {90, 90});
    EXPECT_EQ(taps, 0);
    tapAt({50, 50});
    EXPECT_EQ(taps, 1);
}

TEST_F(DisplayTest, DrawsAlphaClipsAndNineSlices)
{
    stage().add<Quad>(100, 100, WHITE);
    Node& faded = stage().add();
    faded.setAlpha(0.5);
    faded.add<Quad>(50, 50, BLACK, 0.5);
    Node& window = stage().place<Node>({200, 0});
    window.setClip(Rect{0, 0, 30, 30});
    window.add<Quad>(100, 100, GREEN);
    stage().place<NineSlice>({400, 0}, framed(60, 24, 2), Rect{10, 10, 10, 10}).setSize(200, 100);

    const Bitmap screen = capture();
    EXPECT_NEAR(screen.colorAt(25, 25) & 0xff, 191, 1);
    const std::pair<Point, Rgb> cases[] = {
        {{75, 75}, WHITE},  {{229, 29}, GREEN}, {{230, 29}, BLACK}, {{229, 30}, BLACK}, {{407, 50}, RED},
        {{411, 11}, GREEN}, {{588, 88}, GREEN}, {{593, 93}, RED},   {{601, 50}, BLACK},
    };
    for (const auto& [at, expected] : cases)
        EXPECT_EQ(screen.colorAt(at.x, at.y), expected) << at.x << ", " << at.y;
}

TEST_F(DisplayTest, ATrimmedRegionKeepsItsCanvasAndOutlivesItsAtlas)
{
    const std::size_t before = TexturePage::totalBytes();
    auto atlas = std::make_unique<TextureAtlas>(
        framed(60, 24, 2), std::vector<AtlasRegion>{{"SR001", {20, 20, 20, 20}, {40, 80}, {200, 200}},
                                                    {"AR000", {0, 0, 4, 4}},
                                                    {"SR000", {0, 0, 4, 4}}});
    EXPECT_THAT(atlas->getTextures("SR"),
                ElementsAre(atlas->getTexture("SR000"), atlas->getTexture("SR001")));
    Image& image = stage().add<Image>(atlas->getTexture("SR001"));
    atlas.reset();

    EXPECT_EQ(image.size(), Size(100, 100));
    const Bitmap screen = capture();
    EXPECT_EQ(screen.colorAt(25, 45), GREEN);
    EXPECT_EQ(screen.colorAt(15, 45), BLACK);
    image.dispose();
    wait(0.1s);
    EXPECT_EQ(TexturePage::totalBytes(), before);
}

TEST_F(DisplayTest, PicturesLoadFromFilesAndABrokenOneIsAMiss)
{
    const auto file = data_.path() / "picture.png";
    Bitmap(40, 20, RED).savePng(file);
    EXPECT_EQ(stage().add<Image>(Texture::fromFile(file, "whole")).size(), Size(40, 20));
    EXPECT_EQ(capture().colorAt(5, 5), RED);

    // With a window, a picture's file is read as soon as it is made.
    std::filesystem::resize_file(file, 45);
    stage().add<Image>(Texture::fromFile(file, "cut short"));
    capture();
    EXPECT_THAT(diagnostics().misses, ElementsAre("picture:picture.png"));

    std::ofstream(file) << "no picture";
    EXPECT_FALSE(Texture::fromFile(file, "text"));
    EXPECT_FALSE(Texture::fromFile(data_.path() / "absent.png", "absent"));
}

// A JPEG is converted into the bitmap without a surface between; it must come out as that surface would.
TEST_F(DisplayTest, AJpegDecodesOpaqueAndAsItsConvertedSurface)
{
    const auto file = data_.path() / "picture.jpg";
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface drawn(SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 24, SDL_PIXELFORMAT_RGB24),
                        SDL_FreeSurface);
    for (int y = 0; y < drawn->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(drawn->pixels) + y * drawn->pitch;
        for (int x = 0; x < drawn->w; ++x) {
            row[3 * x] = static_cast<std::uint8_t>(7 * x);
            row[3 * x + 1] = static_cast<std::uint8_t>(11 * y);
            row[3 * x + 2] = static_cast<std::uint8_t>(5 * (x + y));
        }
    }
    ASSERT_EQ(IMG_SaveJPG(drawn.get(), file.c_str(), 90), 0) << SDL_GetError();

    const std::optional<Bitmap> loaded = Bitmap::load(file);
    ASSERT_TRUE(loaded);
    const Surface decoded(IMG_Load(file.c_str()), SDL_FreeSurface);
    ASSERT_EQ(decoded->format->format, SDL_PIXELFORMAT_RGB24);
    const Surface expected(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                           SDL_FreeSurface);
    ASSERT_EQ(std::pair(loaded->width, loaded->height), std::pair(expected->w, expected->h));
    for (int y = 0; y < loaded->height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(expected->pixels) + y * expected->pitch;
        ASSERT_TRUE(std::equal(row, row + 4 * expected->w, &loaded->pixels[std::size_t{4} * expected->w * y]))
            << "row " << y;
    }
    for (std::size_t alpha = 3; alpha < loaded->pixels.size(); alpha += 4)
        ASSERT_EQ(loaded->pixels[alpha], 255) << alpha;
}

// A PNG without alpha comes three bytes a pixel as a JPEG does, but may name a colour transparent.
TEST_F(DisplayTest, APngWithoutAlphaKeepsTheColourThatItNamesTransparent)
{
    // Red and then green, three bytes a pixel, and green named transparent.
    constexpr std::uint8_t KEYED[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x7b,
        0x40, 0xe8, 0xdd, 0x00, 0x00, 0x00, 0x06, 0x74, 0x52, 0x4e, 0x53, 0x00, 0x00, 0x00, 0xff,
        0x00, 0x00, 0xd0, 0x3e, 0x33, 0x7c, 0x00, 0x00, 0x00, 0x0f, 0x49, 0x44, 0x41, 0x54, 0x78,
        0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xc0, 0xf0, 0x9f, 0x01, 0x00, 0x07, 0xff, 0x01, 0xff, 0x01,
        0x7f, 0x89, 0xa7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    const auto file = data_.path() / "keyed.png";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(KEYED), sizeof KEYED);

    const std::optional<Bitmap> loaded = Bitmap::load(file);
    ASSERT_TRUE(loaded);
    EXPECT_THAT(loaded->pixels, ElementsAre(255, 0, 0, 255, 0, 0, 0, 0));
}

// The file is read when the picture is first drawn, and not again however it is drawn afterwards.
TEST_F(DisplayTest, APictureIsUploadedOnce)
{
    const auto file = data_.path() / "picture.png";
    Bitmap(40, 20, RED).savePng(file);
    Image& image = stage().add<Image>(Texture::fromFile(file, "once"));
    capture();
    std::filesystem::remove(file);
    const std::function<void()> changes[] = {[&] { image.setX(100); }, [&] { image.setVisible(false); },
                                             [&] { image.setVisible(true); }};
    for (const auto& change : changes) {
        change();
        capture();
    }
    EXPECT_EQ(capture().colorAt(105, 5), RED);
    EXPECT_THAT(diagnostics().misses, testing::IsEmpty());
}

TEST_F(DisplayTest, BatchesShareADrawCallOnlyWhenTheOrderCannotShow)
{
    const Texture icon = Texture::fromBitmap(Bitmap(40, 40, RED));
    const Texture label = Texture::fromBitmap(Bitmap(10, 10, GREEN));
    for (int column = 0; column < 10; ++column) {
        stage().place<Image>({column * 50, 0}, icon);
        stage().place<Image>({column * 50, 0}, label);
    }
    EXPECT_EQ(drawCalls(), 2U);

    stage().add<Image>(icon);
    EXPECT_EQ(drawCalls(), 3U);
    EXPECT_EQ(capture().colorAt(5, 5), RED);
}

// On either stage: a tip that comes over a still screen, or goes, is painted.
TEST_F(DisplayTest, AStillScreenNeedsNoPainting)
{
    for (Stage* const on : {&stage(), &runtime().nativeStage()}) {
        Quad& quad = on->add<Quad>(10, 10);
        const std::function<void()> changes[] = {[&] { quad.setX(5); }, [&] { quad.setVisible(false); },
                                                 [&] { quad.setVisible(true); }, [&] { quad.dispose(); }};
        for (const auto& change : changes) {
            drawCalls();
            quad.setPosition(quad.position());
            wait(0.1s);
            EXPECT_FALSE(runtime().needsPaint());
            change();
            EXPECT_TRUE(runtime().needsPaint());
        }
    }
}

TEST_F(DisplayTest, WhatMovesBehindAnOpaqueScreenIsNotDrawn)
{
    Window window(runtime());
    auto& behind = stage().add<Quad>(10, 10, RED);
    auto& curtain = stage().add<Quad>(100, 100, GREEN);
    const auto isDrawnAt = [&](double x) {
        window.capture();
        behind.setX(x);
        return window.prepare();
    };
    EXPECT_FALSE(isDrawnAt(20));
    EXPECT_TRUE(isDrawnAt(95)) << "it looks out at the side";
    curtain.setAlpha(0.5);
    isDrawnAt(20);
    EXPECT_TRUE(isDrawnAt(30)) << "it shines through";
}

/// A black veil that darkens what is under it where it can, and else is drawn.
class Shade : public Quad {
public:
    explicit Shade(double width, double height, double alpha) : Quad(width, height, BLACK, alpha) {}

protected:
    void paint(Painter& painter) override
    {
        if (!painter.darken(localBounds()))
            Quad::paint(painter);
    }
};

// A veil over all that is drawn darkens it instead of being blended over it: within a level of the veil
// drawn, and with what comes after it untouched. A veil over part of it is drawn. Either way, a frame drawn
// in part equals the whole one.
TEST_F(DisplayTest, AVeilOverAllThatIsDrawnDarkensItInstead)
{
    // Half transparent blue, premultiplied.
    Bitmap bitmap(8, 8);
    for (std::size_t texel = 0; texel < bitmap.pixels.size(); texel += 4)
        std::fill_n(bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(texel) + 2, 2, 0x80);
    const auto halfSeen = std::make_shared<TexturePage>(std::move(bitmap));
    struct Case {
        const char* veil;
        Rect area;
        bool darkens;
    };
    const Case cases[] = {{"over all", {0, 0, 1066, 640}, true}, {"over part", {0, 0, 1000, 640}, false}};
    for (const Case& step : cases) {
        // One window: a page is uploaded for one renderer only.
        Window window(runtime());
        Node& scene = stage().add();
        scene.add<Quad>(1066, 640, RED);
        Quad& moving = scene.place<Quad>({100, 100}, 300, 200, WHITE, 0.5);
        scene.place<Image>({200, 150}, Texture(halfSeen, "half")).setScale(20);
        Node& veils = scene.place<Node>(step.area.origin());
        Shade& shade = veils.add<Shade>(step.area.width, step.area.height, 0.7);
        Quad& drawn = veils.add<Quad>(step.area.width, step.area.height, BLACK, 0.7);
        scene.place<Quad>({600, 100}, 100, 100, GREEN);

        shade.setVisible(false);
        const std::size_t withVeil = drawCalls();
        const Bitmap blended = window.capture();
        drawn.setVisible(false);
        shade.setVisible(true);
        EXPECT_EQ(drawCalls(), step.darkens ? withVeil - 1 : withVeil) << step.veil;
        const Bitmap& darkened = window.capture();
        EXPECT_TRUE(std::ranges::equal(darkened.pixels, blended.pixels, [](int one, int other) {
            return std::abs(one - other) <= 1;
        })) << step.veil;
        EXPECT_EQ(darkened.colorAt(650, 150), GREEN) << step.veil;

        const Change changes[] = {{"a quad under it moves", [&] { moving.setX(moving.x() + 30); }},
                                  {"it fades", [&] { veils.setAlpha(0.5); }}};
        for (const auto& [change, make] : changes) {
            make();
            EXPECT_TRUE(window.prepare()) << step.veil << ", " << change;
            window.render();
            const Bitmap kept = window.readBack();
            EXPECT_TRUE(kept.pixels == drawnWhole(window).pixels) << step.veil << ", " << change;
        }
        scene.dispose();
    }
}

TEST_F(DisplayTest, NewPixelsInTheSamePlaceAreDrawn)
{
    Window window(runtime());
    const auto page = std::make_shared<TexturePage>(Bitmap(4, 4));
    stage().add<Image>(Texture(page, "page"));
    EXPECT_TRUE(window.prepare());
    window.capture();
    EXPECT_FALSE(window.prepare());
    page->write(0, 0, Bitmap(1, 1));
    EXPECT_TRUE(window.prepare());
}

TEST_F(DisplayTest, AFrameDrawsOnlyWhereItsPictureChanged)
{
    Window window(runtime());
    stage().add<Quad>(1066, 640, GREEN);
    Quad& moving = stage().place<Quad>({100, 100}, 10, 10, RED);
    const auto page = std::make_shared<TexturePage>(Bitmap(8, 8, WHITE));
    stage().place<Image>({500, 300}, Texture(page, "page")).setScale(4);
    stage().place<Image>({700, 300}, Texture(std::make_shared<TexturePage>(Bitmap(8, 8, WHITE)), "other"));
    const auto redrawn = [&] {
        EXPECT_TRUE(window.prepare());
        window.render();
        return window.redrawn();
    };
    window.capture();

    moving.setX(200);
    EXPECT_LT(redrawn(), 0.01);
    Bitmap frame = window.readBack();
    EXPECT_EQ(frame.colorAt(105, 105), GREEN);
    EXPECT_EQ(frame.colorAt(205, 105), RED);

    page->write(0, 0, Bitmap(2, 2, BLUE));
    EXPECT_LT(redrawn(), 0.01) << "only the picture that shows the page";
    EXPECT_EQ(window.readBack().colorAt(502, 302), BLUE);

    window.resize(800, 600);
    EXPECT_EQ(redrawn(), 1);
    frame = window.readBack();
    EXPECT_EQ(frame.colorAt(400, 10), BLACK) << "the letterbox";
    EXPECT_EQ(frame.colorAt(400, 300), GREEN);
    EXPECT_FALSE(window.prepare());
}

// Whatever changes, a frame drawn in part equals a whole one: changes in more places than a frame keeps
// rectangles for, some of which are joined, a clip that alone shows more of what it holds, and a picture
// that takes the place of another of the same size, both uploaded.
TEST_F(DisplayTest, AFrameDrawnInPartEqualsAWholeOneWhateverChanged)
{
    // One window: a page is uploaded for one renderer only.
    Window window(runtime());
    stage().add<Quad>(1066, 640, GREEN);
    // Too far apart for any two to be joined by the pixels between them.
    std::vector<Quad*> dots;
    for (int dot = 0; dot < 12; ++dot)
        dots.push_back(&stage().place<Quad>({40 + dot * 80, 40 + dot * 50}, 10, 10, RED));
    Node& view = stage().place<Node>({850, 50});
    view.setClip(Rect{0, 0, 100, 100});
    view.add<Quad>(200, 200, BLUE);
    const Texture red(std::make_shared<TexturePage>(Bitmap(8, 8, RED)), "red");
    const Texture blue(std::make_shared<TexturePage>(Bitmap(8, 8, BLUE)), "blue");
    Image& picture = stage().place<Image>({600, 100}, red);
    stage().place<Image>({700, 100}, blue);
    window.capture();
    const Change changes[] = {
        {"twelve places", [&] { std::ranges::for_each(dots, [](Quad* dot) { dot->setColor(WHITE); }); }},
        {"a clip alone",
         [&] {
             view.setClip(Rect{0, 0, 150, 100});
         }},
        {"another picture", [&] { picture.setTexture(blue); }},
    };
    expectDrawnInPartAsWhole(window, changes);
}

// Opaque pictures are drawn without blending; anything short of wholly opaque must still let through what
// is under it.
TEST_F(DisplayTest, OnlyWhollyOpaquePicturesHideWhatIsUnderThem)
{
    Window window(runtime());
    stage().add<Quad>(1066, 640, RED);
    const auto greenAt = [&](Point at) -> Image& {
        return stage().place<Image>(at, Texture(std::make_shared<TexturePage>(Bitmap(8, 8, GREEN)), "green"));
    };
    greenAt({100, 100}).setScale(4);
    Image& holed = greenAt({200, 100});
    holed.texture().page()->write(0, 0, Bitmap(1, 1));
    holed.setScale(4);
    greenAt({300, 100}).setAlpha(0.5);
    Image& emptied = greenAt({400, 100});
    window.capture();
    emptied.texture().page()->write(0, 0, Bitmap(8, 8));

    const Bitmap frame = window.capture();
    EXPECT_EQ(frame.colorAt(116, 116), GREEN);
    EXPECT_EQ(frame.colorAt(201, 101), RED) << "a transparent texel";
    EXPECT_EQ(frame.colorAt(216, 116), GREEN);
    EXPECT_NEAR(frame.colorAt(304, 104) >> 16, 0x80, 2) << "half strength";
    EXPECT_EQ(frame.colorAt(404, 104), RED) << "texels made transparent";
}

// A picture that is opaque where it is drawn, at full strength and upright, hides what is under it: a change
// there draws nothing, and a frame drawn there starts from the picture. A texel short of opaque that
// filtering reads, its edge, less than full strength or a turn lets what is under it show.
TEST_F(DisplayTest, WhatAnOpaquePictureCoversIsNotDrawnAgain)
{
    Window window(runtime());
    stage().add<Quad>(1066, 640, RED);
    Quad& under = stage().place<Quad>({110, 110}, 4, 4, BLUE);
    // An atlas whose left half is opaque, as it tells, and whose right half is clear.
    const auto atlas = std::make_shared<TexturePage>(Bitmap(32, 16, GREEN));
    atlas->write(16, 0, Bitmap(16, 16));
    const auto part = [&](double left) {
        return Texture(atlas, "part", Rect{left, 0, 12, 16}, {}, Size{12, 16}, Rect{0, 0, 16, 16});
    };
    Image& panel = stage().place<Image>({100, 100}, part(0));
    panel.setScale(4);
    Quad& over = stage().place<Quad>({120, 120}, 4, 4, WHITE);
    window.capture();

    struct Case {
        const char* change;
        std::function<void()> make;
        bool isDrawn;
        /// A pixel where what is under it shows.
        std::optional<Point> showsUnder;
    };
    const Case cases[] = {
        {"under it", [&] { under.setX(130); }, false},
        {"going under it", [&] { under.setVisible(false); }, false},
        {"coming under it", [&] { under.setVisible(true); }, false},
        {"at its edge", [&] { under.setX(146); }, true, Point{149, 111}},
        {"back under it", [&] { under.setX(110); }, true},
        {"over it", [&] { over.setX(130); }, true},
        {"its new part, next to clear texels", [&] { panel.setTexture(part(4)); }, true},
        {"under its opaque texels", [&] { under.setX(120); }, false},
        {"under the texels next to clear ones", [&] { under.setX(142); }, true},
        {"its old part", [&] { panel.setTexture(part(0)); }, true},
        {"under it again", [&] { under.setX(110); }, false},
        {"fading it", [&] { panel.setAlpha(0.99); }, true},
        {"under it faded", [&] { under.setX(120); }, true},
        {"turning it", [&] { panel.setAlpha(1), panel.setRotation(0.1); }, true},
        {"by its turned edge",
         [&] {
             under.setPosition({140, 100});
         },
         true, Point{141, 101}},
    };
    for (const Case& step : cases) {
        step.make();
        EXPECT_EQ(window.prepare(), step.isDrawn) << step.change;
        window.render();
        const Bitmap kept = window.readBack();
        const Bitmap& whole = drawnWhole(window);
        EXPECT_TRUE(kept.pixels == whole.pixels) << step.change;
        if (step.showsUnder) {
            EXPECT_EQ(whole.colorAt(step.showsUnder->x, step.showsUnder->y), BLUE) << step.change;
        }
    }
}

// A pass that no single quad covers is cleared only where no opaque quad covers it: what lay in a gap
// between two must go, and a pixel on the edge that two share must be drawn as in a whole frame.
TEST_F(DisplayTest, APassClearsWhatTheOpaqueQuadsLeaveBetweenThem)
{
    Window window(runtime());
    Quad& left = stage().add<Quad>(400.5, 640, GREEN);
    Quad& right = stage().place<Quad>({600.25, 0}, 465.75, 640, BLUE);
    Quad& inTheGap = stage().place<Quad>({450, 100}, 100, 100, RED);
    Quad& glass = stage().place<Quad>({350, 300}, 300, 100, WHITE, 0.5);
    window.capture();
    const Change changes[] = {
        {"what lay in the gap goes", [&] { inTheGap.setVisible(false); }},
        {"the quads meet", [&] { right.setX(400.5), glass.setY(310); }},
        {"and move on", [&] { left.setSize(420.75, 640), right.setX(420.75), glass.setY(320); }},
    };
    expectDrawnInPartAsWhole(window, changes);
}

// A battle's field declares itself a layer: the renderer keeps it drawn alone, and a place drawn again
// starts from it and draws only what lies above. The layer holds its own pixels, even where a quad above hid
// them when it was drawn, follows a change in it and a new size, and goes with its declaration.
TEST_F(DisplayTest, ADeclaredLayerIsKeptUnderWhatChangesAboveIt)
{
    Window window(runtime());
    Window whole(runtime());
    Node& field = stage().add();
    addVeiledBackground(field);
    Quad& flag = field.place<Quad>({600, 40}, 60, 60, BLUE, 0.5);
    field.setLayer(true);
    Quad& lid = stage().place<Quad>({200, 100}, 700, 500, GREEN);
    Quad& glow = stage().place<Quad>({400, 300}, 100, 100, WHITE, 0.5);
    window.capture();
    EXPECT_EQ(window.frameBytes(), 2 * std::size_t{1066} * 640 * 4) << "the frame and the layer";

    const auto moveLid = [&](double x) { lid.setX(x), glow.setColor(glow.color() == RED ? WHITE : RED); };
    const LayersStep steps[] = {
        {"the lid moves over the layer", [&] { moveLid(210); }, 1},
        {"showing what it hid when the layer was drawn", [&] { moveLid(400); }, 1},
        {"a quad of the layer changes", [&] { flag.setColor(RED), moveLid(410); }, 1},
        {"the field moves by part of a pixel", [&] { field.setY(0.5), moveLid(420); }, 1},
        {"the window grows", [&] { window.resize(1920, 1080), whole.resize(1920, 1080), moveLid(430); }, 1},
        {"and on", [&] { moveLid(440); }, 1},
        {"the declaration goes", [&] { field.setLayer(false), moveLid(450); }, 0},
        {"and comes back", [&] { field.setLayer(true), moveLid(460); }, 1},
    };
    expectLayersSteps(window, whole, steps);
}

// A battle's field shakes, from frame to frame by parts of a pixel, and comes back to rest where it lay.
// While it shakes it is drawn into the frame alone; its texture keeps it as it was drawn, so that the frame
// in which it is back copies it and draws only what lies above, as though it had never moved.
TEST_F(DisplayTest, ALayerThatShookAndCameBackIsCopiedAsItWasKept)
{
    Window window(runtime());
    Node& field = stage().add();
    addVeiledBackground(field);
    field.setLayer(true);
    Quad& glow = stage().place<Quad>({400, 300}, 100, 100, WHITE, 0.5);
    window.capture();
    const double screen = 1066.0 * 640;
    for (const double y : {0.5, -0.25, 0.4}) {
        field.setY(y);
        window.capture();
        EXPECT_GT(window.pixelsDrawn(), 3 * screen) << "the field is drawn into the frame at " << y;
    }
    field.setY(0);
    glow.setColor(RED);
    EXPECT_TRUE(window.prepare());
    window.render();
    EXPECT_LT(window.pixelsDrawn(), 0.1 * screen) << "the layer is copied, and the glow drawn over it";
    const Bitmap kept = window.readBack();
    EXPECT_TRUE(kept.pixels == drawnWhole(window).pixels);
}

// A layer that moves on by whole pixels is copied into a second texture, which it keeps while it moves, as a
// road that scrolls does. One that starts to move is drawn into the frame alone, as a battle's field whose
// shake lands on whole pixels once is, and one that has come to rest gives that texture back.
TEST_F(DisplayTest, OnlyALayerThatMovesOnKeepsATextureToMoveInto)
{
    Window window(runtime());
    Window whole(runtime());
    Node& field = stage().add();
    addVeiledBackground(field);
    field.place<Quad>({600, 40}, 60, 60, BLUE, 0.5);
    field.setLayer(true);
    Quad& lid = stage().place<Quad>({200, 100}, 700, 500, GREEN, 0.5);
    window.capture();
    const LayersStep steps[] = {
        {"the field moves by whole pixels", [&] { field.setX(-3), lid.setX(210); }, 1},
        {"and on", [&] { field.setX(-6), lid.setX(220); }, 2},
        {"and on again", [&] { field.setX(-9), lid.setX(230); }, 2},
        {"it rests while the lid moves over it", [&] { lid.setX(240); }, 1},
        {"it moves once, and back", [&] { field.setX(-12), lid.setX(250); }, 1},
        {"to where it was drawn", [&] { field.setX(-9), lid.setX(260); }, 1},
        {"it rests again", [&] { lid.setX(270); }, 1},
        {"it moves once more", [&] { field.setX(-12), lid.setX(280); }, 1},
        {"and rests there", [&] { lid.setX(290); }, 1},
    };
    expectLayersSteps(window, whole, steps);
}

// A page that the layer shows is rewritten in place, as the glyphs' pages are: where it shows, the frame
// must not start from the layer's old copy of it.
TEST_F(DisplayTest, ALayerShowsAPageRewrittenUnderIt)
{
    Window window(runtime());
    Node& field = stage().add();
    addVeiledBackground(field);
    const auto page = std::make_shared<TexturePage>(Bitmap(8, 8, WHITE));
    field.place<Image>({20, 20}, Texture(page, "page")).setScale(5);
    field.setLayer(true);
    Quad& lid = stage().place<Quad>({200, 100}, 700, 500, GREEN);
    window.capture();
    page->write(0, 0, Bitmap(8, 8, GREEN));
    lid.setX(210);
    window.capture();
    ASSERT_LT(window.redrawn(), 1);
    const Bitmap kept = window.readBack();
    EXPECT_TRUE(kept.pixels == drawnWhole(window).pixels);
}

// What is painted after a layer never joins its batches, even where nothing between them overlaps: those
// batches hold the layer alone. A screen that covers all that was drawn drops the layer with it.
TEST_F(DisplayTest, NothingDrawnAboveALayerJoinsItsBatches)
{
    Node& field = stage().add();
    field.add<Quad>(500, 640, RED);
    field.setLayer(true);
    stage().place<Quad>({600, 0}, 100, 100, GREEN);
    Painter painter;
    painter.begin({1066, 640});
    runtime().paint(painter);
    EXPECT_EQ(painter.layer(), 1U);
    EXPECT_EQ(painter.batches().size(), 2U);
    painter.fill({0, 0, 1066, 640}, BLUE);
    EXPECT_EQ(painter.layer(), 0U);
    EXPECT_EQ(painter.batches().size(), 1U);
}

// A batch that a later quad's opaque part hides wholly is left out of the picture, and only such a batch:
// not one that the frame around that part, a faded quad or a turned one lies over, nor one of the layer
// under it, which would then change as the quad moves over it.
TEST_F(DisplayTest, ABatchThatAnOpaquePartHidesWhollyIsDropped)
{
    Bitmap pixels(100, 80, RED);
    for (std::size_t alpha = 3; alpha < pixels.pixels.size(); alpha += 4)
        pixels.pixels[alpha] = 128;
    const Texture framed(std::make_shared<TexturePage>(std::move(pixels)), "framed", {0, 0, 100, 80}, {},
                         {100, 80}, {10, 10, 80, 60});
    const Texture opaque = Texture::fromBitmap(Bitmap(10, 8, BLUE));
    const Texture dot = Texture::fromBitmap(Bitmap(4, 4, GREEN));
    struct Case {
        const char* over;
        const Texture& picture;
        Rect under;
        double alpha;
        Transform turn;
        bool isDropped;
        bool isInLayer = false;
    };
    constexpr double TURNED = 0.01;
    const Case cases[] = {
        {"its opaque part", framed, {120, 120, 60, 40}, 1, {}, true},
        {"its frame", framed, {105, 120, 60, 40}, 1, {}, false},
        {"its edge, which filtering blends with the frame", framed, {110.5, 120, 60, 40}, 1, {}, false},
        {"its opaque part faded", framed, {120, 120, 60, 40}, 0.99, {}, false},
        {"its opaque part turned", framed, {120, 120, 60, 40}, 1, {1, TURNED, -TURNED, 1, 0, 0}, false},
        {"a page opaque to its edges, past which filtering reads them again",
         opaque,
         {100, 100, 100, 80},
         1,
         {},
         true},
        {"its opaque part, over the layer", framed, {120, 120, 60, 40}, 1, {}, false, true},
    };
    for (const Case& step : cases) {
        Painter painter;
        painter.begin({1066, 640});
        painter.draw(dot, step.under);
        painter.fill({0, 0, 10, 10}, BLUE);
        if (step.isInLayer)
            painter.endLayer({});
        painter.enter(step.turn, step.alpha, std::nullopt);
        painter.draw(step.picture, {100, 100, 100, 80});
        EXPECT_EQ(painter.batches().size(), step.isDropped ? 2U : 3U) << step.over;
    }
}

// A window whose frame is translucent is drawn as one quad, which is not opaque wherever it is drawn; the
// opaque part that its picture tells still hides what lies under it, but not under the frame, nor once the
// window fades or turns.
TEST_F(DisplayTest, TheOpaquePartThatAPictureTellsHidesWhatLiesUnderIt)
{
    Bitmap pixels(100, 80, RED);
    for (std::size_t alpha = 3; alpha < pixels.pixels.size(); alpha += 4)
        pixels.pixels[alpha] = 128;
    const auto page = std::make_shared<TexturePage>(std::move(pixels));
    page->write(10, 10, Bitmap(80, 60, GREEN));
    const Texture told(page, "told", {0, 0, 100, 80}, {}, {100, 80}, {10, 10, 80, 60});
    const Texture untold(page, "untold");
    for (const Texture* texture : {&told, &untold}) {
        Window window(runtime());
        stage().add<Quad>(1066, 640, BLUE);
        Quad& under = stage().place<Quad>({250, 130}, 20, 20, WHITE);
        Image& picture = stage().place<Image>({200, 100}, *texture);
        window.capture();
        under.setColor(RED);
        EXPECT_EQ(window.prepare(), texture == &untold) << "under its body, " << texture->name();
        window.render();
        const Change changes[] = {
            {"under its frame", [&] { under.setX(202), under.setColor(GREEN); }},
            {"faded", [&] { under.setX(250), picture.setAlpha(0.9); }},
            {"under it faded", [&] { under.setColor(WHITE); }},
            {"turned", [&] { picture.setAlpha(1), picture.setRotation(0.1); }},
        };
        expectDrawnInPartAsWhole(window, changes);
        stage().disposeChildren();
    }
}

// A light stretched over half the frame, filtered and blended: a frame drawn in part must equal a whole one
// as it fades, moves by part of a pixel, has its texels rewritten and grows past the frame.
TEST_F(DisplayTest, AStretchedPictureDrawnInPartEqualsAWholeFrameAsItChanges)
{
    Window window(runtime());
    window.resize(1920, 1080);
    stage().add<Quad>(1066, 640, RED);
    const auto page = std::make_shared<TexturePage>(Bitmap(32, 32, GREEN));
    page->write(0, 8, Bitmap(8, 4));
    page->write(16, 20, Bitmap(8, 8, BLUE));
    // 1053 pixels high and wide, from 230.3 and 0.5.
    Image& light = stage().place<Image>({100.3, 0.3}, Texture(page, "light"));
    light.setScale(19.5);
    Quad& spark = stage().place<Quad>({300, 300}, 20, 20, WHITE, 0.5);
    window.capture();

    // Where the texels rewritten show.
    const Point rewritten{642, 675};
    const Change changes[] = {
        {"the spark moves", [&] { spark.setX(310); }},
        {"the light fades", [&] { light.setAlpha(0.9); }},
        {"and fades on", [&] { light.setAlpha(0.8), spark.setX(320); }},
        {"it moves by part of a pixel", [&] { light.setX(100.5); }},
        {"its texels are rewritten", [&] { page->write(8, 16, Bitmap(8, 8, BLUE)); }},
        {"it grows", [&] { light.setScale(41); }},
    };
    for (const auto& [change, make] : changes) {
        const Rgb before = window.readBack().colorAt(rewritten.x, rewritten.y);
        make();
        EXPECT_TRUE(window.prepare()) << change;
        window.render();
        const Bitmap kept = window.readBack();
        if (std::string_view(change) == "its texels are rewritten") {
            EXPECT_NE(kept.colorAt(rewritten.x, rewritten.y), before);
        }
        EXPECT_TRUE(kept.pixels == drawnWhole(window).pixels) << change;
    }
}

// A stretched picture moved by part of a pixel, within the same pixel or into the next, is drawn in part as
// a renderer that has never drawn it draws it whole, filtered at its new place.
TEST_F(DisplayTest, AStretchedPictureMovedByPartOfAPixelIsDrawnAsAFreshRendererDrawsIt)
{
    stage().add<Quad>(1066, 640, RED);
    const auto page = std::make_shared<TexturePage>(Bitmap(32, 32, GREEN));
    page->write(0, 8, Bitmap(8, 4));
    page->write(16, 20, Bitmap(8, 8, BLUE));
    // At 1.6875 pixels a point, its left edge at 229.8 pixels and its top at 0.5.
    const Point start{100.3, 0.3};
    Image& light = stage().place<Image>(start, Texture(page, "light"));
    light.setScale(19.5);
    const std::pair<const char*, Point> moves[] = {
        {"to the right within its pixel", {0.1, 0}},
        {"to the right into the next pixel", {0.3, 0}},
        {"down within its pixel", {0, 0.1}},
        {"down and to the left, into other pixels", {-0.2, 0.4}},
    };
    for (const auto& [move, by] : moves) {
        light.setPosition(start);
        Bitmap drawnInPart;
        {
            Window window(runtime());
            window.resize(1920, 1080);
            window.capture();
            light.setPosition(start.x + by.x, start.y + by.y);
            ASSERT_TRUE(window.prepare()) << move;
            window.render();
            EXPECT_LT(window.redrawn(), 1) << move;
            drawnInPart = window.readBack();
        }
        // The page goes with the renderer that uploaded it, and the fresh one uploads it anew.
        Window fresh(runtime());
        fresh.resize(1920, 1080);
        EXPECT_TRUE(drawnInPart.pixels == fresh.capture().pixels) << move;
    }
}

// The software renderer draws every picture through its general path, whose colours depend on where a
// picture lies against the pixels alone; its shortcut for simple pictures, slower where a picture is scaled,
// gave some pixels of a picture moved by whole pixels other colours.
TEST_F(DisplayTest, AFilteredPictureMovedByWholePixelsKeepsItsColours)
{
    Window window(runtime());
    window.resize(1920, 1080);
    // Opaque noise, 1.6875 pixels a texel.
    const Point start{100.2, 50.3};
    Image& picture = stage().place<Image>(start, noise(400, 300, 1));
    const Bitmap before = window.capture();
    // 16 points are 27 pixels.
    constexpr int MOVED = 27;
    picture.setPosition(start.x + 16, start.y + 16);
    const Bitmap& after = window.capture();
    int differing = 0;
    for (int y = 60; y < 600; ++y) {
        for (int x = 200; x < 950; ++x)
            differing += before.colorAt(x, y) != after.colorAt(x + MOVED, y + MOVED);
    }
    EXPECT_EQ(differing, 0);
}

// A long walk of changes of every kind, over a layer that a node declares or none, made at random
// but the same in every run, in stretches as screens make them: a road that scrolls under figures, a battle's
// field that shakes and whose veil fades, a quiet screen whose countdown ticks, and anything at all. Frame
// after frame drawn in part must be what a whole frame of the same screen draws. The screen is built twice,
// each with pages of its own, since a page is uploaded for one window only: one copy is shown while the
// window that draws in part draws, the other while a second window draws it whole.
TEST_F(DisplayTest, FramesDrawnInPartThroughAWalkOfRandomChangesAreWholeOnes)
{
    struct Screen {
        Node* root = nullptr;
        Node* band = nullptr;
        Node* road = nullptr;
        Node* field = nullptr;
        std::vector<Quad*> shades;
        Quad* veil = nullptr;
        std::shared_ptr<TexturePage> figuresPage;
        Texture figureTextures[2];
        std::vector<Image*> figures;
        std::vector<Quad*> dots;
        Node* panel = nullptr;

        /// `pixel` is the points that an output pixel takes, so that the road lies as the escort's does: 9/8
        /// of a pixel a texel, its texels' edges clear of the pixels' centres.
        Screen(Node& parent, double pixel)
        {
            root = &parent.add();
            band = &root->add();
            band->setClip(Rect(0, 300, 1066, 340));
            road = &band->place<Node>({0.4375 * pixel, 300 + 0.4375 * pixel});
            // Two opaque halves and a stripe over them.
            road->add<Image>(noise(560, 320, 5)).setScale(1.125 * pixel);
            road->place<Image>({630, 0}, noise(560, 320, 6)).setScale(1.125 * pixel);
            road->place<Quad>({-40, 120}, 1300, 40, WHITE, 0.3);
            field = &root->add();
            field->add<Image>(noise(1066, 300, 7));
            // Veils over all of it, the road too while it lies under them.
            for (const Rgb shade : {GREEN, WHITE, BLUE})
                shades.push_back(&field->add<Quad>(1066, 640, shade, 0.2));
            veil = &field->add<Quad>(1066, 640, BLACK, 0.2);
            // Figures of one page, translucent around an opaque middle, as a sprite sheet's.
            Bitmap sheet(128, 64);
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 128; ++x) {
                    const int distance = (x % 64 - 32) * (x % 64 - 32) + (y - 32) * (y - 32);
                    std::uint8_t* texel = sheet.at(x, y);
                    texel[0] = static_cast<std::uint8_t>(x < 64 ? 230 : 40);
                    texel[1] = static_cast<std::uint8_t>(y * 4);
                    texel[2] = static_cast<std::uint8_t>(x < 64 ? 60 : 220);
                    texel[3] =
                        static_cast<std::uint8_t>(distance < 200 ? 255 : std::max(0, 255 - distance / 4));
                }
            figuresPage = std::make_shared<TexturePage>(std::move(sheet));
            figureTextures[0] = Texture(figuresPage, "left", Rect(0, 0, 64, 64), {}, {64, 64});
            figureTextures[1] = Texture(figuresPage, "right", Rect(64, 0, 64, 64), {}, {64, 64});
            // Some stand on the field and shake with it; the others walk on the road.
            for (int figure = 0; figure < 6; ++figure) {
                Node& on = figure % 2 ? *field : *root;
                Image& image = on.place<Image>({60.0 + figure * 160, 100.0 + figure % 3 * 150},
                                               figureTextures[figure % 2]);
                image.setScale(figure % 3 == 2 ? 1.5 : 1);
                figures.push_back(&image);
            }
            for (int dot = 0; dot < 5; ++dot)
                dots.push_back(&root->place<Quad>({30.0 + dot * 200, 20}, 30, 12, RED, dot % 2 ? 0.6 : 1));
            // A window that opens over all of it, opaque but for its title.
            panel = &root->place<Node>({250, 120});
            panel->add<Quad>(560, 380, BLUE);
            panel->place<Quad>({-20, -30}, 600, 60, WHITE, 0.5);
            panel->setVisible(false);
        }
    };

    // The same for the same seed in every run.
    struct Dice {
        std::uint32_t state;
        int roll(int sides)
        {
            state = state * 1664525 + 1013904223;
            return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(sides));
        }
    };

    for (const std::uint32_t seed : {1u, 2u}) {
        for (const Size size : {Size{1066, 640}, Size{1920, 1080}}) {
            const double pixel = 640 / size.height;
            Window window(runtime());
            Window whole(runtime());
            Screen shownInPart(stage(), pixel);
            Screen shownWhole(stage(), pixel);
            Screen* const screens[] = {&shownInPart, &shownWhole};
            const auto resize = [&](Size to) {
                window.resize(static_cast<int>(to.width), static_cast<int>(to.height));
                whole.resize(static_cast<int>(to.width), static_cast<int>(to.height));
            };
            resize(size);
            bool resized = false;
            Quad* tip = nullptr;
            Dice dice{seed};
            // Each change is made to both copies, and named for a fault's report.
            const auto each = [&](auto&& make) {
                for (Screen* screen : screens)
                    make(*screen);
            };
            const auto scroll = [&] {
                const int roll = dice.roll(100);
                // By whole pixels, now and then by part of one, or far.
                const double x = roll < 5 ? -0.5 : roll < 7 ? -700 : -(1 + roll % 4) * pixel;
                const double y = roll % 9 == 0 ? (roll % 2 ? 2 : -2) * pixel : 0;
                each([&](Screen& screen) {
                    screen.road->setPosition(screen.road->x() + x, screen.road->y() + y);
                });
                return fmt::format("road {} {}", x, y);
            };
            const auto moveFigure = [&] {
                const int figure = dice.roll(6);
                const double x = (dice.roll(7) - 3) * (dice.roll(3) == 0 ? 0.5 : pixel);
                each([&](Screen& screen) {
                    Image& image = *screen.figures[static_cast<std::size_t>(figure)];
                    image.setX(image.x() + x);
                });
                return fmt::format("figure {} {}", figure, x);
            };
            const auto shake = [&](double y) {
                each([&](Screen& screen) { screen.field->setY(y); });
                return fmt::format("shake {}", y);
            };
            const auto fade = [&](double alpha) {
                each([&](Screen& screen) { screen.veil->setAlpha(alpha); });
                return fmt::format("veil {}", alpha);
            };
            const auto declare = [&](int which) {
                each([&](Screen& screen) {
                    Node* const layers[] = {screen.band, screen.field, screen.panel};
                    for (int node = 0; node < 3; ++node)
                        layers[node]->setLayer(node == which);
                });
                return fmt::format("layer {}", which);
            };
            const auto other = [&]() -> std::string {
                constexpr int KINDS = 12;
                const int roll = dice.roll(1100);
                const int more = roll / KINDS;
                switch (roll % KINDS) {
                case 0: {
                    // Texels rewritten in place, as the glyphs' pages are.
                    const int x = more % 120;
                    const int y = more % 56;
                    each([&](Screen& screen) {
                        screen.figuresPage->write(x, y, Bitmap(8, 8, roll % 2 ? GREEN : WHITE));
                    });
                    return fmt::format("page {} {}", x, y);
                }
                case 1: {
                    const std::size_t figure = static_cast<std::size_t>(more % 6);
                    each([&](Screen& screen) {
                        screen.figures[figure]->setTexture(screen.figureTextures[more / 6 % 2]);
                    });
                    return fmt::format("texture {}", figure);
                }
                case 2: {
                    const std::size_t figure = static_cast<std::size_t>(more % 6);
                    each([&](Screen& screen) { screen.figures[figure]->bringToFront(); });
                    return fmt::format("to the front {}", figure);
                }
                case 3: {
                    // Turned, a figure surely covers nothing, and moves with nothing else.
                    const std::size_t figure = static_cast<std::size_t>(more % 6);
                    const double turn = more / 6 % 2 ? 0.1 : 0;
                    each([&](Screen& screen) { screen.figures[figure]->setRotation(turn); });
                    return fmt::format("turn {} {}", figure, turn);
                }
                case 4: {
                    const std::size_t figure = static_cast<std::size_t>(more % 6);
                    const double scale = more / 6 % 2 ? 1.3 : 1;
                    each([&](Screen& screen) { screen.figures[figure]->setScale(scale); });
                    return fmt::format("scale {} {}", figure, scale);
                }
                case 5: {
                    const bool shown = more % 2 == 0;
                    each([&](Screen& screen) { screen.panel->setVisible(shown); });
                    return fmt::format("window {}", shown);
                }
                case 6: {
                    const Rect clips[] = {Rect(0, 300, 1066, 340), Rect(40, 310, 980, 300),
                                          Rect(0, 280, 1066, 360)};
                    each([&](Screen& screen) { screen.band->setClip(clips[more % 3]); });
                    return fmt::format("clip {}", more % 3);
                }
                case 7: {
                    // A tip on the native stage, a plain quad that both copies share.
                    if (tip) {
                        std::exchange(tip, nullptr)->dispose();
                        return "the tip goes";
                    }
                    tip = &runtime().nativeStage().place<Quad>({100.0 + more % 700, 200.0 + more % 300}, 120,
                                                               40, WHITE, 0.8);
                    return "a tip";
                }
                case 8: {
                    const double alpha = more % 2 ? 0.9 : 1;
                    each([&](Screen& screen) { screen.road->setAlpha(alpha); });
                    return fmt::format("road's alpha {}", alpha);
                }
                case 10:
                    // None, the road's band, the field, or the window declares the layer.
                    return declare(more % 4 - 1);
                case 9:
                    if (more % 4 == 0) {
                        // The player drags the window's border, to another scale or to one that letterboxes
                        // the screen above and below, and later back.
                        resized = !resized;
                        const Size to = !resized ? size : more / 4 % 2 ? Size{1600, 900} : Size{1000, 1000};
                        resize(to);
                        return fmt::format("size {}x{}", to.width, to.height);
                    }
                    [[fallthrough]];
                default: {
                    const std::size_t dot = static_cast<std::size_t>(more % 5);
                    const Rgb colors[] = {RED, GREEN, WHITE};
                    each([&](Screen& screen) { screen.dots[dot]->setColor(colors[more / 5 % 3]); });
                    return fmt::format("dot {}", dot);
                }
                }
            };

            std::string recent;
            for (int frame = 0; frame < 300;) {
                const int stretch = dice.roll(4);
                const int length = (stretch == 1 ? 30 : 6) + dice.roll(30);
                for (int step = 0; step < length && frame < 300; ++step, ++frame) {
                    std::vector<std::string> made;
                    switch (stretch) {
                    case 0:
                        // The escort's road scrolls under its figures, and now and then something else
                        // changes.
                        if (step == 0)
                            each([](Screen& screen) { screen.band->sendToBack(); });
                        made.push_back(scroll());
                        if (dice.roll(5) == 0)
                            made.push_back(dice.roll(2) ? moveFigure() : other());
                        break;
                    case 1: {
                        // A skill's battle: once its layers are kept, its field shakes for 7 frames and comes
                        // back, by whole pixels with one seed, and its veil then fades to nothing, from the
                        // frame that it comes back in with the other, while the figures move.
                        const double wholeShake[] = {10, -9, 8, -7, 6, -5, 4};
                        const double partShake[] = {10.5, -9.5, 8.5, -7.5, 6.5, -5.5, 4.5};
                        const bool byWholePixels = seed % 2 == 1;
                        constexpr int SHAKE = 12;
                        made.push_back(moveFigure());
                        if (step == 0) {
                            each([](Screen& screen) { screen.field->sendToBack(); });
                            made.push_back(fade(0.2));
                            made.push_back(declare(1));
                        } else if (step < 4) {
                            // First under the veil, so that the layers kept under that grow over it.
                            const double alpha = step % 2 ? 0.25 : 0.2;
                            each([&](Screen& screen) { screen.shades.back()->setAlpha(alpha); });
                            made.push_back(fmt::format("shade {}", alpha));
                        } else if (step >= SHAKE && step < SHAKE + 7) {
                            made.push_back(
                                shake((byWholePixels ? wholeShake : partShake)[step - SHAKE] * pixel));
                        } else if (step == SHAKE + 7) {
                            made.push_back(shake(0));
                            if (!byWholePixels)
                                made.push_back(fade(0.18));
                        } else if (step > SHAKE + 7 && step < SHAKE + 17) {
                            made.push_back(fade(0.18 - (step - SHAKE - 7) * 0.02));
                        }
                        break;
                    }
                    case 2:
                        // A quiet screen whose countdown ticks.
                        if (step % 4 == 0)
                            made.push_back(other());
                        break;
                    default:
                        for (int count = dice.roll(3); count >= 0; --count)
                            made.push_back(dice.roll(3) == 0 ? other()
                                           : dice.roll(2)    ? scroll()
                                                             : moveFigure());
                        break;
                    }
                    recent = recent.substr(recent.size() > 800 ? recent.size() - 800 : 0) + "; " +
                             (made.empty() ? "still" : fmt::format("{}", fmt::join(made, ", ")));

                    shownWhole.root->setVisible(false);
                    shownInPart.root->setVisible(true);
                    const Bitmap kept = window.capture();
                    shownInPart.root->setVisible(false);
                    shownWhole.root->setVisible(true);
                    ASSERT_TRUE(kept.pixels == drawnWhole(whole).pixels)
                        << "seed " << seed << " at " << size.width << ", frame " << frame
                        << ", after, frame by frame:" << recent;
                }
            }
            if (tip)
                tip->dispose();
            shownInPart.root->dispose();
            shownWhole.root->dispose();
        }
    }
}

// Each pass draws again every batch that it touches. Changes that share many batches are drawn in one pass
// where that costs less than the pixels between them; changes far apart stay apart.
TEST_F(DisplayTest, ChangesThatShareManyBatchesAreDrawnInOnePass)
{
    struct Case {
        const char* changes;
        std::vector<Rect> places;
        double drawn;
    };
    const double whole = 1066.0 * 640;
    const Case cases[] = {
        {"two near", {{100, 130, 4, 100}, {200, 130, 4, 100}}, 104 * 100 / whole},
        {"two far apart", {{100, 130, 4, 100}, {900, 130, 4, 100}}, 2 * 4 * 100 / whole},
        {"strips over most of it", {{0, 0, 350, 640}, {358, 0, 350, 640}, {716, 0, 350, 640}}, 1},
    };
    for (const Case& step : cases)
        EXPECT_DOUBLE_EQ(drawnForChanges(step.places, 10, step.changes), step.drawn) << step.changes;
}

// A change is drawn in the areas marked before it where they hold it, and apart where taking it in beside
// one of them would carry another into a rectangle around both, as a piece of the escort's road would the
// band below its window, and that band the next, into one pass over most of the screen: one within the band
// below and just beside the band on the right, and one beside the band on the right whose rows reach the
// band below. Passes are joined where that saves drawing, counting those that the joined one takes in: two
// beside a third between them, under veils that each pass draws again, pay to be drawn as one only so.
TEST_F(DisplayTest, AChangeBesideAnAreaDoesNotCarryAnotherIntoOnePassAroundBoth)
{
    struct Case {
        const char* changes;
        int veils;
        std::vector<Rect> places;
        double drawn;
    };
    const double whole = 1066.0 * 640;
    const Case cases[] = {
        {"within one, beside another",
         0,
         {{938, 109, 128, 440}, {0, 549, 1066, 91}, {982, 549, 84, 91}},
         (128.0 * 440 + 1066 * 91) / whole},
        {"beside one, reaching another",
         0,
         {{880, 109, 186, 436}, {0, 549, 900, 91}, {982, 545, 84, 20}},
         (186.0 * 436 + 900 * 91 + 84 * 20) / whole},
        {"two with one between",
         4,
         {{0, 0, 100, 50}, {200, 0, 100, 50}, {100, 40, 100, 50}},
         300.0 * 90 / whole},
    };
    for (const Case& step : cases)
        EXPECT_DOUBLE_EQ(drawnForChanges(step.places, step.veils, step.changes), step.drawn) << step.changes;
}

// The native stage is drawn over the design stage in the same frames: what changes on it, as a text typed
// with its caret, a selection, or a tip that comes and goes over a screen that moves under it, is drawn again
// where it was and where it is, and the frame equals a whole one after each change.
TEST_F(DisplayTest, ChangesOnTheNativeStageAreDrawnWhereTheyWereAndAre)
{
    Window window(runtime());
    stage().add<Quad>(1066, 640, GREEN);
    Quad& moving = stage().place<Quad>({100, 100}, 40, 40, RED);
    auto& input = runtime().nativeStage().place<TextInput>({100, 300}, 200, 40, TextFormat{.size = 20});
    Quad* tip = nullptr;
    window.capture();
    tapAt({150, 320});
    ASSERT_TRUE(input.hasFocus());
    const Change changes[] = {
        {"typing", [&] { runtime().focus()->onText("哪吒闹海"); }},
        {"the caret blinking", [&] { wait(0.6s); }},
        {"a selection", [&] { runtime().focus()->onKey(Key::Left, true); }},
        {"a tip over what moves",
         [&] {
             tip = &runtime().nativeStage().place<Quad>({90, 90}, 80, 30, BLUE);
             moving.setX(120);
         }},
        {"the tip going", [&] { tip->dispose(); }},
    };
    expectDrawnInPartAsWhole(window, changes, 0.05);
}

/// Does what a driver that loses the render targets does to the current OpenGL context's textures: each one
/// at least `wide` texels wide, as those that the renderer draws into are here and the pictures are not,
/// holds other texels afterwards.
void loseTexturesDrawnInto(int wide)
{
    constexpr unsigned TEXTURE_2D = 0x0DE1;
    constexpr unsigned TEXTURE_BINDING_2D = 0x8069;
    constexpr unsigned TEXTURE_WIDTH = 0x1000;
    constexpr unsigned TEXTURE_HEIGHT = 0x1001;
    constexpr unsigned UNPACK_ROW_LENGTH = 0x0CF2;
    constexpr unsigned RGBA = 0x1908;
    constexpr unsigned UNSIGNED_BYTE = 0x1401;
    // OpenGL names its textures with small numbers, from 1 on.
    constexpr unsigned MOST_TEXTURES = 4096;
    const auto gl = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    const auto getIntegerv = reinterpret_cast<void (*)(unsigned, int*)>(gl("glGetIntegerv"));
    const auto isTexture = reinterpret_cast<unsigned char (*)(unsigned)>(gl("glIsTexture"));
    const auto bindTexture = reinterpret_cast<void (*)(unsigned, unsigned)>(gl("glBindTexture"));
    const auto pixelStorei = reinterpret_cast<void (*)(unsigned, int)>(gl("glPixelStorei"));
    const auto levelParameter =
        reinterpret_cast<void (*)(unsigned, int, unsigned, int*)>(gl("glGetTexLevelParameteriv"));
    const auto subImage =
        reinterpret_cast<void (*)(unsigned, int, int, int, int, int, unsigned, unsigned, const void*)>(
            gl("glTexSubImage2D"));
    ASSERT_TRUE(getIntegerv && isTexture && bindTexture && pixelStorei && levelParameter && subImage);
    // What SDL has queued is drawn first, and what it has bound is bound again after.
    SDL_RenderFlush(SDL_GetRenderer(SDL_GL_GetCurrentWindow()));
    int bound = 0;
    int rowLength = 0;
    getIntegerv(TEXTURE_BINDING_2D, &bound);
    getIntegerv(UNPACK_ROW_LENGTH, &rowLength);
    pixelStorei(UNPACK_ROW_LENGTH, 0);
    int lost = 0;
    for (unsigned name = 1; name < MOST_TEXTURES; ++name) {
        if (!isTexture(name))
            continue;
        bindTexture(TEXTURE_2D, name);
        int width = 0;
        int height = 0;
        levelParameter(TEXTURE_2D, 0, TEXTURE_WIDTH, &width);
        levelParameter(TEXTURE_2D, 0, TEXTURE_HEIGHT, &height);
        if (width < wide || height <= 0)
            continue;
        const Bitmap other(width, height, 0xFF00FF);
        subImage(TEXTURE_2D, 0, 0, 0, width, height, RGBA, UNSIGNED_BYTE, other.pixels.data());
        ++lost;
    }
    bindTexture(TEXTURE_2D, static_cast<unsigned>(bound));
    pixelStorei(UNPACK_ROW_LENGTH, rowLength);
    EXPECT_GT(lost, 0);
}

// The kept frame and the layers are drawn into textures, whose texels the driver may lose. The frame after
// is drawn whole and shows what it showed before.
TEST_F(DisplayTest, AfterTheRenderTargetsAreLostNothingIsDrawnFromWhatTheyHeld)
{
    Window window(runtime());
    window.resize(1920, 1080);
    Node& field = stage().add();
    addVeiledBackground(field);
    field.setLayer(true);
    const auto page = std::make_shared<TexturePage>(Bitmap(32, 32, GREEN));
    page->write(0, 8, Bitmap(8, 4));
    Quad& lid = stage().place<Quad>({200, 100}, 600, 400, WHITE, 0.5);
    stage().place<Image>({100.3, 0.3}, Texture(page, "light")).setScale(19.5);
    window.capture();
    // Drawn in part, over a layer: only the loss draws the next frame whole.
    for (int step = 1; step <= 4; ++step) {
        lid.setX(200 + step * 10);
        window.capture();
    }
    ASSERT_LT(window.redrawn(), 1);
    ASSERT_EQ(window.frameBytes(), std::size_t{2} * 1920 * 1080 * 4) << "the layer is kept";
    const Bitmap before = window.readBack();

    Scope listening;
    bool isLost = false;
    runtime().on(Runtime::FRAME, listening, [&] {
        if (std::exchange(isLost, true))
            return;
        loseTexturesDrawnInto(1024);
        for (const Uint32 type : {Uint32{SDL_RENDER_TARGETS_RESET}, Uint32{SDL_QUIT}}) {
            SDL_Event event{};
            event.type = type;
            SDL_PushEvent(&event);
        }
    });
    window.run();
    EXPECT_EQ(window.redrawn(), 1);
    EXPECT_TRUE(window.readBack().pixels == before.pixels);
}

// What the system or the GPU did with the kept frame meanwhile is not known, so the window draws the next
// frame whole at once, still as the screen is.
TEST_F(DisplayTest, AFrameAfterALostContextOrARestoreIsDrawnWhole)
{
    stage().add<Quad>(1066, 640, GREEN);
    Quad& moving = stage().place<Quad>({100, 100}, 10, 10, RED);
    stage().place<Image>({300, 100}, Texture(std::make_shared<TexturePage>(Bitmap(8, 8, BLUE)), "page"));
    const std::pair<const char*, std::vector<Uint32>> cases[] = {
        {"a lost context", {SDL_RENDER_DEVICE_RESET}},
        {"lost targets", {SDL_RENDER_TARGETS_RESET}},
        {"a restore", {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND}},
    };
    for (const auto& [happening, events] : cases) {
        // Its loop ends with the window closed.
        Window window(runtime());
        window.capture();
        moving.setX(moving.x() + 20);
        window.capture();
        ASSERT_LT(window.redrawn(), 0.01) << happening;
        // They come after a first frame of the loop has shown the window, and the player closes it then.
        std::vector<Uint32> pending = events;
        pending.push_back(SDL_QUIT);
        Scope listening;
        runtime().on(Runtime::FRAME, listening, [&] {
            for (const Uint32 type : std::exchange(pending, {})) {
                SDL_Event event{};
                event.type = type;
                SDL_PushEvent(&event);
            }
        });
        window.run();
        EXPECT_EQ(window.redrawn(), 1) << happening;
        const Bitmap& frame = window.readBack();
        EXPECT_EQ(frame.colorAt(static_cast<int>(moving.x()) + 5, 105), RED) << happening;
        EXPECT_EQ(frame.colorAt(304, 104), BLUE) << happening;
    }
}

// A window is presented whole in each turn of its loop, though nothing on its screen changes, until the
// presenter knows that it shows the whole frame, and then no more: from its first turn, and after an
// exposure that finds it of another size on the display than its frame, until it has the frame's size again.
TEST_F(DisplayTest, AWindowIsPresentedInEachTurnUntilItShowsTheWholeFrame)
{
    const Size frame{runtime().options().screenWidth, runtime().options().screenHeight};
    Display display{.window = frame};
    Window window(runtime());
    window.presentThrough(std::make_unique<CopyingWindow>(display));
    stage().add<Quad>(frame.width, frame.height, GREEN);
    // What happens to the window at the start of some turns, counted from 1.
    const std::map<int, std::function<void()>> happenings = {
        {5,
         [&] {
             display.window = {frame.width + 100, frame.height};
             SDL_Event event{};
             event.type = SDL_WINDOWEVENT;
             event.window.event = SDL_WINDOWEVENT_EXPOSED;
             SDL_PushEvent(&event);
         }},
        {9, [&] { display.window = frame; }},
        {14,
         [] {
             SDL_Event event{};
             event.type = SDL_QUIT;
             SDL_PushEvent(&event);
         }},
    };
    // How many times each turn swapped, counted when the next begins.
    std::vector<long> swaps;
    const auto countSwaps = [&] {
        swaps.push_back(std::ranges::count(display.requests, "swap"));
        display.requests.clear();
    };
    Scope listening;
    runtime().on(Runtime::FRAME, listening, [&] {
        countSwaps();
        if (const auto happening = happenings.find(static_cast<int>(swaps.size()));
            happening != happenings.end())
            happening->second();
    });
    window.run();
    countSwaps();
    // None before the first turn, then those of turns 1 to 15: the player closed the window in turn 14, which
    // the loop finds at the start of the next.
    EXPECT_THAT(swaps, ElementsAre(0, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0));
}

// The frame log tells the turns in which the picture changed, and were drawn and presented, from those in
// which nothing did, which the window leaves as they were.
TEST_F(DisplayTest, TheFrameLogTellsWhichTurnsOfTheLoopChangedThePicture)
{
    const std::filesystem::path folder(testing::TempDir());
    // A log that cannot be written is told of before the window opens, not found out in its loop.
    ASSERT_EQ(setenv("TESSARUNE_FRAME_LOG", (folder / "no-such-folder" / "frames.log").c_str(), 1), 0);
    EXPECT_THROW(Window{runtime()}, std::runtime_error);
    const std::filesystem::path file = folder / "frames.log";
    ASSERT_EQ(setenv("TESSARUNE_FRAME_LOG", file.c_str(), 1), 0);
    Window window(runtime());
    unsetenv("TESSARUNE_FRAME_LOG");
    Quad& moving = stage().place<Quad>({100, 100}, 100, 100, RED);
    // The second turn moves the quad, a third moves it nowhere, and the player closes the window in it.
    int turn = 0;
    Scope listening;
    runtime().on(Runtime::FRAME, listening, [&] {
        ++turn;
        if (turn == 2)
            moving.setX(moving.x() + 20);
        if (turn == 3) {
            moving.setX(moving.x());
            SDL_Event event{};
            event.type = SDL_QUIT;
            SDL_PushEvent(&event);
        }
    });
    window.run();

    std::ifstream log(file);
    std::string header;
    std::getline(log, header);
    EXPECT_EQ(header, "start update draw present wait changed presented redrawn");
    std::vector<std::pair<int, int>> changedAndPresented;
    double start = 0;
    double lastStart = 0;
    double update = 0;
    double draw = 0;
    double present = 0;
    double wait = 0;
    int changed = 0;
    int presented = 0;
    double redrawn = 0;
    while (log >> start >> update >> draw >> present >> wait >> changed >> presented >> redrawn) {
        EXPECT_GE(start, lastStart);
        EXPECT_GE(std::min({update, draw, present, wait}), 0);
        EXPECT_EQ(redrawn > 0, changed == 1);
        changedAndPresented.emplace_back(changed, presented);
        lastStart = start;
    }
    EXPECT_TRUE(log.eof());
    EXPECT_THAT(changedAndPresented,
                ElementsAre(std::pair(1, 1), std::pair(1, 1), std::pair(0, 0), std::pair(0, 0)));
}

} // namespace
} // namespace tessarune
