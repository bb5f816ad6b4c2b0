/*
 * Fills a character's record from messages or from the tables, and answers questions about its
 * looks. `isMain` decides the source: a main role reads its name and job from "role", while other
 * characters use the values stored in the record. Table lookups go by `modelId`, so both must be
 * set before the answers mean anything.
 */
#include "game/modules/roleinfo/model/RoleVo.h"

#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "platform/formats/Convert.h"
#include "protocol/heroes.h"

namespace tessarune {

namespace {

constexpr char NO_CELL[] = "null";

} // namespace

RoleVo::RoleVo(std::string uid, std::string name, int sex, int job)
    : uid(std::move(uid)), sex(sex), job(job), name_(std::move(name))
{
}

std::string RoleVo::name() const
{
    return isMain ? modelCell("name") : name_.plain();
}

// A camp once found is kept until setCamp changes it; setting 0 makes the next read search the
// table again.
int RoleVo::camp() const
{
    // A leader has no row in "heros", so a main role's camp stays 0 and is looked for again on each read.
    if (camp_ == 0)
        camp_ = resources().getStaticData("heros").tracedRow(modelId).integer("camp");
    return camp_;
}

int RoleVo::occupation() const
{
    return isMain ? toInt(modelCell("job")) : job;
}

std::string RoleVo::halfImageId() const
{
    return modelCell("bodyImage");
}

std::string RoleVo::smallHeadIcon() const
{
    return modelCell("smallIcon");
}

bool RoleVo::isInFightTeam() const
{
    const auto& formation = dataProxy().formation;
    // A position of 1 or more counts as being in the team. Before there is a formation, nobody is.
    return formation && formation->getOr(uid) >= 1;
}

// Leaves `hp` and `maxHp` as they were; of the hit points only `showHp` is taken.
void RoleVo::setCombatValues(const protocol::CombatValues& values)
{
    avatarId_ = values.avatarId;
    power = values.power;
    force = values.force;
    alige = values.alige;
    wise = values.wise;
    stunDef = values.stunDef;
    physicalAttack = values.physicalAttack;
    magicAttack = values.magicAttack;
    physicalDefense = values.physicalDefense;
    magicDefense = values.magicDefense;
    crit = values.crit;
    dodge = values.dodge;
    crit_def = values.critDef;
    hit = values.hit;
    fantan = values.fantan;
    blood = values.blood;
    showHp = values.showHp;
    actionSpeed = values.actionSpeed;
}

// Passes the fighting values on to setCombatValues, so both kinds of message fill them alike.
// Quality, camp, portrait, head and `isMain` keep their earlier values.
void RoleVo::setHeroBlock(const protocol::HeroBlock& block)
{
    uid = block.uid;
    modelId = block.modelId;
    setName(block.name);
    sex = block.sex;
    job = block.job;
    level_ = block.level;
    exp = block.exp;
    setCombatValues(block.combat);
    defautSkill = block.defaultSkill;
    propJsonStr = block.propertyText;
    grade = block.grade;
    stun = block.stun;
    critDamageAdd = block.critDamageAdd;
}

void RoleVo::setLooksFromTable()
{
    // Needs `modelId` to be set first. Without a row the name and portrait become the text "null",
    // the same mark that modelCell gives.
    const StaticRow row = resources().getStaticData("heros", modelId);
    setName(row ? row.text("name") : NO_CELL);
    bodyImage = row ? row.text("bodyImage") : NO_CELL;
    quality_ = row.integer("quality");
    headIcon = row.integer("smallIcon");
}

std::string RoleVo::modelCell(std::string_view column) const
{
    // The two tables number their rows separately, so the same `modelId` means another row once
    // `isMain` changes.
    return resources().getStaticData(isMain ? "role" : "heros", modelId).find(column).value_or(NO_CELL);
}

} // namespace tessarune
