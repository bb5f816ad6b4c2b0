/*
 * Turns packets into account actions or feature calls and reports what goes wrong. `receive` is
 * where exceptions end: a refusal becomes an error tip, and bytes that do not decode close the
 * client. Registering, logging in and creating a role all lead to `admit`, which ties the client
 * to its role and sends it the whole player. Other requests go to `serve`, which needs a client
 * that already has a role. Account edits run inside `transact`, and play runs inside `act`.
 */
#include "server/world/Gate.h"

#include "platform/formats/Convert.h"
#include "platform/formats/Utf8.h"
#include "platform/runtime/Trace.h"
#include "protocol/general.h"
#include "server/world/Client.h"
#include "server/world/Roles.h"
#include "server/world/Turn.h"

#include <sodium.h>

#include <algorithm>

namespace tessarune::server {

namespace {

constexpr Refusal ACCOUNT_TAKEN{30};
constexpr Refusal BAD_CREDENTIALS{31};
constexpr Refusal NAME_TAKEN{32};
constexpr Refusal BAD_NAME{33};
constexpr Refusal UNDRAWABLE_NAME{34};

// Credentials are measured in bytes, names in characters.
constexpr std::size_t MAX_CREDENTIAL_BYTES = 128;
constexpr std::size_t MIN_NAME_LENGTH = 2;
constexpr std::size_t MAX_NAME_LENGTH = 7;

/// One account serves both realms, with a role of its own on each.
struct Account {
    // Empty means that the account does not exist, since the store gives a default record for an
    // unknown key.
    std::string passwordHash;
    // The player's uid on each kind of realm; a missing key means no role there yet.
    std::map<RealmKind, std::string> roles;
    void fields(auto& io) { io(passwordHash, roles); }
};

std::string accountKey(const std::string& user)
{
    return "account/" + user;
}

bool fits(const std::string& credential)
{
    return !credential.empty() && credential.size() <= MAX_CREDENTIAL_BYTES;
}

bool isGoodName(const std::string& name)
{
    const std::size_t length = utf8::length(name);
    // Comparing with the trimmed name rejects spaces at the ends. The last test rejects control
    // characters such as a line break; bytes of multi-byte characters are 128 or more, and reading
    // them as unsigned keeps them from looking smaller than a space.
    return utf8::isValid(name) && length >= MIN_NAME_LENGTH && length <= MAX_NAME_LENGTH &&
           trim(name) == name && std::ranges::none_of(name, [](unsigned char byte) { return byte < ' '; });
}

} // namespace

Gate::Gate(Realm& realm, bool slowHashing) : realm_(realm), slowHashing_(slowHashing)
{
    // A second initialisation returns 1, which is fine; only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
}

void Gate::receive(Client& client, const protocol::Packet& packet)
{
    try {
        dispatch(client, packet);
    } catch (const Refusal& refusal) {
        client.write(protocol::frame(protocol::ErrorTip{refusal.code}));
    } catch (const protocol::DecodeError&) {
        trace("server: request {} is malformed", packet.code);
        client.close();
    } catch (const std::exception& failure) {
        // The reason goes to the trace alone, and the client gets just the internal error code.
        trace("server: request {} failed: {}", packet.code, failure.what());
        client.write(protocol::frame(protocol::ErrorTip{errors::INTERNAL.code}));
    }
}

void Gate::leave(Client& client)
{
    realm_.detach(client);
}

void Gate::dispatch(Client& client, const protocol::Packet& packet)
{
    switch (packet.code) {
    case protocol::Register::code:
        return registerAccount(client, protocol::decode<protocol::Register>(packet.body));
    case protocol::Login::code:
        return logIn(client, protocol::decode<protocol::Login>(packet.body));
    case protocol::CreateRole::code:
        return createRole(client, protocol::decode<protocol::CreateRole>(packet.body));
    default:
        return serve(client, packet);
    }
}

void Gate::registerAccount(Client& client, const protocol::Register& request)
{
    require(fits(request.user) && fits(request.password), BAD_CREDENTIALS);
    realm_.transact([&] {
        auto& account = realm_.store().edit<Account>(accountKey(request.user));
        require(account.passwordHash.empty(), ACCOUNT_TAKEN);
        account.passwordHash = hash(request.password);
    });
    // This waits until the transaction is over, because `admit` reads the account from the store
    // again.
    admit(client, request.user);
}

void Gate::logIn(Client& client, const protocol::Login& request)
{
    const std::string& password = request.password;
    // A user name that does not fit is handled like an unknown one: both give an empty hash and so
    // the same refusal as a wrong password.
    const std::string stored =
        fits(request.user) ? realm_.store().read<Account>(accountKey(request.user)).passwordHash : "";
    if (stored.empty() || crypto_pwhash_str_verify(stored.c_str(), password.data(), password.size()) != 0)
        client.write(protocol::frame(protocol::LoginState{protocol::LoginState::REFUSED}));
    else
        admit(client, request.user);
}

void Gate::createRole(Client& client, const protocol::CreateRole& request)
{
    require(!client.account.empty(), errors::NOT_LOGGED_IN);
    require(isGoodName(request.name.plain()), BAD_NAME);
    // Every screen shows the name in the client's font; a character that it lacks would be lost there.
    require(realm_.tables().glyphs().drawsAll(request.name.plain()), UNDRAWABLE_NAME);
    realm_.transact([&] {
        auto& roles = realm_.store().edit<Account>(accountKey(client.account)).roles;
        require(!roles.contains(realm_.kind()), errors::NOT_ALLOWED);
        // The name is checked after this, so that whatever it adds to the realm counts as well.
        populate(realm_);
        require(!realm_.findByName(request.name), NAME_TAKEN);
        // The right side is evaluated first, so a failing `makeRole` leaves no empty entry in the
        // map.
        roles[realm_.kind()] = makeRole(realm_, request.name, request.leaderId);
    });
    // The copy is needed because `admit` takes a reference and assigns to `client.account` while
    // still using it.
    admit(client, std::string(client.account));
}

void Gate::admit(Client& client, const std::string& account)
{
    // A client may log in twice on one connection, so it first lets go of the role it had.
    realm_.detach(client);
    client.account = account;
    // This is a copy because the calls to `act` below may commit, after which a reference into the
    // store is no longer good. `uid` refers into the copy.
    const auto roles = realm_.store().read<Account>(accountKey(account)).roles;
    if (!roles.contains(realm_.kind())) {
        // The client keeps its account but is not attached, so it can create a role next while
        // `serve` still refuses it.
        client.write(protocol::frame(protocol::RoleInfo{}));
        return;
    }

    const std::string& uid = roles.at(realm_.kind());
    // The newer login wins: a role has one client at a time, and the earlier one is detached
    // before it is closed.
    if (Client* earlier = realm_.clientOf(uid)) {
        realm_.detach(*earlier);
        earlier->close();
    }
    // A new day begins before the client is listening, so that it hears only the outcome.
    realm_.act(uid, [this](Turn& turn) { realm_.beginDay(turn); });
    realm_.attach(client, uid);
    // If the first messages fail, the client is detached again rather than left listening to a
    // player it was only partly told of. `receive` then handles the exception.
    try {
        realm_.act(uid, [this](Turn& turn) {
            sendWholePlayer(turn);
            realm_.rules().loggedIn.run(turn);
        });
    } catch (...) {
        realm_.detach(client);
        throw;
    }
}

void Gate::serve(Client& client, const protocol::Packet& packet)
{
    require(!client.playerUid.empty(), errors::NOT_LOGGED_IN);
    realm_.act(client.playerUid, [&](Turn& turn) {
        // A client may stay connected past the turn of the day, so the day is brought up to date
        // before the request is handled.
        realm_.beginDay(turn);
        if (const Rules::Handler* handler = realm_.rules().handlerOf(packet.code))
            (*handler)(turn, packet.body);
        else // Even a request that no feature knows gets an answer, as the client may be waiting for one.
            turn.send(protocol::OperationResponse{.requestCode = packet.code});
    });
}

std::string Gate::hash(const std::string& password) const
{
    // The text holds the salt and the cost settings beside the hash, so `logIn` can verify it
    // whichever value `slowHashing_` had when it was made.
    char hashed[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hashed, password.data(), password.size(),
                          slowHashing_ ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
                          slowHashing_ ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN) !=
        0)
        throw std::runtime_error("no memory to hash a password");
    return hashed;
}

} // namespace tessarune::server
