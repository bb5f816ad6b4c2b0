// Every message and request that has fields, a line for each header of src/protocol.

#include "protocol/arena.h"
#include "protocol/battle.h"
#include "protocol/beast.h"
#include "protocol/cards.h"
#include "protocol/chat.h"
#include "protocol/counters.h"
#include "protocol/escort.h"
#include "protocol/exploration.h"
#include "protocol/formation.h"
#include "protocol/fragments.h"
#include "protocol/framing.h"
#include "protocol/friends.h"
#include "protocol/general.h"
#include "protocol/growth.h"
#include "protocol/guide.h"
#include "protocol/guilds.h"
#include "protocol/heroes.h"
#include "protocol/idle.h"
#include "protocol/login.h"
#include "protocol/lottery.h"
#include "protocol/news.h"
#include "protocol/recharge.h"
#include "protocol/scene.h"
#include "protocol/shop.h"
#include "protocol/stages.h"
#include "protocol/tasks.h"
#include "protocol/tavern.h"
#include "protocol/tower.h"
#include "protocol/welfare.h"
#include "protocol/workshop.h"
#include "protocol/worldboss.h"
#include "tests/support/Hostile.h"

#include <algorithm>
#include <map>

namespace tessarune {

namespace {

using namespace protocol;

// The operations on one message type as plain function pointers. They take and return bytes, so
// code that knows only a MessageCode can reach the right struct without naming it.
struct Layout {
    Body (*filled)(Filler&);
    Body (*refilled)(BodyView, Filler&);
    Body (*rewritten)(BodyView);
};
using Layouts = std::map<MessageCode, Layout>;

// Starts from a value-initialised struct, which the filler changes in place. Encoding can throw
// EncodeError when the filled fields contradict each other, such as a count that differs from its
// list.
template <class Struct>
Body filled(Filler& filler)
{
    Struct layout{};
    filler(layout);
    return encode(layout);
}

// Like filled, but it starts from the contents of an existing body, so that body must decode as
// this struct.
template <class Struct>
Body refilled(BodyView body, Filler& filler)
{
    Struct layout = decode<Struct>(body);
    filler(layout);
    return encode(layout);
}

// A round trip through the struct. Bytes that the layout describes exactly come back the same,
// which is what isWrittenByLayout compares.
template <class Struct>
Body rewritten(BodyView body)
{
    return encode(decode<Struct>(body));
}

// Adds an entry for each listed type under its own code. emplace keeps the first entry when a code
// is already there, so a second type with the same code would be dropped without a word.
template <class... Each>
void add(Layouts& layouts)
{
    (layouts.emplace(Each::code, Layout{&filled<Each>, &refilled<Each>, &rewritten<Each>}), ...);
}

// The list is kept by hand. A message with fields that is not named here counts as one without
// fields: extremeBody gives an empty body for it, refilledBody copies what it got, and
// isWrittenByLayout accepts only an empty body.
Layouts allLayouts()
{
    Layouts layouts;
    add<ChallengePlayer, ArenaInfo, ArenaTopTen, ArenaBattle>(layouts);
    add<BattleReport, BattleReportList, FetchBattleReport, SweepResults>(layouts);
    add<BeastInfo, BeastChanged, BeastBattle, BeastFed>(layouts);
    add<CardList, CardChanged, CardsRemoved, CardMoved, ItemCounts, DecomposeYield, HuntState, HuntResult,
        WearCard, TakeOffCard>(layouts);
    add<SayToWorld, WorldLine, SystemText, Rumour>(layouts);
    add<Currencies, Stamina, SpiritEnergy, SoulCounts, StaminaBought, TopUpDone>(layouts);
    add<StartEscort, RefreshMessenger, RobEscort, CheckEscortEnd, EscortCompleted, EscortInfo, EscortChanged,
        MessengerChanged, EscortEnded, EscortRobResult, EscortRobbed, EscortRobberies>(layouts);
    add<ExploreCharges, ExploreOutcome, ExploreChargesBought>(layouts);
    add<Formation, PlaceHero>(layouts);
    add<AskRobTargets, RobFragment, CombineFragments, FragmentList, RobAttempts, RobTargets, RobBattle,
        RobEvents, FragmentsCombined>(layouts);
    add<RelationList, RelationChanged, RelationRemoved, FriendLines, StrangerLines, PlayersFound,
        SearchPlayers, AddFriend, RemoveRelation, SayToFriend, AskOtherPlayer, OtherPlayerInfo>(layouts);
    add<ErrorTip, GameReset, KeyValueProps, OperationResponse, ReportNdOrder>(layouts);
    add<AdvanceHero, AskStarMap, LightStar, StarMap, UpgradeElement>(layouts);
    add<OpenFeatures, FeatureOpened, GuideProgress, SaveGuide>(layouts);
    add<GuildList, MyGuild, GuildApplied, ApplicantRemoved, MemberRemoved, ApplicantList, AskGuildPage,
        FoundGuild, ApplyToGuild, AcceptApplicant, RefuseApplicant, RemoveMember>(layouts);
    add<HeroList, HeroAdded, HeroRemoved, HeroChanged, MainRoleChanged, LevelsChanged, HeroCardCounts,
        ElementItemList, ElementItemsChanged, ElementItemUpgraded>(layouts);
    add<TakeIdleSeat, ProtectIdleSeat, IdleSlot, IdleSlots>(layouts);
    add<LoginState, CreateRole, RoleInfo, Register, Login>(layouts);
    add<OpenLotteryCard, LotteryDealt, LotteryCardOpened, LotteryShuffled>(layouts);
    add<BroadcastNotice, EventMessages>(layouts);
    add<ClaimTopUpTier, TopUpTotal, RebateReceived, MoxiaoqianReceived, TopUpRanking, ClaimedTopUpTiers,
        FirstTopUpHero, StorePrices, TransactionDone, ApplePurchaseValid, GooglePurchaseValid, CarrierCodes,
        CarrierOrdersChecked>(layouts);
    add<PlayersEntered, PlayerLeft, SceneChanged, MoveRole>(layouts);
    add<DrawHero, HeroesDrawn, SoulsDrawn, TimedSale, BuySaleOffer, SaleOfferBought, SilverBoxState,
        RefreshRareGoods, RareGoods, BuyRareGoods, RareGoodsBought>(layouts);
    add<FightStage, SweepStage, ClaimStarReward, StageReach, StageStars, StarRewardStates>(layouts);
    add<CurrentTask, TaskStateUpdate, TaskRemoved, ChapterArrived, HandInTask, AcceptBounty, BountyOffer,
        BountyChanged, BountyAccepted, BountyLeft>(layouts);
    add<TavernOffer, Recruit, RefreshTavern, BuySouls, AbsorbSouls>(layouts);
    add<ResetTower, FightTowerPoint, TowerInfo, TowerBattle>(layouts);
    add<NextOnlineReward, ClaimSignReward, SignInfo, ClaimLevelAward, ClaimedLevelAwards, FreeStaminaInfo,
        FreeStaminaTaken, MonthCardInfo, MoneyTreeShakes>(layouts);
    add<CombineCards, SellCards, DecomposeHeroes, Hunt, OpenBox, BoxOpened>(layouts);
    add<TransferToMap, AttackBoss, BeginOpeningBox, FinishOpeningBox, AttackBoxOpener, BossPhase,
        BossMonsters, BossRanking, BossCooldown, RoleRevived, OtherRoleRevived, SceneBoxes, BoxOpeners,
        BoxDuel>(layouts);
    return layouts;
}

// Built during static initialisation and constant from then on. Static initialisers in other
// source files must not count on it, as their order against this one is not fixed.
const Layouts LAYOUTS = allLayouts();

} // namespace

bool hasLayout(MessageCode code)
{
    return LAYOUTS.contains(code);
}

Body extremeBody(MessageCode code, Filler& filler)
{
    // The condition does not change between rounds. It skips the loop for a code without a layout,
    // and otherwise the loop runs until a try gives a body that fits. A body of exactly
    // MAX_BODY_BYTES is returned, and one byte more means another try. There is no limit on the
    // tries, so the filler has to draw new values each time.
    while (hasLayout(code)) {
        try {
            if (Body body = LAYOUTS.at(code).filled(filler); body.size() <= MAX_BODY_BYTES)
                return body;
        } catch (const EncodeError&) {
            // A count that no list can match; the next try draws another.
        }
    }
    // Reached only for a code without a layout, whose body has nothing in it.
    return {};
}

Body refilledBody(MessageCode code, BodyView body, Filler& filler)
{
    // A code without a layout has no fields to change, so its bytes are copied as they are. There
    // is a single try here: a DecodeError or EncodeError goes on to the caller, and the size is
    // not compared with MAX_BODY_BYTES.
    return hasLayout(code) ? LAYOUTS.at(code).refilled(body, filler) : Body(body.begin(), body.end());
}

bool isWrittenByLayout(MessageCode code, BodyView body)
{
    // Without fields there is nothing to write, so even one byte is too many.
    if (!hasLayout(code))
        return body.empty();
    try {
        // The bytes must match in value and in number, as equal is false for ranges of different
        // lengths.
        return std::ranges::equal(LAYOUTS.at(code).rewritten(body), body);
    } catch (const DecodeError&) {
        // A body that cannot be decoded is an ordinary "no" here, not an error for the caller.
        return false;
    }
}

} // namespace tessarune
