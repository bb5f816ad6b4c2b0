/*
 * Supplies the icon, name, amount and colour that reward lists and overlays draw. A currency is a
 * fixed pair of icon and name with no atlas, while a card takes everything but its amount from its
 * row of "skills".
 */
#include "game/modules/reward/model/RewardEntry.h"

#include "game/global/common/GameDefaultTheme.h"
#include "game/global/utils/CommonUtil.h"
#include "game/modules/skill/model/SkillUtil.h"

#include <fmt/core.h>

namespace tessarune {

namespace {

constexpr char SILVER_ICON[] = "icon_yinliang";

} // namespace

RewardEntry RewardEntry::silver(int amount, Rgb color)
{
    return {SILVER_ICON, "银两", amount, color};
}

RewardEntry RewardEntry::gold(int amount, Rgb color)
{
    return {"icon_jinyuanbao", "元宝", amount, color};
}

RewardEntry RewardEntry::reputation(int amount, Rgb color)
{
    return {"icon_shengwang", "声望", amount, color};
}

RewardEntry RewardEntry::card(int modelId, int amount)
{
    const auto card = SkillUtil::makeSkillVo(modelId);
    return {card->icon, card->name, amount, GameDefaultTheme::SKILL_QUAILTY_COLOR2(card->quality),
            std::string(card->iconAtlas())};
}

std::string RewardEntry::label(std::string_view sign) const
{
    return fmt::format("{}{}{}", name, sign, amount);
}

std::string RewardEntry::shortLabel() const
{
    // Silver is recognised by its icon, since an entry carries no other mark of its kind; silver()
    // must keep using the same constant.
    return icon == SILVER_ICON ? name + "*" + CommonUtil::moneyFormat(amount) : label("*");
}

} // namespace tessarune
