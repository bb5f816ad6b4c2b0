/*
 * Fills a tablet with a fate card and decides what its button does: combine the stack or ask the
 * server whom to rob for it. `reset` makes the card from `skillModelId`, hands its picture, name
 * and properties to the base class, and adds the button last.
 */
#include "game/modules/fragment/view/ChipTiaoMinge.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/ui/ChipBadge.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/fragment/model/FragmentVo.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/CardParts.h"
#include "game/modules/skill/view/SkillCard.h"
#include "protocol/fragments.h"

namespace tessarune {

namespace {

/// From this quality on, fragments cannot be robbed.
constexpr int UNROBBABLE_QUALITY = 5;
constexpr Point SHADOW_CENTER{SkillCard::CARD_WIDHT / 2, SkillCard::CARD_HEIGHT - 8};

std::shared_ptr<Node> makeChipCard(const std::shared_ptr<SkillVo>& card)
{
    // The order of adding sets the layers: shadow at the bottom, then the card, then the badge.
    const auto picture = makeNode<Node>();
    CardParts::addCentered(*picture, SHADOW_CENTER, "card_shadow");
    picture->add<SkillCard>(false).reset(card);
    addChipBadge(*picture, SkillCard::CARD_WIDHT, 1);
    return picture;
}

void askForTargets(int chipModelId)
{
    // Stored before the request because the target list later reads it, both to refresh and to
    // rob.
    dataProxy().fragmentModel().currentTargetModel = chipModelId;
    connection().send(protocol::AskRobTargets{chipModelId});
}

} // namespace

void ChipTiaoMinge::reset(const FragmentVo& chip, Mode mode)
{
    const auto card = SkillUtil::makeSkillVo(chip.skillModelId);
    fill(chip, makeChipCard(card), card->name, SkillUtil::getSkillPropStr(*card));
    // Fixed when the tablet is filled, so a changed count shows up in the button only after
    // another `reset`.
    const bool isComplete = chip.value >= chip.max;
    // The button is the same for an incomplete stack; `combine` then answers the tap with a tip.
    if (mode == Mode::Combine)
        return addButton("合成", [chip] { combine(chip); });
    addButton(isComplete || chip.quality == UNROBBABLE_QUALITY ? "合成" : "抢夺", [chip, isComplete] {
        if (isComplete || chip.quality >= UNROBBABLE_QUALITY)
            combine(chip);
        else
            askForTargets(chip.model);
    });
}

} // namespace tessarune
