/*
 * Lists the pieces of one model side by side and reports the uid of the one tapped. It changes
 * nothing itself; the listener decides what to do with the choice and when to close the panel.
 */
#include "game/modules/equip/view/EquipForSelectPanel.h"

#include "game/global/Kit.h"
#include "game/modules/equip/model/EquipRules.h"
#include "game/modules/equip/view/EquipTiao.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/CardParts.h"

namespace tessarune {

namespace {

constexpr Size FRAME{860, 530};
constexpr Rect LIST{117, 88, 832, 482};

} // namespace

EquipForSelectPanel::EquipForSelectPanel() : PopBlackPanel(FRAME.width, FRAME.height, 0.88)
{
    list_ = &CardParts::addStrip(*this, LIST);
}

void EquipForSelectPanel::show(int selectTemplateId, const std::string& escapUuid)
{
    list_->disposeChildren();
    for (const std::shared_ptr<SkillVo>& piece : EquipRules::twinsOf(selectTemplateId, escapUuid)) {
        // The count is taken before the row is added, so the rows land at 0, 260, 520 and so on.
        auto& row = list_->place<EquipTiao>({list_->childCount() * EquipTiao::PITCH, 0});
        row.update(piece);
        row.on(events::TRIGGERED, *this, [this, uid = piece->id] { emit(SELECT, uid); });
    }
}

} // namespace tessarune
