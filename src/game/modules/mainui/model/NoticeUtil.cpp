/*
 * Turns a type number and a JSON value into one line of coloured markup. Notices go through a
 * table of member functions indexed by type, and each function gives its own meaning to the shared
 * fields `a1` to `a3`. Events go through a switch, which puts a bracketed header before the
 * sentence. Both build on the small colouring functions at the top and look up names in the static
 * tables by the ids that arrive. Where a notice needs a row and finds none, its text is empty
 * rather than half a sentence.
 */
#include "game/modules/mainui/model/NoticeUtil.h"

#include "game/global/common/Constants.h"
#include "game/global/common/Lang.h"
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/utils/CommonUtil.h"
#include "game/global/utils/HtmlTool.h"
#include "game/global/utils/QualityText.h"
#include "game/modules/roleinfo/model/ItemUtil.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "platform/formats/Json.h"

#include <array>

namespace tessarune::NoticeUtil {
namespace {

using protocol::EventType;
using protocol::NoticeType;
using std::string;

constexpr int SIZE = 22;

// Pieces.

string escaped(const Json& value)
{
    // Without this step, a name containing a tag would be read as markup by the text field. Names
    // shown together with a level go through `player` instead, which wraps them in the same type.
    return PlayerText(value.text()).markup();
}

// Passes neither size nor colour, so it rests on the defaults of `getFont`, while the other
// colouring functions state both.
string white(std::string_view text)
{
    return HtmlTool::getFont(text);
}

string yellow(std::string_view text)
{
    return HtmlTool::getFont(text, SIZE, "#ffff00");
}

string underlined(std::string_view text)
{
    return "<u>" + yellow(text) + "</u>";
}

string header(const string& title)
{
    return HtmlTool::getFont("【" + title + "】", SIZE, "#ffcc00");
}

string inQuality(std::string_view text, int quality)
{
    return qualityText(text, SIZE, quality);
}

// Reads the row without checking it, so callers test that the row exists first.
string nameOf(const StaticRow& row)
{
    return inQuality(row.text("name"), row.integer("quality"));
}

string player(const Json& name, const Json& level)
{
    return CommonUtil::GET_ROLE_NAME_STR(PlayerText(name.text()), level.integer(), SIZE);
}

StaticRow rowOf(std::string_view table, const Json& id)
{
    return resources().findStaticData(table, id.text());
}

// Six milestone levels have a phrase of their own; the remaining ones share two phrases. Level 55
// gives "ao_shi_tian_xia", while 56 matches nothing and gets the general phrase.
string levelDesc(int level)
{
    static constexpr std::pair<int, const char*> levelDescDict[]{
        {40, "du_bu_wu_lin"},      {50, "wei_zhen_jiang_hu"}, {55, "ao_shi_tian_xia"},
        {60, "shei_yu_zheng_fen"}, {65, "wei_wo_du_zhun"},    {70, "wan_ren_zhi_shang"},
    };
    for (const auto& [titled, key] : levelDescDict) {
        if (level == titled)
            return Lang::jj(key);
    }
    // True for 75 and for each full ten from 80 to 180: 90 counts, 85 and 190 do not.
    const bool isPeak = level == 75 || (level >= 80 && level <= 180 && level % 10 == 0);
    return Lang::jj(isPeak ? "deng_feng_zhao_ji" : "shi_li_da_zeng");
}

// Types count from 1, so type 1 reads slot 0. Types 2 and 6 both give "土", and a type outside 1 to
// 6 gives an empty string instead of reading past the array.
string elementOf(int equipType)
{
    static constexpr std::array equipTypeMap{"金", "土", "木", "水", "火", "土"};
    return equipType >= 1 && equipType <= std::ssize(equipTypeMap) ? equipTypeMap[equipType - 1] : "";
}

string cardKind(const StaticRow& card)
{
    switch (card.integer("cardType")) {
    case Constants::CARD_EQUIP:
        return "装备";
    case Constants::CARD_SKILL:
        return "技能卡";
    default:
        return "命格卡";
    }
}

// The suffix joins the name before colouring, so both get the same colour. The quality of an
// equipment card is first converted by `SkillUtil`; other cards use theirs directly.
string cardName(const StaticRow& card, const string& suffix = {})
{
    const int quality = card.integer("quality");
    const bool isEquip = card.integer("cardType") == Constants::CARD_EQUIP;
    return inQuality(card.text("name") + suffix, isEquip ? SkillUtil::getEquipCardQuailty(quality) : quality);
}

/// One function for each type of notice.
class NoticeText {
public:
    // Escapes the name once, so the methods use `name_` as it is, whereas `a1_` to `a3_` are raw
    // and must be escaped where they are shown. These three are references, so the object must not
    // outlive the content it was made from.
    explicit NoticeText(const Json& content)
        : name_(escaped(content["n"])), a1_(content["a1"]), a2_(content["a2"]), a3_(content["a3"])
    {
    }

