/*
 * Declares the messages about top-up totals, rewards, store prices and purchase results. Reward
 * tiers are identified by their gold amount, not by an index, both when claimed and when listed as
 * claimed. Purchase results differ by store in what they name: a transaction for one, an item for
 * another. Members called `unused` still pass through `fields`, because they take up room in the
 * packet.
 */
#pragma once

#include "protocol/ClientToServerMsg.h"
#include "protocol/wire.h"

/// Top-ups and what they earn.
namespace tessarune::protocol {

using AskTopUpTotal = Empty<ClientToServerMsg::CHARGE_REBATE_INFO>;
using AskStorePrices = Empty<ClientToServerMsg::REQ_APPLE_ITEM_KEY>;
using CheckCarrierOrders = Empty<ClientToServerMsg::SEND_CMCC_CHECK>;

// `chargeGold` has to be the tier's own amount, the same number that `ClaimedTopUpTiers` lists
// once it is claimed, and not the player's total.
struct ClaimTopUpTier {
    static constexpr MessageCode code{ClientToServerMsg::REQ_ACCUMULATE_AWARD};
    std::int32_t chargeGold{};
    void fields(auto& io) { io(chargeGold); }
};

struct TopUpTotal {
    static constexpr MessageCode code{4180};
    std::int32_t gold{};
    // Keeps the place of five 32-bit numbers after `gold`; dropping it would change the message's
    // layout.
    std::array<std::int32_t, 5> unused{};
    void fields(auto& io) { io(gold, unused); }
};

struct RebateReceived {
    static constexpr MessageCode code{4182};
    std::int32_t gold{};
    void fields(auto& io) { io(gold); }
};

struct MoxiaoqianReceived {
    static constexpr MessageCode code{4183};
    std::int32_t amount{};
    void fields(auto& io) { io(amount); }
};

// The player's own rank comes ahead of the list, so it is known even if `places` does not include
// them.
struct TopUpRanking {
    static constexpr MessageCode code{4188};
    struct Place {
        std::int32_t position{};
        std::int32_t gold{};
        void fields(auto& io) { io(position, gold); }
    };
    std::int32_t ownRank{};
    std::vector<Place> places;
    void fields(auto& io) { io(ownRank, places); }
};

struct ClaimedTopUpTiers {
    static constexpr MessageCode code{4480};
    /// The "chargeGold" of each.
    std::vector<std::int32_t> tiers;
    void fields(auto& io) { io(tiers); }
};

struct FirstTopUpHero {
    static constexpr MessageCode code{4491};
    std::int32_t modelId{};
    void fields(auto& io) { io(modelId); }
};

struct StorePrices {
    static constexpr MessageCode code{4500};
    struct Entry {
        // The price travels before the key it belongs to; both have to be swapped together with
        // `fields`, or not at all.
        std::int32_t price{};
        std::string key;
        void fields(auto& io) { io(price, key); }
    };
    std::vector<Entry> products;
    void fields(auto& io) { io(products); }
};

struct TransactionDone {
    static constexpr MessageCode code{4501};
    std::string transactionId;
    void fields(auto& io) { io(transactionId); }
};

struct ApplePurchaseValid {
    static constexpr MessageCode code{4600};
    std::string transactionId;
    std::int32_t unused{};
    void fields(auto& io) { io(transactionId, unused); }
};

// Names the item bought, where `ApplePurchaseValid` names the transaction, so the two cannot share
// one lookup.
struct GooglePurchaseValid {
    static constexpr MessageCode code{4601};
    std::string itemId;
    std::int32_t unused{};
    void fields(auto& io) { io(itemId, unused); }
};

struct CarrierCodes {
    static constexpr MessageCode code{4012};
    // The size is part of the type, so there are nine strings in every message, empty ones
    // included, and a code is found by its index from 0 to 8.
    std::array<std::string, 9> codes;
    void fields(auto& io) { io(codes); }
};

struct CarrierOrdersChecked {
    static constexpr MessageCode code{4018};
    std::int32_t unused{};
    void fields(auto& io) { io(unused); }
};

} // namespace tessarune::protocol
