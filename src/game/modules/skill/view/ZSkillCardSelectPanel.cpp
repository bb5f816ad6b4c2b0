/*
 * Fills a pop-up with the fate cards that may go into one slot of a hero, five to a row, with the
 * description and the wearer's name under each. A tap sends the assignment through `SkillUtil` and
 * then emits CLOSE; the slot itself is not changed here. The take-off button, added last, is given
 * the uid of the card now in the slot.
 */
#include "game/modules/skill/view/ZSkillCardSelectPanel.h"

#include "game/global/Kit.h"
#include "game/modules/skill/model/FateCardRules.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/view/CardParts.h"
#include "game/modules/skill/view/SkillCard.h"

namespace tessarune {

namespace {

using namespace CardParts;

// Five columns of `PITCH`, 5 x 201, make exactly this width of 1005.
constexpr Rect LIST{32, 84, 1005, 452};
constexpr int PER_ROW = 5;
/// Two rows, the wearer's name under each card included, fit the list's height whole.
constexpr Size PITCH{201, 226};
constexpr Point CARD{43, 10};
constexpr Rect DESCRIPTION{11, 158, 179, 36};
constexpr Rect WEARER{11, 194, 179, 28};
constexpr Rect FOOTER{180, 560, 706, 34};

} // namespace

void ZSkillCardSelectPanel::show(const std::string& cardUid, const std::string& heroUid, int pos,
                                 int repelTag)
{
    addFrame(*this, BODY);
    ScrollPanel& list = addColumn(*this, LIST);
    for (const auto& card : FateCardRules::choicesFor(heroUid, repelTag)) {
        // The count is read before the new cell joins the list, so it is that cell's index from 0.
        Node& cell = list.place<Node>(gridPlace(list.childCount(), PER_ROW, PITCH));
        auto& face = cell.place<SkillCard>(CARD, false);
        face.reset(card);
        // The uids are captured as copies, since the reference parameters are gone by the time of
        // a tap.
        face.onTap(*this, [this, uid = card->id, heroUid, pos] {
            SkillUtil::sendCardAssign(uid, heroUid, pos);
            emit(events::CLOSE);
        });
        createTf(cell, DESCRIPTION, card->desc, {.size = 20, .color = GameDefaultTheme::PROP_COLOR});
        createTf(cell, WEARER, wearerName(*card),
                 {.size = 20, .color = GameDefaultTheme::YELLOW_NORMAL, .isHtml = false});
    }
    createTf(*this, FOOTER, "点击卡牌，确定选择（显示限制：只显示前50张）", {.isFilter = true});
    addTakeOffButton(cardUid);
}

} // namespace tessarune
