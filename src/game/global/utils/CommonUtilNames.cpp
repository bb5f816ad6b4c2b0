/*
 * Builds the names of heroes, players, cards and fragments, plain or as markup in the colour of
 * their quality, and makes up random names. Hero names go through `withGrade`, which adds the
 * grade, and then `qualityText` wraps them for display. Card and fragment names come from the
 * static tables, and a missing row gives an empty text. The random names come from lists that are
 * read once and then kept.
 */
#include "game/global/common/Lang.h"
#include "game/global/manager/ResManager.h"
#include "game/global/utils/CommonUtil.h"
#include "game/global/utils/HtmlTool.h"
#include "game/global/utils/QualityText.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace tessarune::CommonUtil {

namespace {

constexpr int DEIFIED_GRADE = 10;
constexpr int SANCTIFIED_GRADE = 20;
constexpr int LEVELS_PER_COLOR = 20;
constexpr int EQUIPMENT_CARD = 2;
/// The card that a failed exploration turns up.
constexpr std::string_view FAILURE_CARD = "1000";

std::string withGrade(std::string_view name, int grade)
{
    std::string text = grade == SANCTIFIED_GRADE ? "[圣]" : grade >= DEIFIED_GRADE ? "[神]" : "";
    text += name;
    // What is left over after whole quality steps; at an exact multiple no "+" is shown.
    if (const int step = grade % RoleVo::GRADES_PER_QUALITY; step > 0)
        text += "+" + std::to_string(step);
    return text;
}

/// The family names and given names of the table "randomname".
struct NameParts : Service<NameParts> {
    // Runs on the first request for a random name. The two columns are collected separately, so
    // they may differ in length.
    NameParts()
    {
        for (const StaticRow& row : resources().getStaticData("randomname").rows()) {
            collect(first, row.find("first"));
            collect(second, row.find("second"));
        }
    }

    static void collect(std::vector<std::string>& parts, const std::optional<std::string>& cell)
    {
        // The table can hold the word "undefined" as text; it must not turn up in a name.
        if (cell && !cell->empty() && *cell != "undefined")
            parts.push_back(*cell);
    }

    std::vector<std::string> first;
    std::vector<std::string> second;
};

std::string anyOf(const std::vector<std::string>& parts)
{
    // `pick` is not asked to choose from an empty list; that half of the name stays empty.
    return parts.empty() ? std::string() : runtime().random().pick(parts);
}

} // namespace

// `addGrade` is added for display alone, for example to show a hero one grade higher; the hero
// itself is unchanged.
std::string getRoleNameString(const RoleVo& rolevo, bool isHtml, int fontsize, int addGrade)
{
    const int grade = rolevo.grade + addGrade;
    if (!isHtml)
        return withGrade(rolevo.name(), grade);
    // The name is converted to markup first, because `makeHeroNameStr` inserts it as it stands.
    return makeHeroNameStr(PlayerText(rolevo.name()).markup(), grade, rolevo.quality(), fontsize);
}

std::string makeHeroNameStr(std::string_view namestr, int lastGrade, int quality, int fontsize)
{
    // Each full `GRADES_PER_QUALITY` grades raise the colour by one: quality 2 with exactly that
    // many grades is coloured as 3.
    const int shownQuality = quality + lastGrade / RoleVo::GRADES_PER_QUALITY;
    return qualityText(withGrade(namestr, lastGrade), fontsize, shownQuality);
}

std::string GET_ROLE_NAME_STR(const PlayerText& name, int level, int fontsize)
{
    // Levels 0 to 19 give colour 1, level 20 gives 2, and level 45 gives 45 / 20 + 1 = 3.
    return qualityText(name.markup(), fontsize, level / LEVELS_PER_COLOR + 1);
}

std::string getSkillNameStr(const RowKey& modelId, std::string_view table, int fontsize, bool isHtml, int num)
{
    const StaticRow row = resources().getStaticData(table, modelId);
    if (!row)
        return {};
    std::string name = row.text("name");
    if (!isHtml)
        return name;

    // Applies to markup alone, as the plain name has been returned above.
    if (num != 0)
        name += Lang::CHA + std::to_string(num);
    // Grey whatever its quality, so this comes before the quality is looked up.
    if (modelId.text == FAILURE_CARD)
        return HtmlTool::getFont(name, fontsize, "#666666");
    // Equipment cards have a quality scale of their own, which must be converted before it picks a
    // colour.
    const bool isEquipment = row.find("cardType") == std::to_string(EQUIPMENT_CARD);
    const int quality = row.integer("quality");
    return qualityText(name, fontsize, isEquipment ? SkillUtil::getEquipCardQuailty(quality) : quality);
}

std::string getFragmentName(const RowKey& modelId, bool isHtml, int fontsize, bool isBrace)
{
    const StaticRow fragment = resources().getStaticData("skillschiplist", modelId);
    // A fragment's row names its card in `targetId`, and the card supplies name and quality.
    // Without a fragment the empty row is passed on, so the single test below covers both misses.
    const StaticRow card =
        fragment ? resources().findStaticData("skills", fragment.text("targetId")) : fragment;
    if (!card)
        return {};
    std::string name = card.text("name") + "碎片";
    if (!isHtml)
        return name;
    // The brackets go inside the colour and appear in markup alone.
    return qualityText(isBrace ? "[" + name + "]" : name, fontsize, card.integer("quality"));
}

std::string getRandomName()
{
    const NameParts& parts = NameParts::getInstance();
    // Drawn in its own statement to fix the order of the two random picks; within one `+`
    // expression the order would be unspecified.
    const std::string family = anyOf(parts.first);
    return family + anyOf(parts.second);
}

} // namespace tessarune::CommonUtil
