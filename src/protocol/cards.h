#pragma once

#include "protocol/ClientToServerMsg.h"

/// The player's cards: fate cards, equipment, active skill cards, materials and boxes.
namespace tessarune::protocol {

/// The owner of a card that nobody wears.
inline constexpr char NO_OWNER[] = "0";

struct CardEntry {
    std::string uid;
    std::string owner{NO_OWNER};
    std::int32_t modelId{};
    /// The wearer's slot; for a material or a box, the number held.
    std::int32_t pos{};
    /// A fate card's experience, or an equipment piece's refine grade.
    std::int32_t expOrGrade{};
    std::int32_t strengthLevel{};
    void fields(auto& io) { io(uid, owner, modelId, pos, expOrGrade, strengthLevel); }
};

/// The whole list, which is the only way in which cards are gained.
struct CardList {
    static constexpr MessageCode code{4033};
    std::vector<CardEntry> cards;
    void fields(auto& io) { io(cards); }
};

/// A card was fed, strengthened or refined.
struct CardChanged {
    static constexpr MessageCode code{4035};
    std::string uid;
    std::int32_t modelId{};
    std::int32_t expOrGrade{};
    std::int32_t strengthLevel{};
    void fields(auto& io) { io(uid, modelId, expOrGrade, strengthLevel); }
};

struct CardsRemoved {
    static constexpr MessageCode code{4036};
    std::vector<std::string> uids;
    void fields(auto& io) { io(uids); }
};

struct CardMoved {
    static constexpr MessageCode code{4037};
    std::string uid;
    std::string owner{NO_OWNER};
    std::int32_t pos{};
    void fields(auto& io) { io(uid, owner, pos); }
};

struct ItemCount {
    std::string uid;
    std::int32_t count{};
    void fields(auto& io) { io(uid, count); }
};

/// New numbers of materials and boxes; a number of 0 removes the entry.
struct ItemCounts {
    static constexpr MessageCode code{4205};
    std::vector<ItemCount> items;
    void fields(auto& io) { io(items); }
};

struct YieldItem {
    std::int32_t modelId{};
    std::int32_t num{};
    void fields(auto& io) { io(modelId, num); }
};

/// What a decomposition gave.
struct DecomposeYield {
    static constexpr MessageCode code{4019};
    std::int32_t silver{};
    std::int32_t reputation{};
    std::vector<YieldItem> items;
    void fields(auto& io) { io(silver, reputation, items); }
};

/// Something found in the card hunt: a row of "skills" or, from 40000 up, of "skillschiplist".
struct HuntFind {
    std::int32_t id{};
    std::int32_t pos{};
    void fields(auto& io) { io(id, pos); }
};

struct HuntState {
    static constexpr MessageCode code{4400};
    std::int32_t stage{};
    std::vector<HuntFind> finds;
    void fields(auto& io) { io(stage, finds); }
};

/// The finds to add to those already waiting.
struct HuntResult {
    static constexpr MessageCode code{4401};
    std::int32_t stage{};
    std::vector<HuntFind> finds;
    void fields(auto& io) { io(stage, finds); }
};

/// Asks to put a card into a character's slot; answered by `CardMoved`.
struct WearCard {
    static constexpr MessageCode code{ClientToServerMsg::SKILL_ASSGIN};
    std::string cardUid;
    std::string heroUid;
    std::int32_t slot{};
    void fields(auto& io) { io(cardUid, heroUid, slot); }
};

/// Asks to take a card off its wearer; answered by `CardMoved`.
struct TakeOffCard {
    static constexpr MessageCode code{ClientToServerMsg::SKILL_OFF};
    std::string cardUid;
    void fields(auto& io) { io(cardUid); }
};

} // namespace tessarune::protocol
