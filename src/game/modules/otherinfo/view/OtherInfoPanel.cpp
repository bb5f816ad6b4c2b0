#include "game/modules/otherinfo/view/OtherInfoPanel.h"

#include "game/global/Kit.h"
#include "game/global/ui/SceneWindow.h"
#include "game/modules/heros/view/RoleIconList.h"
#include "game/modules/otherinfo/view/OtherRoleBasicPanel.h"
#include "game/modules/otherinfo/view/OtherRoleMinggePanel.h"
#include "game/modules/otherinfo/view/OtherRolezBeast.h"
#include "game/modules/roleinfo/model/RoleVo.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr Point LIST{8, 68};
constexpr Rect WINDOW{302, 70, 754, 470};
constexpr Point BASIC_BUTTON{514, 560};
constexpr Point FATE_BUTTON{694, 560};
constexpr Point BEAST_BUTTON{900, 560};
constexpr Point OWNER_LINE{856, 32};
constexpr double OWNER_WIDTH = 200;

/// The models of all the record's roles, which decide the bonds.
std::vector<int> teamOf(const std::vector<std::shared_ptr<RoleVo>>& roles)
{
    std::vector<int> team;
    for (const auto& role : roles)
        team.push_back(role->modelId);
    return team;
}

} // namespace

void OtherInfoPanel::show(std::vector<std::shared_ptr<RoleVo>> roles)
{
    roles_ = std::move(roles);
    current_ = roles_.at(0);
    const bool isBuilt = list_ != nullptr;
    setup();
    if (!isBuilt)
        return;
    showRecord();
    if (basic_)
        basic_->setTeam(teamOf(roles_));
    showPage(page_);
    // An open beast view shows the new record's beast, or goes when it has none.
    if (beast_) {
        beast_.close();
        if (beastLv_ > 0)
            showBeast();
    }
}

Node& OtherInfoPanel::layer() const
{
    return layers().getPopUiLayer();
}

void OtherInfoPanel::initUi()
{
    resources().hold(*this, {"ui_role_panel", "ui_other_role"});
    BasePanel::initUi();
    place<SceneWindow>(WINDOW.origin(), WINDOW.size(), 0);
    buildList();

    pages_ = &place(WINDOW.origin());
    makePanelBtn(*this, BASIC_BUTTON, "基本", [this] { showPage(Page::Basic); });
    makePanelBtn(*this, FATE_BUTTON, "命格卡", [this] { showPage(Page::FateCards); });
    makeSingleBtn(*this, BEAST_BUTTON, {.skin = "button_2_normal", .label = "神兽"}, [this] { showBeast(); });
    showPage(page_);
    owner_ = &place<TextTiao>(OWNER_LINE, OWNER_WIDTH);
    showRecord();
    fadeIn();
}

void OtherInfoPanel::onDispose()
{
    beast_.close();
    BasePanel::onDispose();
}

void OtherInfoPanel::buildList()
{
    list_ = &place<RoleIconList>(LIST, false);
    list_->on(RoleIconList::SELECT, *this, [this](const std::string& uid) {
        current_ = *std::ranges::find(roles_, uid, &RoleVo::uid);
        showPage(page_);
    });
}

void OtherInfoPanel::showRecord()
{
    list_->update(roles_);
    // Only marked: the first role of the record stays on show, though it may be the main one.
    list_->select(0);
    const auto main = std::ranges::find_if(roles_, &RoleVo::isMain);
    const std::string owner = main == roles_.end() ? "" : (*main)->getRealName().markup();
    owner_->setText("主人：" + owner);
}

void OtherInfoPanel::fadeIn()
{
    btnBack->setTouchable(false);
    setAlpha(0);
    tween(*this, 0.5s).fadeTo(1).onComplete([this] { btnBack->setTouchable(true); });
}

void OtherInfoPanel::showPage(Page page)
{
    page_ = page;
    // Each page is built the first time it is shown, so that a viewer that shows only one page loads nothing
    // of the other.
    if (page == Page::Basic && !basic_)
        basic_ = &pages_->add<OtherRoleBasicPanel>(teamOf(roles_));
    if (page == Page::FateCards && !fateCards_)
        fateCards_ = &pages_->add<OtherRoleMinggePanel>();
    if (basic_)
        basic_->setVisible(page == Page::Basic);
    if (fateCards_)
        fateCards_->setVisible(page == Page::FateCards);
    if (page == Page::Basic)
        basic_->updateByVo(*current_);
    else
        fateCards_->update(*current_);
}

void OtherInfoPanel::showBeast()
{
    if (beastLv_ <= 0)
        return simpleTip("TA还没拥有神兽！");
    beast_.openOn(layers().getTipsLayer(), beastLv_);
}

} // namespace tessarune
