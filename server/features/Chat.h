#pragma once

/// What other features say in the chat.

#include "platform/formats/Json.h"
#include "protocol/chat.h"

namespace tessarune::server {

class Realm;

/// Whether the text could have been typed into a field of that many characters, and is not empty.
bool isOneLine(const PlayerText& text, std::size_t mostCharacters);
/// Refuses the request unless the text could have been typed into a chat field.
void requireChatLine(const PlayerText& text);

/// Tells everyone a rumour; protocol/chat.h lists the arguments of each type.
void broadcastRumour(Realm& realm, protocol::RumourType type, const std::vector<Json>& arguments = {});

/// A line of markup for one player's system channel and ticker; lost when they are not connected.
void sendSystemText(Realm& realm, const std::string& uid, std::string markup);

} // namespace tessarune::server