    // The item is built only if its base row exists and has a name. Otherwise an empty row stands
    // in for it, and the check below ends with an empty text.
    string elementStrengthened() const
    {
        const StaticRow base = rowOf("baseitem", a1_);
        const StaticRow item =
            base && !base.text("name").empty() ? ItemUtil::getEquipObj(a1_.text(), 1) : StaticRow();
        if (!item)
            return {};
        return "恭喜" + yellow(name_) + "，将" +
               inQuality("五行·" + elementOf(item.integer("equipType")), item.integer("quality")) + "强化到" +
               yellow(item.text("levelLimit") + "级");
    }

    // `a1_` is used twice: escaped as the number shown, and as an integer to choose the closing
    // phrase.
    string levelReached() const
    {
        return congratulate(Lang::jj("da_dao")) + yellow(escaped(a1_)) +
               white(Lang::JI() + "，" + levelDesc(a1_.integer()));
    }

    // Ranks 1 to 3 get a sentence with a numeral from the language table, so rank 2 reads the key
    // "num_2". From rank 4 on the number is written in digits, and a rank below 1 gives no text.
    string arenaRank() const
    {
        const int rank = a1_.integer();
        if (rank < 1)
            return {};
        if (rank <= 3) {
            const string numeral = Lang::jj("num_" + std::to_string(rank));
            return underlined(name_) +
                   white(Lang::jj("da_sha_si_fang") + Lang::DI() + numeral + Lang::MING());
        }
        return white(Lang::jj("yong_meng_de")) + underlined(name_) + Lang::jj("zai_jjc_da_sha_te_sha") +
               yellow(std::to_string(rank)) + white(Lang::MING());
    }

    // The card's id comes in `a2_` here, not in `a1_` as in the other card notices.
    string cardObtained() const
    {
        const StaticRow card = rowOf("skills", a2_);
        return card ? congratulate("获得了" + cardKind(card) + "：") + cardName(card) : "";
    }

    string cardLevelled() const
    {
        const StaticRow card = rowOf("skills", a1_);
        if (!card)
            return {};
        return congratulate("将" + cardKind(card)) + cardName(card) + white("升级到") +
               yellow(card.text("skillLevel")) + white("级");
    }

    // An id without a row in "heros" falls back to the main role of the running client, shown in
    // the fixed main role quality. If that role is not there either, the text is empty.
    string heroRecruited() const
    {
        const string recruited = congratulate(Lang::jj("zhao_mu_le_huo_ban"));
        if (const StaticRow hero = rowOf("heros", a1_))
            return recruited + nameOf(hero);
        const auto own = dataProxy().mainRoleVo;
        return own ? recruited + inQuality(own->name(), RoleVo::MAIN_ROLE_QUALITY) : "";
    }

    string maidRecruited() const
    {
        const StaticRow maid = rowOf("maidservant", a1_);
        return maid ? white("恭喜") + underlined(name_ + Lang::jj("zai_hou_gong_zhao_mu_le")) + nameOf(maid)
                    : "";
    }

