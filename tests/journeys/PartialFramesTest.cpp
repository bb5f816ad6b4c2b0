#include "game/global/common/Config.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Window.h"
#include "tests/support/Journey.h"
#include "tests/support/Outing.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Tour.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace tessarune {
namespace {

/// Stops whose screens move: the hub, whose buttons glow; a tip that comes over it and goes; a dialog over
/// it; the boss's countdown, its ranking and its battle; the escort's road, and the windows that start an
/// escort and rob one over it, behind which the escorts walk on; a daily reward that glows; the bag, whose
/// list is flung; results that change over still layers: the souls drawn, whose light turns, and a
/// decomposition's, whose window springs open; and a skill's battle, whose field shakes and comes back to
/// rest under a veil that fades.
const std::set<std::string> MOVING = {
    "hub",         "purse",       "buy-stamina",  "boss",           "boss-ranking",
    "boss-battle", "escort",      "escort-start", "escort-robbery", "sign-in-prompt",
    "bag",         "souls-drawn", "decomposed",   "battle-skill"};
/// Another shape than either screen's, so that the scale and the letterbox change.
constexpr int RESIZED_WIDTH = 1280;
constexpr int RESIZED_HEIGHT = 1024;
constexpr Rgb UNLIKE_ANY_SCREEN = 0xFF00FF;

struct Screen {
    int width;
    int height;
};

void PrintTo(const Screen& screen, std::ostream* out) // NOLINT(readability-identifier-naming)
{
    *out << screen.width << 'x' << screen.height;
}

/// A window that draws after every frame only what has changed, as the game's does.
class DrawingChanges : public Journey {
protected:
    explicit DrawingChanges(Screen screen)
        : Journey({.client = {.screenWidth = screen.width, .screenHeight = screen.height}})
    {
        driver().setAfterFrame([this] { drawChanges(); });
    }

    // The window goes before the client that it shows.
    void TearDown() override
    {
        driver().setAfterFrame({});
        window_.reset();
        Journey::TearDown();
    }

    void drawChanges()
    {
        if (!runtime().needsPaint() || !window_->prepare())
            return;
        window_->render();
        ++framesDrawn_;
        framesInPart_ += window_->redrawn() < 1;
        shares_.push_back(window_->redrawn());
        pixels_.push_back(window_->pixelsDrawn());
    }

    /// How the frame that the changes have been drawn into differs from the same screen drawn whole; empty
    /// when it does not. The whole one is drawn over a frame of a colour that no screen shows: drawn over the
    /// kept one, a pixel that neither drawing reaches would be the same in both.
    std::string differenceFromWhole()
    {
        const Bitmap kept = window_->readBack();
        Stage& native = runtime().nativeStage();
        Quad& unlike = native.add<Quad>(native.stageWidth(), native.stageHeight(), UNLIKE_ANY_SCREEN);
        window_->capture();
        unlike.dispose();
        window_->forgetFrame();
        const Bitmap whole = window_->capture();
        if (kept.width != whole.width || kept.height != whole.height)
            return fmt::format("{}x{} kept for {}x{}", kept.width, kept.height, whole.width, whole.height);
        int wrong = 0;
        std::string first;
        for (int y = 0; y < whole.height; ++y) {
            for (int x = 0; x < whole.width; ++x) {
                if (kept.colorAt(x, y) == whole.colorAt(x, y))
                    continue;
                if (wrong++ == 0)
                    first = fmt::format("{}, {}: {:06x} for {:06x}", x, y, kept.colorAt(x, y),
                                        whole.colorAt(x, y));
            }
        }
        return wrong == 0 ? "" : fmt::format("{} pixels, the first at {}", wrong, first);
    }

    void expectWhole(const std::string& moment)
    {
        const std::string difference = differenceFromWhole();
        EXPECT_EQ(difference, "") << moment;
    }

