/*
 * Shows the idle and the worn fate cards in two scrolling grids and opens a menu for a tapped one.
 * show builds the frame, the lists and the menu once, then fills the grids through refresh, which
 * can be repeated when the cards change. menu_ doubles as the sign that the building is done.
 */
#include "game/modules/skill/view/ZMinggeCardBag.h"

#include "game/global/Kit.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/FateCardRules.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/CardParts.h"
#include "game/modules/skill/view/SkillCard.h"
#include "game/modules/skill/view/ZMinggeBagMenu.h"

namespace tessarune {

namespace {

using namespace CardParts;

constexpr Rect IDLE_AREA{28, 82, 614, 456};
constexpr Rect WORN_AREA{652, 82, 386, 456};
constexpr double HEADING_HEIGHT = 40;
constexpr double INSET = 8;
constexpr double CARD_SCALE = 0.9;
constexpr int IDLE_PER_ROW = 5;
constexpr int WORN_PER_ROW = 3;
constexpr Size IDLE_PITCH{119.5, 140};
constexpr Size WORN_PITCH{123, 166};
constexpr Rect WEARER_BOX{0, 133, WORN_PITCH.width, 28};

/// The lists have no limit. A fixed size spares measuring a cell, and a clip spares painting one that is
/// scrolled away.
class Cell : public Node {
public:
    // localBounds dereferences the clip, so it must stay set for the life of the cell.
    explicit Cell(Size size) { setClip(Rect({}, size)); }
    Rect localBounds() const override { return *clip(); }
};

} // namespace

void ZMinggeCardBag::show()
{
    if (menu_)
        return;
    addFrame(*this, BODY);
    idle_ = &addColumn(*this, IDLE_AREA.inflated(-INSET));

    Rect worn = WORN_AREA.inflated(-INSET);
    createTf(*this, {worn.x + INSET, worn.y, worn.width - INSET, HEADING_HEIGHT - INSET},
             "角色所佩戴的命格卡：", {.color = GameDefaultTheme::COLOR_GOLD, .hAlign = HAlign::Left});
    worn_ = &addColumn(*this, {worn.x, worn.y + HEADING_HEIGHT, worn.width, worn.height - HEADING_HEIGHT});

    menu_ = makeNode<ZMinggeBagMenu>();
    refresh();
}

void ZMinggeCardBag::refresh()
{
    // Before the first show there are no lists to fill; that show will read the current cards
    // itself.
    if (!menu_)
        return;
    idle_->disposeChildren();
    for (const auto& card : FateCardRules::idleCards())
        addCell(*idle_, IDLE_PER_ROW, IDLE_PITCH, card);

    worn_->disposeChildren();
    for (const auto& card : FateCardRules::wornCards()) {
        Node& cell = addCell(*worn_, WORN_PER_ROW, WORN_PITCH, card);
        // A wearer missing from the hero map leaves the cell without a name. Names are drawn as
        // plain text, so markup characters in one are not interpreted.
        if (const auto hero = dataProxy().heroMap.getValue(card->owner))
            createTf(cell, WEARER_BOX, hero->name(),
                     {.size = 20,
                      .color = GameDefaultTheme::SKILL_QUAILTY_COLOR2(hero->quality()),
                      .isHtml = false});
    }
}

void ZMinggeCardBag::onDispose()
{
    // The menu is not a child of the bag, since it joins the tips layer when it opens, so it has
    // to be disposed of here. It is null if the bag was never shown.
    if (menu_)
        menu_->dispose();
}

Node& ZMinggeCardBag::addCell(ScrollPanel& list, int perRow, Size pitch, const std::shared_ptr<SkillVo>& card)
{
    // The index comes from the child count before adding, so a list must be emptied before it is
    // filled again, or the new cells would follow the old ones.
    Node& cell = list.place<Cell>(gridPlace(list.childCount(), perRow, pitch), pitch);
    // Half of the width left over by the scaled card goes to its left, which centres it in the
    // cell.
    auto& face = cell.place<SkillCard>({(pitch.width - SkillCard::CARD_WIDHT * CARD_SCALE) / 2, 0}, false);
    face.reset(card);
    face.setScale(CARD_SCALE);
    face.on(events::TOUCH, face, [this, card](const Touch& touch) {
        // Lifting the finger after scrolling the list must not open the menu. The handler holds
        // its own pointer to the card, so the card outlives a change in the data for as long as
        // the cell exists.
        if (touch.isTap() && !touch.scrolling)
            menu_->show(touch.position.x, touch.position.y, card);
    });
    return cell;
}

} // namespace tessarune
