/*
 * Builds three draw cards from one table and sends the purchase when a card's button is tapped.
 * Each card takes its price from the protocol's own list through its draw number, and buy()
 * compares that price with the player's silver before the request leaves. Nothing here changes the
 * silver on show after a purchase; updateYuanbao() has to be called again for that.
 */
#include "game/modules/roleinfo/view/HeroSoHunPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/ui/YuanbaoTiao.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "protocol/tavern.h"

namespace tessarune {

namespace {

constexpr double RAISED_BY = 27;
constexpr Point FIRST_CELL{50, 36};
constexpr double CELL_PITCH = 220;
constexpr Rect SILVER_BAR{6, 4, 200, 37};

// Inside a cell.
constexpr double CELL_MIDDLE = 90;
constexpr Rect SOUL{CELL_MIDDLE - 56, 30, 112, 112};
constexpr Rect NAME{CELL_MIDDLE - 88, 160, 176, 46};
constexpr Rect DESCRIPTION{CELL_MIDDLE - 78, 212, 156, 96};
constexpr Rect PRICE_LABEL{CELL_MIDDLE - 82, 318, 52, 34};
constexpr double PRICE_WIDTH = 112;
constexpr double BUTTON_TOP = 360;

struct Draw {
    int number;
    std::string_view name;
    std::string_view icon;
    std::string_view description;
    std::string_view gain;
    Rgb color;

    // Numbers start at 1 and the price list at 0, so draw 3 reads PRICES.at(2). A number outside
    // the list throws instead of reading past it.
    int price() const { return protocol::BuySouls::PRICES.at(number - 1); }
};

constexpr Draw DRAWS[] = {
    {1, "普通抽魂", "hun_green", "获得3~8颗绿魂，每颗绿魂获得", "500EXP", GameDefaultTheme::COLOR_GREEN},
    {2, "中级抽魂", "hun_blue", "获得3~8颗蓝魂，每颗蓝魂获得", "5000EXP", GameDefaultTheme::COLOR_BLUE},
    {3, "高级抽魂", "hun_purple", "获得3~8颗紫魂，每颗紫魂获得", "50000EXP", GameDefaultTheme::COLOR_PURPLE},
};

void buy(const Draw& draw)
{
    if (dataProxy().mainRoleVo->getSilver() < draw.price())
        return simpleTip("银两不足！");
    connection().send(protocol::BuySouls{draw.number});
}

/// One draw on its card.
class DrawCell : public Node {
public:
    explicit DrawCell(const Draw& draw)
    {
        add<Icon>("bounty_cell_di_1");
        add<Icon>(draw.icon).fitInto(SOUL);
        createTf(*this, NAME, std::string(draw.name), {.size = 30, .color = draw.color, .isFilter = true});
        createTf(*this, DESCRIPTION, std::string(draw.description) + getFont(draw.gain, 22, draw.color));
        createTf(*this, PRICE_LABEL, "价格:", {.size = 20});
        // The bar begins where the label ends: the label runs from 8 to 60 and the bar from 60 to
        // 172, so the pair is centred on CELL_MIDDLE, 90.
        place<YuanbaoTiao>({PRICE_LABEL.right(), PRICE_LABEL.y})
            .update(draw.price(), PRICE_WIDTH, PRICE_LABEL.height, "icon_sliver");
        // The handler keeps a reference to the draw and outlives this constructor. That holds
        // because DRAWS has static storage; a temporary Draw would dangle.
        makeSingleBtn(*this, {0, BUTTON_TOP}, {.skin = "btn_buy", .label = "抽取", .fontsize = 22}, [&draw] {
            buy(draw);
        }).centerX(CELL_MIDDLE);
    }
};

} // namespace

HeroSoHunPanel::HeroSoHunPanel() : PopBlackPanel(720, 500, 0.9)
{
    // The cells stand on the bounty order's card.
    resources().hold(*this, {"icon_hun", "ui_xihun", "ui_bounty"});
    for (Node* window : std::initializer_list<Node*>{kuang, bgspr})
        window->setY(window->y() - RAISED_BY);
    // The draw number also sets the column: x offsets are 50, 270 and 490 from the frame's corner.
    for (const Draw& draw : DRAWS)
        place<DrawCell>(frame().origin() + FIRST_CELL + Point{CELL_PITCH * (draw.number - 1), 0}, draw);
    mySliverTiao_ = &place<YuanbaoTiao>(SILVER_BAR.origin(), false);
    updateYuanbao();
}

void HeroSoHunPanel::updateYuanbao()
{
    mySliverTiao_->update(dataProxy().mainRoleVo->getSilver(), SILVER_BAR.width, SILVER_BAR.height,
                          "icon_sliver");
}

} // namespace tessarune
