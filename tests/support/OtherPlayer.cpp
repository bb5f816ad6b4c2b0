/*
 * Brings a second player into the game over its own connection: it registers, creates a role,
 * keeps the uid from the reply and reports itself ready. Each send settles the driver, so replies
 * can be read straight after it.
 */
#include "tests/support/OtherPlayer.h"

#include "protocol/login.h"

namespace tessarune {

namespace {

constexpr int FIRST_LEADER = 1000;

} // namespace

OtherPlayer::OtherPlayer(drive::Driver& driver, server::RealmKind realm, const std::string& name)
    : driver_(driver), connection_(driver.server().port(realm))
{
    send(protocol::Register{"other-" + name, "password"});
    send(protocol::CreateRole{PlayerText(name), FIRST_LEADER, {}});
    const auto roles = received<protocol::RoleInfo>();
    if (roles.empty() || !roles.back().hasRole)
        throw drive::DriveError("the server made no role named " + name);
    uid_ = roles.back().uid;
    send(protocol::GameReady{});
}

void OtherPlayer::leave()
{
    connection_.close();
    // Gives the server its turn to handle the closed connection before the test goes on.
    driver_.settle();
}

} // namespace tessarune
