#pragma once

#include "game/global/manager/LayerManager.h"
#include "game/global/ui/Veil.h"
#include "protocol/cards.h"
#include "protocol/fragments.h"
#include "protocol/workshop.h"
#include "server/world/Turn.h"
#include "tests/support/Journey.h"

namespace tessarune {

/// A veteran at the hub, with helpers to stock the role's cards.
class CardsJourney : public Journey {
protected:
    using Currency = server::Currency;
    using Turn = server::Turn;

    void SetUp() override
    {
        enter(RealmKind::Veteran);
        // The hub's first requests, one of which asks for the fragments, take three seconds.
        wait(4s);
    }

    void dropAllCards()
    {
        arrange([](Turn& turn) { turn.player.cards.clear(); });
        // The lines that announce the lost power would lie over the next screen.
        wait(7s);
    }

    /// Returns the uid of the last one.
    std::string give(int modelId, int count = 1, const std::string& wearer = {}, int slot = 0)
    {
        std::string given;
        arrange([&](Turn& turn) {
            server::Card& card = turn.gainCard(modelId, count);
            card.wearer = wearer;
            card.slot = slot;
            given = card.uid;
        });
        return given;
    }

    void setPurse(Currency currency, int amount)
    {
        arrange([=](Turn& turn) { turn.player[currency] = amount; });
    }

    const server::Card& card(const std::string& cardUid)
    {
        return server::need(player().findCard(cardUid), server::errors::NO_SUCH_CARD);
    }

    void back() { tap("buttonBack"); }

    /// How dark each veil shown on the pop-up layer is, back to front.
    static std::vector<double> popUpVeils()
    {
        std::vector<double> alphas;
        const std::function<void(const Node&)> visit = [&](const Node& node) {
            if (!node.visible())
                return;
            if (dynamic_cast<const Veil*>(&node))
                alphas.push_back(node.alpha());
            for (const auto& child : node.children())
                visit(*child);
        };
        visit(layers().getPopUiLayer());
        return alphas;
    }
};

} // namespace tessarune
