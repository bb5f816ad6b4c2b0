#pragma once

#include "protocol/PlayerText.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace tessarune::server {

/// The main role or one of the heroes.
struct Hero {
    std::string uid;
    /// A row of "role" for the main role, else of "heros".
    int modelId = 0;
    int level = 1;
    int exp = 0;
    int grade = 0;
    /// In the formation, 1 to 9; 0 on the bench.
    int place = 0;
    /// The five element items: row of "baseitem" to level.
    std::map<int, int> elements;
    /// Lasting gains, such as the star map's, by `Attribute`.
    std::map<int, int> bonuses;

    void fields(auto& io) { io(uid, modelId, level, exp, grade, place, elements, bonuses); }
    bool operator==(const Hero&) const = default;
};

/// The column "cardType" of "skills".
enum class CardKind { Fate = 1, Equipment, Skill, Material, Box };

/// A fate card, a piece of equipment, a skill card, or a stack of materials or boxes.
struct Card {
    std::string uid;
    /// A row of "skills".
    int modelId = 0;
    /// The hero who wears it, in `slot`; empty when nobody does.
    std::string wearer;
    int slot = 0;
    /// Above 0 for stacks only.
    int count = 0;
    /// A fate card's experience, or an equipment piece's refine grade.
    int expOrGrade = 0;
    int strengthLevel = 1;

    void fields(auto& io) { io(uid, modelId, wearer, slot, count, expOrGrade, strengthLevel); }
    bool operator==(const Card&) const = default;
};

enum class Currency { Silver, Gold, Reputation, Points, Stamina, LingQi };

/// What every feature shares of a role. A feature's own state is a record beside it; see `Turn::state`.
struct Player {
    static constexpr char KEY[] = "player";

    std::string uid;
    PlayerText name;
    bool simulated = false;
    /// The main role comes first.
    std::vector<Hero> heroes;
    std::vector<Card> cards;
    /// By `Currency`.
    std::array<int, 6> purse{};
    /// Green, blue, purple and orange.
    std::array<int, 4> souls{};
    /// Row of "heros" to the number of spare cards.
    std::map<int, int> heroCards;
    /// Row of "skillschiplist" to the number of fragments.
    std::map<int, int> chips;
    /// The gold topped up so far.
    int totalTopUp = 0;
    /// The `LocalTime::dayNumber` on which the daily counts were last reset.
    int day = 0;
    /// Makes the uids of heroes and cards.
    int lastSerial = 0;

    Hero& main() { return heroes.front(); }
    const Hero& main() const { return heroes.front(); }
    int level() const { return main().level; }
    int leaderId() const { return main().modelId; }
    bool isMain(const Hero& hero) const { return hero.uid == uid; }

    int& operator[](Currency currency) { return purse.at(static_cast<std::size_t>(currency)); }
    int operator[](Currency currency) const { return purse.at(static_cast<std::size_t>(currency)); }

    // Null when there is none.
    const Hero* findHero(std::string_view heroUid) const;
    const Hero* findHeroByModel(int modelId) const;
    const Card* findCard(std::string_view cardUid) const;
    const Card* findCardByModel(int modelId) const;

    /// The heroes who fight, the main role first.
    std::vector<const Hero*> lineUp() const;
    /// How many of a material or box are held.
    int countOf(int modelId) const;

    void fields(auto& io)
    {
        io(uid, name, simulated, heroes, cards, purse, souls, heroCards, chips, totalTopUp, day, lastSerial);
    }
    bool operator==(const Player&) const = default;
};

/// How many heroes may fight at the main role's level.
int lineUpLimit(int level);

} // namespace tessarune::server
