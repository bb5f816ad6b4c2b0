// The world channel, rumours and system texts.

#include "server/features/Chat.h"

#include "platform/formats/Utf8.h"
#include "server/features/Friends.h"
#include "server/world/Turn.h"

#include <algorithm>

namespace tessarune::server {

namespace {

// World chat passes the same text check that other features can use, and an accepted line goes to
// everyone under the speaker's public summary. Rumours reach everyone as JSON built here, while
// system texts go to one player and skip the check.
void sayToWorld(Turn& turn, const protocol::SayToWorld& request)
{
    requireChatLine(request.text);
    const protocol::PlayerSummary speaker = summaryOf(turn.tables, turn.player);
    turn.realm.broadcast(protocol::WorldLine{speaker.uid, speaker.name, speaker.sex, request.text});
}

} // namespace

void requireChatLine(const PlayerText& text)
{
    constexpr std::size_t LONGEST_LINE = 40;
    constexpr Refusal BAD_LINE{1301};
    require(isOneLine(text, LONGEST_LINE), BAD_LINE);
}

bool isOneLine(const PlayerText& text, std::size_t mostCharacters)
{
    // The limit counts decoded characters, not bytes: 40 characters of three bytes each make 120
    // bytes and still pass. Anything below the space, such as a tab or line break, is turned down.
    const std::u32string characters = utf8::decode(text.plain());
    return utf8::isValid(text.plain()) && !characters.empty() && characters.size() <= mostCharacters &&
           std::ranges::none_of(characters, [](char32_t character) { return character < U' '; });
}

void broadcastRumour(Realm& realm, protocol::RumourType type, const std::vector<Json>& arguments)
{
    Json rumour = Json::object({{"type", static_cast<int>(type)}});
    // Arguments are numbered from 1, so two of them become "a1" and "a2".
    for (std::size_t index = 0; index < arguments.size(); ++index)
        rumour.set("a" + std::to_string(index + 1), arguments[index]);
    realm.broadcast(protocol::Rumour{rumour.dump()});
}

void sendSystemText(Realm& realm, const std::string& uid, std::string markup)
{
    realm.send(uid, protocol::SystemText{std::move(markup)});
}

void addChat(Rules& rules)
{
    rules.on(sayToWorld);
}

} // namespace tessarune::server
