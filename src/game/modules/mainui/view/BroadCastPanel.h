#pragma once

#include "platform/display/Node.h"

#include <deque>

namespace tessarune {

class TextField;

/// The ticker at the top of the tips layer. It shows its texts one at a time and leaves the layer when it
/// has none, so its owner keeps a `std::shared_ptr`.
class BroadCastPanel : public Node {
public:
    BroadCastPanel();

    /// Queues a line of markup.
    void show(std::string str);

private:
    void showNext();

    TextField* text_ = nullptr;
    std::deque<std::string> queue_;
};

} // namespace tessarune
