#pragma once

#include "core/pattern/MessageCommand.h"
#include "platform/formats/Json.h"

namespace tessarune {

/// Routes broadcast notices to the ticker and personal events to the letter button, and both to the chat.
class NoticeCommand : public MessageCommand {
public:
    /// The events that the player has not read yet, oldest first: each an event object as it was received,
    /// or a string of ready markup. Whoever adds one calls `announcePending`.
    static std::vector<Json>& eventMessageArr();
    /// Sends `mainui::SHOW_SYS_MESSAGE` with the number of pending events, when there are any.
    static void announcePending();

    /// Writes markup to the chat's rumour channel and shows it on the ticker.
    static void broadcast(const std::string& text);

protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
