#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class Json;
class ScrollPanel;

/// The box that lists the unread event messages. Its back button emits `events::CLOSE`.
class MessagePanel : public Node {
public:
    MessagePanel();

    /// Lists the entries of `NoticeCommand::eventMessageArr`, in place of any earlier ones.
    void show(const std::vector<Json>& arr);

private:
    ScrollPanel* list_ = nullptr;
};

} // namespace tessarune
