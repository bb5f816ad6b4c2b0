/*
 * Shows the servers in a scrolling list and reports the one that is tapped. The constructor leaves
 * the list empty: reset fills it from the configuration and the account in LoginModel, and must be
 * called again when either changes, since nothing here watches them. A tap arrives from the scroll
 * panel as a position, and choose finds the row under it.
 */
#include "game/modules/login/view/ServerListPanel.h"

#include "game/global/ui/Icon.h"
#include "game/global/ui/ScrollPanel.h"
#include "game/global/utils/ButtonUtils.h"
#include "game/global/utils/TextFieldUtil.h"
#include "game/modules/login/model/LoginModel.h"
#include "game/modules/login/view/LoginParts.h"
#include "game/modules/login/view/ServerListItem.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr Rect WINDOW{133, 66, 800, 520};
constexpr Point TITLE_CENTER{WINDOW.center().x, WINDOW.y + 4};
constexpr Point LEGEND_START{356, 128};
constexpr double LEGEND_STEP = 144;
constexpr Rect LEGEND_TEXT{22, -18, 80, 36};
constexpr Rect LIST{163, 160, 740, 390};
constexpr double ROW_STEP = 78;

constexpr std::pair<const char*, const char*> LEGEND[] = {
    {"icon_read_full", "火爆"}, {"icon_green_empty", "流畅"}, {"icon_gray_stop", "维护"}};

} // namespace

ServerListPanel::ServerListPanel()
{
    LoginParts::addWindow(*this, "di3", WINDOW);
    add<Icon>("zi_fuwuqixuanzhe").centerAt(TITLE_CENTER);
    addLegend();
    list_ = &place<ScrollPanel>(LIST.origin(), ScrollPanel::VERTICAL_ONLY, LIST.width, LIST.height, true);
    list_->on(ScrollPanel::TRIGGERED, *this, [this](const Touch& touch) { choose(touch.position); });
    ButtonUtils::makeBackBtn(*this, [this] { emit(SERVER_BACK); });
}

void ServerListPanel::addLegend()
{
    Point position = LEGEND_START;
    for (const auto& [icon, meaning] : LEGEND) {
        Node& entry = place(position);
        // The icon's middle is the entry's origin, so a text from -18 to 18 stands level with it.
        entry.add<Icon>(icon).centerAt({});
        TextFieldUtil::createTf(entry, LEGEND_TEXT, meaning, {.hAlign = HAlign::Left});
        position.x += LEGEND_STEP;
    }
}

void ServerListPanel::reset()
{
    // The account must already be in the model, as its name selects the servers marked as entered.
    const auto entered = LoginModel::getUserLoginedServerIdArr(loginModel().currentUser);
    const auto logined = [&](const ServerEntry& server) {
        return std::ranges::count(entered, server.id) > 0;
    };
    // Without a server list the screen just stays empty.
    auto servers = config().serverList().value_or(std::vector<ServerEntry>());
    // Greater-than on the pair puts true before false and then the higher order first: (true, 2),
    // (true, 1), (false, 9). Equal pairs keep their configured order.
    std::ranges::stable_sort(servers, std::greater(), [&](const ServerEntry& server) {
        return std::pair(logined(server), server.order);
    });

    // The old rows have to go first, because the child count places the new ones at 0, 78, 156 and
    // so on.
    list_->disposeChildren();
    list_->scrollTo(0);
    for (const ServerEntry& server : servers)
        list_->place<ServerListItem>({0, ROW_STEP * list_->childCount()}, server, logined(server));
}

void ServerListPanel::choose(Point at)
{
    for (const auto& child : list_->children()) {
        // A tap that hits no row emits nothing. The reference cast needs every child to be a
        // ServerListItem and would throw on another type.
        if (child->stageBounds().contains(at))
            return emit(SERVER_SELECTED, dynamic_cast<const ServerListItem&>(*child).data);
    }
}

} // namespace tessarune
