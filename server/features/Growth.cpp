// What makes one character stronger for good: its grade, its star map and its element items.

#include "protocol/growth.h"
#include "platform/formats/Convert.h"
#include "protocol/general.h"
#include "server/features/News.h"
#include "server/world/Attributes.h"
#include "server/world/Turn.h"

namespace tessarune::server {

namespace {

constexpr Refusal NO_HERO_CARD{1004};
constexpr Refusal NOT_DEIFIED{1005};
constexpr Refusal HERO_LEVEL_TOO_LOW{1006};

// A hero other than the main role must have reached this grade before its star map can be lit.
constexpr int DEIFIED_GRADE = 10;
constexpr int START_POINT = 1;

// Grades.

void payMaterials(Turn& turn, const Row& recipe)
{
    // Each material takes two columns, the item's id and its count under the same name with "num"
    // added: itemA goes with itemAnum. A column without a positive id is an unused place in the
    // recipe and costs nothing.
    for (const std::string column : {"itemA", "itemB", "itemC", "itemD"}) {
        if (recipe.integer(column) > 0)
            turn.takeItems(recipe.integer(column), recipe.integer(column + "num"));
    }
}

// Raises a hero by one grade, for the main role and the others alike. A recipe for the hero's
// quality and present grade decides the price: materials if there is one, otherwise a hero card of
// the same model and silver.
void advance(Turn& turn, Hero& hero, MessageCode requestCode)
{
    // The two tables count differently: this one is asked for the grade to be reached, the recipe
    // below for the grade being left. A hero of grade 4 needs row 5 here and looks for recipe 4.
    // No row for the next grade means the hero is at the top.
    const Row& step = need(turn.tables.find("heroupgrade", "heroId", hero.modelId, "grade", hero.grade + 1),
                           errors::AT_MAXIMUM);
    const int quality = modelOf(turn.tables, turn.player, hero).integer("quality");
    const Row* recipe = turn.tables.find("hero_super_comsume", "quality", quality, "grade", hero.grade);
    if (recipe) {
        payMaterials(turn, *recipe);
    } else {
        // The count is compared before it is lowered: with one card left, 1 > 0 passes and 0
        // remain; with none, the request is refused.
        require(turn.player.heroCards[hero.modelId]-- > 0, NO_HERO_CARD);
        turn.pay(Currency::Silver, step.integer("consumeCurrencyValue"));
    }

    // The hero comes last: its screen redraws the costs then, with the deify popup already closed.
    turn.syncHeroCards();
    turn.syncCards();
    turn.syncPurse();
    turn.send(protocol::OperationResponse{requestCode, protocol::OperationResponse::SUCCESS});
    ++hero.grade;
    // Only advances paid with materials are made known to all. The grade has been raised by now,
    // so the notice carries the new one.
    if (recipe)
        broadcastNotice(turn.realm, turn.player, protocol::NoticeType::HeroAdvanced,
                        {hero.modelId, hero.grade});
}

void advanceHero(Turn& turn, const protocol::AdvanceHero& request)
{
    // The request's own code is handed on, so that the response names the message it answers; the
    // main role has a message of its own.
    advance(turn, turn.hero(request.uid), request.code);
}

void advanceMainRole(Turn& turn)
{
    advance(turn, turn.player.main(), protocol::AdvanceMainRole::code);
}

// The star map.

struct StarMaps {
    static constexpr char KEY[] = "starMaps";
    /// By the character's uid: the index of its last lit point.
    std::map<std::string, int> positions;
    void fields(auto& io) { io(positions); }
};

// Returns a reference into the saved state, so a caller can move the position by changing it. A
// character seen for the first time is entered at the starting point; a known one keeps its place.
int& positionOf(Turn& turn, const Hero& hero)
{
    return turn.state<StarMaps>().positions.try_emplace(hero.uid, START_POINT).first->second;
}

/// The attribute that an award key stands for with this model.
int attributeFor(const Tables& tables, int modelId, int key)
{
    const Row& translation = tables.row("xianluHeroAtt", modelId);
    // The two columns are parallel lists. With fromKey "3|5" and targetKey "7|9", key 5 is found
    // at position 1 and gives 9. A key that is not listed, such as 4, stands for itself.
    for (std::size_t position = 0; const int from : splitInts(translation.text("fromKey"), "|")) {
        if (from == key)
            return toInt(part(translation.text("targetKey"), "|", position));
        ++position;
    }
    return key;
}

// The totals travel under the table's keys; the client translates them.
void sendStarMap(Turn& turn, const Hero& hero)
{
    using protocol::StarMapOwner;
    protocol::StarMap map{{turn.player.isMain(hero) ? StarMapOwner::MAIN_ROLE : StarMapOwner::HERO, hero.uid},
                          protocol::StarMap::LINK_TYPE,
                          positionOf(turn, hero)};
    std::map<int, int> totals;
    for (const Row& award : turn.tables["xianlu"]) {
        // The starting point is given and not lit, so its row is left out. At position 3 the
        // totals cover points 2 and 3. Several awards under one key are added up.
        if (award.integer("index") > START_POINT && award.integer("index") <= map.position)
            totals[award.integer("postionAwardType")] += award.integer("postionAwardValue");
    }
    for (const auto& [key, value] : totals)
        map.totals.push_back({key, value});
    turn.reply(map);
}

void askStarMap(Turn& turn, const protocol::AskStarMap& request)
{
    sendStarMap(turn, turn.hero(request.owner.uid));
}

// Lights the next point after the last lit one; the request names only the character, so points
// can't be skipped.
void lightStar(Turn& turn, const protocol::LightStar& request)
{
    Hero& hero = turn.hero(request.owner.uid);
    require(turn.player.isMain(hero) || hero.grade >= DEIFIED_GRADE, NOT_DEIFIED);
    const std::vector<const Row*>& awards = turn.tables.where("xianlu", "index", ++positionOf(turn, hero));
    require(!awards.empty(), errors::AT_MAXIMUM);

    // A point may have several rows, one for each award. The level limit and the price are read
    // from the first row alone and paid once, while every row adds its award below.
    const Row& point = *awards.front();
    require(hero.level >= point.integer("levelLimit"), HERO_LEVEL_TOO_LOW);
    turn.pay(Currency::LingQi, point.integer("lingqi"));
    turn.pay(Currency::Reputation, point.integer("reputation"));
    for (const Row* award : awards) {
        const int attribute = attributeFor(turn.tables, hero.modelId, award->integer("postionAwardType"));
        // Here the key is translated for the model, as this sum enters the hero's own attributes.
        // It is added for good, so each point must be awarded only once.
        hero.bonuses[attribute] += award->integer("postionAwardValue");
    }
    sendStarMap(turn, hero);
}

// The five elements.

protocol::ElementItem findElement(const Turn& turn, const std::string& itemUid)
{
    for (const Hero& hero : turn.player.heroes) {
        for (const protocol::ElementItem& item : elementItems(turn.tables, hero)) {
            if (item.uid == itemUid)
                return item;
        }
    }
    throw errors::NOT_FOUND;
}

void upgradeElement(Turn& turn, const protocol::UpgradeElement& request)
{
    const auto rowOf = [&](int baseItemId, int level) -> const Row& {
        return need(turn.tables.find("equipitem", "baseItemId", baseItemId, "level", level),
                    errors::AT_MAXIMUM);
    };
    protocol::ElementItem item = findElement(turn, request.itemUid);
    Hero& hero = turn.hero(item.heroUid);
    const int nextTier = rowOf(item.baseItemId, item.level).integer("shengjie");
    // When the present row names a following tier, the item turns into that base item at level 1;
    // otherwise it gains one level. Item 501 at level 9 becomes 501 at level 10, or, if its row
    // names 502, becomes 502 at level 1.
    const Row& next = nextTier > 0 ? rowOf(nextTier, 1) : rowOf(item.baseItemId, item.level + 1);
    require(next.integer("levelLimit") <= hero.level, HERO_LEVEL_TOO_LOW);

    // The price is looked up by the level limit of the next row, not by the item's level.
    const Row* step = turn.tables.find("equipstrengthen", "equipType", next.integer("equipType"), "level",
                                       next.integer("levelLimit"));
    turn.pay(Currency::Silver, need(step, errors::AT_MAXIMUM).integer("money"));
    // The elements are keyed by base item, so the old entry has to go before the new one is
    // written, or a change of tier would leave the hero with both.
    hero.elements.erase(item.baseItemId);
    item.baseItemId = next.integer("baseItemId");
    item.level = next.integer("level");
    hero.elements[item.baseItemId] = item.level;
    turn.reply(protocol::ElementItemUpgraded{item});
    if (nextTier > 0)
        broadcastNotice(turn.realm, turn.player, protocol::NoticeType::ElementStrengthened, {nextTier});
}

} // namespace

void addGrowth(Rules& rules)
{
    rules.on(advanceHero);
    rules.on(protocol::AdvanceMainRole::code, advanceMainRole);
    rules.on(askStarMap);
    rules.on(lightStar);
    rules.on(upgradeElement);
}

} // namespace tessarune::server
