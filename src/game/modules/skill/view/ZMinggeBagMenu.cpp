/*
 * Offers actions for one tapped card in a small menu that is built anew at each opening. show
 * stores the card and starts a short delay, open lays out the rows and listens for an outside
 * touch, and a choice closes the menu before run acts on the card. Closing just detaches the node,
 * so the same menu serves the next card.
 */
#include "game/modules/skill/view/ZMinggeBagMenu.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/ui/AxList.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/CardParts.h"
#include "protocol/cards.h"
#include "protocol/workshop.h"

#include <algorithm>

namespace tessarune {

namespace {

// The values travel with the rows, so leaving a row out does not shift the meaning of the others.
enum Action { FEED = 1, TAKE_OFF, SELL };

constexpr double WIDTH = 236;
constexpr double ROW_PITCH = 70;
constexpr double INSET = 16;
constexpr double HEADING_HEIGHT = 58;
/// The list's rows are higher than this menu's.
constexpr double LIST_SCALE = 0.85;
constexpr double TOUCH_OFFSET = 20;
constexpr double EDGE_GAP = 5;

// On a stage 1000 wide the rightmost place is 764: a touch at 760 would give 780, so the menu goes
// to 759. At the bottom it is held flush with the edge.
Point placeBeside(Point touch, Size size)
{
    const double rightmost = SCREEN.width - size.width;
    const double x = touch.x + TOUCH_OFFSET;
    return {x > rightmost ? rightmost - EDGE_GAP : x,
            std::min(touch.y + TOUCH_OFFSET, SCREEN.height - size.height)};
}

} // namespace

void ZMinggeBagMenu::show(double x, double y, std::shared_ptr<SkillVo> card)
{
    card_ = std::move(card);
    // A second tap within the delay replaces the first, so the menu opens once, at the later
    // point.
    opening_.cancel();
    opening_ = delayCall(*this, 0.2s, [this, x, y] { open({x, y}); });
}

void ZMinggeBagMenu::open(Point touch)
{
    std::vector<AxListEntry> rows{{"强化", FEED}, {"卸下", TAKE_OFF}, {"出售", SELL}};
    // An owner id of at most two characters counts as no wearer, so there is nothing to take off.
    // The index must match that row's place in the list above.
    if (card_->owner.size() <= 2)
        rows.erase(rows.begin() + 1);
    const double rowsHeight = ROW_PITCH * static_cast<double>(rows.size());
    const Size size{WIDTH, rowsHeight + ROW_PITCH};

    disposeChildren();
    add<ScaleIcon>("little_tishi", size.width, size.height);
    createTf(*this, {INSET, 8, WIDTH - 2 * INSET, HEADING_HEIGHT - 10}, card_->desc,
             {.size = 20, .color = GameDefaultTheme::YELLOW_NORMAL});

    // The list is drawn at 0.85, so sizes are divided by it first: the inner width of 204 becomes
    // 240 and shows as 204 again. gapY is derived in the same way to keep the rows 70 apart on the
    // stage.
    const Size listSize{(WIDTH - 2 * INSET) / LIST_SCALE, rowsHeight / LIST_SCALE};
    auto& list = place<AxList>({INSET, HEADING_HEIGHT}, "panel_heidi", listSize, listSize);
    list.setScale(LIST_SCALE);
    list.setBgAlpha(0);
    list.gapY = ROW_PITCH / LIST_SCALE - AxList::ROW_HEIGHT;
    list.setdata(std::move(rows));
    list.setSelectIndex(0);
    list.on(AxList::SELECT, *this, [this](int action) {
        close();
        run(action);
    });

    setPosition(placeBeside(touch, size));
    layers().getTipsLayer().addChild(*this);
    // Reopening without a close in between would otherwise leave two listeners.
    outsideTouch_.cancel();
    outsideTouch_ = layers().getMainUiLayer().on(events::TOUCH, *this, [this](const Touch& outside) {
        if (outside.ended())
            close();
    });
}

void ZMinggeBagMenu::close()
{
    outsideTouch_.cancel();
    removeFromParent();
}

void ZMinggeBagMenu::run(int action)
{
    switch (action) {
    case FEED:
        return CardParts::askToFeed(card_);
    case TAKE_OFF:
        return connection().send(protocol::TakeOffCard{card_->id});
    case SELL:
        // The id is copied, so the dialog sells the card it asked about even if the menu has since
        // been given another.
        return Comfir::ins().show(*this, "equipOnSale", "确定要出售此命格卡吗？",
                                  [uid = card_->id] { connection().send(protocol::SellCards{{uid}}); });
    }
}

} // namespace tessarune