    std::unique_ptr<Window> window_ = std::make_unique<Window>(runtime());
    int framesDrawn_ = 0;
    int framesInPart_ = 0;
    /// How much of the screen each frame drew.
    std::vector<double> shares_;
    /// The pixels of the quads that each frame drew.
    std::vector<double> pixels_;
};

class PartialFrames : public DrawingChanges, public testing::WithParamInterface<Screen> {
protected:
    PartialFrames() : DrawingChanges(GetParam()) {}
};

TEST_P(PartialFrames, EqualTheWholeFrame)
{
    enter(RealmKind::Veteran);
    wait(4s);
    std::set<std::string> seen;
    const auto watch = [&](const drive::Stop& stop) {
        if (!MOVING.contains(stop.name))
            return;
        seen.insert(stop.name);
        const int drawnBefore = framesDrawn_;
        if (stop.name == "purse") {
            wait(1s);
            expectWhole("the tip over the hub");
            doesNotSee(stop.landmark);
        }
        if (stop.name == "bag") {
            // Compared while the list still runs on after the finger has left it.
            const auto place = [&] { return drive::Screen().containing(stop.landmark).at(0).bounds.x; };
            const double before = place();
            driver().drag({800, 300}, {300, 300});
            wait(0.1s);
            const double flung = place();
            expectWhole("the flung bag");
            wait(0.1s);
            EXPECT_LT(flung, before) << "the list scrolls";
            EXPECT_LT(place(), flung) << "the list runs on";
        }
        // While it moves, and once it has moved for a while from that frame on.
        wait(0.5s);
        expectWhole(stop.name + " at first");
        wait(1.5s);
        EXPECT_GT(framesDrawn_, drawnBefore) << stop.name << " does not move";
        expectWhole(stop.name);
    };
    for (const drive::Walk& walk : drive::tour()) {
        if (std::ranges::any_of(walk.stops,
                                [](const drive::Stop& stop) { return MOVING.contains(stop.name); }))
            follow(driver(), walk, {.onArrival = watch});
    }
    EXPECT_EQ(seen, MOVING);
    EXPECT_GT(framesInPart_, framesDrawn_ / 2) << "most frames change in a small part of the screen";

    window_->resize(RESIZED_WIDTH, RESIZED_HEIGHT);
    wait(2s);
    EXPECT_EQ(window_->readBack().width, RESIZED_WIDTH);
    expectWhole("the hub, resized");
}

INSTANTIATE_TEST_SUITE_P(, PartialFrames, testing::Values(Screen{1066, 640}, Screen{1920, 1080}),
                         testing::PrintToStringParamName());

class RoadFrames : public DrawingChanges, public testing::WithParamInterface<Screen> {
protected:
    RoadFrames() : DrawingChanges(GetParam()) {}

