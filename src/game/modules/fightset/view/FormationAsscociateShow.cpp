/*
 * Shows a hero's bonds as bracketed texts in a grid two boxes wide, coloured by whether the bond's
 * partner is present. showMyHero gathers the model ids of worn equipment and of team mates, then
 * hands them to showBase, which can also be called directly with other lists.
 */
#include "game/modules/fightset/view/FormationAsscociateShow.h"

#include "game/global/Kit.h"
#include "game/modules/roleinfo/model/RoleAssociateManager.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillVo.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr Point FIRST_BOX{58, 0};
constexpr Size BOX_PITCH{230, 50};
constexpr Rgb LIT = 0xFFFF00;
constexpr Rgb UNLIT = 0xCCCCCC;

} // namespace

FormationAsscociateShow::FormationAsscociateShow()
{
    add<Icon>("zi_tian_ming");
    for (int index = 0; index < std::ssize(boxes_); ++index) {
        // Fills row by row: index 3 gives column 1, row 1 and the corner (58 + 230, 50) = (288,
        // 50).
        const Point corner = FIRST_BOX + Point{index % 2 * BOX_PITCH.width, index / 2 * BOX_PITCH.height};
        boxes_[index] = &createTf(*this, place<Icon>(corner, "di_tian_ming").bounds());
    }
}

void FormationAsscociateShow::showMyHero(const RoleVo& hero)
{
    std::vector<int> equipment;
    for (const auto& [slot, card] : hero.skillSet) {
        if (card->isEquipType())
            equipment.push_back(card->model());
    }
    std::vector<int> mates;
    for (const auto& [uid, other] : dataProxy().heroMap) {
        // Both must be in the line-up. A hero who is not fighting gets no mates, so the bonds with
        // other heroes stay unlit.
        if (uid != hero.uid && hero.isInFightTeam() && other->isInFightTeam())
            mates.push_back(other->modelId);
    }
    showBase(hero.modelId, equipment, mates);
}

void FormationAsscociateShow::showBase(int heroId, const std::vector<int>& equipment,
                                       const std::vector<int>& mates)
{
    const std::vector<RoleAssociateVo> bonds = dataProxy().associateManager().getRoleAsscoArr(heroId);
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        // Boxes beyond the last bond are cleared, or they would keep the text of the hero shown
        // before. Bonds beyond the last box are left out.
        if (index >= bonds.size()) {
            boxes_[index]->setText("");
            continue;
        }
        const RoleAssociateVo& bond = bonds[index];
        // A bond with a hero is looked up among the mates, and any other kind among the equipment.
        const auto& present = bond.jibanType == RoleAssociateManager::JIBAN_ROLE ? mates : equipment;
        boxes_[index]->setText("[" + bond.desc + "]");
        boxes_[index]->setColor(std::ranges::count(present, bond.targetModelId) > 0 ? LIT : UNLIT);
    }
}

} // namespace tessarune
