/*
 * Runs panels through disposal, removal and runtime restarts, and checks which callbacks still run
 * and which nodes stay alive. The cases share a small panel type with one tappable button, and
 * they drive the stage with simulated taps and waits. Leaks show up as a difference in the count
 * of live nodes, so a case reads that count before it creates anything. Callbacks that must stay
 * silent report a failure themselves if they run.
 */
#include "platform/animation/FrameClip.h"
#include "platform/animation/Tween.h"
#include "platform/display/Quad.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/StageCheck.h"

namespace tessarune {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

class Panel : public Node {
public:
    // Covers 10 to 110 across and 10 to 60 down on a panel at the origin, so the tap at 20,20
    // lands on it.
    Quad& button = place<Quad>({10, 10}, 100, 50);
    // Being on the heap, this text is freed with the panel, so reading it in a callback touches
    // freed memory if the panel went too early.
    std::string note = "a text too long to be stored inside the string itself";
};

using LifetimeTest = RuntimeTest;

TEST_F(LifetimeTest, ACallbackMayDisposeItsOwnPanelAndGoOnUsingIt)
{
    using Start = std::function<void(Panel&, std::function<void()>)>;
    const std::pair<const char*, Start> starts[] = {
        {"tap", [](Panel& panel, auto callback) { panel.button.onTap(panel, callback); }},
        {"tween update",
         [](Panel& panel, auto callback) { tween(panel.button, 1s).xTo(5).onUpdate(callback); }},
        {"tween end",
         [](Panel& panel, auto callback) { tween(panel, 0.1s).onComplete(callback).thenDispose(); }},
        {"delayed call", [](Panel& panel, auto callback) { delayCall(panel.button, 0.1s, callback); }},
        {"interval", [](Panel& panel, auto callback) { setInterval(panel, 50ms, callback); }},
        {"frame", [](Panel& panel, auto callback) { panel.onFrame([callback](double) { callback(); }); }},
        {"clip cue",
         [](Panel& panel, auto callback) {
             panel.add<FrameClip>(std::vector<Texture>(4), 30).cue(2, panel, callback);
         }},
    };
    const int before = Node::liveCount();
    for (const auto& [name, start] : starts) {
        SCOPED_TRACE(name);
        Panel& panel = stage().add<Panel>();
        int calls = 0;
        start(panel, [&] {
            // Only the stage was given the panel to keep, so this drops it while its own callback
            // is still running; the lines after it need the panel to last until the callback
            // returns.
            panel.dispose();
            panel.dispose();
            panel.button.setX(1);
            panel.add<Quad>(5, 5);
            calls += !panel.note.empty();
        });
        tapAt({20, 20});
        wait(1s);
        // The 50ms interval and the frame listener would run many times in the second waited, so
        // one call shows that disposal stopped them.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Node::liveCount(), before);
    }
}

TEST_F(LifetimeTest, EverythingADisposedObjectOwnsEndsAtOnce)
{
    // This pointer keeps the memory valid after dispose, so the reads at the end are allowed.
    const auto panel = makeNode<Panel>();
    stage().addChild(panel);
    const Ref<Quad> button = panel->button;
    const auto never = [] { ADD_FAILURE() << "ran after its owner ended"; };
    stage().on(events::TOUCH, panel->button, never);
    tween(stage(), 0.1s).ownedBy(*panel).onComplete(never);
    delayCall(panel->button, 0.1s, never);
    setTimeout(*panel, 0.1s, never);
    bool cleanedUp = false;
    panel->button.atEnd([&] { cleanedUp = true; });

    panel->dispose();
    // A disposed panel is not taken back: the child count below stays 0.
    stage().addChild(panel);
    delayCall(*panel, 0.1s, never);
    tapAt({20, 20});
    wait(1s);

    EXPECT_TRUE(cleanedUp);
    EXPECT_FALSE(button);
    EXPECT_EQ(stage().childCount(), 0);
    EXPECT_EQ(panel->button.x(), 10) << "inert, not dangling";
}

TEST_F(LifetimeTest, AnObjectTakenOffSurvivesOnlyWhileSomeoneHoldsIt)
{
    const auto held = makeNode<Panel>();
    int arrivals = 0;
    held->button.on(events::ADDED_TO_STAGE, *held, [&] { ++arrivals; });
    stage().addChild(held);
    held->bringToFront();
    held->removeFromParent();
    wait(0.1s);
    stage().addChild(held);
    // One arrival for each addChild; bringToFront adds none.
    EXPECT_EQ(arrivals, 2);

    const Ref<Panel> loose = stage().add<Panel>();
    loose->removeFromParent();
    EXPECT_FALSE(loose);
}

TEST_F(LifetimeTest, TheDisplayListCheckFindsTouchListenersOfAViewThatHasLeft)
{
    const auto popup = makeNode<Panel>();
    stage().addChild(popup);
    Quad& backdrop = stage().add<Quad>(5, 5);
    Scope scope;
    backdrop.onTap(*popup, [] {});
    stage().onTap(*popup, [] {});
    backdrop.onTap(scope, [] {});
    EXPECT_EQ(brokenDisplayList(stage()), std::nullopt);

    scope.reset();
    popup->removeFromParent();
    EXPECT_THAT(brokenDisplayList(stage()), Optional(HasSubstr("on no stage")));
    popup->dispose();
    EXPECT_EQ(brokenDisplayList(stage()), std::nullopt);
}

TEST_F(LifetimeTest, ListenersChangedDuringADeliveryTakeEffectSafely)
{
    Scope scope;
    EventDispatcher source;
    std::vector<int> heard;
    // Declared ahead of the first listener, which captures it by reference, and assigned before
    // the emit that cancels it.
    Handle second;
    source.on(events::CLOSE, scope, [&] {
        heard.push_back(1);
        second.cancel();
        source.on(events::CLOSE, scope, [&] { heard.push_back(4); });
    });
    second = source.on(events::CLOSE, scope, [&] { heard.push_back(2); });
    source.on(events::CLOSE, scope, [&] { heard.push_back(3); });
    source.emit(events::CLOSE);

    scope.reset();
    source.on(events::CLOSE, scope, [&] { heard.push_back(5); });
    source.emit(events::CLOSE);
    // The first emit gives 1 and 3: listener 2 is cancelled before its turn, and 4, added
    // meanwhile, waits for a later emit. The reset then removes 4 with the rest, leaving 5.
    EXPECT_THAT(heard, ElementsAre(1, 3, 5));
}

TEST_F(LifetimeTest, ServicesStartAfreshWithEachRuntime)
{
    struct Counter : Service<Counter> {
        int value = 0;
        std::shared_ptr<Panel> panel = makeNode<Panel>();
    };
    const int before = Node::liveCount();
    Counter::getInstance().value = 7;
    restart();
    EXPECT_EQ(Node::liveCount(), before);
    EXPECT_EQ(Counter::getInstance().value, 0);
}

} // namespace
} // namespace tessarune
