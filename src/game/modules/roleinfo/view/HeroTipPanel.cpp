/*
 * Lays a dimming veil, a framed ground and the hero tabs over the screen, then hands a hero record
 * to the tabs. The constructor creates the tabs, which the two show methods and setIsTip() rely
 * on. Closing is left to the listener of `events::CLOSE`, since a touch outside emits that event
 * and disposes of nothing here.
 */
#include "game/modules/roleinfo/view/HeroTipPanel.h"

#include "game/global/Kit.h"
#include "game/modules/jiuguan/model/JiuguanModel.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/roleinfo/view/RoleInfoBasicPanel.h"
#include "game/modules/roleinfo/view/RoleInfoTabs.h"

namespace tessarune {

namespace {

constexpr std::string_view ATLAS = "ui_role_panel";
constexpr Rect FRAME{155, 123, 755, 394};
/// The frame with its tabs and a margin: a touch in here does not close the tip.
constexpr Rect WINDOW{FRAME.x - 15, FRAME.y - 80, FRAME.width + 30, FRAME.height + 110};
constexpr Rect HINT{FRAME.x, FRAME.bottom() + 8, FRAME.width, 60};
/// So that the touch that opened it cannot close it.
constexpr Seconds DEAF_AT_FIRST = 0.7s;

} // namespace

HeroTipPanel::HeroTipPanel()
{
    resources().makeTexture(ATLAS);
    resources().hold(*this, "ui_panel_base");
    add<Veil>(0.8);
    add<Icon>("panel_base_di").setClip(FRAME.inflated(-3));
    place<ScaleIcon>(FRAME.origin(), "panel_box", FRAME.width, FRAME.height);
    tabs_ = &place<RoleInfoTabs>(FRAME.origin() + Point{5, 7}, true);
    createTf(*this, HINT, "主人等级20级以后，可刷新出紫色武将<br>主人等级30级以后，可刷新出橙色武将",
             {.size = 20, .color = GameDefaultTheme::GRAY_NORMAL})
        .setFilter(GameDefaultTheme::BLACK_FILTERS);

    delayCall(*this, DEAF_AT_FIRST,
              [this] { on(events::TOUCH, *this, [this](const Touch& touch) { onTouch(touch); }); });
}

void HeroTipPanel::setup(int modelId)
{
    DataModelProxy& data = dataProxy();
    // The main record may still be null, so it is tested before its model is read. The player's
    // own hero is shown from that record, another model from the tavern model's record.
    const bool isMain = data.mainRoleVo && data.mainRoleVo->modelId == modelId;
    tabs_->show(isMain ? data.mainRoleVo : data.jiuguanModel().getRoleModelVo(modelId), RoleInfoTabs::BASIC);
}

void HeroTipPanel::showByRoleVo(std::shared_ptr<RoleVo> role)
{
    tabs_->show(std::move(role), RoleInfoTabs::DESTINY);
}

void HeroTipPanel::setIsTip(bool isTip)
{
    tabs_->basicView().setIsTip(isTip);
}

void HeroTipPanel::onTouch(const Touch& touch)
{
    // The place of release decides: a drag that starts inside and ends outside closes the tip.
    if (touch.ended() && !WINDOW.contains(touch.position))
        emit(events::CLOSE);
}

void HeroTipPanel::onDispose()
{
    // The flag is read at disposal, so the owner may set it at any time before then.
    if (isDisposeImg)
        resources().removeTextureAtlas(ATLAS);
}

} // namespace tessarune
