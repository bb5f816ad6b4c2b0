/*
 * Draws one selectable cell for a hero or a piece of equipment. Both forms of show reduce their
 * data to a picture, a name, a level and a quality, and fill rebuilds the content layer from
 * these. The visibility of the mark is itself the selection state, so there is no second flag to
 * keep in step.
 */
#include "game/modules/breakcard/view/CellForBreak.h"

#include "game/global/Kit.h"
#include "game/modules/breakcard/model/BreakHeroVo.h"
#include "game/modules/heros/view/HeroHeadIcon.h"
#include "game/modules/heros/view/StarTiao.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/CardParts.h"
#include "protocol/PlayerText.h"

namespace tessarune {

namespace {

constexpr Point PICTURE_CENTER{58, 57};
constexpr Rect NAME{114, 10, 164, 34};
constexpr Rect LEVEL{114, 44, 130, 28};
constexpr Point STARS{110, 74};
constexpr Point MARK_CENTER{256, 62};

} // namespace

// The order of adding is the order of drawing: background, content, mark. As fill replaces
// children of the content layer alone, the mark stays on top.
CellForBreak::CellForBreak()
{
    // Spares painting the many cells that are scrolled away.
    setClip(Rect({}, SIZE));
    add<Icon>("head_cell_di_selected");
    content_ = &add();
    mark_ = &add();
    CardParts::addCentered(*mark_, MARK_CENTER, "flag_seleceted", 0.85);
}

void CellForBreak::show(const BreakHeroVo& hero)
{
    // The head takes the quality from getShowQuality(), while the name and the stars take
    // hero.quality.
    const auto head = makeNode<HeroHeadIcon>();
    head->showModel(hero.headSkin, hero.getShowQuality());
    fill(head, CommonUtil::makeHeroNameStr(PlayerText(hero.roleName).markup(), hero.grade, hero.quality, 26),
         hero.level, hero.quality);
}

void CellForBreak::show(const SkillVo& piece)
{
    fill(makeNode<Icon>(piece.icon), SkillUtil::getEquipNameStr(piece, true, 26), piece.equipStrengthLevel,
         piece.quality);
}

// Clearing the selection and the old content first lets one cell be used again for another entry.
void CellForBreak::fill(const std::shared_ptr<Node>& picture, std::string name, int level, int quality)
{
    setSelected(false);
    content_->disposeChildren();
    content_->addChild(picture).centerAt(PICTURE_CENTER);
    createTf(*content_, NAME, std::move(name), {.size = 26, .hAlign = HAlign::Left});
    createTf(*content_, LEVEL, fmt::format("等级：{}", level), {.hAlign = HAlign::Left});
    content_->place<StarTiao>(STARS, quality, "star_small");
}

} // namespace tessarune
