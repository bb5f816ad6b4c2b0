/*
 * Ties callbacks to an owner through one shared flag, which is made on demand, read by handles and
 * turned false before the clean-ups run.
 */
#include "platform/runtime/Owner.h"

#include <utility>

namespace tessarune {

Owner::~Owner()
{
    end();
}

Owner::Life Owner::life() const
{
    if (!life_)
        life_ = std::make_shared<bool>(!ended_);
    return life_;
}

void Owner::atEnd(std::function<void()> cleanUp)
{
    if (ended_)
        cleanUp();
    else
        cleanUps_.push_back(std::move(cleanUp));
}

void Owner::end()
{
    ended_ = true;
    if (life_)
        *life_ = false;
    // Emptied first, so a second end has nothing left to run.
    const auto cleanUps = std::exchange(cleanUps_, {});
    for (auto cleanUp = cleanUps.rbegin(); cleanUp != cleanUps.rend(); ++cleanUp)
        (*cleanUp)();
}

void Owner::beginAgain()
{
    ended_ = false;
    // Old handles keep the old flag, which stays false; the next call of life() makes a new one.
    life_.reset();
}

void Scope::reset()
{
    end();
    beginAgain();
}

Handle::Handle(const Owner& owner) : state_(std::make_shared<State>(State{owner.life(), &owner})) {}

void Handle::cancel() const
{
    if (state_)
        state_->cancelled = true;
}

} // namespace tessarune
