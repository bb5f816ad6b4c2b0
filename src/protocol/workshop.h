#pragma once

#include "protocol/ClientToServerMsg.h"
#include "protocol/wire.h"

/// What a player does with cards: feeding, strengthening, selling, decomposing, hunting and opening boxes.
/// The messages that bring the changed cards are in cards.h.
namespace tessarune::protocol {

/// Answered by `CardChanged` for the target and `CardsRemoved` for what it has eaten.
struct CombineCards {
    static constexpr MessageCode code{ClientToServerMsg::SKILL_COMBINE};
    enum class Kind : std::int32_t { Feed = 1, Strengthen, Refine };
    std::string targetUid;
    std::vector<std::string> materialUids;
    Kind kind{Kind::Feed};
    void fields(auto& io) { io(targetUid, materialUids, kind); }
};

/// Sells fate cards, or decomposes equipment, which is also answered by `DecomposeYield`.
struct SellCards {
    static constexpr MessageCode code{ClientToServerMsg::REQ_SELL_SKILL_CARD};
    std::vector<std::string> uids;
    void fields(auto& io) { io(uids); }
};

/// An owned hero by its uid, or one spare hero card by its model.
struct HeroToDecompose {
    static constexpr std::int32_t HERO = 1;
    static constexpr std::int32_t SPARE_CARD = 2;
    std::int32_t type{};
    std::string uid{};
    std::int32_t modelId{};
    void fields(auto& io)
    {
        io(type);
        if (type == HERO)
            io(uid);
        else
            io(modelId);
    }
};

/// Answered by `DecomposeYield`.
struct DecomposeHeroes {
    static constexpr MessageCode code{ClientToServerMsg::REQ_DEL_HERO};
    std::vector<HeroToDecompose> entries;
    void fields(auto& io) { io(entries); }
};

// These three are answered by `HuntState`.
using AskHunt = Empty<ClientToServerMsg::REQ_SKILL_HUNT>;
using SellFailedFinds = Empty<ClientToServerMsg::HUNT_SELL_ALL>;
using PickUpFinds = Empty<ClientToServerMsg::HUNT_PICK_UP_ALL>;

// These two are answered by `HuntResult`.
using Summon = Empty<ClientToServerMsg::TRIG_HUNT_YUANBO_ONE>;
struct Hunt {
    static constexpr MessageCode code{ClientToServerMsg::TRIG_HUNT_NORMAL};
    std::int32_t stage{};
    void fields(auto& io) { io(stage); }
};

struct OpenBox {
    static constexpr MessageCode code{ClientToServerMsg::CG_2714_BOX_OPEN};
    std::string uid;
    void fields(auto& io) { io(uid); }
};

/// Only shows the prize; the prize itself comes in its own messages.
struct BoxOpened {
    static constexpr MessageCode code{4714};
    enum Type : std::int32_t { HERO = 1, EQUIPMENT, SILVER, REPUTATION, GOLD, CARD, LING_QI, FRAGMENT };
    std::int32_t type{};
    std::int32_t itemId{};
    std::int32_t num{};
    void fields(auto& io) { io(type, itemId, num); }
};

} // namespace tessarune::protocol
