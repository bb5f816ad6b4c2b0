/*
 * Holds the one current runtime, passes input to its two stages, runs its turns and takes
 * everything down in order. Each turn runs timers, then animations, and last frees the nodes that
 * deleteLater has queued, so a node let go during the turn can still be reached until then.
 * Painting is a separate step that the caller takes after asking needsPaint. Services register
 * through the current pointer, so a runtime must exist before the first of them is made.
 */
#include "platform/runtime/Runtime.h"

#include "platform/animation/Animator.h"
#include "platform/display/Stage.h"

#include <stdexcept>
#include <utility>

namespace tessarune {

namespace {

Runtime* current = nullptr;

} // namespace

Runtime& runtime()
{
    if (!current)
        throw std::logic_error("there is no runtime");
    return *current;
}

void adoptService(void* service, void (*destroy)(void*), void*& slot)
{
    runtime().services_.push_back({service, destroy, &slot});
    slot = service;
}

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)), clock_(options_.clock ? options_.clock : &systemClock_),
      startMillis_(clock_->millis()), random_(options_.seed), animator_(std::make_unique<Animator>())
{
    if (current)
        throw std::logic_error("a runtime already exists");
    // Set before the stages are made, so that code run while they are built can already call
    // runtime().
    current = this;
    setTraceSink(options_.traceSink);
    diagnostics() = {};

    const Size screen{options_.screenWidth, options_.screenHeight};
    nativeStage_ = makeNode<Stage>(screen);
    displayStage_ = makeNode<Stage>(screen);
}

Runtime::~Runtime()
{
    displayStage_->dispose();
    nativeStage_->dispose();
    destroyServices();
    end();

    // Pending callbacks may hold the last pointers to display objects.
    timers_ = {};
    animator_->clear();
    displayStage_.reset();
    nativeStage_.reset();
    // Clean-ups since the first pass may have used a service again and so made a new one, and
    // dropping the stages and callbacks may have queued more nodes. The current pointer is cleared
    // only after this, as adopting a service needs it.
    destroyServices();

    setTraceSink({});
    current = nullptr;
}

bool Runtime::exists()
{
    return current != nullptr;
}

void Runtime::setHost(Host* host)
{
    host_ = host ? host : &rememberingHost_;
}

void Runtime::setDisplayRunning(bool running)
{
    displayRunning_ = running;
    if (running)
        displayStage_->invalidate();
    else
        displayStage_->touch(TouchPhase::Cancelled, {});
}

void Runtime::touch(TouchPhase phase, Point position)
{
    if (phase == TouchPhase::Began) {
        beginTouch(position);
        return;
    }
    nativeStage_->touch(phase, position);
    displayStage_->touch(phase, position);
}

// The native stage hears every touch; the display stage those that no native object takes.
void Runtime::beginTouch(Point position)
{
    const Node* const native = nativeStage_->targetAt(position);
    const bool taken = native && native != nativeStage_.get();
    const Node* const target = taken ? native : displayStage_->targetAt(position);
    if (focusOwner_ && !(target && focusOwner_->contains(*target)))
        clearFocus();

    nativeStage_->touch(TouchPhase::Began, position);
    // The display stage is told Cancelled, rather than nothing, when a native object takes the
    // touch or the display is stopped.
    displayStage_->touch(!taken && displayRunning_ ? TouchPhase::Began : TouchPhase::Cancelled, position);
}

void Runtime::wheel(Point position, double notches)
{
    if (!nativeStage_->wheel(position, notches) && displayRunning_)
        displayStage_->wheel(position, notches);
}

void Runtime::setFocus(Node& owner, TextInputTarget& target)
{
    if (focus() == &target)
        return;
    clearFocus();
    focusOwner_ = owner;
    focus_ = &target;
    target.onFocusChanged(true);
}

void Runtime::clearFocus()
{
    // Read before the owner is let go, since focus() gives null from then on. The owner goes
    // before the callback, so a nested call finds no focus to clear.
    TextInputTarget* const previous = focus();
    focusOwner_ = nullptr;
    if (previous)
        previous->onFocusChanged(false);
}

TextInputTarget* Runtime::focus() const
{
    return focusOwner_ ? focus_ : nullptr;
}

void Runtime::frame()
{
    const std::int64_t now = millis();
    // The last time moves on even while the display is stopped, so animations do not leap ahead
    // when it runs again. Turns at 100 and 122 ms pass on 22.
    const std::int64_t passed = now - std::exchange(lastFrameMillis_, now);

    emit(POLL);
    timers_.runDue(now);
    emit(FRAME);
    if (displayRunning_)
        animator_->advance(passed);
    if (focusOwner_ && !focusOwner_->isShown())
        clearFocus();
    freeNodes();
}

bool Runtime::needsPaint() const
{
    return nativeStage_->changed() || (displayRunning_ && displayStage_->changed());
}

void Runtime::paint(Painter& painter)
{
    if (displayRunning_)
        displayStage_->paintAll(painter);
    nativeStage_->paintAll(painter);
}

void Runtime::deleteLater(Node* node)
{
    doomed_.push_back(node);
}

void Runtime::freeNodes()
{
    // Freeing a parent lets go of its children, which join the list.
    while (!doomed_.empty()) {
        // The list is swapped out before the walk, so a destructor that calls deleteLater adds to
        // the new list and leaves this one intact.
        for (const Node* node : std::exchange(doomed_, {}))
            delete node;
    }
}

void Runtime::destroyServices()
{
    freeNodes();
    while (!services_.empty()) {
        // The last adopted goes first: a service whose constructor uses another is adopted after
        // it, and so is destroyed while the other still exists. The entry is copied and popped
        // beforehand because destroying it can adopt a new service, which changes the list.
        const OwnedService last = services_.back();
        services_.pop_back();
        last.destroy(last.service);
        *last.slot = nullptr;
        freeNodes();
    }
}

} // namespace tessarune
