/*
 * Words a parsed rumour as one line of coloured markup. The type selects the sentence, and with it
 * the meaning of the numbered fields: "a3" is a player's level in one type and the boss's in
 * another. Small helpers turn names, amounts and rewards into pieces, which are joined with
 * phrases from Lang. A rumour without a known numeric type gives no line.
 */
#include "game/modules/chat/model/RumourLine.h"

#include "game/global/common/Lang.h"
#include "game/global/utils/CommonUtil.h"
#include "game/global/utils/HtmlTool.h"
#include "platform/formats/Convert.h"
#include "platform/formats/Json.h"
#include "protocol/chat.h"

namespace tessarune {

namespace {

using HtmlTool::getFont;
using protocol::RumourType;

constexpr char RED[] = "#ff0000";
constexpr char YELLOW[] = "#ffff00";
constexpr char GREEN[] = "#00ff00";
constexpr char BLUE[] = "#0099ff";
constexpr char PURPLE[] = "#cd5dd4";
constexpr char ORANGE[] = "#ff7000";

// These numbers are compared with the "a4" that the server sends, running from SOULS at 1 to
// LING_QI at 7, so the order must not change.
enum BoxReward { SOULS = 1, CARD, GOLD, SILVER, REPUTATION, CHIPS, LING_QI };

// Takes markup, not raw text, so a name has to go through PlayerText::markup() first.
std::string inColor(std::string_view markup, const char* color)
{
    return getFont(markup, 22, color);
}

std::string nameOf(const Json& name, const Json& level)
{
    return CommonUtil::GET_ROLE_NAME_STR(PlayerText(name.text()), level.integer());
}

std::string numberOf(const Json& value)
{
    return std::to_string(value.int64());
}

std::string times(const Json& amount)
{
    return Lang::CHA + CommonUtil::moneyFormat(amount.int64());
}

std::string worldBoss()
{
    return Lang::jj("world") + "BOSS" + inColor("纣王", RED);
}

// Qualities 0 and 1 share the green name. An unlisted quality gives an empty text, and the amount
// then stands alone.
std::string soulName(int quality)
{
    switch (quality) {
    case 0:
    case 1:
        return inColor(Lang::GREEN_HUN(), GREEN);
    case 2:
        return inColor(Lang::BLUE_HUN(), BLUE);
    case 3:
        return inColor(Lang::PURPLE_HUN(), PURPLE);
    case 4:
        return inColor(Lang::ORANGE_HUN(), ORANGE);
    default:
        return {};
    }
}

// Souls and cards are absent because boxReward() deals with them before it calls this.
std::string currencyName(int kind)
{
    switch (kind) {
    case GOLD:
        return Lang::YUAN_BAO();
    case SILVER:
        return Lang::SLIVER();
    case REPUTATION:
        return Lang::XIU_WEI();
    case CHIPS:
        return Lang::CHOU_MA();
    case LING_QI:
        return Lang::LING_QI();
    default:
        return {};
    }
}

// The subject depends on the kind: a quality for souls, an id in "skills" for a card, and unused
// for currencies. Kind 3 with 50 gives the name from YUAN_BAO() followed by the amount, all in
// yellow.
std::string boxReward(int kind, int subject, const Json& amount)
{
    if (kind == SOULS)
        return soulName(subject) + inColor(times(amount), YELLOW);
    if (kind == CARD)
        return CommonUtil::getSkillNameStr(subject, "skills") + inColor(times(amount), YELLOW);
    return inColor(currencyName(kind) + times(amount), YELLOW);
}

/// Ids are numbers or texts, and a number equals the text that spells it: 5, "5" and "5.0" are one id.
bool isSameId(const Json& one, const Json& other)
{
    // Both must spell numbers to be compared as such; "5" and "a5" are compared as texts and
    // differ.
    if (isNumber(one.text()) && isNumber(other.text()))
        return one.number() == other.number();
    return one.text() == other.text();
}

std::string duel(const Json& rumour)
{
    const std::string attacker = nameOf(rumour["a2"], rumour["a3"]);
    const std::string defender = nameOf(rumour["a5"], rumour["a6"]);
    // "a1" and "a7" holding the same id selects the sentence for a successful attack; otherwise
    // the attack failed.
    if (isSameId(rumour["a1"], rumour["a7"]))
        return attacker + Lang::jj("success_to_bit") + defender;
    return attacker + Lang::jj("zhu_dong_xi_ji") + defender + Lang::jj("fail_zi_qu_qi_lu");
}

} // namespace

std::optional<std::string> rumourLine(const Json& rumour)
{
    // Checked first, so that a missing or textual type is not converted into some number that
    // happens to match a case.
    if (!rumour["type"].isNumber())
        return std::nullopt;

    // A function and not a value, so that "a2" and "a3" are read as name and level just by the
    // types that use them so.
    const auto player = [&] { return nameOf(rumour["a2"], rumour["a3"]); };
    switch (static_cast<RumourType>(rumour["type"].integer())) {
    case RumourType::LastBlow:
        // "a4" is the name of the one struck down and "a5" the silver won.
        return player() + Lang::jj("dui") + inColor(PlayerText(rumour["a4"].text()).markup(), RED) +
               Lang::jj("wan_cheng_zui_hou_yi_ji") + inColor(Lang::SLIVER() + times(rumour["a5"]), YELLOW);
    case RumourType::BossAppeared:
        return worldBoss() + Lang::jj("chu_lai_le");
    case RumourType::BossSurvived:
        return Lang::jj("ying_wei_zai") + inColor(numberOf(rumour["a1"]) + Lang::jj("minute"), GREEN) +
               Lang::jj("not_skill_all_boss");
    case RumourType::BossesKilled:
        return Lang::jj("all_boss_be_skilled");
    case RumourType::DamageRank:
        // "a4" is the rank, "a5" the reputation and "a6" the number of boxes.
        return Lang::jj("di") + numberOf(rumour["a4"]) + Lang::jj("ming") + "：" + player() + "," +
               Lang::GET() + inColor("声望*" + numberOf(rumour["a5"]), PURPLE) +
               inColor("轩辕宝箱*" + numberOf(rumour["a6"]), ORANGE);
    case RumourType::BoxOpened:
        return player() + Lang::jj("open_box_to_get") + ":" +
               boxReward(rumour["a4"].integer(), rumour["a5"].integer(), rumour["a6"]);
    case RumourType::Text:
        return rumour["a1"].text();
    case RumourType::Duel:
        return duel(rumour);
    case RumourType::BossLevelled:
        return worldBoss() +
               inColor(Lang::jj("sheng_dao_le") + numberOf(rumour["a3"]) + Lang::jj("ji"), YELLOW);
    }
    // Reached by a number that is no RumourType. With no default in the switch, a compiler can
    // warn when a new type lacks a case.
    return std::nullopt;
}

} // namespace tessarune
