/*
 * Runs all registered calls from one 200 ms interval, in the order they were registered.
 * Cancelling only marks an entry; the next tick sweeps it out. Each tick walks a snapshot, so a
 * call may register or remove others while it runs.
 */
#include "game/global/utils/TimerCall.h"

#include "platform/runtime/Service.h"
#include "platform/runtime/Timers.h"

namespace tessarune {

namespace {

constexpr auto TICK = 200ms;

class CallList : public Service<CallList>, public Owner {
public:
    CallList()
    {
        setInterval(*this, TICK, [this] { tick(); });
    }

    Handle add(const Owner& owner, std::function<void()> call)
    {
        // Each lambda expression has its own type, so different lambdas of one owner coexist and
        // only a repeat replaces. A cancelled entry is passed over, because its handle is dead.
        for (const auto& entry : entries_) {
            if (entry->handle.active() && entry->owner == &owner &&
                entry->call.target_type() == call.target_type()) {
                entry->call = std::move(call);
                return entry->handle;
            }
        }
        entries_.push_back(std::make_shared<Entry>(Entry{&owner, Handle(owner), std::move(call)}));
        return entries_.back()->handle;
    }

    void remove(const Owner& owner)
    {
        // Erasing would not stop a call that still waits in the tick's snapshot; the cancelled
        // handle does.
        for (const auto& entry : entries_) {
            if (entry->owner == &owner)
                entry->handle.cancel();
        }
    }

private:
    struct Entry {
        const Owner* owner;
        Handle handle;
        std::function<void()> call;
    };

    void tick()
    {
        std::erase_if(entries_, [](const auto& entry) { return !entry->handle.active(); });
        for (const auto& entry : std::vector(entries_)) {
            // A copy, because the call may register itself anew while it runs.
            if (entry->handle.active())
                std::function(entry->call)();
        }
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

} // namespace

Handle TimerCall::registerCall(const Owner& owner, std::function<void()> call)
{
    return CallList::getInstance().add(owner, std::move(call));
}

void TimerCall::remove(const Owner& owner)
{
    // Avoids creating the list, and with it the interval, just to find nothing.
    if (CallList::hasInstance())
        CallList::getInstance().remove(owner);
}

} // namespace tessarune
