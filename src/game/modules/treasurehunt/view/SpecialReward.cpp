/*
 * Turns the outcome of an exploration into something to show: a display object and a line of
 * markup for its name. The kind of find picks the path: cards and fragments are looked up in the
 * static tables, while other kinds go through a fixed table of pictures and colours. A fragment is
 * resolved to the hero or card it belongs to, which is then built with a chip mark. Each path
 * comes back empty when its lookup fails, so the caller has to be ready for no reward.
 */
#include "game/modules/treasurehunt/view/SpecialReward.h"

#include "game/global/Kit.h"
#include "game/global/ui/ChipBadge.h"
#include "game/global/utils/QualityText.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/heros/view/HeroHeadIcon.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/view/SkillCard.h"

namespace tessarune {

namespace {

using protocol::FindKind;

constexpr int NAME_SIZE = 26;

struct PlainKind {
    FindKind kind;
    std::string_view picture;
    /// A key of the interface texts, or the name itself where there is none.
    std::string_view name;
    const char* colour;
};

constexpr PlainKind PLAIN_KINDS[] = {
    {FindKind::Gold, "icon_jinyuanbao", "YUAN_BAO", "#ffcc00"},
    {FindKind::Silver, "icon_yinliang", "银两", "#ffffff"},
    {FindKind::Reputation, "icon_shengwang", "声望", "#ce5dd4"},
    {FindKind::LingQi, "icon_lingqi", "lingqi", "#00ff00"},
    {FindKind::Counters, "icon_huobi", "CHOU_MA", "#ffff00"},
    {FindKind::GreenSouls, "hun_green", "green_hun", "#38d720"},
    {FindKind::BlueSouls, "hun_blue", "blue_hun", "#0099ff"},
    {FindKind::PurpleSouls, "hun_purple", "purple_hun", "#ce5dd4"},
    {FindKind::OrangeSouls, "hun_orange", "orange_hun", "#ff7e00"},
    {FindKind::Charms, "xunbao_ico_zhouf", "咒符", "#ffff00"},
    {FindKind::Experience, "icon_exp", "EXP", "#00ff00"},
};

std::optional<SpecialReward> plain(FindKind kind, int count)
{
    for (const PlainKind& look : PLAIN_KINDS) {
        if (look.kind == kind) {
            // The name is tried as a text key first and used as it stands when no text is found.
            // In that case "声望" with a count of 5 reads "声望×5".
            const std::string name = Lang::find(look.name).value_or(std::string(look.name));
            return SpecialReward{makeNode<Icon>(look.picture),
                                 getFont(fmt::format("{}×{}", name, count), NAME_SIZE, look.colour)};
        }
    }
    return std::nullopt;
}

SpecialReward equipment(const SkillVo& card, std::string_view suffix, bool isChip)
{
    const auto object = makeNode<Node>();
    resources().hold(*object, "equipItem");
    // The picture goes in before the badge, because the badge is placed by the picture's width.
    const Icon& picture = object->add<Icon>(card.icon);
    if (isChip)
        addChipBadge(*object, picture.width());
    return {object, qualityText(card.name + std::string(suffix), NAME_SIZE,
                                SkillUtil::getEquipCardQuailty(card.quality))};
}

std::optional<SpecialReward> card(int modelId, int count, bool isChip)
{
    // Tested before the record is built, so an id that the table lacks ends here and does not
    // reach makeSkillVo().
    if (!resources().findStaticData("skills", modelId))
        return std::nullopt;

    const std::shared_ptr<SkillVo> record = SkillUtil::makeSkillVo(modelId);
    // A chip shows "*碎片" in place of the amount, so the count of 0 that fragment() passes never
    // appears. Three whole items read "×3".
    if (record->isEquipType() || record->isBagItem())
        return equipment(*record, isChip ? "*碎片" : fmt::format("×{}", count), isChip);

    // Any other card is shown by its face and name alone; `count` is not used from here on.
    const auto face = makeNode<SkillCard>(false);
    face->reset(record);
    face->isChip(isChip);
    return SpecialReward{face,
                         CommonUtil::getSkillNameStr(modelId, "skills", NAME_SIZE) + (isChip ? "*碎片" : "")};
}

std::optional<SpecialReward> heroFragment(int modelId)
{
    const StaticRow hero = resources().findStaticData("heros", modelId);
    if (!hero)
        return std::nullopt;

    const auto head = makeNode<HeroHeadIcon>();
    head->showModel(hero);
    head->isChip(true);
    return SpecialReward{head, qualityText(hero.text("name") + "*碎片", NAME_SIZE, hero.integer("quality"))};
}

std::optional<SpecialReward> fragment(int chipId)
{
    if (!resources().findStaticData("skillschiplist", chipId))
        return std::nullopt;
    const std::shared_ptr<FragmentVo> chip = FragmentModel::makeChipVo(chipId);
    // The chip's type decides which table `targetId` belongs to: "heros" for a hero chip, "skills"
    // for the rest.
    return chip->type == FragmentVo::TYPE_HERO ? heroFragment(chip->targetId) : card(chip->targetId, 0, true);
}

} // namespace

std::optional<SpecialReward> SpecialReward::of(const TreasurehuntResultVo& outcome)
{
    if (outcome.oType == FindKind::Card)
        return card(outcome.oValue, outcome.oNum, false);
    if (outcome.oType == FindKind::Fragment)
        return fragment(outcome.oValue);
    // A hero also arrives here and comes back empty, as PLAIN_KINDS has no row for that kind.
    return plain(outcome.oType, outcome.oNum);
}

} // namespace tessarune
