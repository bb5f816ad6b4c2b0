/*
 * Looks up a role's heroes and cards by scanning its vectors from the front, and works out who
 * fights. The pointers handed out lead into those vectors, so they hold only until the vector next
 * changes size.
 */
#include "server/world/Player.h"

#include <algorithm>

namespace tessarune::server {

namespace {

template <class T>
const T* findIn(const std::vector<T>& list, const auto& value, auto member)
{
    const auto found = std::ranges::find(list, value, member);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

const Hero* Player::findHero(std::string_view heroUid) const
{
    return findIn(heroes, heroUid, &Hero::uid);
}

const Hero* Player::findHeroByModel(int modelId) const
{
    return findIn(heroes, modelId, &Hero::modelId);
}

const Card* Player::findCard(std::string_view cardUid) const
{
    return findIn(cards, cardUid, &Card::uid);
}

const Card* Player::findCardByModel(int modelId) const
{
    return findIn(cards, modelId, &Card::modelId);
}

// Keeps the order of `heroes`, not that of the places.
std::vector<const Hero*> Player::lineUp() const
{
    std::vector<const Hero*> placed;
    for (const Hero& hero : heroes) {
        if (hero.place > 0)
            placed.push_back(&hero);
    }
    return placed;
}

int Player::countOf(int modelId) const
{
    const Card* stack = findCardByModel(modelId);
    return stack ? stack->count : 0;
}

int lineUpLimit(int level)
{
    constexpr int FIRST_LIMIT = 2;
    constexpr int LEVELS_THAT_ADD_ONE[] = {6, 16, 22, 28};
    // Level 16 has reached 6 and 16, which makes 2 + 2 = 4; from level 28 on the limit stays at 6.
    return FIRST_LIMIT + static_cast<int>(std::ranges::count_if(LEVELS_THAT_ADD_ONE,
                                                                [level](int from) { return level >= from; }));
}

} // namespace tessarune::server
