#pragma once

#include "platform/formats/Json.h"
#include "protocol/news.h"

/// How a feature spreads news. protocol/news.h lists the arguments of each type.
namespace tessarune::server {

class Realm;
struct Player;

/// Tells everyone of a feat: `broadcastNotice(turn.realm, turn.player, NoticeType::TowerFloor, {floor})`.
void broadcastNotice(Realm& realm, const Player& doer, protocol::NoticeType type,
                     const std::vector<Json>& arguments = {});

/// Tells one player what has happened to them: now, or when they next reach the hub.
void sendEvent(Realm& realm, const std::string& uid, protocol::EventType type,
               const std::vector<Json>& arguments);

} // namespace tessarune::server
