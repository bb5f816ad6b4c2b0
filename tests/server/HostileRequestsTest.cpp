/*
 * Sends truncated, random and extreme bodies to every handled request code from 2003 to 2715, in a
 * new and in a veteran realm. After each request the player must be in a possible state, and must
 * be unchanged if the request was refused or closed the connection. The codes are shuffled each
 * round and state carries over from one request to the next, so later requests meet whatever
 * earlier ones left behind.
 */
#include "platform/runtime/Trace.h"
#include "tests/support/KnownThings.h"
#include "tests/support/ServerTest.h"

namespace tessarune::server {
namespace {

constexpr MessageCode FIRST_GAME_REQUEST = 2003;
constexpr MessageCode LAST_REQUEST = 2715;

class HostileRequestsTest : public ServerTest, public testing::WithParamInterface<RealmKind> {
protected:
    HostileRequestsTest() : ServerTest(GetParam())
    {
        // Any traced line fails the running test unless it ends by calling something malformed,
        // which is the expected reply to such input. The destructor puts an empty sink back, so
        // later tests do not report through this one.
        setTraceSink([](std::string_view line) {
            if (!line.ends_with("is malformed"))
                ADD_FAILURE() << line;
        });
    }
    ~HostileRequestsTest() override { setTraceSink({}); }

    void survive(TestClient& client, MessageCode code, const protocol::Body& body)
    {
        SCOPED_TRACE(fmt::format("request {} with body {:02x}", code, fmt::join(body, "")));
        const Player before = playerOf(client);
        const int refusal = client.ask(code, body);
        EXPECT_NE(refusal, errors::INTERNAL.code);
        // An answer of 0 with a closed connection also counts as a failure of the request;
        // exchange clears the flag so that it is not counted again for the next one.
        if (refusal != 0 || std::exchange(client.closed, false)) {
            EXPECT_EQ(playerOf(client), before) << "it failed and still changed the player";
        }
        expectSound(playerOf(client));
    }

    static void expectSound(const Player& player)
    {
        EXPECT_THAT(player.purse, testing::Each(testing::Ge(0)));
        EXPECT_THAT(player.souls, testing::Each(testing::Ge(0)));
        EXPECT_THAT(player.heroCards, testing::Each(testing::Pair(testing::_, testing::Ge(0))));
        EXPECT_THAT(player.chips, testing::Each(testing::Pair(testing::_, testing::Ge(0))));
        EXPECT_GT(player.main().place, 0);
        EXPECT_LE(static_cast<int>(player.lineUp().size()), lineUpLimit(player.level()));

        std::set<std::pair<std::string, int>> slots;
        for (const Card& card : player.cards) {
            // Cards without a wearer are skipped. For the rest, emplace reports false when the
            // pair is already there, so a second card in slot 2 of one hero is caught, as is a
            // wearer who is not among the player's heroes.
            if (!card.wearer.empty() &&
                !(player.findHero(card.wearer) && slots.emplace(card.wearer, card.slot).second))
                ADD_FAILURE() << "card " << card.uid << " is worn by nobody, or shares its slot";
        }
    }

    Random random_{enduranceSeed()};
};

TEST_P(HostileRequestsTest, NoRequestBreaksTheServerOrItsPlayer)
{
    TestClient& client = enter();
    enter("旁观者");
    std::vector<MessageCode> codes;
    for (MessageCode code = FIRST_GAME_REQUEST; code <= LAST_REQUEST; ++code) {
        if (rules_.handlerOf(code))
            codes.push_back(code);
    }

    // Stops after the first round with a failure, as later rounds would only build on a broken
    // state.
    for (int round = 0; round < enduranceRounds(2) && !HasFailure(); ++round) {
        random_.shuffle(codes);
        for (const MessageCode code : codes) {
            Filler filler = fillerFor(random_, realm_, client.playerUid);
            survive(client, code, truncated(extremeBody(code, filler), random_));
            survive(client, code, randomBytes(random_));
            for (int attempt = 0; attempt < (hasLayout(code) ? 4 : 0); ++attempt)
                survive(client, code, extremeBody(code, filler));
            // Usually one second passes; about three times in a hundred it is up to 40,000 s, some
            // eleven hours, so that timers run out between requests.
            skip(Seconds(random_.chance(0.03) ? random_.between(0, 40'000) : 1));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Endurance, HostileRequestsTest, testing::Values(RealmKind::New, RealmKind::Veteran),
                         [](const auto& info) { return info.param == RealmKind::New ? "New" : "Veteran"; });

} // namespace
} // namespace tessarune::server
