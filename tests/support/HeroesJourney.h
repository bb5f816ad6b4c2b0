#pragma once

#include "game/global/Kit.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "protocol/growth.h"
#include "protocol/tavern.h"
#include "server/world/Turn.h"
#include "tests/support/Journey.h"

namespace tessarune {

/// A veteran whose one hero is 哪吒, for the journeys of the tavern and the hero screens.
class HeroesJourney : public Journey {
protected:
    static constexpr int NEZHA = 1010;

    /// At the hub, with the start-up requests answered and forgotten.
    void enterWithNezha(int level = 30, int grade = 0)
    {
        enter(RealmKind::Veteran);
        wait(3s);
        arrange([&](server::Turn& turn) {
            server::Player& mine = turn.player;
            std::erase_if(mine.cards, [](const server::Card& card) { return !card.wearer.empty(); });
            mine.heroes.resize(1);
            mine.heroCards = {{NEZHA, 2}};
            turn.syncHeroCards(true);
            turn.gainHero(NEZHA);
            mine.heroes.back().level = level;
            mine.heroes.back().grade = grade;
            mine.heroes.back().place = 1;
        });
        tap("BTN_ZHAOMU_END_OK");
        forgetTraffic();
    }

    const server::Hero& nezha() { return *player().findHeroByModel(NEZHA); }

    void changeNezha(const std::function<void(server::Hero&)>& change)
    {
        arrange([&](server::Turn& turn) { change(turn.hero(turn.player.findHeroByModel(NEZHA)->uid)); });
    }

    void setAmount(server::Currency currency, int amount)
    {
        arrange([&](server::Turn& turn) { turn.player[currency] = amount; });
    }

    /// A screenshot once the tips and gain lines have gone.
    void quietShot(const std::string& name)
    {
        wait(4s);
        shot(name);
    }
};

} // namespace tessarune
