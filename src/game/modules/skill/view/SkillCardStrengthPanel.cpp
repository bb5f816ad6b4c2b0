/*
 * Feeds one target card with others picked from a grid. show comes first: it sets the target,
 * hands it to the strip and fills the grid, and the later steps rely on that target. A tap or the
 * automatic button changes the selection, preview turns it into an experience gain on the strip,
 * and the level the strip then reports limits further picks. feed sends the ids of the picked
 * cards, and resetSkillByExpChange takes in the target's new state.
 */
#include "game/modules/skill/view/SkillCardStrengthPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/skill/model/FateCardRules.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/CardParts.h"
#include "game/modules/skill/view/SkillCard.h"
#include "game/modules/skill/view/SkillCardTiaoStrength.h"
#include "protocol/workshop.h"

namespace tessarune {

namespace {

using namespace CardParts;

constexpr std::size_t MAX_SELECTED = 6;

constexpr Rect MATERIAL_AREA{370, 68, 682, 484};
constexpr Rect TIP_LINE{392, 80, 640, 32};
constexpr Rect LIST{392, 120, 640, 418};
constexpr int PER_ROW = 5;
constexpr Size PITCH{131, 156};
constexpr Point AUTO_BUTTON{540, 568};
constexpr Point FEED_BUTTON{732, 568};

} // namespace

void SkillCardStrengthPanel::show(std::shared_ptr<SkillVo> card)
{
    target_ = std::move(card);
    levelBefore_ = target_->skillLv;
    strip_->update(target_);
    const char* kind = target_->cardType == Constants::CARD_MINGGE ? "命格卡" : "技能卡";
    tipLine_->setText("吞噬其他无人佩戴的" + getFont(kind, 20, "#00ff00") + "获取经验。" +
                      "显示限制：显示前20张");
    resetByRemove();
}

void SkillCardStrengthPanel::resetSkillByExpChange(const std::shared_ptr<SkillVo>& card)
{
    // The card may be a new object for the same id, so the stored pointer is replaced after the
    // ids match. The grid is not touched here; resetByRemove rebuilds it.
    if (card->id != target_->id)
        return;
    target_ = card;
    resources().playEffectSound(Constants::SOUND_LEVELUP);
    ToolTip::playEffect(strip_->cardBase(), Constants::EFFECT_EQUIP_UP, {.fps = 12});
    // levelBefore_ is a plain number saved by show and again by feed, so it still holds the old
    // level if the card object is updated in place. Level 3 before and 4 now plays this second
    // effect; 3 and 3 plays just the first.
    if (card->skillLv > levelBefore_)
        ToolTip::playEffect(*strip_, "level_up", {.fps = 10, .offset = {0, 30}});
    strip_->update(target_);
}

void SkillCardStrengthPanel::resetByRemove()
{
    // materials_ points at nodes which the list owns, so both are emptied together; a pointer left
    // behind would dangle in selected().
    list_->disposeChildren();
    materials_.clear();
    for (const auto& card : FateCardRules::materialsFor(*target_)) {
        // The child count is read before the card is added, so it is the new card's index,
        // starting at 0.
        auto& material = list_->place<SkillCard>(gridPlace(list_->childCount(), PER_ROW, PITCH));
        material.reset(card);
        material.on(events::TRIGGERED, *this, [this, &material] { toggle(material); });
        materials_.push_back(&material);
    }
}

void SkillCardStrengthPanel::initUi()
{
    CardPopPanel::initUi();
    strip_ = &place<SkillCardTiaoStrength>(BODY.origin());
    addFrame(*this, MATERIAL_AREA, "panel_heidi");
    tipLine_ = &createTf(*this, TIP_LINE, "", {.size = 20, .hAlign = HAlign::Left});
    list_ = &addColumn(*this, LIST);
    makePanelBtn(*this, AUTO_BUTTON, "自动升级", [this] { feedAutomatically(); });
    makeSingleBtn(*this, FEED_BUTTON, {.label = "确定消耗"}, [this] { feed(); });
}

std::vector<SkillCard*> SkillCardStrengthPanel::selected() const
{
    // Works on a copy, so materials_ keeps the whole grid and the result keeps its order.
    std::vector<SkillCard*> cards = materials_;
    std::erase_if(cards, [](const SkillCard* card) { return !card->isSelect(); });
    return cards;
}

std::string_view SkillCardStrengthPanel::selectionLimit() const
{
    if (selected().size() >= MAX_SELECTED)
        return "一次最多选择6张";
    if (strip_->isFull())
        return "此卡牌已经满级了";
    // The reach is that of the last preview, so preview must run after a change of selection
    // before this is asked again.
    if (strip_->reachLevel() >= SkillUtil::getCardMaxLevel(target_->skillType))
        return "即将强化至满级，不需要再添加材料了";
    return {};
}

void SkillCardStrengthPanel::toggle(SkillCard& material)
{
    // The limit blocks selecting but not deselecting, so a player at the limit can still swap one
    // card for another.
    if (const std::string_view limit = selectionLimit(); !material.isSelect() && !limit.empty())
        return simpleTip(limit);
    material.setIsSelect(!material.isSelect());
    preview();
}

void SkillCardStrengthPanel::preview()
{
    std::int64_t gain = 0;
    for (const SkillCard* material : selected())
        gain += FateCardRules::feedValue(*material->getSkillVo());
    strip_->setPreExp(gain);
}

void SkillCardStrengthPanel::feedAutomatically()
{
    for (SkillCard* material : materials_) {
        // Cards picked by hand count too: with two picked from the end of a long list, four more
        // are added from the front before the limit of six stops the loop, unless the level limit
        // comes first.
        if (!selectionLimit().empty())
            break;
        material->setIsSelect(true);
        // Without a preview after each pick, selectionLimit would judge by an outdated level and
        // the loop could take more cards than the target needs.
        preview();
    }
    feed();
}

void SkillCardStrengthPanel::feed()
{
    if (strip_->isFull()) {
        for (SkillCard* material : materials_)
            material->setIsSelect(false);
        strip_->expBar().updatePre(0, 0);
        return simpleTip("此卡牌已经满级");
    }
    protocol::CombineCards request{.targetUid = target_->id, .materialUids = {}};
    for (const SkillCard* material : selected()) {
        request.materialUids.push_back(material->getSkillVo()->id);
        CommonUtil::flyIconPoint(material->stageBounds(), strip_->cardBase().stageBounds());
    }
    if (request.materialUids.empty())
        return;
    // Saved just before sending, as the base for the level comparison when the new state arrives.
    levelBefore_ = target_->skillLv;
    connection().send(request);
}

} // namespace tessarune
