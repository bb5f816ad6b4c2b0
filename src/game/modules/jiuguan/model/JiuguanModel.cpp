/*
 * Keeps the tavern's offer and soul counts, and answers questions about heroes from the static
 * tables. Souls are described by `SOUL_KINDS`, which the icon, name and listing methods share. Two
 * results are kept after their first use: the experience of each soul kind, and the level 1
 * previews that `getRoleModelVo` builds through `makePreview`.
 */
#include "game/modules/jiuguan/model/JiuguanModel.h"

#include "game/global/common/Lang.h"
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/utils/Countdown.h"
#include "game/global/utils/HtmlTool.h"
#include "platform/formats/Convert.h"
#include "platform/runtime/Trace.h"

#include <algorithm>

namespace tessarune {

namespace {

// `nameKey` is looked up in `Lang`; `color` is used for HTML text.
struct SoulKind {
    std::string_view key;
    std::string_view icon;
    std::string_view nameKey;
    std::string_view color;
};

// The order here is the order in which `getSoulObjArr` lists the souls.
constexpr SoulKind SOUL_KINDS[] = {
    {JiuguanModel::SOUL_GREEN, "hun_green", "green_hun", "#38d720"},
    {JiuguanModel::SOUL_BLUE, "hun_blue", "blue_hun", "#0099ff"},
    {JiuguanModel::SOUL_PURPLE, "hun_purple", "purple_hun", "#ce5dd4"},
    {JiuguanModel::SOUL_ORANGE, "hun_orange", "orange_hun", "#ff7e00"},
};

/// The row of "commonconfig" that holds "|kind:experience|...".
constexpr int SOUL_EXP_ROW = 100;

struct SoulExperience : Service<SoulExperience> {
    HashMap<std::string, int> soulExpMap;
};

// Null for an unknown key, which the callers turn into an empty string.
const SoulKind* findSoulKind(std::string_view key)
{
    const SoulKind* found = std::ranges::find(SOUL_KINDS, key, &SoulKind::key);
    return found == std::end(SOUL_KINDS) ? nullptr : found;
}

// Several columns differ in name from their fields, such as "parry" for `fantan`, "relieveDef" for
// `blood` and "strength" for `stunDef`, so match them by this list and not by name.
void readAttributes(RoleVo& hero, const StaticRow& row)
{
    hero.physicalAttack = row.integer("commonAtk");
    hero.physicalDefense = row.integer("commonDef");
    hero.magicAttack = row.integer("magicAtk");
    hero.magicDefense = row.integer("magicDef");
    hero.crit = row.integer("explosionAtk");
    hero.crit_def = row.integer("noExplostionAtkAtt");
    hero.hit = row.integer("hit");
    hero.dodge = row.integer("dodge");
    hero.fantan = row.integer("parry");
    hero.blood = row.integer("relieveDef");
    hero.actionSpeed = row.integer("quick");
    hero.hp = hero.showHp = row.integer("hp");
    hero.force = row.integer("force");
    hero.wise = row.integer("wise");
    hero.stun = row.integer("stun");
    hero.stunDef = row.integer("strength");
}

// The preview's uid is the model id as text, not the uid of a hero the player owns.
std::shared_ptr<RoleVo> makePreview(const StaticRow& row)
{
    auto hero = std::make_shared<RoleVo>(row.text("id"), row.text("name"), 0, row.integer("job"));
    hero->modelId = row.integer("id");
    hero->setLooksFromTable();
    hero->setLevel(1);
    hero->setAvatarId(row.integer("avatarId"));
    hero->setCamp(row.integer("camp"));
    hero->defautSkill = row.integer("tianfuSkillId");
    hero->showFlag = row.integer("showFlag");
    // Without attributes for level 1 the preview is still returned, with those fields left as they
    // were constructed.
    if (const StaticRow attributes = JiuguanModel::getHeroPropObj(1, hero->modelId))
        readAttributes(*hero, attributes);
    else
        trace("   id={},伙伴没有取得基础属性", hero->modelId);
    return hero;
}

} // namespace

JiuguanModel& DataModelProxy::jiuguanModel()
{
    return model<JiuguanModel>();
}

std::string JiuguanModel::getHunIconStr(std::string_view kind)
{
    const SoulKind* soul = findSoulKind(kind);
    return std::string(soul ? soul->icon : "");
}

std::string JiuguanModel::getHunName(std::string_view kind, bool isHtml, int size)
{
    const SoulKind* soul = findSoulKind(kind);
    if (!soul)
        return {};
    const std::string name = Lang::jj(soul->nameKey);
    return isHtml ? HtmlTool::getFont(name, size, soul->color) : name;
}

int JiuguanModel::getHunExpValue(const std::string& kind)
{
    auto& values = SoulExperience::getInstance().soulExpMap;
    // The table is parsed at the first call: "|a:10|b:20" gives a = 10 and b = 20. Later calls use
    // the map, unless it came out empty.
    if (values.isEmpty()) {
        for (const auto& pair :
             splitList(resources().getStaticData("commonconfig", SOUL_EXP_ROW, "arg1"), "|"))
            values.put(part(pair, ":", 0), toInt(part(pair, ":", 1)));
    }
    return values.getOr(kind);
}

StaticRow JiuguanModel::getHeroPropObj(int level, int heroId)
{
    return resources().getStaticData("herosattribute").findWhere({{"heroId", heroId}, {"level", level}});
}

int JiuguanModel::getSoulNumer(const std::string& kind) const
{
    return souls_.getOr(kind);
}

void JiuguanModel::setSoulNumer(const std::string& kind, int number)
{
    souls_.put(kind, number);
}

// Lists single souls, kind by kind, until `limit` is reached: 2 green and 3 blue with a limit of 4
// give green, green, blue, blue.
std::vector<SoulObj> JiuguanModel::getSoulObjArr(std::size_t limit) const
{
    std::vector<SoulObj> list;
    for (const SoulKind& soul : SOUL_KINDS) {
        const std::string key(soul.key);
        for (int left = getSoulNumer(key); left > 0 && list.size() < limit; --left)
            list.push_back({key, 1});
    }
    return list;
}

// Counts down from the moment the offer arrived; the part below a whole second is dropped.
std::int64_t JiuguanModel::secondsLeft() const
{
    return Countdown::millisLeft(remainTime, receiveTimer) / 1000;
}

int JiuguanModel::getHeroRecuitNeed(int modelId) const
{
    // A price in "heros" wins even if it is 0; "role" is asked only when that column is not found.
    const auto price = resources().findStaticData("heros", modelId).find("recruitValue");
    return price ? toInt(*price) : resources().findStaticData("role", modelId).integer("recruitValue");
}

// Goes by model and not by uid; of several heroes with the same model the first one met counts.
// The result is -1 when the player has none.
int JiuguanModel::getGradeInTeam(int modelId) const
{
    for (const auto& [uid, hero] : dataProxy().heroMap) {
        if (hero->modelId == modelId)
            return hero->grade;
    }
    return -1;
}

// Every call for a model returns the same shared object, so a change made by one caller is seen by
// the others. A model without a row in "heros" is not stored and is looked up again next time.
std::shared_ptr<RoleVo> JiuguanModel::getRoleModelVo(int modelId)
{
    if (!previews_.containsKey(modelId)) {
        if (const StaticRow row = resources().findStaticData("heros", modelId))
            previews_.put(modelId, makePreview(row));
    }
    return previews_.getValue(modelId);
}

} // namespace tessarune