    // The robber is `a2_` and the one robbed is `name_`, the reverse of `fragmentRobbed`.
    string bountyRobbed() const
    {
        return underlined(escaped(a2_)) + white(Lang::jj("qiang_zou_le")) + underlined(name_) +
               white(Lang::DE() + Lang::xuan_shang_ling());
    }

    string firstTopUp() const { return white("恭喜") + yellow(name_) + "，获得首充大奖。"; }

    string maidByTopUp() const
    {
        const StaticRow maid = rowOf("maidservant", a1_);
        return maid ? white("恭喜") + yellow(name_) + white(Lang::jj("chong_zhi_hou_get")) + nameOf(maid)
                    : "";
    }

    string towerFloor() const
    {
        return white("恭喜") + underlined(name_) + "通过了" + yellow("通天塔第" + escaped(a1_) + "层");
    }

    string heroObtained() const
    {
        const StaticRow hero = rowOf("heros", a1_);
        return hero ? congratulate(Lang::GET()) + nameOf(hero) : "";
    }

    // Here `name_` is the robber, `a2_` the one robbed and `a3_` the id from which the fragment's
    // name is made.
    string fragmentRobbed() const
    {
        return yellow(name_) + Lang::jj("qiang_zou_le") + yellow(escaped(a2_)) + Lang::DE() +
               CommonUtil::getFragmentName(a3_.integer());
    }

    // The id is tried in "role" first, so a leader's row wins over a hero's with the same id. A
    // leader takes the fixed main role quality, a hero the quality in its row; `a2_` is passed on
    // as the grade.
    string heroAdvanced() const
    {
        const StaticRow leader = resources().findStaticData("role", a1_.integer());
        const StaticRow hero = leader ? leader : resources().findStaticData("heros", a1_.integer());
        if (!hero)
            return {};
        const int quality = leader ? RoleVo::MAIN_ROLE_QUALITY : hero.integer("quality");
        return underlined(name_) + "把武将成功进阶到" +
               CommonUtil::makeHeroNameStr(hero.text("name"), a2_.integer(), quality, SIZE);
    }

    // With 3 in `a2_`, the card's name is followed by "+3" in the colour of the card.
    string cardRefined() const
    {
        const StaticRow card = rowOf("skills", a1_);
        return card ? congratulate("成功精炼出") + cardName(card, "+" + escaped(a2_)) : "";
    }

private:
    // The deed is not escaped here, so callers pass only fixed phrases and add values that came
    // with the news separately.
    string congratulate(std::string_view deed) const
    {
        return white("恭喜") + underlined(name_) + white(deed);
    }