    void openTheRoad()
    {
        enter(RealmKind::Veteran);
        wait(4s);
        tap("btn_richang");
        tap("btnsub_husong");
        tap("开始护送");
        sees("剩余护送次数：");
    }
};

// The escort's road scrolls by whole pixels of the output, so that each frame's pixels of it are the last
// frame's moved: the renderer keeps them as layers and moves those, into a second texture, rather than draw
// the road again, and the frames drawn so are those drawn whole.
TEST_P(RoadFrames, MoveTheRoadsLayers)
{
    openTheRoad();
    wait(1s);
    const auto frame = static_cast<std::size_t>(GetParam().width * GetParam().height) * 4;
    EXPECT_EQ(window_->frameBytes(), 3 * frame) << "the frame, the road's layers, and those they moved from";
    expectWhole("the road");
    tap("btn_hs");
    sees("元宝刷新");
    wait(1s);
    EXPECT_EQ(window_->frameBytes(), 3 * frame) << "around the window that starts an escort";
    expectWhole("the road around the window");
}

// The escorts walk on behind the window that starts an escort, and its opaque body hides most of them: each
// frame draws the road around the window and what moves beside it, and nothing of what moves under it. A
// frame whose passes are joined into one over the whole screen is left out: it draws the window too.
TEST_P(RoadFrames, DrawNothingOfTheEscortsUnderTheWindow)
{
    openTheRoad();
    tap("btn_hs");
    sees("元宝刷新");
    wait(1s);
    shares_.clear();
    wait(2s);
    std::erase_if(shares_, [](double share) { return share > 0.9; });
    ASSERT_GT(shares_.size(), 45U) << "the road scrolls around the window";
    const double least = std::ranges::min(shares_);
    EXPECT_LT(std::ranges::max(shares_), least + 0.02) << "the least share drawn: " << least;
    expectWhole("the road around the window");
}

INSTANTIATE_TEST_SUITE_P(, RoadFrames, testing::Values(Screen{1066, 640}, Screen{1920, 1080}),
                         testing::PrintToStringParamName());

class RoadSizes : public RoadFrames {};

// The road is placed on the output's pixels at a scale near the one asked for. At any window's size its two
// copies still cover all of the screen that the game shows, with no gap between them or at an edge, while it
// scrolls on, and the frames drawn in part are those drawn whole. What lies under the road is hidden, so that
// a gap shows as unpainted rather than as the screen behind, and the road is looked at while its copies meet
// in the middle of the screen.
TEST_P(RoadSizes, CoverTheScreen)
{
    openTheRoad();
    const Screen screen = GetParam();
    const double scale = std::min(screen.width / SCREEN.width, screen.height / SCREEN.height);
    const int left = static_cast<int>(std::ceil((screen.width - SCREEN.width * scale) / 2));
    const int top = static_cast<int>(std::ceil((screen.height - SCREEN.height * scale) / 2));

    const Ref<Node> road = drive::Screen().named("yuepaobg").at(0).node;
    for (Node* under = road->parent(); under->parent() != nullptr; under = under->parent()) {
        for (const auto& below : under->parent()->children()) {
            if (below.get() == under)
                break;
            below->setVisible(false);
        }
    }
    const auto seam = [] {
        const Rect copies = drive::Screen().named("yuepaobg").at(0).bounds;
        return copies.x + copies.width / 2;
    };
    for (int step = 0; step < 200 && seam() > SCREEN.width * 0.6; ++step)
        wait(0.1s);
    ASSERT_LT(seam(), SCREEN.width * 0.6);

    // A text's shadow is black too, so only what lies beside the texts tells an unpainted pixel.
    constexpr double SHADOW_REACH = 2;
    for (int look = 0; look < 4; ++look) {
        wait(0.5s);
        const double seen = seam();
        EXPECT_GT(seen, SCREEN.width * 0.2) << "the copies meet on the screen";
        std::vector<Rect> texts;
        for (const drive::Item& item : drive::Screen().visible()) {
            if (item.kind == drive::Item::Kind::Text)
                texts.push_back(item.bounds.inflated(SHADOW_REACH));
        }
        const auto onText = [&](int x, int y) {
            const Point point{(x - left) / scale, (y - top) / scale};
            return std::ranges::any_of(texts, [&point](const Rect& text) { return text.contains(point); });
        };
        const Bitmap frame = window_->readBack();
        int black = 0;
        std::string first;
        for (int y = top; y < screen.height - top; ++y) {
            for (int x = left; x < screen.width - left; ++x) {
                if (frame.colorAt(x, y) == 0 && !onText(x, y) && black++ == 0)
                    first = fmt::format("{}, {}", x, y);
            }
        }
        EXPECT_EQ(black, 0) << "unpainted pixels with the copies meeting at " << seen << ", the first at "
                            << first;
    }
    expectWhole("the road");
}

INSTANTIATE_TEST_SUITE_P(, RoadSizes,
                         testing::Values(Screen{1280, 720}, Screen{1600, 900}, Screen{800, 480},
                                         Screen{2560, 1440}, Screen{1440, 900}),
                         testing::PrintToStringParamName());

/// Screens that declare a layer under what moves on them, and the most that their frames may draw in the
/// second after each opened, in screens' worth of pixels of quads: the lights that turn on the hub's buttons
/// over its background (11 with the layer, 16 without), the advance's success window springing open over the
/// veil and the screen under it (7.5 and 14), and the five elements' light that pulses over their ring (3 and
/// 9). Drawing only the quads above the layer keeps each well under what it draws without one. The defeat's
/// fighters move over the battle's field, behind a window stretched from a small picture whose opaque part
/// hides them (0.5, and about 9 where the picture told no opaque part).
const std::map<std::string, double> LAYERED = {
    {"hub", 13}, {"advanced", 10}, {"five-elements", 5}, {"defeat", 2}};

class LayerFrames : public DrawingChanges, public testing::WithParamInterface<Screen> {
protected:
    LayerFrames() : DrawingChanges(GetParam()) {}
};

TEST_P(LayerFrames, DrawOnlyWhatLiesAboveTheLayer)
{
    enter(RealmKind::Veteran);
    wait(4s);
    const double screen = GetParam().width * GetParam().height;
    std::map<std::string, double> drawn;
    const auto watch = [&](const drive::Stop& stop) {
        if (!LAYERED.contains(stop.name))
            return;
        pixels_.clear();
        wait(1s);
        drawn[stop.name] = std::accumulate(pixels_.begin(), pixels_.end(), 0.0) / screen;
    };
    for (const drive::Walk& walk : drive::tour()) {
        if (std::ranges::any_of(walk.stops,
                                [](const drive::Stop& stop) { return LAYERED.contains(stop.name); }))
            follow(driver(), walk, {.onArrival = watch});
    }
    for (const auto& [stop, most] : LAYERED) {
        ASSERT_TRUE(drawn.contains(stop)) << stop;
        EXPECT_GT(drawn[stop], 0) << stop << " moves";
        EXPECT_LT(drawn[stop], most) << stop;
    }
}

INSTANTIATE_TEST_SUITE_P(, LayerFrames, testing::Values(Screen{1066, 640}, Screen{1920, 1080}),
                         testing::PrintToStringParamName());

class StillFrames : public DrawingChanges, public testing::WithParamInterface<Outing> {
protected:
    StillFrames() : DrawingChanges({GetParam().width, GetParam().height}) {}
};

// Every frame drawn is what drawing the same screen whole gives, whatever came before it: a screen that has
// stopped moving draws nothing more, so a text or a picture placed otherwise in its last frame would stay so.
// Each stop is looked at while it still moves, and once its second has passed.
TEST_P(StillFrames, KeepTheWholeFrame)
{
    enter(RealmKind::Veteran);
    wait(4s);
    std::vector<std::string> differing;
    const auto compare = [&](const std::string& moment) {
        if (const std::string difference = differenceFromWhole(); !difference.empty())
            differing.push_back(moment + ": " + difference);
    };
    const auto watch = [&](const drive::Stop& stop) {
        compare(stop.name + " on arrival");
        wait(1s);
        compare(stop.name + " a second later");
    };
    for (const drive::Walk& walk : drive::tour()) {
        if (walk.area == GetParam().area)
            follow(driver(), walk, {.onArrival = watch});
    }
    EXPECT_THAT(differing, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, StillFrames, testing::ValuesIn(everyAreaAtBothSizes()),
                         testing::PrintToStringParamName());

/// Compares each frame that changes the picture, as it is painted first, with the same screen painted again
/// after a frame in which no time passed.
class FirstFrames : public DrawingChanges, public testing::WithParamInterface<Outing> {
protected:
    FirstFrames() : DrawingChanges({GetParam().width, GetParam().height})
    {
        driver().setAfterFrame([this] {
            if (place_.empty() || !runtime().needsPaint())
                return;
            compare();
            // Painting has taken the change.
            if (window_->prepare())
                window_->render();
        });
    }

    std::vector<Painter::Vertex> paint()
    {
        painter_.begin({GetParam().width, GetParam().height});
        runtime().paint(painter_);
        std::vector<Painter::Vertex> corners;
        for (const Painter::Batch& batch : painter_.batches())
            corners.insert(corners.end(), batch.vertices.begin(), batch.vertices.end());
        return corners;
    }

    void compare()
    {
        const std::vector<Painter::Vertex> first = paint();
        runtime().frame();
        const std::vector<Painter::Vertex> second = paint();
        ++compared_;
        if (first == second)
            return;
        std::string difference =
            fmt::format("{}: {} quads, then {}", place_, first.size() / 4, second.size() / 4);
        const auto [one, other] = std::ranges::mismatch(first, second);
        if (one != first.end() && other != second.end())
            difference += fmt::format("; quad {} at {}, {} (texel {}, {}), then at {}, {} (texel {}, {})",
                                      (one - first.begin()) / 4, one->x, one->y, one->u, one->v, other->x,
                                      other->y, other->u, other->v);
        differing_.push_back(difference);
    }

    Painter painter_;
    int compared_ = 0;
    /// The stop that the walk is at or on its way to; none on the way in, whose screens change as their data
    /// arrives.
    std::string place_;
    std::vector<std::string> differing_;
};

// A frame drawn in part is drawn against the quads of the frame before it, and a screen that stands still is
// not drawn again: a first frame that placed a quad otherwise than the frames after it would have them drawn
// against the wrong quads, or stay so. Between a frame and the next, where no time passed, nothing may move:
// not a text measured late, a picture sized once it is loaded, a layout done once its children are known, nor
// a text drawn otherwise once its zoom takes its first step. Each frame of the walks that changes the
// picture, on the way to each stop and at it, at both sizes, is compared; the stage battle's among them.
TEST_P(FirstFrames, PlaceEveryQuadWhereTheFramesAfterThemDo)
{
    enter(RealmKind::Veteran);
    wait(4s);
    place_ = "the hub";
    for (const drive::Walk& walk : drive::tour()) {
        if (walk.area == GetParam().area)
            follow(driver(), walk,
                   {.beforeOpening = [&](const drive::Stop& stop) { place_ = "on the way to " + stop.name; },
                    .onArrival = [&](const drive::Stop& stop) { place_ = stop.name; }});
    }
    EXPECT_GT(compared_, 100);
    EXPECT_THAT(differing_, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, FirstFrames, testing::ValuesIn(everyAreaAtBothSizes()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace tessarune
