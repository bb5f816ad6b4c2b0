/*
 * Reads a report's JSON into records once, in the constructor: combatants and maids first, then
 * the steps, then the result. The map from uid to combatant links these stages, since it turns
 * away duplicate combatants and later supplies the names for the experience gains. The atlas
 * queries work on the finished records and return sets, so an atlas that several combatants or
 * steps share is listed once.
 */
#include "game/modules/fight/model/FightReport.h"

#include "game/global/manager/ResManager.h"
#include "game/modules/fight/model/FightConst.h"
#include "platform/formats/Json.h"

#include <algorithm>

namespace tessarune {

namespace {

using namespace FightConst;

/// Never negative, so that the difference of two cannot overflow.
int amountOf(const Json& value)
{
    return std::max(0, value.integer());
}

bool isBossEntry(const Json& entry)
{
    return entry["b"].integer() == 1;
}

// Slots count from 1 and fill rows of three, with column 0 nearest the middle. Slot 5 becomes
// position 4, column 1, row 1: x is 19 - 4 = 15 on the left or 23 + 4 = 27 on the right, and y is
// 12 + 4 = 16. An entry without a slot is a maid, placed behind the last column and one tile
// further out and down: x 6 or 36, y 17. Slots out of range are clamped to 1 to 9.
void placeOnField(FightRoleVo& role, const Json& entry, bool isLeft)
{
    const bool hasSlot = entry.has("postion");
    role.positon = hasSlot ? std::clamp(entry["postion"].integer(), 1, 9) - 1 : FightRoleVo::MAID_POSITION;
    const int column = hasSlot ? role.positon % 3 : 3;
    const int row = hasSlot ? role.positon / 3 : 1;
    const int offset = hasSlot ? 0 : 1;
    const int outwards = TILE_GAP_X * column + offset;
    role.fightX = isLeft ? STAND_X_LEFT - outwards : STAND_X_RGIHT + outwards;
    role.fightY = INIT_POINT_1.y + TILE_GAP_Y * row + offset;
    role.currentDirection = isLeft ? "R" : "L";
    role.isAtk = isLeft;
}

// Rage stays empty when the key is absent, so that an unchanged value can be told from a change to
// 0.
FightActionVo::Hit parseHit(const Json& entry)
{
    return {.uid = entry["i"].text(),
            .hp = amountOf(entry["h"]),
            .state = entry["t"].integer(),
            .stuns = entry[STUN].integer() == 1,
            .revives = entry[RELIVE].integer() == 1,
            .qi = entry.has(QI) ? std::optional(entry[QI].integer()) : std::nullopt};
}

// Serves hit points and rage alike, as both lists use the same keys. Negative amounts become 0.
std::vector<FightActionVo::Change> parseChanges(const Json& list)
{
    std::vector<FightActionVo::Change> changes;
    for (const Json& entry : list.items())
        changes.push_back({entry["i"].text(), amountOf(entry["h"])});
    return changes;
}

/// What attacks, deaths and stands have in common.
void parseTurn(const Json& action, FightActionVo& step)
{
    step.id = action[TARGET_HANDLER_ID].text();
    step.blood = action[XI_XUE].integer();
    step.rebound = action[REBOUND].integer();
    step.isStun = action[STUN].integer() > 0;
    step.isRelive = action[RELIVE].integer() > 0;
    // Relies on the type, which must be set before this runs.
    step.isDie = step.type == TYPE_DIE;
    step.buffHpChangeArr = parseChanges(action[BUFF_HP_CHANGE]);
    step.nuqiChangeList = parseChanges(action[NUQI_CHANGE]);
    // A death clears every buff of its own.
    if (step.type != TYPE_DIE) {
        for (const Json& buffId : action[BUFF_REMOVE].items())
            step.targetRemoveBuffs.push_back(buffId.integer());
    }
}

void parseAttack(const Json& action, FightActionVo& step)
{
    step.useSkillId = action[SKILL_ID].integer();
    step.attackType = step.useSkillId == NORMAL_ATTACK ? "A" : "M";
    for (const Json& entry : action[BE_ATTACKED_LIST].items())
        step.beAttackedList.push_back(parseHit(entry));
    // Added buffs come as an object from uid to buff id, whereas removed ones are a plain list of
    // ids for the actor.
    for (const auto& [uid, buffId] : action[BUFF_ADD].members())
        step.addBuff.push_back({uid, buffId.integer()});
}

} // namespace

// The order matters. `initHeroArrs` creates the list to which the maids are appended, and the
// result looks up combatants by uid, so both must follow it. Without "init" the list stays unset
// and no experience gains are recorded.
FightReport::FightReport(const Json& report)
{
    if (!report["init"].isNull()) {
        initHeroArrs(report["init"]);
        ahg = initHougong(report["ahg"], true);
        dhg = initHougong(report["dhg"], false);
    }
    parseRoundArr(report["r"]);
    resetResultBox(report);
}

// Works on the raw JSON, so a caller can ask before building a report. The maids' entries are not
// examined.
bool FightReport::hasBoss(const Json& report)
{
    return std::ranges::any_of(report["init"]["atk"].items(), isBossEntry) ||
           std::ranges::any_of(report["init"]["def"].items(), isBossEntry);
}

std::set<std::string> FightReport::assetMap() const
{
    std::set<std::string> atlases;
    for (const auto& role : initRoleArr.value_or(Roles()))
        atlases.insert(std::to_string(role->getAvatarId()));
    for (const FightActionVo& step : roundArray) {
        if (const std::optional<int> effectId = step.useSkillAvatarId())
            atlases.insert(std::to_string(*effectId));
    }
    return atlases;
}

// The value of an added buff is its id. Ids without a row in the buffer table are skipped.
std::set<std::string> FightReport::skillAvatarMap() const
{
    std::set<std::string> atlases;
    for (const FightActionVo& step : roundArray) {
        for (const FightActionVo::Change& added : step.addBuff) {
            if (const StaticRow buff = resources().getStaticData("buffer", added.value))
                atlases.insert(buff.text("avatarId"));
        }
    }
    return atlases;
}

void FightReport::initHeroArrs(const Json& init)
{
    initRoleArr.emplace();
    for (const Json& entry : init["atk"].items())
        parseRoleVo(entry, true);
    for (const Json& entry : init["def"].items())
        parseRoleVo(entry, false);
}

// Must follow `initHeroArrs`. No maid results from an entry without a uid or with one that a
// combatant already has. The rage read by `parseRoleVo` is replaced here, because a maid's stands
// under "f".
std::optional<std::string> FightReport::initHougong(const Json& entry, bool isLeft)
{
    FightRoleVo* maid = entry.has("uuid") ? parseRoleVo(entry, isLeft) : nullptr;
    if (!maid)
        return std::nullopt;
    maid->isHougong = true;
    maid->nvqi = entry["f"].integer();
    return maid->uid;
}

/// Null for a uid that is already taken, as no step could tell the two apart.
FightRoleVo* FightReport::parseRoleVo(const Json& entry, bool isLeft)
{
    const std::string& uid = entry["uuid"].text();
    if (roleNameMap_.containsKey(uid))
        return nullptr;

    const auto role = std::make_shared<FightRoleVo>(uid, entry["name"].text(), 1, entry["j"].integer());
    role->setAvatarId(entry["avatarId"].integer());
    role->grade = amountOf(entry["gl"]);
    role->hp = amountOf(entry["hp"]);
    role->maxHp = amountOf(entry["maxHp"]);
    role->setLevel(entry["level"].integer());
    // Keeps the quality within 0 to 100, whatever the report says.
    constexpr int ABOVE_ANY_QUALITY = 100;
    role->setQuality(std::min(amountOf(entry["q"]), ABOVE_ANY_QUALITY));
    role->nvqi = entry[QI].integer();
    role->type = entry["type"].integer();
    role->planId = entry["planId"].integer();
    role->setDebut(entry["debut"].text());
    role->isBoss = isBossEntry(entry);
    placeOnField(*role, entry, isLeft);

    // The map and the list share one record, so a later change through either, or through the
    // returned pointer, shows in both. The pointer owns nothing.
    roleNameMap_.put(uid, role);
    initRoleArr->push_back(role);
    return role.get();
}

// Flattens the rounds into one sequence in report order; each step keeps its round number. A move
// or an unknown type gets only its type, round and rage. The reference to the new step holds only
// until the next one is appended, which may move the whole vector.
void FightReport::parseRoundArr(const Json& rounds)
{
    for (const Json& round : rounds.items()) {
        for (const Json& action : round.items()) {
            FightActionVo& step = roundArray.emplace_back();
            step.type = action[ACTION_TYPE].text();
            step.round = action[ROUND_NUM].integer();
            step.qi = action[QI].integer();
            if (step.type == TYPE_ATTACK || step.type == TYPE_DIE || step.type == TYPE_STAND)
                parseTurn(action, step);
            if (step.type == TYPE_ATTACK)
                parseAttack(action, step);
        }
    }
}

void FightReport::resetResultBox(const Json& report)
{
    const Json& block = report["a"];
    result.won = block["re"].integer() == 1;
    result.star = report["star"]["n"].integer();
    result.gold = block["g"].integer();
    result.silver = block["s"].integer();
    result.reputation = block["m"].integer();
    result.lingQi = block["l"].integer();
    result.hun = block["hun"].integer();
    result.cardId = block["sk"].integer();
    result.chipId = block["skillClipsId"].integer();
    result.chipNum = block["skillClipsNum"].integer();
    // Each gain is an object whose last member pairs a uid with its experience. Empty objects are
    // skipped because they have no last member, and gains for a uid that is not among the
    // combatants are dropped.
    for (const Json& gain : block["e"].items()) {
        if (gain.members().empty())
            continue;
        const auto& [uid, exp] = gain.members().back();
        if (const auto role = roleNameMap_.getValue(uid))
            result.exps.push_back({role->getRealName().plain(), role->quality(), uid, exp.integer()});
    }
}

} // namespace tessarune
