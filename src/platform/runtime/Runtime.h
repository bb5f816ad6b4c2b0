#pragma once

#include "platform/display/Touch.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/RuntimeOptions.h"
#include "platform/runtime/Service.h"
#include "platform/runtime/Timers.h"

namespace tessarune {

class Animator;
class Painter;
class Stage;

/// The device as the game sees it: time, the two stages, input and the lifecycle. It draws nothing and
/// sleeps never; a `Window` or a test feeds it input and calls `frame`. Only one exists at a time.
class Runtime : public EventDispatcher {
public:
    static constexpr int FRAME_RATE = 45;

    static constexpr Event<> ACTIVATE{"activate"};
    static constexpr Event<> DEACTIVATE{"deactivate"};
    static constexpr Event<> EXITING{"exiting"};
    static constexpr Event<> CONTEXT_LOST{"contextLost"};
    /// Opens every frame: sockets and loaders deliver what has arrived.
    static constexpr Event<> POLL{"poll"};
    /// Every frame, also while the display is stopped.
    static constexpr Event<> FRAME{"frame"};

    explicit Runtime(RuntimeOptions options = {});
    ~Runtime() override;

    static bool exists();

    const RuntimeOptions& options() const { return options_; }
    DeviceKind device() const { return options_.device; }
    const std::filesystem::path& installDirectory() const { return options_.installDirectory; }
    const std::filesystem::path& dataDirectory() const { return options_.dataDirectory; }

    const Clock& clock() const { return *clock_; }
    std::int64_t millis() const { return clock_->millis() - startMillis_; }
    Random& random() { return random_; }
    TimerQueue& timers() { return timers_; }
    Animator& animator() { return *animator_; }

    Host& host() { return *host_; }
    /// Null brings back the host that only remembers.
    void setHost(Host* host);

    /// The whole device screen in pixels, drawn above the display stage.
    Stage& nativeStage() { return *nativeStage_; }
    /// The design stage in points; it covers the device screen until `Stage::setViewport` is called.
    Stage& displayStage() { return *displayStage_; }

    /// A stopped display is not drawn, takes no touches, and its tweens, clips and delayed calls pause.
    void setDisplayRunning(bool running);
    bool displayRunning() const { return displayRunning_; }

    /// Input, in device pixels. There is one pointer: the mouse or the first finger.
    void touch(TouchPhase phase, Point position);
    void wheel(Point position, double notches);

    /// Gives `target` the keyboard until `owner` ends, the focus moves, or a touch begins outside `owner`.
    void setFocus(Node& owner, TextInputTarget& target);
    void clearFocus();
    TextInputTarget* focus() const;

    /// One turn: sockets, timers, animations, and then the display objects that were let go are freed.
    void frame();
    /// Whether anything on screen has changed since the last `paint`.
    bool needsPaint() const;
    void paint(Painter& painter);

    /// Keeps a display object that nobody owns any more until the end of the frame.
    void deleteLater(Node* node);

private:
    friend void adoptService(void* service, void (*destroy)(void*), void*& slot);

    struct OwnedService {
        void* service;
        void (*destroy)(void*);
        void** slot;
    };

    void beginTouch(Point position);
    void freeNodes();
    void destroyServices();

    RuntimeOptions options_;
    SystemClock systemClock_;
    const Clock* clock_;
    std::int64_t startMillis_;
    std::int64_t lastFrameMillis_ = 0;
    Random random_;
    TimerQueue timers_;
    std::unique_ptr<Animator> animator_;
    Host rememberingHost_;
    Host* host_ = &rememberingHost_;

    std::shared_ptr<Stage> nativeStage_;
    std::shared_ptr<Stage> displayStage_;
    bool displayRunning_ = true;
    Ref<Node> focusOwner_;
    TextInputTarget* focus_ = nullptr;

    std::vector<Node*> doomed_;
    std::vector<OwnedService> services_;
};

/// The runtime that exists now.
Runtime& runtime();

} // namespace tessarune
