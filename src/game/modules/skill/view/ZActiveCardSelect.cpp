/*
 * Lists the cards that can go into the given slot, sends the chosen one's assignment and asks to
 * be closed.
 */
#include "game/modules/skill/view/ZActiveCardSelect.h"

#include "game/global/Kit.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/ActiveCardRow.h"
#include "game/modules/skill/view/CardParts.h"

namespace tessarune {

void ZActiveCardSelect::show(const std::string& cardUid, const std::string& roleUid, int pos)
{
    ScrollPanel& list = CardParts::addColumn(*this, ActiveCardRow::LIST);
    for (const auto& card : dataProxy().skillList) {
        // Skips what this role already wears; cards worn by others stay on offer.
        if (card->actionType != 1 || card->owner == roleUid)
            continue;
        const auto choose = [this, uid = card->id, roleUid, pos] {
            SkillUtil::sendCardAssign(uid, roleUid, pos);
            emit(events::CLOSE);
        };
        // Rows stack by child count, so the third lands at twice the pitch.
        list.place<ActiveCardRow>({0, list.childCount() * ActiveCardRow::PITCH}, card, "选择", choose);
    }
    addTakeOffButton(cardUid);
}

} // namespace tessarune
