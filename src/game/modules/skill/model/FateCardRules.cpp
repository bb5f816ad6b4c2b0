/*
 * Selects and orders fate cards for the bag, the slots and the feeding panel, and plans the quick
 * combine. The selections work on copied lists of shared pointers, so filtering and sorting leave
 * the model's list alone, but the cards in them are the live ones. Where a list is capped, it is
 * sorted first, so the cap cuts off the least wanted cards.
 */
#include "game/modules/skill/model/FateCardRules.h"

#include "game/global/common/Constants.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillModel.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace tessarune {

namespace FateCardRules {

namespace {

// The common filter: `wanted` is asked only about cards that have the fate type and an
// `actionType` of 0.
template <class Predicate>
CardRecords fateCardsWhere(Predicate wanted)
{
    CardRecords cards = dataProxy().skillList;
    std::erase_if(cards, [&](const auto& card) {
        return card->cardType != Constants::CARD_MINGGE || card->actionType != 0 || !wanted(*card);
    });
    return cards;
}

/// The bag does not count an owner of one or two characters as a hero.
bool isWornInBag(const SkillVo& card)
{
    return card.owner.size() > 2;
}

CardRecords firstOf(CardRecords cards, std::size_t most)
{
    // Without the minimum, a short list would be lengthened with null pointers.
    cards.resize(std::min(cards.size(), most));
    return cards;
}

// An unknown hero gives an empty set, so `choicesFor` then excludes no tag.
std::set<int> tagsWornBy(const std::string& heroUid)
{
    std::set<int> tags;
    if (const auto hero = dataProxy().heroMap.getValue(heroUid)) {
        for (const auto& [slot, card] : hero->skillSet) {
            if (card->cardType == Constants::CARD_MINGGE)
                tags.insert(card->repelTag);
        }
    }
    return tags;
}

/// Among equals the later one wins.
std::shared_ptr<SkillVo> bestOf(const CardRecords& cards)
{
    const auto rank = [](const auto& card) {
        return std::tuple(card->quality, card->skillLv, card->skillExp);
    };
    std::shared_ptr<SkillVo> best;
    for (const auto& card : cards) {
        // Cards for which `isTuhao` holds can't become the target; if there are no others, the
        // result is null.
        if (!card->isTuhao() && (!best || rank(card) >= rank(best)))
            best = card;
    }
    return best;
}

} // namespace

bool isMaxLevel(const SkillVo& card)
{
    return card.skillLv >= SkillUtil::getCardMaxLevel(card.skillType);
}

CardRecords idleCards()
{
    CardRecords cards = fateCardsWhere([](const SkillVo& card) { return !isWornInBag(card); });
    // Negated keys turn the ascending sort into a descending one: quality 4 level 2 comes before
    // quality 4 level 1, and both before quality 3 level 9. Ties keep the list's order.
    std::ranges::stable_sort(cards, {},
                             [](const auto& card) { return std::tuple(-card->quality, -card->skillLv); });
    return cards;
}

CardRecords wornCards()
{
    CardRecords cards = fateCardsWhere(isWornInBag);
    // The owner comes first in the key, which keeps each hero's cards together.
    std::ranges::stable_sort(
        cards, {}, [](const auto& card) { return std::tuple(card->owner, card->quality, -card->skillLv); });
    return cards;
}

CardRecords choicesFor(const std::string& heroUid, int repelTag)
{
    std::set<int> excluded = tagsWornBy(heroUid);
    // The given tag is allowed again, so a card can be swapped for one of its own kind. With tags
    // 3 and 7 worn and 7 given, only cards tagged 3 are ruled out.
    excluded.erase(repelTag);
    CardRecords cards = fateCardsWhere([&](const SkillVo& card) {
        return card.owner != heroUid && !card.isTuhao() && !excluded.contains(card.repelTag);
    });
    std::ranges::stable_sort(cards, {}, [](const auto& card) {
        // False sorts before true, so of two cards equal in quality and level the ownerless one is
        // offered first.
        return std::tuple(-card->quality, -card->skillLv, !card->isOwnerless());
    });
    return firstOf(std::move(cards), MAX_CHOICES);
}

CardRecords materialsFor(const SkillVo& target)
{
    CardRecords cards = dataProxy().skillcardModel().getCards(target.cardType, {target.id});
    // An ordinary card of higher quality than the target is not offered as material; `isTuhao`
    // cards are offered at any quality.
    std::erase_if(cards,
                  [&](const auto& card) { return !card->isTuhao() && card->quality > target.quality; });
    // Lowest quality first, so the cap keeps the cheapest materials.
    std::ranges::stable_sort(cards, {}, &SkillVo::quality);
    return firstOf(std::move(cards), MAX_MATERIALS);
}

std::int64_t feedValue(const SkillVo& material)
{
    // Widening the first operand makes the addition itself 64-bit, not just its result.
    return std::int64_t{material.skillExp} +
           SkillUtil::getCardExpValue(material.quality, material.skillLv, material.cardType);
}

std::optional<QuickCombine> planQuickCombine()
{
    // `isTuhao` cards pass even at their top level, since they serve only as material. Any other
    // candidate is below its top level, and so is the target chosen from them.
    const CardRecords candidates = fateCardsWhere(
        [](const SkillVo& card) { return !card.isWorn() && (card.isTuhao() || !isMaxLevel(card)); });
    QuickCombine plan{bestOf(candidates), {}};
    if (!plan.target)
        return std::nullopt;

    const SkillVo& target = *plan.target;
    const int maxLevel = SkillUtil::getCardMaxLevel(target.skillType);
    std::int64_t exp = target.skillExp;
    // Materials are taken in list order. As the target ranks highest, no ordinary material exceeds
    // it in quality.
    for (const auto& card : candidates) {
        if (card == plan.target)
            continue;
        // Unlike `feedValue`, this leaves out the material's own experience.
        exp += SkillUtil::getCardExpValue(card->quality, card->skillLv, card->cardType);
        // The sum already includes the card at hand, so the card that would reach the top level
        // ends the plan and is not taken. If 100 is needed and each card gives 40, the sums 40 and
        // 80 pass, 120 stops, and the plan holds two cards.
        if (plan.materialUids.size() == MAX_MATERIALS ||
            SkillUtil::getCardLevel(Constants::CARD_MINGGE, target.quality, target.skillLv, exp) >= maxLevel)
            break;
        plan.materialUids.push_back(card->id);
    }
    // A target without materials is no plan, so a caller that gets one has at least one card to
    // feed.
    return plan.materialUids.empty() ? std::nullopt : std::optional(plan);
}

} // namespace FateCardRules

} // namespace tessarune
