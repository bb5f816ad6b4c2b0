#pragma once

#include "platform/runtime/Owner.h"

#include <array>
#include <deque>
#include <string>

namespace tessarune {

class TextField;

/// The three slots at the top of the screen in which gains rise and fade, and the lines that wait for them.
class GainLines : private Owner {
public:
    void enqueue(std::string markup) { queue_.push_back(std::move(markup)); }
    /// Gives each free slot a waiting line. A slot that frees itself does so too.
    void serve();
    void clear();

private:
    void show(std::size_t slot, const std::string& markup);

    std::array<Ref<TextField>, 3> slots_;
    std::deque<std::string> queue_;
};

} // namespace tessarune
