/// How `SkillUtil` describes cards and talents.

#include "game/global/utils/HtmlTool.h"
#include "game/global/utils/PropsKeyUtil.h"
#include "game/global/utils/QualityText.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "platform/formats/Convert.h"

namespace tessarune {

namespace {

using HtmlTool::getFont;

constexpr std::string_view TALENT_TARGETS[] = {"单个目标",     "随机2个目标",  "随机3个目标", "前排所有目标",
                                               "后排所有目标", "纵列所有目标", "全体目标"};
constexpr int PHYSICAL_DAMAGE = 1;

std::string stressed(std::string_view text)
{
    return getFont(text, 22, "#38d720");
}

// The codes count from 1: 1 is the first entry and 7 the last, while 0, 8 or an unreadable code
// gives an empty text instead of reading outside the table.
std::string_view targetText(int code)
{
    return code >= 1 && code <= std::ssize(TALENT_TARGETS) ? TALENT_TARGETS[code - 1] : "";
}

} // namespace

std::string SkillUtil::getSkillPropStr(const SkillVo& card, int fontSize, std::string_view color,
                                       int addLevels, int addGrades)
{
    // A card that acts in battle has no property lines; `getModelData` reads properties for action
    // type 0 only.
    if (card.actionType == 1)
        return {};

    const bool hasPreview = card.isEquipType() && (addLevels > 0 || addGrades > 0);
    std::vector<std::string> lines;
    for (const std::string& keyText : card.propKeyArr) {
        const int key = toInt(keyText);
        // `propKeyArr` also holds the empty pieces around the outer bars of `parseValue`; they
        // would otherwise become lines without a property.
        if (key == 0)
            continue;
        // Works out the value as if so many levels and grades were added. Calling it with 0, 0
        // gives the present value, so both sides of the preview follow one formula.
        const auto value = [&](int levels, int grades) {
            const int level = toInt(static_cast<double>(card.equipStrengthLevel) + levels);
            const int grade = toInt(static_cast<double>(card.equipGradeLevel()) + grades);
            return std::to_string(getEquipValue(card.cardType, key, card.propsDict.getOr(key), level, grade));
        };
        lines.push_back(getFont(PropsKeyUtil::getRolePropKeyStr(key) + "：" + value(0, 0), fontSize, color));
        // Appended to the line just pushed, so "now->then" stays on one line while `join` breaks
        // only between properties.
        if (hasPreview)
            lines.back() += getFont("->" + value(addLevels, addGrades), fontSize, color);
    }
    return join(lines, "<br>");
}

std::string SkillUtil::getEquipNameStr(const SkillVo& card, bool isHtml, int fontSize)
{
    if (!isHtml)
        return card.name;
    const std::string grade = card.equipGradeLevel() > 0 ? fmt::format("+{}", card.equipGradeLevel()) : "";
    return qualityText(card.name + grade, fontSize, getEquipCardQuailty(card.quality));
}

// The segments are numbered from 0, and the first is not used. "0|3|120:150|12:50" gives target
// text 3, the range "120~150%", and an addition of 50 followed by the name of property 12. An
// addition of "0:0" or an empty one is left out. With fewer than four segments the whole text is
// empty.
std::string SkillUtil::getTianfuDesc(int attriType, std::string_view parseValue)
{
    const std::vector<std::string> segments = split(parseValue, "|");
    if (segments.size() < 4)
        return {};

    const std::string range = replaceFirst(segments[2], ":", "~") + "%";
    std::string text = "攻击" + stressed(targetText(toInt(segments[1]))) + "，造成" + stressed(range) + "的" +
                       stressed(attriType == PHYSICAL_DAMAGE ? "物理伤害" : "法术伤害");
    if (const std::string& extra = segments[3]; extra != "0:0" && !extra.empty())
        text += "，附加" + part(extra, ":", 1) + PropsKeyUtil::getRolePropKeyStr(toInt(part(extra, ":", 0)));
    return text;
}

} // namespace tessarune
