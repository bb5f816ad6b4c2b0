#pragma once

#include "game/global/common/Globals.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "platform/bus/Notification.h"
#include "protocol/cards.h"
#include "protocol/framing.h"
#include "protocol/heroes.h"
#include "tests/support/KitTest.h"

namespace tessarune {

/// A client whose player is the leader "me" at level 10, with the heroes "nezha" and "ziya".
class RecordsTest : public KitTest {
protected:
    // Rows of the shipped tables.
    static constexpr int NEZHA = 1010;
    static constexpr int ZIYA = 1012;
    static constexpr int SWORD = 13130;
    static constexpr int FAN = 13230;
    static constexpr int ARMOUR = 13330;
    static constexpr int STONE = 13930;
    static constexpr int FATE_CARD = 20901;
    static constexpr int BOX = 31003;

    RecordsTest();

    static protocol::HeroBlock block(std::string uid, int modelId, int level = 9, int grade = 0);
    static RoleVo& hero(const std::string& uid) { return *dataProxy().heroMap.getValue(uid); }

    /// Delivers a message as the connection would.
    template <protocol::Coded Message>
    void receive(const Message& message)
    {
        const std::string name = SocketManager::messageName(Message::code);
        const protocol::Body body = protocol::encode(message);
        sendNotification(Notification<protocol::Packet>{name}, {Message::code, body});
    }

    /// The notifications since the last call, without the server's messages.
    std::vector<std::string> takeNotices() { return std::exchange(notices_, {}); }
    /// The gain lines that were raised, which it lets come and go.
    std::vector<std::string> takeGainLines();

    /// Markup without its tags.
    static std::string plain(std::string_view markup);
    /// The texts and the pictures that are visible at or below `node`, back to front.
    static std::vector<std::string> shown(const Node& node);

    Scope listening_;

private:
    std::vector<std::string> notices_;
};

} // namespace tessarune
