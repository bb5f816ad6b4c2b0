// Raising cards: feeding fate and skill cards, strengthening and refining equipment.

#include "protocol/workshop.h"
#include "server/features/News.h"
#include "server/features/cards/Cards.h"
#include "server/world/Rules.h"
#include "server/world/Turn.h"

#include <algorithm>

namespace tessarune::server {

namespace {

using protocol::CombineCards;

constexpr Refusal UNFIT_MATERIAL{1106};
constexpr Refusal ABOVE_MAIN_LEVEL{1107};

constexpr std::size_t MAX_MATERIALS = 20;
constexpr int MAX_STRENGTH = 100;
constexpr int MAX_GRADE = 9;
/// From these on, everybody hears of it.
constexpr int NEWSWORTHY_LEVEL = 8;
constexpr int NEWSWORTHY_GRADE = 5;

const Row& modelOfCard(const Turn& turn, const Card& card)
{
    return turn.tables.row("skills", card.modelId);
}

// The row's id is composed of its parts: type 2, quality 3 and level 7 give 23,007. This needs a
// quality of one digit and a level below 1,000, or ids would overlap.
const Row& levelRow(const Turn& turn, const Row& model, int level)
{
    return turn.tables.row("skillsuplevel",
                           model.integer("cardType") * 10'000 + model.integer("quality") * 1'000 + level);
}

const Row& levelRow(const Turn& turn, const Row& model)
{
    return levelRow(turn, model, model.integer("skillLevel"));
}

/// Null for a card at its highest level.
const Row* nextLevel(const Turn& turn, const Row& model)
{
    return turn.tables.find("skills", "skillType", model.integer("skillType"), "skillLevel",
                            model.integer("skillLevel") + 1);
}

/// Takes a material out of the player's cards, so that naming it twice is refused.
Card eat(Turn& turn, const CombineCards& request, const std::string& uid)
{
    // The target can't be eaten, as it must still be there to receive the result.
    require(uid != request.targetUid, UNFIT_MATERIAL);
    const Card eaten = turn.card(uid);
    turn.removeCard(uid);
    return eaten;
}

void feed(Turn& turn, const CombineCards& request)
{
    const Row* model = &modelOfCard(turn, turn.card(request.targetUid));
    const int levelBefore = model->integer("skillLevel");
    require(nextLevel(turn, *model) != nullptr, errors::AT_MAXIMUM);
    require(!request.materialUids.empty() && request.materialUids.size() <= MAX_MATERIALS, UNFIT_MATERIAL);

    // For fed cards `expOrGrade` holds the experience gathered towards the next level; for
    // equipment it is the grade.
    int exp = turn.card(request.targetUid).expOrGrade;
    for (const std::string& uid : request.materialUids) {
        const Card eaten = eat(turn, request, uid);
        const Row& food = modelOfCard(turn, eaten);
        // The material has already been taken out at this point, so the check relies on a refusal
        // undoing the whole request. Worn cards and those of another type don't qualify.
        require(eaten.wearer.empty() && food.integer("cardType") == model->integer("cardType"),
                UNFIT_MATERIAL);
        exp += eaten.expOrGrade + levelRow(turn, food).integer("skillVale");
    }
    // One meal can raise several levels. If the first step costs 100 and the second 250, 400
    // experience climbs two levels and leaves 50.
    while (const Row* next = nextLevel(turn, *model)) {
        const int needed = levelRow(turn, *model).integer("upLevelExp");
        if (exp < needed)
            break;
        exp -= needed;
        model = next;
    }

    Card& target = turn.card(request.targetUid);
    target.modelId = model->id();
    // At the highest level the surplus is dropped, since no further level could use it.
    target.expOrGrade = nextLevel(turn, *model) ? exp : 0;
    // Several levels gained at once make one notice, and feeding that raises no level makes none.
    if (const int level = model->integer("skillLevel"); level > levelBefore && level >= NEWSWORTHY_LEVEL)
        broadcastNotice(turn.realm, turn.player, protocol::NoticeType::CardLevelled, {model->id()});
}

const Row& equipmentModel(Turn& turn, const std::string& uid)
{
    const Row& model = modelOfCard(turn, turn.card(uid));
    require(CardKind{model.integer("cardType")} == CardKind::Equipment, errors::NOT_ALLOWED);
    return model;
}

void strengthen(Turn& turn, const CombineCards& request)
{
    const Row& model = equipmentModel(turn, request.targetUid);
    Card& piece = turn.card(request.targetUid);
    require(piece.strengthLevel < MAX_STRENGTH, errors::AT_MAXIMUM);
    // Strength can reach the player's level but not pass it: at level 30, a piece goes from 29 to
    // 30 and no further.
    require(piece.strengthLevel < turn.player.level(), ABOVE_MAIN_LEVEL);
    // The price is looked up by the present strength, not by the card's own level, so it must be
    // paid before the increase.
    turn.pay(Currency::Silver, levelRow(turn, model, piece.strengthLevel).integer("upLevelExp"));
    ++piece.strengthLevel;
}

/// The piece takes over the eaten one's grades and, if it is higher, its strength level.
void refine(Turn& turn, const CombineCards& request)
{
    const Row& model = equipmentModel(turn, request.targetUid);
    require(request.materialUids.size() == 1, UNFIT_MATERIAL);
    const Card eaten = eat(turn, request, request.materialUids.front());
    require(eaten.modelId == model.id(), UNFIT_MATERIAL);

    Card& piece = turn.card(request.targetUid);
    require(piece.expOrGrade < MAX_GRADE, errors::AT_MAXIMUM);
    // Two fresh pieces give grade 1, grades 2 and 1 give 4, and 6 and 5 would give 12 but stop at
    // 9.
    const int grade = std::min(piece.expOrGrade + eaten.expOrGrade + 1, MAX_GRADE);
    // Steps up to the higher of the two grades are not charged again. Raising 2 and 1 to 4 pays
    // the prices of grades 2 and 3; a piece of grade 8 that eats one of grade 9 pays nothing.
    for (int step = std::max(piece.expOrGrade, eaten.expOrGrade); step < grade; ++step) {
        const Row* price = turn.tables.find("skill_equip_upgrade_sliver", "quality", model.integer("quality"),
                                            "grade", step);
        turn.pay(Currency::Silver, need(price, errors::NOT_FOUND).integer("sliver"));
    }
    piece.expOrGrade = grade;
    piece.strengthLevel = std::max(piece.strengthLevel, eaten.strengthLevel);
    if (grade >= NEWSWORTHY_GRADE)
        broadcastNotice(turn.realm, turn.player, protocol::NoticeType::CardRefined, {model.id(), grade});
}

void combine(Turn& turn, const CombineCards& request)
{
    switch (request.kind) {
    case CombineCards::Kind::Feed:
        return feed(turn, request);
    case CombineCards::Kind::Strengthen:
        return strengthen(turn, request);
    case CombineCards::Kind::Refine:
        return refine(turn, request);
    }
    // Reached when the request carries a number that is none of the kinds above.
    throw errors::NOT_ALLOWED;
}

} // namespace

void addCombining(Rules& rules)
{
    rules.on(combine);
}

} // namespace tessarune::server
