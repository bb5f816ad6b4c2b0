#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace tessarune {

/// Whatever listeners, timers, tweens and delayed calls belong to: a display object, a mediator, a
/// service or a `Scope`. They all end with their owner, so a callback may safely capture it.
class Owner {
public:
    /// Reads true until the owner ends, and outlives it.
    using Life = std::shared_ptr<const bool>;

    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    bool alive() const { return !ended_; }
    Life life() const;

    /// Runs `cleanUp` when this owner ends (last added first), or at once if it already has.
    void atEnd(std::function<void()> cleanUp);

protected:
    void end();
    void beginAgain();

private:
    mutable std::shared_ptr<bool> life_;
    std::vector<std::function<void()>> cleanUps_;
    bool ended_ = false;
};

/// An owner to keep as a member, for a group of callbacks that end together before their object does.
class Scope : public Owner {
public:
    /// Ends everything that the scope owns so far; it can then own new things.
    void reset();
};

/// A listener, timer or animation that can be cancelled early. Dropping the handle cancels nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(const Owner& owner);

    /// False once cancelled, finished, or ended with its owner.
    bool active() const { return state_ && !state_->cancelled && *state_->owner; }
    void cancel() const;
    /// What it belongs to, while it is active; null after.
    const Owner* owner() const { return active() ? state_->holder : nullptr; }

private:
    struct State {
        Owner::Life owner;
        const Owner* holder;
        bool cancelled = false;
    };
    std::shared_ptr<State> state_;
};

/// A pointer that reads as null once its target has ended; for a display object, once it is disposed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U& target) : target_(&target), life_(target.life())
    {
    }
    template <std::derived_from<T> U>
    Ref(U* target) : target_(target), life_(target ? target->life() : nullptr)
    {
    }
    template <std::derived_from<T> U>
    Ref(const std::shared_ptr<U>& target) : Ref(target.get())
    {
    }

    T* get() const { return life_ && *life_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    /// Also valid for the rest of the frame in which a display object was disposed.
    T* operator->() const { return target_; }
    T& operator*() const { return *target_; }

    /// Disposes the target if it is still there.
    void dispose() const
    {
        if (T* target = get())
            target->dispose();
    }

private:
    T* target_ = nullptr;
    Owner::Life life_;
};

} // namespace tessarune