    string name_;
    const Json& a1_;
    const Json& a2_;
    const Json& a3_;
};

/// By `NoticeType`, from 1.
constexpr std::array NOTICE_TEXTS{
    &NoticeText::elementStrengthened, &NoticeText::levelReached,   &NoticeText::arenaRank,
    &NoticeText::cardObtained,        &NoticeText::cardLevelled,   &NoticeText::heroRecruited,
    &NoticeText::maidRecruited,       &NoticeText::arenaRank,      &NoticeText::bountyRobbed,
    &NoticeText::firstTopUp,          &NoticeText::maidByTopUp,    &NoticeText::towerFloor,
    &NoticeText::heroObtained,        &NoticeText::fragmentRobbed, &NoticeText::heroAdvanced,
    &NoticeText::cardRefined,
};

// Events.

string gamble(const Json& event)
{
    // `a4` and `a5` are the opponent's name and level, and `a1` is the number of chips. An `a2` of
    // 0 selects the sentence for a loss, anything else the one for a win.
    const string other = player(event["a4"], event["a5"]);
    const string chips = yellow(escaped(event["a1"])) + Lang::CHOU_MA();
    if (event["a2"].integer() == 0)
        return Lang::jj("ni_shu_gei_le") + other + "," + Lang::jj("ni_shun_shi_le") + chips;
    return Lang::jj("you_win") + other + "," + Lang::GET() + chips;
}

// `a1` is the prestige lost and also decides the outcome: 5 tells of a robbery of 5 points, while
// 0 or less tells of an attack beaten off.
string escortAttacked(const Json& event)
{
    const string robber = player(event["a3"], event["a4"]);
    if (const int lost = event["a1"].integer(); lost > 0)
        return robber + "成功劫走了你" + yellow(std::to_string(lost) + "点") + "声望";
    return robber + "试图打劫你护送的声望，被你成功击退。";
}

// `a1` is an outcome here, not an amount: 0 means that the reader lost the place.
string idleSlot(const Json& event)
{
    const string attacker = player(event["a3"], event["a4"]);
    if (event["a1"].integer() == 0)
        return "你被" + attacker + "踢出了挂机位置。";
    return attacker + "试图袭击你，你成功把他击退";
}

// Two fields make three outcomes. A won fight (`a2` not 0) with `a6` above 0 means that the
// fragment was taken. A won fight with `a6` at 0 is told as a failed attempt, and a lost fight as
// a repelled one, whatever `a6` holds.
string fragmentRobbery(const Json& event)
{
    const string robber = player(event["a4"], event["a5"]);
    const string fragment = CommonUtil::getFragmentName(event["a1"].integer());
    const bool robberWon = event["a2"].integer() != 0;
    if (robberWon && event["a6"].integer() > 0)
        return robber + Lang::jj("rob_your") + fragment;
    return robber + Lang::jj("try_rob_you") + fragment + "," +
           Lang::jj(robberWon ? "be_failed" : "ni_ji_tui_ta");
}

// `a1` is the amount of gold and `a2` the amount of silver.
string signInShared(const Json& event)
{
    return Lang::jj("share_sign_you_get") + Lang::YUAN_BAO() + "×" + escaped(event["a1"]) + "," +
           Lang::SLIVER() + "×" + escaped(event["a2"]);
}

} // namespace

string parseToStr(NoticeType type, const Json& content)
{
    // Type 1 becomes index 0. The table has 16 entries, so type 17 gives index 16 and is out of
    // range, and type 0 gives -1. A new type needs its function at the matching place; `arenaRank`
    // serves both 3 and 8.
    const int index = static_cast<int>(type) - 1;
    if (index < 0 || index >= std::ssize(NOTICE_TEXTS))
        return content.isString() && content.boolean() ? content.text() : " ";
    // The temporary lives until the call has returned its string, so its references into `content`
    // stay valid throughout.
    return content.isObject() ? (NoticeText(content).*NOTICE_TEXTS[index])() : "";
}

string parseEventMsg(const Json& event)
{
    if (event.isNull())
        return {};
    // There is no default case: a number that matches no event type leaves the switch and yields
    // the single space below.
    switch (static_cast<EventType>(event["type"].integer())) {
    case EventType::Gamble:
        return header(Lang::jj("chang_le_fang")) + gamble(event);
    case EventType::EscortAttacked:
        return header("护送事件") + escortAttacked(event);
    case EventType::IdleSlot:
        return header("挂机事件") + idleSlot(event);
    // The name and level sit in `a2` and `a3` for this event, but in `a3` and `a4` or `a4` and
    // `a5` for others, so the fields cannot be read before the type is known.
    case EventType::Spied:
        return header("系统提示") + player(event["a2"], event["a3"]) + Lang::jj("tou_kui_ni");
    case EventType::FragmentRobbery:
        return header("碎片事件") + fragmentRobbery(event);
    case EventType::SignInShared:
        return header("签到事件") + signInShared(event);
    case EventType::EscortCompleted:
        return header("护送事件") + "您的护送已经完成，获得" + yellow("声望×" + escaped(event["a1"]));
    }
    return " ";
}

} // namespace tessarune::NoticeUtil
