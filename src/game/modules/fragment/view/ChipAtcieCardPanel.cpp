/*
 * Shows the skill-card fragments as a column of rows, each with the card they make, its progress
 * and a combine button. `initUi` makes the column that `updateChips` fills, so it must have run
 * first. Every update drops the old rows and builds new ones from the fragment model.
 */
#include "game/modules/fragment/view/ChipAtcieCardPanel.h"

#include "game/global/Kit.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/fragment/model/FragmentVo.h"
#include "game/modules/fragment/view/ChipTiao.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/ActiveCardRow.h"
#include "game/modules/skill/view/CardParts.h"
#include "game/modules/skill/view/SkillCard.h"

#include <algorithm>
#include <tuple>

namespace tessarune {

namespace {

class ActiveCardChipCell : public ActiveCardRow {
public:
    // The tap handler holds its own copy of `chip`, so it judges the stack as it stood when the
    // row was built.
    explicit ActiveCardChipCell(const FragmentVo& chip)
        : ActiveCardRow(SkillUtil::makeSkillVo(chip.skillModelId), "合成",
                        [chip] { ChipTiao::combine(chip); })
    {
        constexpr Rect PROGRESS{640, 60, 170, 34};
        face->isChip(true);
        createTf(*this, PROGRESS, ChipTiao::progressText(chip));
        button->setFontColor(chip.value >= chip.max ? GameDefaultTheme::YELLOW_NORMAL : WHITE);
    }
};

} // namespace

void ChipAtcieCardPanel::updateChips()
{
    auto chips = dataProxy().fragmentModel().getChipList(Constants::CARD_SKILL);
    // The negated quality puts high quality first, while equal qualities go by ascending model:
    // quality 4, model 9 comes before quality 3, model 2.
    std::ranges::stable_sort(chips, {},
                             [](const auto& chip) { return std::tuple(-chip->quality, chip->model); });
    // New rows take their y from the child count, so the old ones have to go first.
    list_->disposeChildren();
    for (const auto& chip : chips)
        list_->place<ActiveCardChipCell>({0, list_->childCount() * ActiveCardRow::PITCH}, *chip);
}

void ChipAtcieCardPanel::initUi()
{
    CardPopPanel::initUi();
    list_ = &CardParts::addColumn(*this, ActiveCardRow::LIST);
}

} // namespace tessarune
